// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/export_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "export/export_sequence.h"
#include "lab/visible_text.h"

std::optional<std::string> WriteExportFile(std::span<const double> values, const std::string& path) {
    GeneratedSequence sequence;
    const std::size_t count = std::min<std::size_t>(values.size(), SEQUENCE_LENGTH);
    std::copy_n(values.begin(), count, sequence.uniform.begin() + 1);

    const std::filesystem::path target(path);
    std::error_code error;
    // "carpeta/" names a folder even before it exists: the message then
    // names the Datos.bdl it would have held.
    const bool folder = std::filesystem::is_directory(target, error) || !target.has_filename();
    const std::filesystem::path file = folder ? target / EXPORT_FILE_NAME : target;
    if (const std::optional<std::string> failure = ExportSequenceToFile(sequence, file))
        return "--bdl " + VisibleText(path, 200) + ": " + *failure;
    return std::nullopt;
}
