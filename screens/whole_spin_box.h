// SPDX-License-Identifier: GPL-3.0-or-later
// A spin box over the whole numbers 0 … 2^53, the range the theory reads:
// QSpinBox stops at 2^31 − 1. Any text may be typed, as in the screen's own
// boxes, and the core says what it makes of it; the arrows, Page Up/Down
// and the mouse wheel step a whole value.
#pragma once

#include <QAbstractSpinBox>
#include <QString>
#include <cstdint>
#include <optional>

class WholeSpinBox : public QAbstractSpinBox {
    Q_OBJECT
public:
    static constexpr std::uint64_t HIGHEST = std::uint64_t{1} << 53;

    explicit WholeSpinBox(QWidget* parent);
    QString Text() const;
    // Shows text, as typed, without emitting Edited.
    void SetText(const QString& text);
    // The text as a whole number from 0 to HIGHEST; none for any other text.
    std::optional<std::uint64_t> Value() const;

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    // The text changed, typed or stepped.
    void Edited();

protected:
    StepEnabled stepEnabled() const override;

private:
    // The value stepping starts from while the text is not a whole number.
    std::uint64_t lastWhole_ = 0;
    bool quiet_ = false;
};
