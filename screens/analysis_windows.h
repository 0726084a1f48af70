// SPDX-License-Identifier: GPL-3.0-or-later
// The windows that look further into a method screen's run: «Pruebas
// adicionales», «Gráficas», «Período y retícula» and «Practicar».
#pragma once

#include "screens/control_table.h"
#include "screens/method_state.h"
#include "screens/screen_run.h"

class QWidget;

// Gives a bound method screen its windows: the actions «Pruebas
// adicionales» (Ctrl+P), «Gráficas» (Ctrl+G), «Período y retícula»
// (Ctrl+R) and «Practicar» (Ctrl+K) in its menu, each opening its window once and raising it
// afterwards, as child windows of the screen (InstallChildWindow) with F1
// at the window's section of the guide; the screen's parameter boxes and
// «Generar Números» as the key controls they keep clear of (SetKeyControls).
// Returns the run they read, owned by the screen.
ScreenRun& InstallAnalysisWindows(QWidget& screen, const MethodTable& table, const MethodState& state);
