// SPDX-License-Identifier: GPL-3.0-or-later
// Where a screen's child window goes when it is first opened, so that it
// covers none of the screen's controls whenever the desktop can hold both.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

// Rectangles are frames (the window manager's border included), in desktop
// pixels.
struct PlacementRequest {
    QRect desktop;             // the screen's available geometry
    QRect screen;              // the screen's frame
    QSize wanted;              // the window's frame at its own size
    QSize minimum;             // and the smallest it stays legible at
    bool rightFirst = true;    // the side it tries first
    std::vector<QRect> others;       // the screen's other windows that are shown
    std::vector<bool> othersMovable; // per other: placed by the program and not moved since
    std::vector<QRect> controls;     // every control of the screen
    std::vector<QRect> keyControls;  // the parameter boxes and «Generar Números»
};

struct WindowPlacement {
    QPoint screen;  // where the screen's frame goes (its top left): moved sideways, or not at all
    QRect window;   // the window's frame
    std::vector<QPoint> others;  // where each other window's frame goes: moved up, down, sideways with the screen, or not at all
};

// In this order: beside the screen at full size (on the side tried first,
// at the screen's top where it can); beside it with the screen moved
// sideways just enough, staying whole on the desktop, at full size or shrunk
// down to the minimum; both sharing the free side with the other windows,
// a movable one moved up or down its side to make room; the screen moved
// sideways with the movable ones beside it, as one; else where it
// covers the fewest key controls, then the fewest controls, then not the
// screen's frame, then the fewest other windows, at full size (within the desktop), halfway to the minimum or at
// the minimum, smaller only where that covers fewer. Windows 8 pixels apart.
// A 741×527 screen centred on 1366×768 and a window of 880×680: the screen
// moves to x = 0 and the window takes 617 pixels on its right.
[[nodiscard]] WindowPlacement PlaceWindow(const PlacementRequest& request);
