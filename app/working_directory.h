// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program works: "Exportar Datos" writes Datos.bdl into the working
// directory, and a program started from a desktop menu may get one where the
// user cannot write or would never look. Nothing is chosen or created at
// start-up: only an export that cannot write where the program started
// moves, once, to the user's folders.
#pragma once

#include <QString>
#include <optional>

// The directory to work in. current is the directory the program started in
// (empty when it no longer exists); documents and home are the user's (empty
// when unknown). Keeps current when it can take files and is not the
// filesystem root; else the documents folder, created when missing; else
// home; else current.
QString ChooseWorkingDirectory(const QString& current, const QString& documents,
                               const QString& home);

// Changes to ChooseWorkingDirectory's choice for this user's folders: the
// XDG documents folder and home only when HOME names a folder other than
// the root. Nothing when it moved or could stay, else why no folder can
// take the export, naming the folder it could not write.
std::optional<QString> MoveToUsableWorkingDirectory();

// Makes MoveToUsableWorkingDirectory the export's fallback (SetExportFallback).
void UseUsersFoldersForTheExport();
