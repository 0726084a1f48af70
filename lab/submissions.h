// SPDX-License-Identifier: GPL-3.0-or-later
// What «pruebas» reads for each argument: a file as named, or for a folder
// (a class's submissions) every Datos.bdl in it.
#pragma once

#include <span>
#include <string>
#include <vector>

struct Submission {
    std::string path;
    bool missing = false;  // a folder in which nobody handed in a Datos.bdl
    std::string error;     // why this folder, link or file gives nothing to read; empty otherwise
    std::string link;      // what the file's name is a symbolic link to; empty for no link
    bool inFolder = false; // found in a folder given, not named itself
};

// Each argument that is not a folder as it is ("-" too); for a folder, every
// file named Datos.bdl (any case) under it, at any depth, in the order of
// their paths, and each of its sub-folders with no row at or under it as
// missing; a folder that holds none and no sub-folder is refused. Other
// files in folders are left out. Links to folders are followed, each folder
// walked once: a link to a folder already walked (a loop, or a second name)
// is an error, as are a folder or a link's target that cannot be opened, a
// broken link named Datos.bdl and a broken link among the folder's own
// entries. A path named twice is listed once. A top folder that cannot be
// opened for another reason than its permissions is passed on as it is, so
// that reading it says why. Memory grows with the depth as the paths do, and
// with the count of folders by one identity each; the time is O(n log n) in
// the entries.
[[nodiscard]] std::vector<Submission> ListSubmissions(std::span<const std::string> arguments);

// What a folder's listing gives when it is refused: «no se puede leer la
// carpeta: permiso denegado».
[[nodiscard]] std::string FolderReason(int error);

// The errors of the walk, for the rows they make.
inline constexpr const char* LOOP_LINK = "el enlace lleva a una carpeta que lo contiene: no se recorre";
inline constexpr const char* SECOND_NAME_LINK = "el enlace lleva a una carpeta ya leída con otro nombre: no se recorre";
inline constexpr const char* BROKEN_LINK = "el enlace está roto: su destino no existe";
inline constexpr const char* NO_EXPORT_FILE = "no hay ningún Datos.bdl en la carpeta";
