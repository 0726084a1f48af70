// SPDX-License-Identifier: GPL-3.0-or-later
// How a result box of a method screen shows what its check wrote: the whole
// text (the font shrinks to fit), the check's figures in its tooltip (worked
// out when the tooltip is first shown, not on the click), and a grey look
// while the screen's series differs from the one it was computed on.
#pragma once

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QString>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "screens/typed_box_hint.h"

class QEvent;
class QLineEdit;
class QWidget;

// The smallest size a result's font shrinks to.
inline constexpr double SMALLEST_RESULT_POINTS = 6.0;

// The font for the text in the box: the designed one when the text fits,
// else just small enough to fit (in steps of a quarter point), never below
// SMALLEST_RESULT_POINTS.
[[nodiscard]] QFont FontThatFits(const QLineEdit& box, const QFont& designed, const QString& text);

// A check's figures for the tooltips of its boxes, worked out once, the
// first time they are asked for: a click only stores how (with a copy of
// what they are computed from, so a later run does not change them).
class LazyFigures {
public:
    explicit LazyFigures(std::function<QString()> compute) : compute_(std::move(compute)) {}
    const QString& Text();

private:
    std::function<QString()> compute_;
    QString text_;
};

// Owned by its box. The tooltip, also the box's accessible description, is
// made of what applies, in this order: the hints standing on the boxes the
// check reads («Nivel de Aceptación: Parece el nivel 95 %…», with the hint
// tint), the grey note «Calculado con la serie anterior: pulse «Prueba de
// Medias» otra vez», the whole text when it had to shrink or still does not
// fit, and the check's figures.
class ResultBox : public QObject {
    Q_OBJECT
public:
    // button: the caption of the button whose check writes the box.
    ResultBox(QLineEdit& box, QString button);

    // The check's text, from the start, in the normal colour, computed on
    // series (the values are kept); figures may be null. They join the
    // tooltip when it is first shown, or at once when an assistive technology
    // is reading the accessible description.
    void Show(const std::string& text, std::shared_ptr<LazyFigures> figures = nullptr,
              std::span<const double> series = {});
    // Grey with its note exactly while the box holds a result and series is
    // not the one it was computed on: seed 7, 8, then 7 again is normal again.
    void FollowSeries(std::span<const double> series);
    // New figures for the result shown, when it is the current series' (the
    // cycle, once its search has ended).
    void UpdateFigures(std::shared_ptr<LazyFigures> figures);
    // The hint standing on a box the check reads, named; empty when it has none.
    void MarkReadBox(const QWidget& read, const QString& hint);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();

    QLineEdit& box_;
    const QString button_;
    const QFont designedFont_;
    const QPalette designedPalette_;
    // The text for the tooltip when the box cannot show it whole at its
    // designed size; measured once, when it is shown.
    QString wholeText_;
    // The text the font was last fitted to.
    QString fittedText_;
    std::shared_ptr<LazyFigures> figures_;
    // The hints of the boxes the check reads, oldest first.
    BoxHints readHints_;
    // The series the result was computed on.
    std::vector<double> computedOn_;
    // Whether the tooltip holds the figures yet.
    bool figuresShown_ = false;
    bool holdsResult_ = false;
    bool earlierSequence_ = false;
};
