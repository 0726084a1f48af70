// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/export_file.h"

#include <algorithm>

#include "export/export_sequence.h"
#include "lab/visible_text.h"

std::optional<std::string> WriteExportFile(std::span<const double> values, const std::string& path) {
    GeneratedSequence sequence;
    const std::size_t count = std::min<std::size_t>(values.size(), SEQUENCE_LENGTH);
    std::copy_n(values.begin(), count, sequence.uniform.begin() + 1);
    if (const std::optional<std::string> failure = ExportSequenceToFile(sequence, path))
        return "--bdl " + VisibleText(path, 200) + ": " + *failure;
    return std::nullopt;
}
