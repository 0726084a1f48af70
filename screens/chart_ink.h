// SPDX-License-Identifier: GPL-3.0-or-later
// The inks the windows that draw share: one look for «Gráficas» and
// «Período y retícula».
#pragma once

#include <QColor>

// The near-black of text, and the grey of frames, axes and ticks.
inline const QColor INK(0x20, 0x20, 0x20);
inline const QColor FAINT(0x70, 0x70, 0x70);
