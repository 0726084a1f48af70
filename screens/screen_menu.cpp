// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/screen_menu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

namespace {

// A popup, not exec(): no event loop inside the screen's.
void PopUp(QMenu* menu, QWidget& screen, QPoint globalPosition) {
    // The actions are gathered at the moment of opening, so one that joined the screen since the
    // last time appears too. The menu only refers to them: deleting it leaves them alive.
    menu->addActions(screen.actions());
    // popup() returns while the menu is still open, so nothing here could delete it. Without this,
    // each right click would leave one more hidden menu among its parent's children.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

}  // namespace

void AddScreenMenu(QWidget& screen, std::span<QLineEdit* const> boxes) {
    screen.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&screen, &QWidget::customContextMenuRequested, &screen,
                     [&screen](QPoint position) {
                         PopUp(new QMenu(&screen), screen, screen.mapToGlobal(position));
                     });
    for (QLineEdit* box : boxes) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(box, &QWidget::customContextMenuRequested, box,
                         [&screen, box](QPoint position) {
                             QMenu* menu = box->createStandardContextMenu();
                             // Sets the screen's actions apart from the box's own edit entries.
                             menu->addSeparator();
                             PopUp(menu, screen, box->mapToGlobal(position));
                         });
    }
}

void AddScreenAction(QWidget& screen, QAction& action) {
    action.setShortcutContext(Qt::WidgetWithChildrenShortcut);
    screen.addAction(&action);
}
