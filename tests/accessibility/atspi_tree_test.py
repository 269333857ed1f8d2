# SPDX-License-Identifier: GPL-3.0-or-later
"""Looks at the real program from outside, state by state, as a screen reader
and a desktop do: the accessibility tree over AT-SPI, and the windows the
window manager (openbox) lists.

For every state (splash, menu, information panel, workbench, ohmmeter,
lesson, quit question, certificate, PDF message, my results) it checks that the program
is one window, plus the one dialog in front when a dialog is open, which is
transient for the window and has the input focus; that exactly the page
shown has controls showing; and that the controls are named and placed at
their design rectangles times the scale (1 at 640 x 480, 2.25 at 1920 x 1080).
The PDF message is also closed with Enter, after which the menu has the focus.

Usage: atspi_tree_test.py PATH_TO_velmora_screen_host (run by run_atspi_test.sh)
"""
import os
import subprocess
import sys
import time

import pyatspi

HOST = sys.argv[1]
SCALES = {"640x480": 1.0, "1920x1080": 2.25}
SHOTS = os.environ.get("VELMORA_SHOT_DIR")
PUSH = pyatspi.ROLE_PUSH_BUTTON

PAGES = {
    "splash": "Velmora, welcome",
    "menu": "Velmora, exercise menu",
    "workbench": "Velmora, workbench",
    "certificate": "Certificate Printing",
    "my_results": "Velmora, my results",
}
# state: (page shown, dialog title or None)
STATES = {
    "splash": ("splash", None),
    "menu": ("menu", None),
    "information": ("menu", None),
    "workbench": ("workbench", None),
    "ohmmeter": ("workbench", None),
    "lesson": ("workbench", None),
    "quit_question": ("workbench", "Confirm"),
    "certificate": ("certificate", None),
    "pdf_message": ("menu", "Certificate Printing"),
    "my_results": ("my_results", None),
}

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

MENU = [
    ("Half-wave DC power supply, troubleshooting with the voltmeter", PUSH, (40, 78, 201, 25)),
    ("Bridge type DC power supply, troubleshooting with the oscilloscope", PUSH, (308, 134, 201, 25)),
    ("Full-wave DC power supply, measurement practice with the voltmeter", PUSH, (40, 222, 201, 25)),
    ("Bridge type DC power supply, measurement practice with the oscilloscope", PUSH, (308, 250, 201, 25)),
    ("Exit Program", PUSH, (559, 65, 72, 45)),
    ("Information", PUSH, (559, 123, 72, 45)),
    ("Instructions", PUSH, (559, 179, 72, 45)),
    ("Velmora  !", pyatspi.ROLE_LABEL, (73, 10, 421, 37)),
]
WORKBENCH = [("Test point %d, %s" % (n, place), PUSH, rect) for n, place, rect in TEST_POINTS] + [
    ("Ohmmeter test primary", PUSH, (113, 55, 34, 114)),
    ("Ohmmeter test R1", PUSH, (336, 138, 18, 38)),
    ("DC", pyatspi.ROLE_RADIO_BUTTON, None),
    ("Switch", pyatspi.ROLE_RADIO_BUTTON, (462, 278, 147, 14)),
    ("Diode D4", pyatspi.ROLE_RADIO_BUTTON, (462, 418, 147, 14)),
    ("Grade selection", PUSH, (439, 443, 94, 24)),
    ("Quit exercise", PUSH, (536, 443, 94, 24)),
    ("User Score", pyatspi.ROLE_PAGE_TAB, None),
]
# The certificate's form lies at (167, 12) on its page.
CERTIFICATE = [(n, r, (x + 167, y + 12, w, h)) for n, r, (x, y, w, h) in [
    ("Your name", pyatspi.ROLE_TEXT, (28, 152, 337, 24)),
    ("OK", PUSH, (318, 206, 53, 29)),
    ("Quit without printing", PUSH, (158, 352, 105, 24)),
]]
LESSON = "Test points you probed, in order, beside a working supply"
MY_RESULTS = [
    ("My results", pyatspi.ROLE_LABEL, (85, 10, 330, 37)),
    # On Linux a combo box is named by its value and labelled by its label.
    ("Ada", pyatspi.ROLE_COMBO_BOX, (72, 60, 228, 22)),
    ("Bridge, voltmeter", pyatspi.ROLE_COMBO_BOX, (402, 60, 226, 22)),
    ("Name:", pyatspi.ROLE_LABEL, (14, 60, 56, 22)),
    ("Chart of:", pyatspi.ROLE_LABEL, (312, 60, 88, 22)),
    ("Attempts", pyatspi.ROLE_TABLE, (8, 107, 376, 196)),
    ("Score and time on task over the attempts", None, (390, 90, 244, 213)),
    ("Faults I missed most", pyatspi.ROLE_TABLE, (8, 325, 376, 120)),
    ("Open attempt", PUSH, (402, 320, 220, 26)),
    ("Print certificate again", PUSH, (402, 352, 220, 26)),
    ("Back to the menu", PUSH, (402, 404, 220, 30)),
    ("2 results waiting to be sent to the class server", pyatspi.ROLE_LABEL, (10, 449, 622, 26)),
]

