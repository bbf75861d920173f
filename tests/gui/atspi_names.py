#!/usr/bin/python3
"""Starts the window program on the accessibility bus and reads its controls as a screen reader does:
every check box, field, button, combo box and table of the main window, the settings dialog and the
Results window has a name, and the Results window is a window of its own.

Usage (inside an X server): dbus-run-session -- atspi_names.py PROGRAM"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

NAMED_ROLES = {pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TABLE, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU}
TESTS = ["Integer", "Float", "Quadrangle", "Circle", "Triangle", "Text", "Scroll", "Memory", "HDD Write",
         "HDD Read"]
failures = []


def wait_for(what, find, tries=600):
    for _ in range(tries):
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} never appeared")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def controls(window):
    return [(node.getRole(), node.name) for node in walk(window) if showing(node)]


def window_named(app, title):
    for window in app:
        if window is not None and window.name == title:
            return window
    return None


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return relation.getTarget(0).name
    return None


def expect(condition, text):
    if not condition:
        failures.append(text)


def every_control_named(window):
    for role, name in controls(window):
        expect(role not in NAMED_ROLES or name.strip(), f"{window.name}: a {pyatspi.Role(role)} without a name")


def press_in(title, *keys):
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$", "windowfocus", "--sync"], check=True)
    subprocess.run(["xdotool", "key", *keys], check=True)


def main():
    home = tempfile.mkdtemp()
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config", XDG_DATA_HOME=home + "/data",
               LANG="en_US.UTF-8", LANGUAGE="", LC_ALL="", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    desktop = pyatspi.Registry.getDesktop(0)  # starts the accessibility bus, which the program looks for
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app = wait_for("the program on the accessibility bus",
                       lambda: next((a for a in desktop if a is not None and a.name == "TAVORN Lite"), None))
        main_window = wait_for("the main window", lambda: window_named(app, "TAVORN Lite"))
        expect(main_window.getRole() == pyatspi.ROLE_FRAME, "the main window is not a frame")
        boxes = [name for role, name in controls(main_window) if role == pyatspi.ROLE_CHECK_BOX]
        expect(boxes == TESTS, f"check boxes named {boxes}")
        labels = [name for role, name in controls(main_window) if role == pyatspi.ROLE_LABEL]
        for test in TESTS + ["Total"]:
            expect(any(label.startswith(test + ": ") for label in labels), f"no result label for {test}")
        every_control_named(main_window)

        # Alt+S opens the Settings menu, whose first command opens the settings dialog.
        press_in("TAVORN Lite", "alt+s", "Return")
        dialog = wait_for("the settings dialog", lambda: window_named(app, "Environment Settings"))
        fields = [name for role, name in controls(dialog) if role == pyatspi.ROLE_TEXT]
        expect(fields == ["Drive", "Your Name", "PC Name"], f"fields named {fields}")
        every_control_named(dialog)
        cancel = next(node for node in walk(dialog) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and
                      node.name == "Cancel")
        cancel.queryAction().doAction(0)
        wait_for("the settings dialog to close", lambda: None if showing(dialog) else True)

        compare = next(node for node in walk(main_window) if node.getRole() == pyatspi.ROLE_MENU_ITEM and
                       node.name == "Compare Runs")
        compare.queryAction().doAction(0)
        results = wait_for("the Results window", lambda: window_named(app, "TAVORN Lite Results"))
        expect(results.getRole() == pyatspi.ROLE_FRAME, f"the Results window is a {results.getRoleName()}")
        found = controls(results)
        for role, name in [(pyatspi.ROLE_TABLE, "Saved runs"), (pyatspi.ROLE_PUSH_BUTTON, "Import...")]:
            expect((role, name) in found, f"the Results window has no {pyatspi.Role(role)} {name!r}")
        # on Linux a combo box's name is its value; the caption labelling it says what it holds
        captions = [labelled_by(node) for node in walk(results) if node.getRole() == pyatspi.ROLE_COMBO_BOX]
        expect(captions == ["Compare by:", "Reference:", "Show:", "Group by:"], f"combo boxes labelled {captions}")
        every_control_named(results)
    finally:
        program.kill()
        program.wait()
    for failure in failures:
        print("FAIL:", failure)
    print("every control named" if not failures else f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
