// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/working_directory.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The root is writable for root only, and no place for a student's files.
bool CanTakeTheExport(const QString& directory) {
    if (directory.isEmpty()) return false;
    const QFileInfo info(directory);
    return info.isDir() && info.isWritable() && info.canonicalFilePath() != QDir::rootPath();
}

}  // namespace

QString ChooseWorkingDirectory(const QString& current, const QString& documents,
                               const QString& home) {
    if (CanTakeTheExport(current)) return current;
    if (!documents.isEmpty() && QDir().mkpath(documents) && CanTakeTheExport(documents)) {
        return documents;
    }
    if (CanTakeTheExport(home)) return home;
    return current;
}

void MoveToUsableWorkingDirectory() {
    const QString current = QDir::currentPath();
    const QString chosen = ChooseWorkingDirectory(
        current, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QDir::homePath());
    if (chosen != current) QDir::setCurrent(chosen);
}
