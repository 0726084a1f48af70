// SPDX-License-Identifier: GPL-3.0-or-later
// Build tool: writes the program's icon as PNG files for the desktop's icon
// theme, ROOT/NxN/apps/NAME.png for each size N, each rendered from the
// icon's drawings at that size, so the menu shows what the windows show; and
// the same pixels unencoded, PIXELS/N.rgba (RGBA, 8 bits each, row by row),
// which the windows take at start without an image decoder.
//
// Usage: render_icons ROOT NAME PIXELS SIZE...
#include <QDir>
#include <QFile>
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
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: render_icons ROOT NAME PIXELS SIZE...\n");
        return 2;
    }
    if (!QDir().mkpath(arguments[3])) {
        std::fprintf(stderr, "render_icons: cannot make %s\n", qPrintable(arguments[3]));
        return 1;
    }
    for (const QString& argument : arguments.mid(4)) {
        bool isNumber = false;
        const int size = argument.toInt(&isNumber);
        if (!isNumber || size < 1 || size > 1024) {
            std::fprintf(stderr, "render_icons: %s is not a size from 1 to 1024\n", qPrintable(argument));
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[1]).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, arguments[2]);
        const QImage picture = ProgramIconPicture(size);
        if (!QDir().mkpath(folder) || !picture.save(file, "PNG")) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
        const QImage pixels = picture.convertToFormat(QImage::Format_RGBA8888);
        QFile raw(QStringLiteral("%1/%2.rgba").arg(arguments[3]).arg(size));
        const auto bytes = static_cast<qint64>(size) * size * 4;
        bool written = raw.open(QIODevice::WriteOnly);
        for (int y = 0; written && y < size; ++y) {
            written = raw.write(reinterpret_cast<const char*>(pixels.constScanLine(y)), size * 4) == size * 4;
        }
        if (!written || raw.size() != bytes) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(raw.fileName()));
            return 1;
        }
    }
    return 0;
}
