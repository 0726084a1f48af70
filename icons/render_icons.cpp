// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the program's icon as PNG files for the desktop's icon
// theme, ROOT/NxN/apps/NAME.png for each size N, each rendered from the
// icon's drawings at that size, so the menu shows what the windows show.
//
// Usage: render_icons ROOT NAME SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "icons/icon_drawing.h"

namespace {

QtMessageHandler standardHandler = nullptr;

// A build step runs outside any desktop session; that Qt finds no runtime
// directory for one is no news.
void QuietSessionNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    // A build step has no display to ask for.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(QuietSessionNotes);
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: render_icons ROOT NAME SIZE...\n");
        return 2;
    }
    for (const QString& argument : arguments.mid(3)) {
        bool isNumber = false;
        const int size = argument.toInt(&isNumber);
        if (!isNumber || size < 1 || size > 1024) {
            std::fprintf(stderr, "render_icons: %s is not a size from 1 to 1024\n", qPrintable(argument));
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[1]).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, arguments[2]);
        if (!QDir().mkpath(folder) || !ProgramIconPicture(size).save(file, "PNG")) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
