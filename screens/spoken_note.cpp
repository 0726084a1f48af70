// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/spoken_note.h"

#include <QPointer>
#include <QString>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

void ShowSpokenNote(QWidget& at, const QString& note, int milliseconds) {
    const QPoint place = at.isWindow() ? QPoint(16, 16) : QPoint(0, at.height());
    QToolTip::showText(at.mapToGlobal(place), note, &at, {}, milliseconds);
    // Qt tells the screen reader of the change of description; a reader
    // speaks it for the control the student is on.
    if (!at.isWindow()) {
        at.setAccessibleDescription(note);
        return;
    }
    QWidget* focus = at.focusWidget();
    if (!focus) focus = &at;
    const QString previous = focus->accessibleDescription();
    focus->setAccessibleDescription(note);
    QTimer::singleShot(milliseconds, focus, [control = QPointer<QWidget>(focus), note, previous] {
        if (control && control->accessibleDescription() == note) control->setAccessibleDescription(previous);
    });
}
