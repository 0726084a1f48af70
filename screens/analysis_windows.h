// SPDX-License-Identifier: GPL-3.0-or-later
// The views that look further into a method screen's run: «Pruebas
// adicionales», «Gráficas», «Período y retícula», «Desarrollo»,
// «Repetición» and «Practicar», tabs of its companion.
#pragma once

#include "screens/control_table.h"
#include "screens/method_state.h"
#include "screens/screen_run.h"

class QWidget;

// Gives a bound method screen its companion window (InstallCompanion) with
// the views «Pruebas adicionales» (Ctrl+P), «Gráficas» (Ctrl+G),
// «Período y retícula» (Ctrl+R), «Desarrollo» (Ctrl+D), «Repetición»
// (Ctrl+J) and «Practicar» (Ctrl+K) as its tabs; the screen's parameter boxes
// and «Generar Números» as the key controls it keeps clear of (SetKeyControls).
// Returns the run they read, owned by the screen.
ScreenRun& InstallAnalysisWindows(QWidget& screen, const MethodTable& table, const MethodState& state);
