#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# What a screen reader reads of the running editor, read the way a reader
# reads it: over AT-SPI, keys typed through the accessibility registry.
# tst_screenreader.sh gives it a display and buses of its own.
#   tst_screenreader.py EDITOR WORKDIR
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

KEYS = {"End": 0xFF57, "BackSpace": 0xFF08, "Tab": 0xFF09, "Down": 0xFF54, "Return": 0xFF0D}

# The first object is shown when the scene opens.
SCENE = {
    "objects": [
        {"class": "Overlay2DText", "name": "Score", "calls": [
            ["setOrigin", "0.5", "0.05"],
            ["setString", "HOME 2 : 1 AWAY"],
            ["setFontType", "FONT_TYPE_VERDANA"],
            ["setColor", "1 0.85 0"]]},
        {"class": "Transform", "name": "Camera"},
        {"class": "Overlay2DImage", "name": "Sponsor", "calls": [
            ["addImageFile", "day.png"], ["addImageFile", "night.png"]]},
    ]
}

failures = []


def check(what, actual, expected):
    ok = actual == expected
    print(("PASS" if ok else "FAIL") + f": {what}: {actual!r}" + ("" if ok else f" (expected {expected!r})"))
    if not ok:
        failures.append(what)
    return ok


def pump(seconds, until=lambda: False):
    """Lets the bus deliver its events for at most seconds, or until until()."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if until() or time.monotonic() >= end:
            return until()
        time.sleep(0.02)


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def label_of(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and relation.getNTargets():
            return relation.getTarget(0).name
    return None


def find(root, role, caption, seconds=10):
    """The widget of the role that a reader announces by the caption: its
    label, else its name."""
    found = []

    def look():
        for node in descendants(root):
            if node.getRole() == role and caption in (label_of(node), node.name):
                found.append(node)
                return True
        return False

    if not pump(seconds, look):
        failures.append(f"no {role} {caption!r}")
        print(f"FAIL: no {role} {caption!r}")
        return None
    return found[0]


def press(*keys):
    for key in keys:
        keysym = KEYS.get(key, ord(key[0]))
        pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
        pump(0.05)


def click(node):
    """A click in the middle of the widget: it activates the window, which
    the display gives no window manager to do."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b1c")


class Events:
    """The property changes the bus reports, as a reader hears of them."""

    def __init__(self):
        self.seen = []
        # A reader listens to values too; Qt's bridge sends a drop list's
        # change of entry only to such listeners.
        for kind in ("object:property-change:accessible-description", "object:property-change:accessible-name",
                     "object:property-change:accessible-value"):
            pyatspi.Registry.registerEventListener(self.record, kind)

    def record(self, event):
        self.seen.append((event.type, event.source))

    def wait(self, kind, source, seconds=5):
        return pump(seconds, lambda: any(k == kind and s == source for k, s in self.seen))

    def clear(self):
        self.seen.clear()


def editor_application(seconds=30):
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "overlay-editor" and app.childCount:
                return app
        time.sleep(0.1)
    return None


def text_panel(app, events):
    font = find(app, pyatspi.ROLE_COMBO_BOX, "Font:")
    if font:
        check("the Font list reads its entry", font.name, "Verdana")

    slider = find(app, pyatspi.ROLE_SLIDER, "Origin X")
    if slider:
        value = slider.queryValue()
        check("the Origin X slider reads its value", value.currentValue, 0.5)
        check("the Origin X slider's range", (value.minimumValue, value.maximumValue), (0.0, 1.0))
        check("the slider's name says no role", "slider" in slider.name.lower(), False)

    color = find(app, pyatspi.ROLE_PUSH_BUTTON, "Color:")
    if color:
        check("the colour button reads its colour", color.name, "#ffd900")

    for title in ("Origin", "Text"):
        group = find(app, pyatspi.ROLE_PANEL, title)
        if group:
            check(f"the {title} frame is a group named by its title", group.name, title)

    box = find(app, pyatspi.ROLE_TEXT, "Origin X")
    if box:
        click(box)
        box.queryComponent().grabFocus()
        pump(2, lambda: box.getState().contains(pyatspi.STATE_FOCUSED))
        events.clear()
        press("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "7")
        check("a refused entry sends the description change", events.wait(
            "object:property-change:accessible-description", box), True)
        check("the description says why", box.description.startswith("This value is out of range."), True)
        check("the description gives the range", "0 to 1" in box.description, True)
        events.clear()
        press("Tab")
        check("leaving the refused entry sends the description change", events.wait(
            "object:property-change:accessible-description", box), True)
        check("the stored value is back", box.queryText().getText(0, -1), "0.5")

    if font:
        font.queryComponent().grabFocus()
        pump(2, lambda: font.getState().contains(pyatspi.STATE_FOCUSED))
        events.clear()
        press("Down")
        check("a new entry sends the change of name", events.wait("object:property-change:accessible-name", font),
              True)
        check("the Font list reads its new entry", font.name, "System")

    # Tracking an object widens the origin's range: the box's description
    # says so, and readers are told.
    tracked = find(app, pyatspi.ROLE_COMBO_BOX, "Tracked Object:")
    if tracked and box:
        tracked.queryComponent().grabFocus()
        pump(2, lambda: tracked.getState().contains(pyatspi.STATE_FOCUSED))
        events.clear()
        # Down opens the list of objects; the next entry is the first object.
        press("Down")
        pump(1)
        press("Down", "Return")
        check("a range switch sends the description change", events.wait(
            "object:property-change:accessible-description", box), True)
        check("the description gives the new range", "-1 to 1" in box.description, True)


def image_panel(app):
    sponsor = find(app, pyatspi.ROLE_LIST_ITEM, "Sponsor  Overlay2DImage")
    if not sponsor:
        return
    click(sponsor)
    table = find(app, pyatspi.ROLE_TABLE, "Images")
    if table:
        check("the image table is named after its caption", table.name, "Images")
        check("the table takes the focus", table.getState().contains(pyatspi.STATE_FOCUSABLE), True)


def language_switch(app, events):
    box = find(app, pyatspi.ROLE_TEXT, "Origin X")
    german = find(app, pyatspi.ROLE_MENU_ITEM, "Deutsch")
    if not box or not german:
        return
    events.clear()
    german.queryAction().doAction(0)
    check("a language switch sends the description change", events.wait(
        "object:property-change:accessible-description", box), True)
    check("the description is German", box.description.startswith("Standardwert"), True)


def main():
    editor_path, work = sys.argv[1], sys.argv[2]
    scene = os.path.join(work, "screenreader.scene.json")
    with open(scene, "w", encoding="utf-8") as f:
        json.dump(SCENE, f)
    events = Events()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    editor = subprocess.Popen([editor_path, "--lang", "en", scene], env=env)
    try:
        app = editor_application()
        if app is None:
            print("FAIL: the editor never showed on the accessibility bus")
            return 1
        text_panel(app, events)
        image_panel(app)
        language_switch(app, events)
    finally:
        editor.terminate()
        try:
            editor.wait(10)
        except subprocess.TimeoutExpired:
            editor.kill()
    print(f"{len(failures)} checks failed" if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
