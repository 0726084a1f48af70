// SPDX-License-Identifier: GPL-3.0-or-later
// The warning on a box the student types into, while its text is not read
// the way it looks: on the box, on the results of the check that reads it,
// and in a line of the screen that screen readers announce.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screens/hint_area.h"

class QLineEdit;
class ResultBox;

// The light warning tint of a box with a hint.
inline constexpr QColor HINT_TINT(255, 236, 179);

// The hint for a box's text, none when it is read as it looks (ReadingHint,
// AcceptanceHint, ChiSquareHint, …).
using HintRule = std::function<std::optional<std::string>(std::string_view text)>;

// The hints standing on boxes, oldest first, each by its box.
using BoxHints = std::vector<std::pair<const QWidget*, QString>>;
// Puts box's hint last in hints, or takes it out when hint is empty.
void StandBoxHint(BoxHints& hints, const QWidget& box, const QString& hint);

// How long the typing must rest before a new hint shows: typing 31.555 in
// «Límite Inferior» passes by 3, which alone would earn a hint, and a
// screen reader would speak it.
inline constexpr int HINT_SETTLE_MILLISECONDS = 600;

// A hidden label over the screen's HintArea that shows, while any box has
// a hint, «Nivel de Aceptación: Parece el nivel 95 %…» for the box whose
// hint came last, once the typing has rested HINT_SETTLE_MILLISECONDS, in
// a smaller font or cut at a word where it does not fit. It goes at once
// when no hint stands. Its accessible role is a notification, shown anew for
// each new hint: screen readers speak it as it appears.
class HintLine : public QLabel {
    Q_OBJECT
public:
    HintLine(QWidget& screen, const TwipsRect& area);
    // The box's hint, or an empty one when its text reads as it looks.
    void Post(const QWidget& box, const QString& hint);
    // The whole hint shown, «Nivel de Aceptación: …»; the line may show it
    // cut short where its place is small. Empty while none stands.
    const QString& Hint() const { return hint_; }

private:
    void ShowLatest();

    const QFont designedFont_;
    QTimer* settle_;
    QString hint_;
    // The boxes whose hints stand, oldest first, each hint with the box's name.
    BoxHints standing_;
};

// From the first change of the box's text on: with a hint, the box's
// background is tinted and its tooltip and accessible description hold the
// hint, the line shows it, and so do the results of the check that reads
// the box; without one the box looks as designed and has no tooltip. The
// text itself, and what it reads as, never changes.
void WatchTypedBox(QLineEdit& box, HintRule rule, HintLine& line, std::vector<ResultBox*> readers = {});
