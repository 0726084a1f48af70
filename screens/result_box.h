// SPDX-License-Identifier: GPL-3.0-or-later
// How a result box of a method screen shows what its check wrote: the whole
// text (the font shrinks to fit), the check's figures in its tooltip, and a
// grey look once the sequence it was computed from has been replaced.
#pragma once

#include <QFont>
#include <QObject>
#include <QPalette>
#include <QString>
#include <string>

class QLineEdit;

// The smallest size a result's font shrinks to.
inline constexpr double SMALLEST_RESULT_POINTS = 6.0;

// The font for the text in the box: the designed one when the text fits,
// else just small enough to fit (in steps of a quarter point), never below
// SMALLEST_RESULT_POINTS.
[[nodiscard]] QFont FontThatFits(const QLineEdit& box, const QFont& designed, const QString& text);

// Owned by its box. The tooltip, also the box's accessible description, is
// made of what applies, in this order: the grey note «Calculado con la
// serie anterior: pulse «Prueba de Medias» otra vez», the whole text when it
// had to shrink or still does not fit, and the check's figures.
class ResultBox : public QObject {
    Q_OBJECT
public:
    // button: the caption of the button whose check writes the box.
    ResultBox(QLineEdit& box, QString button);

    // The check's text, from the start, in the normal colour; figures may be empty.
    void Show(const std::string& text, const QString& figures = {});
    // Grey with its note, once the box holds a result.
    void MarkComputedFromEarlierSequence();

private:
    void Refresh();

    QLineEdit& box_;
    const QString button_;
    const QFont designedFont_;
    const QPalette designedPalette_;
    // The text for the tooltip when the box cannot show it whole at its
    // designed size; measured once, when it is shown.
    QString wholeText_;
    QString figures_;
    bool holdsResult_ = false;
    bool earlierSequence_ = false;
};
