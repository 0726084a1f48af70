// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/export_file.h"

#include <algorithm>

#include "export/export_sequence.h"
#include "lab/visible_text.h"

namespace {

// The screen's sequence that holds the first 50 values, zeros after fewer.
GeneratedSequence ScreenSequence(std::span<const double> values) {
    // The sequence is counted from 1: the first value goes to uniform[1] and slot 0 is left alone.
    // A run of 20 values fills slots 1 to 20.
    GeneratedSequence sequence;
    // The limit keeps a longer run from writing past the end of the sequence.
    const std::size_t count = std::min<std::size_t>(values.size(), SEQUENCE_LENGTH);
    std::copy_n(values.begin(), count, sequence.uniform.begin() + 1);
    return sequence;
}

}  // namespace

std::string ExportFileBytes(std::span<const double> values) { return ExportBytes(ScreenSequence(values)); }

std::optional<std::string> WriteExportFile(std::span<const double> values, const std::string& path) {
    // A failure is the text to show, so it is put behind the option and the path; nullopt means
    // success.
    if (const std::optional<std::string> failure = ExportSequenceToFile(ScreenSequence(values), path))
        return "--bdl " + VisibleText(path, 200) + ": " + *failure;
    return std::nullopt;
}
