// SPDX-License-Identifier: GPL-3.0-or-later
// --bdl: the screens' export of a run's first 50 values.
#pragma once

#include <optional>
#include <span>
#include <string>

// Writes ExportBytes of the first 50 values (zeros after a shorter run, as a
// screen holds) through ExportSequenceToFile: the file is replaced only once
// the new one is complete, keeps its permissions, and no symbolic link of
// another user is followed. The path is a file of any name, or a folder
// for its Datos.bdl. Nothing on success, otherwise a Spanish message naming
// the path.
std::optional<std::string> WriteExportFile(std::span<const double> values, const std::string& path);

// The 300 bytes that WriteExportFile writes for these values.
[[nodiscard]] std::string ExportFileBytes(std::span<const double> values);
