#include "screens/application.h"

#include <QApplication>
#include <QFont>

#include "screens/artwork.h"

void PrepareApplication() {
    // The layout was drawn for MS Sans Serif. Liberation Sans has Arial's
    // narrow metrics; the usual fallback, DejaVu Sans, would clip captions.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    QApplication::setWindowIcon(ProgramIcon());
    // Screens are hidden, never closed; the program ends by "Salir" or by
    // closing the title screen.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}
