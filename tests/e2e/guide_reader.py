#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the program's guide through the accessibility bus as a screen reader
# does with the arrow keys: the object with the guide's text, and the line
# at an offset through its Text interface. Prints "line<TAB>TEXT" for each
# line asked for, the line of the caret first, then of each given text's
# first place in the guide (a heading, a picture's alternative text); fails
# when the guide's text cannot be found within the given seconds.
#
# Usage: guide_reader.py SECONDS FIRST_WORDS TEXT...
import sys
import time

import pyatspi


def with_text(accessible, starting, depth=0):
    """The first object under accessible whose text starts with the given words."""
    if depth > 12:
        return None
    try:
        text = accessible.queryText()
        if text.characterCount > len(starting) and text.getText(0, len(starting)) == starting:
            return accessible
    except NotImplementedError:
        pass
    except Exception:  # gone while asked
        return None
    try:
        children = list(accessible)
    except Exception:
        return None
    for child in children:
        if child is None:
            continue
        found = with_text(child, starting, depth + 1)
        if found is not None:
            return found
    return None


def line_at(text, offset):
    line, _start, _end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
    return line.rstrip("\n")


def main():
    seconds, starting, wanted = float(sys.argv[1]), sys.argv[2], sys.argv[3:]
    deadline = time.monotonic() + seconds
    guide = None
    while guide is None and time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            if application is not None:
                guide = with_text(application, starting)
                if guide is not None:
                    break
        if guide is None:
            time.sleep(0.5)
    if guide is None:
        print("no object on the accessibility bus holds a text starting «%s»" % starting, file=sys.stderr)
        return 1
    text = guide.queryText()
    print("role\t" + guide.getRoleName(), flush=True)
    print("characters\t%d" % text.characterCount, flush=True)
    print("caret\t" + line_at(text, text.caretOffset), flush=True)
    # A line break before the whole text, so that the first line is found as the others are.
    whole = "\n" + text.getText(0, -1)
    for piece in wanted:
        # The piece's own line, not a mention of it in a sentence; where it starts in the guide's text.
        offset = whole.find("\n" + piece + "\n")
        if offset < 0:
            print("absent\t" + piece, flush=True)
            continue
        print("line\t" + line_at(text, offset), flush=True)
    return 0


sys.exit(main())
