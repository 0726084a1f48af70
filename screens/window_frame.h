// SPDX-License-Identifier: GPL-3.0-or-later
// The frame the window manager draws around a top-level window, and how a
// hidden top-level comes back in front.
#pragma once

#include <QMargins>

class QRect;
class QWidget;

// The frame around window as Qt knows it now: null until the window
// manager has reported it for the window's current native window. A
// reported frame is learned, for every window: see KnownFrameMargins.
QMargins LearnFrameMargins(const QWidget& window);

// The frame the window manager draws around each of the program's windows,
// as last reported for any of them: null until one has been framed. Qt's
// own frameGeometry() knows a window's frame only once the window manager
// has reported it for that native window: not before the window is first
// shown, nor after its native window is made anew.
[[nodiscard]] QMargins KnownFrameMargins();

// Some window managers leave a top-level that was hidden and shown again
// unmapped; a fresh native window is always mapped. Drops the window's
// native window and puts its client area at geometry, for the next show().
void RemapAt(QWidget& window, const QRect& geometry);

// Shows the window, raised above the others and active.
void ShowInFront(QWidget& window);
