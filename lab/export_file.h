// --bdl: the screens' export of a run's first 50 values.
#pragma once

#include <optional>
#include <span>
#include <string>

// Writes ExportBytes of the first 50 values (zeros after a shorter run, as a
// screen holds) through the screens' writer ExportSequence, which replaces
// Datos.bdl only once the new file is complete. The path is a folder, or a
// file named Datos.bdl in its folder: that writer writes no other name.
// Nothing on success, otherwise a Spanish message naming the path.
std::optional<std::string> WriteExportFile(std::span<const double> values, const std::string& path);
