// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a screen's run to Datos.bdl: 50 records of 6 bytes, no header.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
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
// export can leave behind. A regular file replaced keeps its permissions
// (a Datos.bdl of 0600 stays 0600); a new one gets those of any new file.
// A symbolic link named Datos.bdl is replaced, not followed; a device, a
// named pipe or a socket of that name is refused.
// The working directory "." that cannot take the file (the file system's
// root, not writable, removed) is first left for the folder of
// SetExportFallback, when one is set.
[[nodiscard]] std::optional<std::string> ExportSequence(const GeneratedSequence& sequence,
                                                        const std::filesystem::path& directory = ".");

// Whether a directory can take the export: it exists, is writable and is not
// the file system's root (writable for root only, and no place for a
// student's files).
[[nodiscard]] bool CanTakeTheExport(const std::filesystem::path& directory);

// What the program does when its working directory cannot take the export:
// move to another one (created if needed) and return nothing, or return the
// reason why there is none, in Spanish («no se conoce la carpeta personal»).
using ExportFallback = std::function<std::optional<std::string>()>;
void SetExportFallback(ExportFallback fallback);

// The same export to a file of any name ("notas/run7.bdl"), or into a folder
// ("entregas/ana/", "entregas/ana") as its Datos.bdl, with the same temporary
// files beside it (".run7.bdl.a1B2c3") and messages that name it. Only a
// regular file or a missing name is replaced. A symbolic link, on the way or
// the last one, is followed only when its owner is the user who runs the
// program or root (root's links are the system's own): one of another user,
// even the owner of the folder that holds it, is refused, so that nobody can
// point a student's Datos.bdl at the teacher's files. A followed link to a
// regular file writes that file (the link stays); a link to anything else, a
// device, a named pipe or a socket is refused. A missing folder is «la
// carpeta de destino no existe».
[[nodiscard]] std::optional<std::string> ExportSequenceToFile(const GeneratedSequence& sequence,
                                                              const std::filesystem::path& path);
