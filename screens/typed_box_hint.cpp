// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/typed_box_hint.h"

#include <QLineEdit>
#include <QPalette>

// Runs the rule on each text change and rebuilds the box's look from the palette it had when
// watching began, so no tint outlives its hint. With the box as context, the connection ends when
// the box is destroyed.
void WatchTypedBox(QLineEdit& box, HintRule rule) {
    QObject::connect(&box, &QLineEdit::textChanged, &box,
                     [&box, rule, designed = box.palette()](const QString& text) {
                         const std::optional<std::string> hint = rule(text.toStdString());
                         QPalette palette = designed;
                         if (hint) palette.setColor(QPalette::Base, HINT_TINT);
                         box.setPalette(palette);
                         // A null string clears the tooltip and description left by an earlier
                         // hint.
                         const QString note = hint ? QString::fromStdString(*hint) : QString();
                         box.setToolTip(note);
                         box.setAccessibleDescription(note);
                     });
}
