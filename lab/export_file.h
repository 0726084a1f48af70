// SPDX-License-Identifier: GPL-3.0-or-later
// --bdl: the screens' export of a run's first 50 values.
#pragma once

#include <optional>
#include <span>
#include <string>

// Writes ExportBytes of the first 50 values (zeros after a shorter run, as a
// screen holds) through the screens' writer, which replaces the file only
// once the new one is complete. The path is a file of any name, or a folder
// for its Datos.bdl. Nothing on success, otherwise a Spanish message naming
// the path.
std::optional<std::string> WriteExportFile(std::span<const double> values, const std::string& path);
