// SPDX-License-Identifier: GPL-3.0-or-later
// The warning on a box the student types into, while its text is not read
// the way it looks.
#pragma once

#include <QColor>
#include <optional>
#include <string>
#include <string_view>

class QLineEdit;

// The light warning tint of a box with a hint.
inline constexpr QColor HINT_TINT(255, 236, 179);

// The hint for a box's text, none when it is read as it looks (ReadingHint,
// AcceptanceHint).
using HintRule = std::optional<std::string> (*)(std::string_view text);

// From the first change of the box's text on: with a hint, the box's
// background is tinted and its tooltip and accessible description hold the
// hint; without one the box looks as designed and has no tooltip. The text
// itself, and what it reads as, never changes.
void WatchTypedBox(QLineEdit& box, HintRule rule);
