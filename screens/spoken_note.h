// SPDX-License-Identifier: GPL-3.0-or-later
// A few seconds' note on what an action did («Informe copiado: 14 líneas,
// punto decimal»), no dialog, in sight and spoken by a screen reader.
#pragma once

class QString;
class QWidget;

// Shows note as a tooltip below the control at, or inside the corner when at
// is the window, for the given time, and as an accessible notification of
// the window, which a screen reader speaks as it appears; the control at
// keeps it as its accessible description, or, for a window, its control with
// the keyboard focus while the note shows.
void ShowSpokenNote(QWidget& at, const QString& note, int milliseconds);
