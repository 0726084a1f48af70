// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/whole_spin_box.h"

#include <QLineEdit>

// Lets the line edit hold any text and works the number out from it on demand. Each text change,
// typed, stepped or set, runs the handler below, which remembers the last whole value. Stepping
// falls back on that one: «7» overtyped with «abc» steps up to 8.
WholeSpinBox::WholeSpinBox(QWidget* parent) : QAbstractSpinBox(parent) {
    setAccelerated(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (const std::optional<std::uint64_t> value = Value()) lastWhole_ = *value;
        if (!quiet_) emit Edited();
    });
}

QString WholeSpinBox::Text() const { return lineEdit()->text(); }

void WholeSpinBox::SetText(const QString& text) {
    // Silences Edited only: the handler still runs within setText and updates lastWhole_.
    quiet_ = true;
    lineEdit()->setText(text);
    quiet_ = false;
}

std::optional<std::uint64_t> WholeSpinBox::Value() const {
    const QString text = Text().trimmed();
    // Digits only: «+5», «5.0» or «1e3» are the core's to read, not stepped from.
    if (text.isEmpty() || text.size() > 16) return std::nullopt;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    }
    // Sixteen digits at most fit in 64 bits, so 9999999999999999 converts without overflow and
    // then fails the range check.
    const std::uint64_t value = text.toULongLong();
    if (value > HIGHEST) return std::nullopt;
    return value;
}

void WholeSpinBox::stepBy(int steps) {
    const std::uint64_t from = Value().value_or(lastWhole_);
    std::uint64_t to = from;
    if (steps < 0) {
        // Widened before negating, as the lowest int has no positive counterpart in int.
        const auto down = static_cast<std::uint64_t>(-static_cast<std::int64_t>(steps));
        to = down > from ? 0 : from - down;
    } else {
        const auto up = static_cast<std::uint64_t>(steps);
        to = up > HIGHEST - from ? HIGHEST : from + up;
    }
    // Text that is no whole number is replaced even at a limit: «abc» typed over 0 and stepped
    // down becomes «0».
    if (to != from || !Value()) lineEdit()->setText(QString::number(to));
}

QValidator::State WholeSpinBox::validate(QString&, int&) const {
    // Every text is taken; the core's hint says what is wrong with one.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled WholeSpinBox::stepEnabled() const {
    const std::uint64_t value = Value().value_or(lastWhole_);
    StepEnabled enabled = StepNone;
    if (value < HIGHEST) enabled |= StepUpEnabled;
    if (value > 0) enabled |= StepDownEnabled;
    return enabled;
}
