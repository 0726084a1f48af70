// Writing a screen's run to Datos.bdl: 50 records of 6 bytes, no header.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "generators/generated_sequence.h"

inline constexpr std::string_view EXPORT_FILE_NAME = "Datos.bdl";
inline constexpr int EXPORT_RECORD_LENGTH = 6;

// One record: a text fitted to 6 characters, cut or filled with spaces.
using ExportRecord = std::array<char, EXPORT_RECORD_LENGTH>;
ExportRecord FitRecord(std::string_view text);

// The 300 bytes of the file: record n is NumberToText(uniform(n)) and a TAB,
// fitted to 6 characters.
std::string ExportBytes(const GeneratedSequence& sequence);

// Replaces Datos.bdl in the directory with the sequence's records, all at
// once: on failure the previous file is untouched and nothing is left
// behind. Returns nothing on success, otherwise a message in Spanish that
// names the file and the reason.
std::optional<std::string> ExportSequence(const GeneratedSequence& sequence,
                                          const std::filesystem::path& directory = ".");
