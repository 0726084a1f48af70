// SPDX-License-Identifier: GPL-3.0-or-later
// The right-click menu of a method screen: whatever actions the screen holds
// (QWidget::actions(), whoever added them), read afresh each time it opens.
#pragma once

#include <span>

class QAction;
class QLineEdit;
class QWidget;

// The menu on the screen's surface (and on its labels and buttons), and on
// each of the boxes after the box's own edit entries.
void AddScreenMenu(QWidget& screen, std::span<QLineEdit* const> boxes);

// The action joins the screen's menu, and its shortcut works wherever the
// focus is on the screen, but not in the screen's own child windows.
void AddScreenAction(QWidget& screen, QAction& action);
