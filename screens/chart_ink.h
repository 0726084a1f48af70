// SPDX-License-Identifier: GPL-3.0-or-later
// The inks the windows that draw share: one look for «Gráficas»,
// «Período y retícula» and «Repetición».
#pragma once

#include <QColor>

// The near-black of text, and the grey of frames, axes and ticks.
inline const QColor INK(0x20, 0x20, 0x20);
inline const QColor FAINT(0x70, 0x70, 0x70);

// A panel's frame; a histogram's bars, blue edged; the dashed line of what
// is expected (the colours stay apart for every kind of colour vision: Okabe and Ito).
inline const QColor GRID(0xd8, 0xd8, 0xd8);
inline const QColor BLUE(0x00, 0x72, 0xb2);
inline const QColor BAR(0x56, 0xb4, 0xe9);
inline const QColor ORANGE(0xd5, 0x5e, 0x00);
