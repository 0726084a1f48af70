// SPDX-License-Identifier: GPL-3.0-or-later
// The program's message box: a warning, in Spanish.
#pragma once

class QString;
class QWidget;

// The warning icon, the caption, the text and one button «Aceptar», over
// parent; returns once the student has closed it.
void ShowWarning(QWidget& parent, const QString& caption, const QString& text);
