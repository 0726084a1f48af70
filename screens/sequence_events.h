// SPDX-License-Identifier: GPL-3.0-or-later
// Tells a method screen's own windows that its sequence was generated anew.
#pragma once

#include <QObject>

class QWidget;

class SequenceEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void Generated();
};

// The screen's one SequenceEvents, created on first use as its child.
SequenceEvents& SequenceEventsOf(QWidget& screen);
