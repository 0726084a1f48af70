// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/about_window.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <string_view>

#include "screens/about_texts.h"
#include "screens/child_windows.h"
#include "screens/guide_window.h"
#include "screens/screen_menu.h"

#ifndef VELMORA_VERSION
// Taken when the build defines no version. It has to stay a string literal, because
// CreateAboutWindow hands it to QStringLiteral.
#define VELMORA_VERSION "0"
#endif

namespace {

constexpr const char* ABOUT_OBJECT_NAME = "AboutWindow";

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Escape closes it, as the guide, also when it reaches the window as a key
// press: the window's Escape shortcut (InstallChildWindow) does not fire
// while Qt counts another window active.
class AboutWindow : public QWidget {
public:
    // Qt::Window gives it a window of its own although it is a child widget; the screen still owns
    // it and deletes it.
    explicit AboutWindow(QWidget& screen) : QWidget(&screen, Qt::Window) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

QWidget* CreateAboutWindow(QWidget& screen) {
    auto* window = new AboutWindow(screen);
    window->setObjectName(QLatin1String(ABOUT_OBJECT_NAME));
    window->setWindowTitle(Utf8(ABOUT_TITLE));
    auto* text = new QLabel(AboutText(QStringLiteral(VELMORA_VERSION), ProgramGuide()), window);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setTextFormat(Qt::RichText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    // Must come after the text is laid out and before the call below, which takes the resulting
    // size as the window's minimum.
    window->adjustSize();
    // Placed, shown and brought back with its screen as its other windows; small, it need not shrink.
    InstallChildWindow(screen, *window, {.rightFirst = true, .minimum = window->size()});
    return window;
}

void ShowAbout(QWidget& screen) {
    // No pointer to the window is kept: it is found again by its object name, among this screen's
    // own children only, so each screen gets its own.
    auto* window = screen.findChild<QWidget*>(QLatin1String(ABOUT_OBJECT_NAME), Qt::FindDirectChildrenOnly);
    if (!window) window = CreateAboutWindow(screen);
    ShowChildWindow(*window);
}

}  // namespace

QString AboutText(const QString& version, const QString& guide) {
    // The arguments go in together, in one pass, so a "%1" inside the version would stay as typed.
    // Version and guide are escaped because they come from the caller; the constants go in
    // unescaped and must hold no HTML special characters.
    QString text = QStringLiteral("<p><b>%1 %2</b></p><p>%3</p><p>%4</p><ul>")
                       .arg(Utf8(ABOUT_PROGRAM), version.toHtmlEscaped(), Utf8(ABOUT_LICENCE),
                            Utf8(ABOUT_LIBRARIES_HEADING));
    for (const AboutLibrary& library : ABOUT_LIBRARIES) {
        text += QStringLiteral("<li>%1 (%2): %3</li>").arg(Utf8(library.name), Utf8(library.licence), Utf8(library.use));
    }
    text += QStringLiteral("</ul><p>%1%2.</p>")
                .arg(Utf8(ABOUT_GUIDE_FILE), guide.isEmpty() ? Utf8(ABOUT_INSTALLED_GUIDE) : guide.toHtmlEscaped());
    return text;
}

void AddAboutAction(QWidget& screen) {
    // data() passes on no length, which works because ABOUT_TITLE views a whole, null-terminated
    // literal. The lambda holds the screen by reference, so the action must not outlive it.
    AddScreenAction(screen, ABOUT_TITLE.data(), QKeySequence(), [&screen] { ShowAbout(screen); });
}
