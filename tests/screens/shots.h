// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture-taking programs share: the offscreen application, the one
// argument that names the output folder, the ratio QT_SCALE_FACTOR asks for,
// and a grab that must come out at that ratio.
#pragma once

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QSizeF>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstdio>

#include "screens/application.h"

// Writes the shown window into the PNG file at the device pixel ratio
// wanted; returns how many of «shown», «at that ratio», «written» failed.
inline int GrabInto(QWidget& window, const QString& file, qreal wanted) {
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "%s was never shown\n", qPrintable(file));
        return 1;
    }
    const qreal ratio = window.devicePixelRatioF();
    const QPixmap shot = window.grab();
    const QSize expected = (QSizeF(window.size()) * wanted).toSize();
    int failures = 0;
    if (shot.size() != expected || ratio != wanted) {
        std::fprintf(stderr, "%s: grabbed %dx%d at ratio %g, expected %dx%d at %g\n", qPrintable(file),
                     shot.width(), shot.height(), ratio, expected.width(), expected.height(), wanted);
        ++failures;
    }
    if (!shot.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        ++failures;
    }
    std::printf("%s: %dx%d pixels at ratio %g\n", qPrintable(file), shot.width(), shot.height(), ratio);
    return failures;
}

// The main of a picture-taking program called `name` with one argument DIR:
// offscreen unless QT_QPA_PLATFORM says otherwise, DIR made if missing, then
// take(directory, wanted ratio) returns its number of failures. Returns 2
// for a wrong call, 1 when DIR cannot be made or anything failed, else 0.
template <class Take>
int RunShots(int argc, char* argv[], const char* name, Take take) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PrepareApplication();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", name);
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(directory.path())) {
        std::fprintf(stderr, "%s: cannot make %s\n", name, argv[1]);
        return 1;
    }
    // The ratio asked for; Qt may round a fractional one.
    const qreal wanted =
        qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    return take(directory, wanted) == 0 ? 0 : 1;
}
