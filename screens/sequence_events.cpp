// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/sequence_events.h"

#include <QWidget>

// Reuses the screen's direct child if it has one; otherwise makes one that the screen owns and
// deletes.
SequenceEvents& SequenceEventsOf(QWidget& screen) {
    if (auto* events = screen.findChild<SequenceEvents*>(QString(), Qt::FindDirectChildrenOnly))
        return *events;
    return *new SequenceEvents(&screen);
}
