# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the accessibility tree of each screen over AT-SPI, as a screen reader
does, at scale 1 (640 x 480 window) and 2.25 (1920 x 1080), and checks the
windows, the controls' names and roles, which of them are showing, what has
the focus, and where each control is (its extents in window pixels against
its design rectangle times the scale).

Usage: atspi_tree_test.py PATH_TO_velmora_screen_host (run by run_atspi_test.sh)
"""
import subprocess
import sys
import time

import pyatspi

HOST = sys.argv[1]
SCALES = {"640x480": 1.0, "1920x1080": 2.25}
WINDOWS = {
    "splash": "Velmora, welcome",
    "menu": "Velmora, exercise menu",
    "workbench": "Velmora, workbench",
    "certificate": "Certificate Printing",
}
PUSH = pyatspi.ROLE_PUSH_BUTTON

# The board's test points as laid out (design rectangles), by number.
TEST_POINTS = [
    (1, "AC line input L1", (34, 117, 14, 20)), (2, "AC line input L2", (32, 138, 15, 22)),
    (3, "main ground", (9, 160, 15, 22)), (4, "left side of switch", (45, 116, 12, 23)),
    (5, "right side of switch", (85, 116, 17, 20)), (6, "left side of fuse", (40, 62, 21, 26)),
    (7, "right side of fuse", (91, 63, 19, 24)), (8, "transformer secondary S1", (196, 136, 18, 19)),
    (9, "transformer secondary S2", (195, 98, 17, 20)), (10, "top of diode D1", (209, 69, 22, 15)),
    (11, "top of diode D2", (230, 69, 22, 15)), (12, "top of diode D3", (209, 124, 22, 15)),
    (13, "top of diode D4", (231, 124, 22, 15)), (14, "bottom of diode D1", (209, 108, 22, 16)),
    (15, "bottom of diode D2", (231, 109, 22, 15)), (16, "bottom of diode D3", (211, 163, 20, 19)),
    (17, "bottom of diode D4", (233, 163, 20, 19)), (18, "top of capacitor C1", (270, 51, 26, 17)),
    (19, "top of resistor R1", (334, 125, 22, 15)), (20, "regulator U1 output", (354, 76, 50, 15)),
    (21, "regulator U1 common", (355, 90, 22, 9)), (22, "regulator U1 input", (353, 98, 23, 14)),
    (23, "transformer primary P1", (93, 136, 18, 19)), (24, "transformer primary P2", (93, 96, 18, 19)),
]

# Per screen: (name, role, design rectangle or None) of controls that must be
# there and showing.
EXPECTED = {
    "splash": [("CONTINUE", PUSH, (481, 397, 102, 26))],
    "menu": [
        ("Half-wave DC power supply, troubleshooting with the voltmeter", PUSH, (40, 78, 201, 25)),
        ("Bridge type DC power supply, troubleshooting with the oscilloscope", PUSH, (308, 134, 201, 25)),
        ("Full-wave DC power supply, measurement practice with the voltmeter", PUSH, (40, 222, 201, 25)),
        ("Bridge type DC power supply, measurement practice with the oscilloscope", PUSH, (308, 250, 201, 25)),
        ("Exit Program", PUSH, (559, 65, 72, 45)),
        ("Information", PUSH, (559, 123, 72, 45)),
        ("Instructions", PUSH, (559, 179, 72, 45)),
        ("Velmora  !", pyatspi.ROLE_LABEL, (73, 10, 421, 37)),
    ],
    "workbench": [("Test point %d, %s" % (n, place), PUSH, rect) for n, place, rect in TEST_POINTS] + [
        ("Ohmmeter test primary", PUSH, (113, 55, 34, 114)),
        ("Ohmmeter test R1", PUSH, (336, 138, 18, 38)),
        ("DC", pyatspi.ROLE_RADIO_BUTTON, None),
        ("Switch", pyatspi.ROLE_RADIO_BUTTON, (462, 278, 147, 14)),
        ("Diode D4", pyatspi.ROLE_RADIO_BUTTON, (462, 418, 147, 14)),
        ("Grade selection", PUSH, (439, 443, 94, 24)),
        ("Quit exercise", PUSH, (536, 443, 94, 24)),
        ("User Score", pyatspi.ROLE_PAGE_TAB, None),
    ],
    "certificate": [
        ("Your name", pyatspi.ROLE_TEXT, (28, 152, 337, 24)),
        ("OK", PUSH, (318, 206, 53, 29)),
        ("Quit without printing", PUSH, (158, 352, 105, 24)),
    ],
}
# What has the keyboard focus when the screen comes up.
FOCUSED = {"splash": "CONTINUE", "menu": "Half-wave DC power supply, troubleshooting with the voltmeter"}
# Controls of screens behind or hidden that must not be reported as showing.
NOT_SHOWING = {"menu": ["CONTINUE"], "workbench": ["CONTINUE", "Information"], "certificate": ["CONTINUE"]}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def states(acc):
    return acc.getState()


def find_app(process, window):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(200):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == process.pid and any(
                        app.getChildAtIndex(k).name == window for k in range(app.childCount)):
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    raise RuntimeError("the program did not appear on the accessibility bus")


def check_screen(screen, size):
    scale = SCALES[size]
    where = "%s at scale %g" % (screen, scale)
    process = subprocess.Popen([HOST, size, screen], stdout=subprocess.PIPE, text=True)
    try:
        if process.stdout.readline().strip() != "ready":
            raise RuntimeError("host did not start")
        app = find_app(process, WINDOWS[screen])
        time.sleep(0.3)
        windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
        names = [w.name for w in windows]
        # One window per screen created so far, each named; nothing else at
        # the top.
        check(len(set(names)) == len(names) and set(names) <= set(WINDOWS.values()),
              "%s: top-level objects %r" % (where, names))
        front = None
        for w in windows:
            showing = states(w).contains(pyatspi.STATE_SHOWING)
            if w.name == WINDOWS[screen]:
                front = w
                check(showing, "%s: its window is not showing" % where)
            elif w.name in (WINDOWS["splash"], WINDOWS["certificate"]) or (
                    w.name == WINDOWS["menu"] and screen != "menu"):
                check(not showing, "%s: hidden window %r reports showing" % (where, w.name))
        if front is None:
            failures.append("%s: no window named %r" % (where, WINDOWS[screen]))
            return
        showing_in_app = {}
        for w in windows:
            for acc in descendants(w):
                if states(acc).contains(pyatspi.STATE_SHOWING):
                    showing_in_app.setdefault(acc.name, []).append((w.name, acc))
        controls = list(descendants(front))
        by_name = {}
        for acc in controls:
            by_name.setdefault(acc.name, []).append(acc)
        for name, role, rect in EXPECTED[screen]:
            found = by_name.get(name, [])
            check(len(found) == 1, "%s: %d controls named %r" % (where, len(found), name))
            if len(found) != 1:
                continue
            acc = found[0]
            check(acc.getRole() == role, "%s: %r has role %s" % (where, name, acc.getRoleName()))
            st = states(acc)
            check(st.contains(pyatspi.STATE_SHOWING), "%s: %r is not showing" % (where, name))
            if role == PUSH:
                check(st.contains(pyatspi.STATE_FOCUSABLE), "%s: %r is not focusable" % (where, name))
            if rect is not None:
                # On the screen, less the window's own place.
                ext = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                origin = front.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                want = [v * scale for v in rect]
                got = [ext.x - origin.x, ext.y - origin.y, ext.width, ext.height]
                check(all(abs(g - w) <= 1.5 for g, w in zip(got, want)),
                      "%s: %r extents %r, design times scale %r" % (where, name, got, want))
        # Decoration, shadow copies of headings and covers are not controls:
        # everything showing in the window has a name, except the notebook's
        # pages and panels that group controls.
        for acc in controls:
            if states(acc).contains(pyatspi.STATE_SHOWING) and not acc.name:
                check(acc.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_SCROLL_BAR,
                                        pyatspi.ROLE_LAYERED_PANE,
                                        pyatspi.ROLE_FILLER, pyatspi.ROLE_LABEL),
                      "%s: unnamed showing %s" % (where, acc.getRoleName()))
                if acc.getRole() == pyatspi.ROLE_LABEL:
                    text = acc.queryText()
                    check(text.characterCount == 0, "%s: a label with text but no name" % where)
        if screen in FOCUSED:
            focused = [a.name for a in controls if states(a).contains(pyatspi.STATE_FOCUSED)]
            check(focused == [FOCUSED[screen]], "%s: focus on %r" % (where, focused))
        if screen == "workbench":
            # The mouse hints are the descriptions.
            for name, hint in (("Test point 18, top of capacitor C1", "Click to move probe here."),
                               ("Ohmmeter test R1", "Double click to ohmmeter test R1."),
                               ("SELECT PART TO REPLACE", 'Selection graded when "Grade selection" is clicked.')):
                described = [a.description for a in by_name.get(name, [])]
                check(described == [hint], "%s: %r described as %r" % (where, name, described))
            display = [a.name for a in controls if a.name.endswith(" volts DC")]
            check(len(display) == 1, "%s: voltmeter display announces %r" % (where, display))
            # The ohmmeter lies under the notebook: not showing.
            check("Ohmmeter on, costs two points" not in showing_in_app,
                  "%s: the covered ohmmeter's button reports showing" % where)
        for name in NOT_SHOWING.get(screen, []):
            check(name not in showing_in_app, "%s: %r of a hidden screen reports showing" % (where, name))
    finally:
        process.terminate()
        process.wait(timeout=10)


def main():
    for size in SCALES:
        for screen in WINDOWS:
            check_screen(screen, size)
    for f in failures:
        print("FAILED: " + f)
    if failures:
        sys.exit(1)
    print("accessibility tree of %d screens at %d scales: all checks passed" % (len(WINDOWS), len(SCALES)))


main()
