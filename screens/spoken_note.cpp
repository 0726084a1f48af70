// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/spoken_note.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace {

constexpr auto NOTIFICATION_NAME = "SpokenNote";

// A window's notification, an empty pixel in its corner that a screen
// reader is told of as it shows: Orca speaks a notification that appears,
// but no tooltip unless asked, and none of Qt's changes of description,
// whose event carries no text.
QAccessibleInterface* NotificationInterface(const QString& className, QObject* object) {
    if (className != QLatin1String("QWidget") || object->objectName() != QLatin1String(NOTIFICATION_NAME)) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

QWidget& NotificationOf(QWidget& window) {
    static const bool installed = [] {
        QAccessible::installFactory(NotificationInterface);
        return true;
    }();
    (void)installed;
    auto* notification = window.findChild<QWidget*>(QLatin1String(NOTIFICATION_NAME), Qt::FindDirectChildrenOnly);
    if (!notification) {
        notification = new QWidget(&window);
        notification->setObjectName(QLatin1String(NOTIFICATION_NAME));
        notification->setGeometry(0, 0, 1, 1);
        notification->setAttribute(Qt::WA_TransparentForMouseEvents);
        notification->setFocusPolicy(Qt::NoFocus);
        notification->hide();
    }
    return *notification;
}

}  // namespace

void ShowSpokenNote(QWidget& at, const QString& note, int milliseconds) {
    const QPoint place = at.isWindow() ? QPoint(16, 16) : QPoint(0, at.height());
    QToolTip::showText(at.mapToGlobal(place), note, &at, {}, milliseconds);
    // Shown anew for each note, so that each is spoken.
    QWidget& notification = NotificationOf(*at.window());
    notification.hide();
    notification.setAccessibleName(note);
    notification.show();
    QTimer::singleShot(milliseconds, &notification, [spoken = QPointer<QWidget>(&notification), note] {
        if (spoken && spoken->accessibleName() == note) spoken->hide();
    });
    // The control the note is about says it too, for a reader that asks.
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
