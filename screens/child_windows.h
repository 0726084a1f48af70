// SPDX-License-Identifier: GPL-3.0-or-later
// The windows a screen opens beside itself («Pruebas adicionales»,
// «Gráficas», the guide, and any later one): one way to place, show, hide
// and bring them back with their screen.
#pragma once

#include <QSize>
#include <span>

class QWidget;

struct ChildWindowOptions {
    bool rightFirst = true;  // the side of the screen it tries first
    QSize minimum;           // the smallest client size it stays legible at
    bool coversOthers = false;  // may cover the screen's other windows (never its controls)
};

// Makes window, a widget with the Qt::Window flag whose parent is screen (so
// that the modal screen does not block it), one of the screen's windows:
// transient for the screen, so that the window manager keeps it above it;
// hidden when the screen is left and shown again with it, in front, where
// the student last left it (place and size), if it was open then, and
// there too when it is opened again; Escape closes it.
void InstallChildWindow(QWidget& screen, QWidget& window, ChildWindowOptions options);

// Shows an installed window in front of its screen; the first time, placed
// by PlaceWindow beside the screen (which may move sideways for it), clear
// of the screen's other windows.
void ShowChildWindow(QWidget& window);

// The screen's controls that a window may cover only where there is no
// other place: its parameter boxes and «Generar Números».
void SetKeyControls(QWidget& screen, std::span<QWidget* const> controls);

// Whether one more window of client size minimum, placed now, would cover
// nothing of the screen (moved sideways, if need be) nor of its windows
// shown, the narrowed one (if any) counted at its minimum width.
[[nodiscard]] bool HasRoomBesideScreen(QWidget& screen, QSize minimum, const QWidget* narrowed = nullptr);

// Narrows a shown window to its minimum width, its side toward the screen kept.
void NarrowChildWindow(QWidget& window);
