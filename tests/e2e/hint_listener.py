#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Listens on the accessibility bus as a screen reader does and prints, one a
# line, each notification that comes into view: "showing<TAB>NAME". Orca
# speaks a notification when it is shown.
#
# Usage: hint_listener.py SECONDS
import sys

import pyatspi
from gi.repository import GLib


def on_showing(event):
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            print("showing\t" + event.source.name, flush=True)
    except Exception:  # an object gone before it was asked: nothing to speak
        pass


def on_renamed(event):
    """Orca listens to names too: the program tells the new name, and the cache follows."""


pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
pyatspi.Registry.registerEventListener(on_renamed, "object:property-change:accessible-name")
print("listening", flush=True)
GLib.timeout_add_seconds(int(sys.argv[1]), pyatspi.Registry.stop)
pyatspi.Registry.start()
