// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/about_window.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "screens/child_windows.h"
#include "screens/guide_window.h"
#include "screens/screen_menu.h"

#ifndef VELMORA_VERSION
// Has to be a string literal, since QStringLiteral takes it below; a value defined by the build
// takes precedence.
#define VELMORA_VERSION "0"
#endif

namespace {

// CreateAboutWindow sets this name and ShowAbout searches for it, so both must use the same one or
// each call would build another window.
constexpr const char* ABOUT_OBJECT_NAME = "AboutWindow";

// What the program is built from, with the licence each is used under.
struct Library {
    const char* name;
    const char* licence;
    const char* use;
};

constexpr Library LIBRARIES[] = {
    {"Qt 6", "LGPL-3.0 (o GPL-2.0)", "las ventanas"},
    {"Boost.Math", "BSL-1.0", "las distribuciones de las pruebas"},
    {"CLI11", "BSD-3-Clause", "los argumentos de velmora-lab"},
    {"JSON for Modern C++ (nlohmann-json)", "MIT", "la salida json de velmora-lab"},
};

// Escape closes it, as the guide, also when it reaches the window as a key
// press: the window's Escape shortcut (InstallChildWindow) does not fire
// while Qt counts another window active.
class AboutWindow : public QWidget {
public:
    // Qt::Window makes it a separate window although it has a parent; as a child it is still found
    // by ShowAbout and is deleted together with the screen.
    explicit AboutWindow(QWidget& screen) : QWidget(&screen, Qt::Window) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            // The key is used up here; other keys go on to QWidget's own handling.
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }
};

QWidget* CreateAboutWindow(QWidget& screen) {
    auto* window = new AboutWindow(screen);
    window->setObjectName(QLatin1String(ABOUT_OBJECT_NAME));
    window->setWindowTitle(QStringLiteral("Acerca de Generación de Velmora"));
    auto* text = new QLabel(AboutText(QStringLiteral(VELMORA_VERSION), ProgramGuide()), window);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setTextFormat(Qt::RichText);
    // Replaces the label's default interaction, so that the text can be selected and copied with
    // the mouse.
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setWordWrap(true);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text);
    // Comes after the layout has its label and before InstallChildWindow, because the size it sets
    // is passed there as the minimum.
    window->adjustSize();
    // Placed, shown and brought back with its screen as its other windows; small, it need not shrink.
    InstallChildWindow(screen, *window, {.rightFirst = true, .minimum = window->size()});
    return window;
}

void ShowAbout(QWidget& screen) {
    // Only direct children are searched, so each screen has its own window, and a later call
    // reuses the one found instead of creating a second.
    auto* window = screen.findChild<QWidget*>(QLatin1String(ABOUT_OBJECT_NAME), Qt::FindDirectChildrenOnly);
    if (!window) window = CreateAboutWindow(screen);
    ShowChildWindow(*window);
}

}  // namespace

QString AboutText(const QString& version, const QString& guide) {
    QString text = QStringLiteral("<p><b>Generación de Velmora %1</b></p>"
                                  "<p>Licencia: GPL-3.0-or-later (GNU General Public License, versión 3 o "
                                  "posterior). Se puede copiar, cambiar y repartir bajo esa licencia; "
                                  "no tiene garantía.</p><p>Bibliotecas:</p><ul>")
                       .arg(version.toHtmlEscaped());
    for (const Library& library : LIBRARIES) {
        // One arg call with three texts fills the places in a single pass, so a "%1" inside a
        // library's text would not be replaced in turn.
        text += QStringLiteral("<li>%1 (%2): %3</li>")
                    .arg(QString::fromUtf8(library.name), QString::fromUtf8(library.licence),
                         QString::fromUtf8(library.use));
    }
    text += QStringLiteral("</ul><p>Guía del estudiante: F1 en cada pantalla, o el archivo %1.</p>")
                .arg(guide.isEmpty() ? QStringLiteral("share/velmora/guia.md de la instalación")
                                     : guide.toHtmlEscaped());
    return text;
}

void AddAboutAction(QWidget& screen) {
    // The empty key sequence gives the action no shortcut. The lambda holds the screen by
    // reference, so the action must not be triggered after the screen is gone.
    AddScreenAction(screen, "Acerca de Generación de Velmora", QKeySequence(), [&screen] { ShowAbout(screen); });
}
