// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program works: "Exportar Datos" writes Datos.bdl into the working
// directory, and a program started from a desktop menu may get one where the
// user cannot write or would never look.
#pragma once

#include <QString>

// The directory to work in. current is the directory the program started in
// (empty when it no longer exists); documents and home are the user's. Keeps
// current when it can take files and is not the filesystem root; else the
// documents folder, created when missing; else home; else current.
QString ChooseWorkingDirectory(const QString& current, const QString& documents,
                               const QString& home);

// Changes to ChooseWorkingDirectory's choice for this user's folders.
void MoveToUsableWorkingDirectory();
