// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "screens/artwork.h"

void PrepareApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    QApplication::setWindowIcon(ProgramIcon());
    // Qt's own texts (the boxes' edit menus, standard buttons) in Spanish,
    // whatever the desktop's language: the screens speak Spanish only.
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts);
    }
    // Screens are hidden, never closed; the program ends by "Salir" or by
    // closing the title screen.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}
