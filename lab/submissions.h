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
    std::string error;     // why a folder given gives nothing to read; empty otherwise
};

// Each argument that is not a folder as it is ("-" too); for a folder, every
// file named Datos.bdl (any case) under it, at any depth, in the order of
// their paths, and each of its sub-folders that holds none as missing; a
// folder that holds none and no sub-folder is refused. Other files in
// folders are left out; a link to a folder counts as a sub-folder but is not
// walked into. A folder that cannot be listed is passed on as it is, so that
// reading it says why. Memory grows with the depth as the paths do.
[[nodiscard]] std::vector<Submission> ListSubmissions(std::span<const std::string> arguments);
