// SPDX-License-Identifier: GPL-3.0-or-later
// The frame the window manager draws around a top-level window.
#pragma once

#include <QMargins>

class QWidget;

// The frame around window as Qt knows it now: null until the window
// manager has reported it for the window's current native window.
[[nodiscard]] QMargins FrameMarginsOf(const QWidget& window);
