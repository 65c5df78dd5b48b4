#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Reads the thumbnail grid of the demo as a screen reader does, through the accessibility bus.

Makes a folder of 30 small pictures (two pages of 25 cells), starts the demo on it and, as Orca
would, walks the desktop's tree to the demo's application and finds the cells (the focusable
pictures of the panel named Thumbnails); checks the name every cell tells on both pages, turned
by Page Down and Page Up; follows the focus as a click, the Right key and the Tab key move it
(the focus events the bridge sends and the focused state of the cells); and hears the focused
cell renamed when the next-page button, pressed by its action, turns the page under it. Runs
under run-with-accessibility-bus.sh on an X server of its own; every wait is for a condition,
with a time limit.
    grid_through_atspi.py DEMO_PROGRAM
"""

import os
import re
import struct
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

APPLICATION_NAME = "vuekit07-demo"
GRID_NAME = "Thumbnails"
NEXT_PAGE = "Next page"
PICTURES = 30
CELLS_PER_PAGE = 25
PAGES = 2
# Seconds for anything the test waits on: the demo to come up, a key to take effect.
TIME_LIMIT = 20
POLL_SECONDS = 0.02
CELL_NAME = re.compile(r"^(?P<file>.+), picture (?P<n>\d+) of (?P<total>\d+), page (?P<page>\d+) of (?P<pages>\d+)$")


class Failure(Exception):
    pass


def file_name(n):
    return "picture-%02d.bmp" % n


def expected_name(n, page):
    return "%s, picture %d of %d, page %d of %d" % (file_name(n), n, PICTURES, page, PAGES)


def write_bmp(path, rgb, width=8, height=6):
    """An uncompressed 24-bit BMP of one colour."""
    row = bytes(reversed(rgb)) * width
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * height
    header = b"BM" + struct.pack("<IHHI", 14 + 40 + len(pixels), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + pixels)


def make_folder(folder):
    for n in range(1, PICTURES + 1):
        write_bmp(os.path.join(folder, file_name(n)), (n * 8, 255 - n * 8, 128))


def pump_events():
    """Lets the bridge's events reach the listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition):
    deadline = time.monotonic() + TIME_LIMIT
    while True:
        pump_events()
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("waited %d s for %s" % (TIME_LIMIT, what))
        time.sleep(POLL_SECONDS)


def safe(read, fallback=None):
    """A D-Bus read of an object that went away while it was being read gives the fallback."""
    try:
        return read()
    except GLib.GError:
        return fallback


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and safe(lambda: app.name) == APPLICATION_NAME:
            return app
    return None


def showing_descendants(root, keep):
    """The objects under root that keep() accepts, walking only the parts on screen."""
    found = []
    pending = [root]
    while pending:
        node = pending.pop()
        for child in safe(lambda: list(node), []):
            if child is None:
                continue
            states = safe(lambda: child.getState())
            if states is None or not states.contains(pyatspi.STATE_SHOWING):
                continue
            if keep(child):
                found.append(child)
            pending.append(child)
    return found


def cells_of(app):
    """The thumbnail cells: the focusable pictures of the panel named Thumbnails, as on screen."""
    grids = showing_descendants(app, lambda a: safe(a.getRole) == pyatspi.ROLE_PANEL and safe(lambda: a.name) == GRID_NAME)
    if len(grids) != 1:
        return []
    return [c for c in grids[0] if c is not None and safe(c.getRole) == pyatspi.ROLE_IMAGE and safe(
        lambda: c.getState().contains(pyatspi.STATE_FOCUSABLE) and c.getState().contains(pyatspi.STATE_SHOWING))]


def focused_cell_name(app):
    """The name of the cell in the focused state, or None."""
    cells = cells_of(app)
    focused = [c.name for c in cells if c.getState().contains(pyatspi.STATE_FOCUSED)]
    if len(focused) > 1:
        raise Failure("more than one cell is focused: %s" % focused)
    return focused[0] if focused else None


class FocusEvents:
    """The names of the objects the bridge said took the focus, in order."""

    def __init__(self):
        self.names = []
        pyatspi.Registry.registerEventListener(self._heard, "object:state-changed:focused")

    def _heard(self, event):
        if event.detail1 == 1 and safe(lambda: event.source.getApplication().name) == APPLICATION_NAME:
            self.names.append(safe(lambda: event.source.name, ""))

    def last(self):
        return self.names[-1] if self.names else None


