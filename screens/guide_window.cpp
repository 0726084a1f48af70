// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/guide_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QWidget>

#include "screens/screen_menu.h"

namespace {

constexpr auto GUIDE_OBJECT_NAME = "GuideWindow";

// Escape closes it; closed, it hands the keyboard back to its screen. It
// goes when its screen is left: the next screen, being modal, would block it.
class GuideWindow : public QTextBrowser {
public:
    explicit GuideWindow(QWidget& screen) : QTextBrowser(&screen) {
        setWindowFlags(Qt::Window);
        screen.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A spontaneous hide is the desktop's (minimizing): the screen stays current.
        if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous()) {
            hide();
        }
        return false;
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
        } else {
            QTextBrowser::keyPressEvent(event);
        }
    }
    void closeEvent(QCloseEvent* event) override {
        QTextBrowser::closeEvent(event);
        parentWidget()->activateWindow();
    }
};

QTextBrowser* CreateGuideWindow(QWidget& screen) {
    auto* guide = new GuideWindow(screen);
    guide->setObjectName(QLatin1String(GUIDE_OBJECT_NAME));
    guide->setWindowTitle(QStringLiteral("Guía del estudiante"));
    // The pictures are the windows' own size, the widest the charts' 880
    // pixels: room for it beside the scroll bar; the text wraps.
    guide->resize(920, 680);
    guide->setOpenExternalLinks(true);
    const QString file = ProgramGuide();
    if (file.isEmpty()) {
        guide->setPlainText(QStringLiteral(
            "No se encontró la guía (guia.md) junto al programa: se instala en share/velmora."));
    } else {
        // Relative picture paths resolve against the guide's own folder.
        guide->setSource(QUrl::fromLocalFile(file), QTextDocument::MarkdownResource);
    }
    return guide;
}

}  // namespace

QString FindGuide(const QString& applicationDir, const QString& sourceDocs) {
    const QString candidates[] = {
        QDir(applicationDir).filePath(QStringLiteral("../share/velmora/guia.md")),
        QDir(sourceDocs).filePath(QStringLiteral("guia.md")),
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile()) return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    }
    return {};
}

QString ProgramGuide() {
    return FindGuide(QCoreApplication::applicationDirPath(), QStringLiteral(VELMORA_SOURCE_DOCS));
}

void ShowGuide(QWidget& screen, const QString& heading) {
    auto* guide = screen.findChild<QTextBrowser*>(QLatin1String(GUIDE_OBJECT_NAME),
                                                  Qt::FindDirectChildrenOnly);
    if (!guide) guide = CreateGuideWindow(screen);
    guide->show();
    guide->raise();
    guide->activateWindow();
    if (heading.isEmpty()) return;
    for (QTextBlock block = guide->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.text() != heading) continue;
        // The heading at the top of the view: to the end first, then back to it.
        guide->moveCursor(QTextCursor::End);
        guide->setTextCursor(QTextCursor(block));
        guide->ensureCursorVisible();
        return;
    }
}

void AddGuideAction(QWidget& screen) {
    AddScreenAction(screen, "Guía del estudiante", QKeySequence(Qt::Key_F1),
                    [&screen] { ShowGuide(screen); });
}
