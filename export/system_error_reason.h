// SPDX-License-Identifier: GPL-3.0-or-later
// Why a file could not be written, in the words a student reads: one list
// for the export, the saved pictures and the command line's output.
#pragma once

#include <string>

// The reason for errno value error, in Spanish: ENOSPC → «no queda espacio en
// el disco», EACCES → «permiso denegado»; an unlisted one as «error del
// sistema (strerror)».
[[nodiscard]] std::string SystemErrorReason(int error);
