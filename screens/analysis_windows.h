// SPDX-License-Identifier: GPL-3.0-or-later
// The two windows that look further into a method screen's run,
// «Pruebas adicionales» and «Gráficas».
#pragma once

#include "screens/control_table.h"
#include "screens/method_state.h"
#include "screens/screen_run.h"

class QWidget;

// Gives a bound method screen its two windows: the actions «Pruebas
// adicionales» (Ctrl+P) and «Gráficas» (Ctrl+G) in its menu, each opening
// its window once and raising it afterwards, as child windows of the screen
// (InstallChildWindow). Returns the run they read, owned by the screen.
ScreenRun& InstallAnalysisWindows(QWidget& screen, const MethodTable& table, const MethodState& state);
