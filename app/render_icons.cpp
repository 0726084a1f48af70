// Build tool: writes the program's window icon as PNG files for the desktop's
// icon theme, ROOT/NxN/apps/NAME.png for each size N. Each is the 32 x 32
// picture enlarged pixel for pixel, so the menu shows what the windows show.
//
// Usage: render_icons ROOT NAME SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "screens/artwork.h"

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
    const QImage icon = ProgramIcon().pixmap(32, 32).toImage();
    for (const QString& argument : arguments.mid(3)) {
        const int size = argument.toInt();
        if (size < icon.width() || size % icon.width() != 0) {
            std::fprintf(stderr, "render_icons: %s is not a multiple of 32\n", qPrintable(argument));
            return 2;
        }
        QImage enlarged(size, size, QImage::Format_RGB32);
        QPainter painter(&enlarged);
        // No smoothing: a whole number of pixels for each of the icon's.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(enlarged.rect(), icon);
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(arguments[1]).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, arguments[2]);
        if (!QDir().mkpath(folder) || !enlarged.save(file, "PNG")) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
