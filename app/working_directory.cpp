// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/working_directory.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "export/export_sequence.h"

namespace {

// Finds a folder the export can be written to and makes it the process's working directory, but
// only when the export asks for it. The registered fallback gathers the current, documents and
// home folders, picks the first usable one in that order, moves there and then tests the result.
// Success is an empty optional; failure is a Spanish sentence for the user.
bool CanTake(const QString& directory) {
    return !directory.isEmpty() && CanTakeTheExport(std::filesystem::path(directory.toStdString()));
}

// HOME as the user's folder; unset, empty or the root it is unknown, and so
// is every folder Qt would derive from it ("/Documents").
QString KnownHome() {
    const QString home = qEnvironmentVariable("HOME");
    // The canonical path resolves links and dots, so a HOME such as "/." or a link to the root is
    // also refused.
    if (home.isEmpty() || QFileInfo(home).canonicalFilePath() == QDir::rootPath()) return {};
    return home;
}

}  // namespace

QString ChooseWorkingDirectory(const QString& current, const QString& documents,
                               const QString& home) {
    if (CanTake(current)) return current;
    // mkpath comes first because the folder may not exist yet; it is reached only once current has
    // failed, so no folder is created needlessly.
    if (!documents.isEmpty() && QDir().mkpath(documents) && CanTake(documents)) {
        return documents;
    }
    if (CanTake(home)) return home;
    return current;
}

std::optional<QString> MoveToUsableWorkingDirectory() {
    const QString current = QDir::currentPath();
    const QString home = KnownHome();
    const QString documents =
        home.isEmpty() ? QString() : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString chosen = ChooseWorkingDirectory(current, documents, home);
    if (chosen != current) QDir::setCurrent(chosen);
    // Tests the directory really in force, not the chosen one, so a setCurrent that failed is
    // reported too.
    if (CanTake(QDir::currentPath())) return std::nullopt;
    const QString where = current.isEmpty() ? QStringLiteral("que ya no existe") : QDir::toNativeSeparators(current);
    if (home.isEmpty())
        return QStringLiteral("no se puede escribir en la carpeta de trabajo (%1) y no se conoce la carpeta "
                              "personal (falta la variable HOME)")
            .arg(where);
    return QStringLiteral("no se puede escribir en la carpeta de trabajo (%1), ni en Documentos ni en la carpeta "
                          "personal (%2)")
        .arg(where, QDir::toNativeSeparators(home));
}

void UseUsersFoldersForTheExport() {
    SetExportFallback([]() -> std::optional<std::string> {
        if (const std::optional<QString> failure = MoveToUsableWorkingDirectory()) return failure->toStdString();
        return std::nullopt;
    });
}
