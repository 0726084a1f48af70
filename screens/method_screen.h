// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons of a method screen that work on its own sequence and boxes.
#pragma once

#include "screens/control_table.h"
#include "screens/method_state.h"

class QWidget;

// Binds generation, the four checks and the export of a built method screen
// to its table's roles and to its state.
void BindMethodScreen(QWidget& screen, const MethodTable& table, MethodState& state);
