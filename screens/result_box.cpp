// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/result_box.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cstring>

#include "screens/typed_box_hint.h"

namespace {

// The width QLineEdit lays its text out in: the style's contents rectangle
// less its own margin of 2 pixels on each side and 1 for the cursor.
int TextRoom(const QLineEdit& box) {
    // Rebuilds the option that QLineEdit prepares for itself, since its own initStyleOption is
    // protected.
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                 &option, &box)
                                      : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents =
        box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box)
            .marginsRemoved(box.textMargins());
    return contents.width() - 2 * 2 - 1;
}

bool Fits(const QFont& font, const QString& text, int room) {
    return QFontMetrics(font).horizontalAdvance(text) <= room;
}

}  // namespace

// Tries sizes downwards from the designed one. The last step is cut to the limit, 6.1 going to 6
// and not to 5.85, and there the text may still be too wide. A font designed at or below the limit
// comes back unchanged.
QFont FontThatFits(const QLineEdit& box, const QFont& designed, const QString& text) {
    const int room = TextRoom(box);
    QFont font = designed;
    while (!Fits(font, text, room) && font.pointSizeF() > SMALLEST_RESULT_POINTS) {
        font.setPointSizeF(std::max(SMALLEST_RESULT_POINTS, font.pointSizeF() - 0.25));
    }
    return font;
}

// Dropping the function marks the work as done, even when the text is empty, and frees the data it
// had captured.
const QString& LazyFigures::Text() {
    if (compute_) {
        text_ = compute_();
        compute_ = nullptr;
    }
    return text_;
}

// A child of the box, deleted with it. The box must already have its designed font and palette,
// because later fits and colours start from these copies.
ResultBox::ResultBox(QLineEdit& box, QString button)
    : QObject(&box),
      box_(box),
      button_(std::move(button)),
      designedFont_(box.font()),
      designedPalette_(box.palette()) {
    box.installEventFilter(this);
}

// Runs before the box handles the event and then lets it through, so the tooltip about to open
// already holds the figures.
bool ResultBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && figures_ && !figuresShown_) {
        figuresShown_ = true;
        Refresh();
    }
    return QObject::eventFilter(watched, event);
}

void ResultBox::Show(const std::string& text, std::shared_ptr<LazyFigures> figures,
                     std::span<const double> series) {
    const QString shown = QString::fromStdString(text);
    // Measuring a text costs more than the whole check: a result the box
    // showed last keeps the font it was fitted with.
    if (!holdsResult_ || shown != fittedText_) {
        const QFont font = FontThatFits(box_, designedFont_, shown);
        box_.setFont(font);
        // The second test matters when the font could not shrink because it was designed at or
        // below the limit.
        wholeText_ = font != designedFont_ || !Fits(font, shown, TextRoom(box_)) ? shown : QString();
        fittedText_ = shown;
    }
    if (box_.text() != shown) box_.setText(shown);
    box_.setCursorPosition(0);
    figures_ = std::move(figures);
    // With assistive technology active, the Refresh below works the figures out at once.
    figuresShown_ = QAccessible::isActive();
    computedOn_.assign(series.begin(), series.end());
    holdsResult_ = true;
    earlierSequence_ = false;
    Refresh();
}

void ResultBox::FollowSeries(std::span<const double> series) {
    if (!holdsResult_) return;
    // The same doubles bit for bit: a NaN value is the same value again.
    const bool earlier = series.size() != computedOn_.size() ||
                         std::memcmp(series.data(), computedOn_.data(), series.size_bytes()) != 0;
    // Nothing is redrawn unless the state flips, so this may be called for a series that has not
    // changed.
    if (earlier == earlierSequence_) return;
    earlierSequence_ = earlier;
    Refresh();
}

// Ignored while the result is grey, as the figures would belong to another series. New figures are
// worked out now if the tooltip already held the old ones, otherwise when it is first shown.
void ResultBox::UpdateFigures(std::shared_ptr<LazyFigures> figures) {
    if (!holdsResult_ || earlierSequence_) return;
    figures_ = std::move(figures);
    Refresh();
}

void ResultBox::MarkReadBox(const QWidget& read, const QString& hint) {
    StandBoxHint(readHints_, read, hint);
    Refresh();
}

// Rebuilds the look from the designed palette and the current state, so a tint, grey text or note
// disappears once its cause has gone.
void ResultBox::Refresh() {
    QPalette palette = designedPalette_;
    QStringList notes;
    if (!readHints_.empty()) palette.setColor(QPalette::Base, HINT_TINT);
    for (const auto& [read, hint] : readHints_) notes << hint;
    if (earlierSequence_) {
        palette.setColor(QPalette::Text, designedPalette_.color(QPalette::Disabled, QPalette::Text));
        notes << QStringLiteral("Calculado con la serie anterior: pulse «%1» otra vez").arg(button_);
    }
    box_.setPalette(palette);
    if (!wholeText_.isEmpty()) notes << wholeText_;
    // figuresShown_ is tested before Text(), which would start the calculation.
    if (figures_ && figuresShown_ && !figures_->Text().isEmpty()) notes << figures_->Text();
    const QString tooltip = notes.join(QLatin1Char('\n'));
    box_.setToolTip(tooltip);
    box_.setAccessibleDescription(tooltip);
}