# Per state: (name, role, design rectangle or None) of controls that must be
# there and showing.
EXPECTED = {
    "splash": [("CONTINUE", PUSH, (481, 397, 102, 26))],
    "menu": MENU,
    "information": [("Close", PUSH, (286, 370, 97, 25)), ("General Program Information", pyatspi.ROLE_LABEL, None),
                    ("General Program Information", pyatspi.ROLE_TEXT, (75, 103, 520, 257))],
    "workbench": WORKBENCH,
    "ohmmeter": [("Ohmmeter on, costs two points", PUSH, None)],
    "lesson": [(LESSON, pyatspi.ROLE_TABLE, None)],
    "quit_question": [],
    "certificate": CERTIFICATE,
    "pdf_message": MENU,
    "my_results": MY_RESULTS,
}
# What has the keyboard focus when the state comes up (no dialog open).
FOCUSED = {"splash": "CONTINUE", "menu": "Half-wave DC power supply, troubleshooting with the voltmeter",
           "certificate": "Your name", "my_results": "Attempts"}
# Names that belong to other pages or to closed panels: never showing.
ELSEWHERE = {
    "splash": ["Information", "Grade selection", "Your name"],
    "menu": ["CONTINUE", "Grade selection", "Your name", "Close", LESSON],
    "information": ["CONTINUE", "Grade selection", "Your name"],
    "workbench": ["CONTINUE", "Information", "Your name", LESSON, "Ohmmeter on, costs two points"],
    "ohmmeter": ["CONTINUE", "Information", "Your name", "Test point 18, top of capacitor C1"],
    "lesson": ["CONTINUE", "Information", "Your name"],
    "quit_question": ["CONTINUE", "Information", "Your name"],
    "certificate": ["CONTINUE", "Information", "Grade selection", "Test point 18, top of capacitor C1"],
    "pdf_message": ["CONTINUE", "Grade selection", "Your name"],
    "my_results": ["CONTINUE", "Information", "Grade selection", "Your name", "The ten supplies"],
}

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


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def find_app(process):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(200):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == process.pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        time.sleep(0.1)
    raise RuntimeError("the program did not appear on the accessibility bus")


# ---- the window manager's view ------------------------------------------------------------

def xprop_root(atom):
    out = subprocess.run(["xprop", "-root", atom], capture_output=True, text=True).stdout
    if "#" not in out:
        return []
    return [int(w.strip(), 16) for w in out.split("#", 1)[1].split(",") if w.strip()]


def window_property(window, atom):
    return subprocess.run(["xprop", "-id", str(window), atom], capture_output=True, text=True).stdout


def program_windows(pid):
    """The program's windows the window manager manages, bottom to top."""
    found = []
    for w in xprop_root("_NET_CLIENT_LIST_STACKING"):
        line = window_property(w, "_NET_WM_PID")
        if "=" in line and int(line.split("=")[1]) == pid:
            found.append(w)
    return found


def transient_for(window):
    line = window_property(window, "WM_TRANSIENT_FOR")
    return int(line.split("#")[1].strip(), 16) if "#" in line else None


def active_window():
    ids = xprop_root("_NET_ACTIVE_WINDOW")
    return ids[0] if ids else None


def check_windows(where, pid, dialog):
    windows = program_windows(pid)
    check(len(windows) == (2 if dialog else 1), "%s: the window manager lists %d windows" % (where, len(windows)))
    if not windows:
        return None
    main = windows[0]
    if dialog and len(windows) == 2:
        shown = windows[1]
        check(transient_for(shown) == main, "%s: the dialog is not transient for the window" % where)
        check(active_window() == shown, "%s: the dialog is not the active window" % where)
    else:
        check(active_window() == main, "%s: the window is not active" % where)
    return main


# ---- one state -------------------------------------------------------------------------------

