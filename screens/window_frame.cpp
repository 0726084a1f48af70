// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/window_frame.h"

#include <QRect>
#include <QWidget>
#include <QWindow>

namespace {

// One for the whole program: the window manager draws the same frame round each window.
QMargins knownMargins;

}  // namespace

QMargins LearnFrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    if (!margins.isNull()) knownMargins = margins;
    return margins;
}

QMargins KnownFrameMargins() { return knownMargins; }

void RemapAt(QWidget& window, const QRect& geometry) {
    // The handle is null until a native window has been created.
    if (QWindow* handle = window.windowHandle()) handle->destroy();
    window.setGeometry(geometry);
}

void ShowInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}