class NameChanges:
    """The new names the bridge announced for objects of the demo."""

    def __init__(self):
        self.names = []
        pyatspi.Registry.registerEventListener(self._heard, "object:property-change:accessible-name")

    def _heard(self, event):
        if safe(lambda: event.source.getApplication().name) == APPLICATION_NAME:
            self.names.append(safe(lambda: event.source.name, ""))


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def check(what, condition):
    if not condition:
        raise Failure(what)
    print("ok:", what)


def page_names(page):
    """What the cells of a page read: page 1 shows pictures 1 to 25, page 2 starts at the last
    picture of page 1; a cell without a picture is named empty."""
    first = 1 if page == 1 else CELLS_PER_PAGE
    shown = [expected_name(n, page) for n in range(first, min(first + CELLS_PER_PAGE, PICTURES + 1))]
    return shown + ["empty"] * (CELLS_PER_PAGE - len(shown))


def grid_names(app):
    """The names of the 25 cells in the order of the tree, or None before all are there."""
    cells = cells_of(app)
    return [c.name for c in cells] if len(cells) == CELLS_PER_PAGE else None


def wait_for_page(app, page):
    expected = page_names(page)
    wait_for("the cells of page %d to read %r ..." % (page, expected[0]), lambda: grid_names(app) == expected)
    check("the 25 cells read page %d: %r ... %r" % (page, expected[0], expected[-1]), True)


def click(accessible):
    """Clicks the middle of an object where the screen shows it."""
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1"],
                   check=True)


def press(button):
    """Presses a button by its Press action."""
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure("%r has no Press action, only %s" % (button.name, names))
    action.doAction(names.index("Press"))


def wait_for_focus(app, focus, name, how):
    wait_for("the focused state on %r after %s" % (name, how), lambda: focused_cell_name(app) == name)
    wait_for("a focus event naming %r after %s" % (name, how), lambda: focus.last() == name)
    check("%s: focus event and focused state on %r" % (how, name), True)


def run(demo, folder, settings):
    focus = FocusEvents()
    renames = NameChanges()
    program = subprocess.Popen([demo, "--settings", settings, folder])
    try:
        app = wait_for("the demo's application on the accessibility bus", find_application)
        frame = wait_for("the demo's window to be active", lambda: next(
            (w for w in app if w is not None and w.getState().contains(pyatspi.STATE_ACTIVE)), None))
        print("ok: found", APPLICATION_NAME, "and its window", repr(frame.name))

        # The demo names its folder before the control is first shown, so the grid starts empty;
        # the keys show the pages.
        wait_for("the 25 cells", lambda: grid_names(app))
        key("Page_Down")
        wait_for_page(app, 2)
        key("Page_Up")
        wait_for_page(app, 1)

        cells = cells_of(app)
        click(cells[0])
        wait_for_focus(app, focus, expected_name(1, 1), "a click on picture 1")
        key("Right")
        wait_for_focus(app, focus, expected_name(2, 1), "Right")
        key("Tab")
        wait_for_focus(app, focus, expected_name(3, 1), "Tab")

        # The next-page button pressed as a screen reader presses it, through its action: the
        # focused cell stays where it is and tells its new picture, as Orca hears it.
        press(wait_for("the next-page button", lambda: next(iter(showing_descendants(
            app, lambda a: safe(a.getRole) == pyatspi.ROLE_PUSH_BUTTON and safe(lambda: a.name) == NEXT_PAGE)), None)))
        wait_for_page(app, 2)
        renamed = expected_name(CELLS_PER_PAGE + 2, 2)
        wait_for("the focused cell to read %r" % renamed, lambda: focused_cell_name(app) == renamed)
        wait_for("a name-change event for the focused cell", lambda: renamed in renames.names)
        check("after the next-page button the focused cell says %r" % renamed, True)
        check("the demo still runs", program.poll() is None)
    finally:
        program.terminate()
        try:
            program.wait(TIME_LIMIT)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "pictures")
        os.mkdir(folder)
        make_folder(folder)
        try:
            run(sys.argv[1], folder, os.path.join(work, "demo.ini"))
        except Failure as failure:
            print("FAILED:", failure, file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
