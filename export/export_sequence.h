// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a screen's run to Datos.bdl: 50 records of 6 bytes, no header.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "generators/generated_sequence.h"

inline constexpr std::string_view EXPORT_FILE_NAME = "Datos.bdl";
inline constexpr int EXPORT_RECORD_LENGTH = 6;
// No export takes this long: a temporary file older than this is left over.
inline constexpr std::chrono::seconds STALE_TEMPORARY_AGE{60};

// One record: a text fitted to 6 characters, cut or filled with spaces.
using ExportRecord = std::array<char, EXPORT_RECORD_LENGTH>;
[[nodiscard]] ExportRecord FitRecord(std::string_view text);

// The 300 bytes of the file: record n is NumberToText(uniform(n)) and a TAB,
// fitted to 6 characters.
[[nodiscard]] std::string ExportBytes(const GeneratedSequence& sequence);

// Replaces Datos.bdl in the directory with the sequence's records, all at
// once: on failure the previous file is untouched and the export's temporary
// file is removed. Returns nothing on success, otherwise a message in Spanish
// that names the file and the reason (and the temporary file, if it could
// not be removed). The records are written to a hidden temporary file beside
// Datos.bdl, a dot, the file's name, a dot and six letters or digits
// (".Datos.bdl.a1B2c3"), then renamed over it; a successful export also
// removes such files older than STALE_TEMPORARY_AGE, which only a killed
// export can leave behind.
[[nodiscard]] std::optional<std::string> ExportSequence(const GeneratedSequence& sequence,
                                          const std::filesystem::path& directory = ".");

// The same export to a file of any name ("notas/run7.bdl"), with the same
// temporary files beside it (".run7.bdl.a1B2c3") and messages that name it.
[[nodiscard]] std::optional<std::string> ExportSequenceToFile(const GeneratedSequence& sequence,
                                                const std::filesystem::path& file);
