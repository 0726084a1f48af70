// SPDX-License-Identifier: GPL-3.0-or-later
// The frame the window manager draws around a top-level window, and how a
// hidden top-level comes back in front.
#pragma once

#include <QMargins>

class QRect;
class QWidget;

// The frame around window as Qt knows it now: null until the window
// manager has reported it for the window's current native window.
[[nodiscard]] QMargins FrameMarginsOf(const QWidget& window);

// Some window managers leave a top-level that was hidden and shown again
// unmapped; a fresh native window is always mapped. Drops the window's
// native window and puts its client area at geometry, for the next show().
void RemapAt(QWidget& window, const QRect& geometry);

// Shows the window, raised above the others and active.
void ShowInFront(QWidget& window);
