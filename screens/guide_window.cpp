// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/guide_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "screens/child_windows.h"
#include "screens/screen_menu.h"

namespace {

constexpr auto GUIDE_OBJECT_NAME = "GuideWindow";

// Escape closes it, also when it reaches the guide as a key press: the
// window's Escape shortcut (InstallChildWindow) does not fire while Qt
// counts another window active. Closed, it hands the keyboard back to its
// screen.
class GuideWindow : public QTextBrowser {
public:
    explicit GuideWindow(QWidget& screen) : QTextBrowser(&screen) { setWindowFlags(Qt::Window); }

protected:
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
    // Narrower on a small desktop, beside the screen; the text wraps, the pictures scroll.
    InstallChildWindow(screen, *guide, {.rightFirst = true, .minimum = QSize(420, 320)});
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

// The guide's heading of that text, as the guide writes it; invalid when none.
QTextBlock HeadingBlock(QTextBrowser& guide, const QString& heading) {
    for (QTextBlock block = guide.document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && block.text() == heading) return block;
    }
    return {};
}

// The heading at the top of the view.
void ScrollToHeading(QTextBrowser& guide, const QString& heading) {
    const QTextBlock block = HeadingBlock(guide, heading);
    if (!block.isValid()) return;
    const QRectF place = guide.document()->documentLayout()->blockBoundingRect(block);
    guide.verticalScrollBar()->setValue(static_cast<int>(place.top()));
}

}  // namespace

QString FindGuide(const QString& applicationDir) {
    const QFileInfo guide(QDir(applicationDir).filePath(QStringLiteral("../share/velmora/guia.md")));
    return guide.isFile() ? guide.canonicalFilePath() : QString();
}

QString ProgramGuide() { return FindGuide(QCoreApplication::applicationDirPath()); }

void ShowGuide(QWidget& screen, const QString& section) {
    auto* guide = screen.findChild<QTextBrowser*>(QLatin1String(GUIDE_OBJECT_NAME),
                                                  Qt::FindDirectChildrenOnly);
    if (!guide) guide = CreateGuideWindow(screen);
    ShowChildWindow(*guide);
    if (section.isEmpty()) return;
    const QTextBlock block = HeadingBlock(*guide, section);
    if (!block.isValid()) return;
    guide->setTextCursor(QTextCursor(block));
    // Once the window has its size, the text is laid out at its width.
    QTimer::singleShot(0, guide, [guide, section] { ScrollToHeading(*guide, section); });
}

void AddGuideAction(QWidget& screen) {
    AddScreenAction(screen, "Guía del estudiante", QKeySequence(Qt::Key_F1),
                    [&screen] { ShowGuide(screen); });
}

void AddGuideAction(QWidget& window, QWidget& screen, const QString& section) {
    auto* action = new QAction(QStringLiteral("Guía del estudiante"), &window);
    action->setShortcut(Qt::Key_F1);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window, [&screen, section] { ShowGuide(screen, section); });
    window.addAction(action);
}
