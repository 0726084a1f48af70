// SPDX-License-Identifier: GPL-3.0-or-later
// The right-click menu of a method screen: whatever actions the screen holds
// (QWidget::actions(), whoever added them), read afresh each time it opens.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QWidget>
#include <span>

class QLineEdit;

// The menu on the screen's surface (and on its labels and buttons), and on
// each of the boxes after the box's own edit entries.
void AddScreenMenu(QWidget& screen, std::span<QLineEdit* const> boxes);

// The action joins the screen's menu, and its shortcut works wherever the
// focus is on the screen, but not in the screen's own child windows.
void AddScreenAction(QWidget& screen, QAction& action);

// A new action of the screen, named text, that does slot, joined as above.
template <typename Slot>
void AddScreenAction(QWidget& screen, const char* text, const QKeySequence& shortcut, Slot slot) {
    auto* action = new QAction(QString::fromUtf8(text), &screen);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, &screen, slot);
    AddScreenAction(screen, *action);
}