def wait_until(condition, seconds=5.0):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def check_state(state, size):
    scale = SCALES[size]
    where = "%s at scale %g" % (state, scale)
    page, dialog = STATES[state]
    process = subprocess.Popen([HOST, size, state], stdout=subprocess.PIPE, text=True)
    try:
        if process.stdout.readline().strip() != "ready":
            raise RuntimeError("host did not start")
        app = find_app(process)
        wait_until(lambda: len(program_windows(process.pid)) == (2 if dialog else 1))
        time.sleep(0.3)
        check_windows(where, process.pid, dialog)

        tops = [app.getChildAtIndex(i) for i in range(app.childCount)]
        frames = [t for t in tops if t.name == PAGES[page]]
        check(len(frames) == 1, "%s: top-level objects %r" % (where, [t.name for t in tops]))
        if len(frames) != 1:
            return
        frame = frames[0]
        others = [t for t in tops if t is not frame and showing(t)]
        if dialog:
            check([t.name for t in others] == [dialog], "%s: beside the window %r" % (where, [t.name for t in others]))
            check(all(t.getState().contains(pyatspi.STATE_ACTIVE) for t in others),
                  "%s: the dialog is not the active window" % where)
        else:
            check(not others, "%s: other top-level objects showing %r" % (where, [t.name for t in others]))
            check(frame.getState().contains(pyatspi.STATE_ACTIVE), "%s: the window is not active" % where)

        # The window holds the page shown, and nothing of the others.
        pages = [c for c in (frame.getChildAtIndex(i) for i in range(frame.childCount)) if c is not None]
        check([p.name for p in pages] == [PAGES[page]], "%s: pages in the window %r" % (where, [p.name for p in pages]))
        controls = list(descendants(frame))
        shown_names = {a.name for a in controls if showing(a)}
        for name in ELSEWHERE[state]:
            check(name not in shown_names, "%s: %r reports showing" % (where, name))
        by_name = {}
        for acc in controls:
            by_name.setdefault(acc.name, []).append(acc)
        for name, role, rect in EXPECTED[state]:
            found = [a for a in by_name.get(name, []) if showing(a) and (role is None or a.getRole() == role)]
            check(len(found) == 1, "%s: %d controls named %r of role %s showing" % (
                where, len(found), name, role if role is None or not hasattr(pyatspi.Role(role), "value_nick")
                else pyatspi.Role(role).value_nick))
            if len(found) != 1:
                continue
            acc = found[0]
            if role == PUSH:
                check(acc.getState().contains(pyatspi.STATE_FOCUSABLE), "%s: %r is not focusable" % (where, name))
            if rect is not None:
                ext = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                origin = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                want = [v * scale for v in rect]
                got = [ext.x - origin.x, ext.y - origin.y, ext.width, ext.height]
                check(all(abs(g - w) <= 1.5 for g, w in zip(got, want)),
                      "%s: %r extents %r, design times scale %r" % (where, name, got, want))
        # Decoration, shadow copies of headings and covers are not controls.
        for acc in controls:
            if showing(acc) and not acc.name:
                check(acc.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_SCROLL_BAR,
                                        pyatspi.ROLE_LAYERED_PANE, pyatspi.ROLE_FILLER, pyatspi.ROLE_LABEL,
                                        pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TABLE_COLUMN_HEADER),
                      "%s: unnamed showing %s" % (where, acc.getRoleName()))
        if state in FOCUSED:
            # A table's current cell reports the focus with its table.
            focused = [a.name for a in controls if a.getState().contains(pyatspi.STATE_FOCUSED)
                       and a.getRole() != pyatspi.ROLE_TABLE_CELL]
            check(focused == [FOCUSED[state]], "%s: focus on %r" % (where, focused))
        if state == "workbench":
            for name, hint in (("Test point 18, top of capacitor C1", "Click to move probe here."),
                               ("Ohmmeter test R1", "Double click to ohmmeter test R1."),
                               ("SELECT PART TO REPLACE", 'Selection graded when "Grade selection" is clicked.')):
                described = [a.description for a in by_name.get(name, [])]
                check(described == [hint], "%s: %r described as %r" % (where, name, described))
        if state == "pdf_message":
            check_pdf_message(where, process.pid, frame, scale)
        if state == "my_results":
            for value, label in (("Ada", "Name:"), ("Bridge, voltmeter", "Chart of:")):
                boxes = [a for a in by_name.get(value, []) if a.getRole() == pyatspi.ROLE_COMBO_BOX]
                labels = [t.name for b in boxes for r in b.getRelationSet()
                          if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                          for t in (r.getTarget(i) for i in range(r.getNTargets()))]
                check(labels == [label], "%s: %r labelled by %r" % (where, value, labels))
    finally:
        process.terminate()
        process.wait(timeout=10)


def check_pdf_message(where, pid, frame, scale):
    windows = program_windows(pid)
    if len(windows) != 2:
        return
    # On top of the stacking order: in front of the full-size menu.
    check(windows[-1] != windows[0], "%s: the message is not in front" % where)
    if SHOTS:
        subprocess.run(["import", "-window", "root",
                        os.path.join(SHOTS, "pdf_message_%dx.png" % round(scale * 100))], check=False)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    closed = wait_until(lambda: len(program_windows(pid)) == 1)
    check(closed, "%s: Enter did not close the message" % where)
    time.sleep(0.5)
    check(active_window() == windows[0], "%s: after the message the window is not active" % where)
    focused = [a.name for a in descendants(frame) if a.getState().contains(pyatspi.STATE_FOCUSED)]
    check(len(focused) == 1 and focused[0] in {n for n, _, _ in MENU},
          "%s: after the message the focus is on %r, not on the menu" % (where, focused))


def main():
    for size in SCALES:
        for state in STATES:
            check_state(state, size)
    for f in failures:
        print("FAILED: " + f)
    if failures:
        sys.exit(1)
    print("%d states at %d scales, one window each, as a screen reader and a desktop see them: all checks passed"
          % (len(STATES), len(SCALES)))


main()
