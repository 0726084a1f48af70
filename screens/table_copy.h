// SPDX-License-Identifier: GPL-3.0-or-later
// A working table's copy for a spreadsheet, one way in every window that
// shows one («Desarrollo», a test's «Desarrollo de …»): the «Copiar» button,
// Ctrl+C anywhere in the window, on the table too (where Qt would copy the
// current cell), and the spoken note of what was copied.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QAbstractItemView;
class QPushButton;
class QWidget;

// The TSV to copy with the decimal separator given; empty copies nothing.
using TableCopy = std::function<std::string(char decimalPoint)>;
// The separator the window copies with: its locale's, or the system's.
using CopySeparator = std::function<char()>;

// Gives window the copy of table: returns its «Copiar» button (with tooltip),
// for the window to lay out. The note says «Desarrollo copiado: 12 líneas,
// punto decimal» at the button, or at the window for Ctrl+C.
QPushButton* AddTableCopy(QWidget& window, QAbstractItemView& table, const QString& tooltip, TableCopy copy,
                          CopySeparator separator);
