#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the copper of the workbench board (src/ui/art/main_pc_board.svg).

Every net is one <g id="net-NAME"> holding only its copper (traces as polylines
with their copper width, pads as filled circles); test point pads carry the id
tp-N. The solder-mask halo and the shine are drawn from the same geometry in
groups of their own, so the three can never drift apart. Wire links that jump
over copper are <g class="link"> groups: a conductor between their two ends
only. tests/ui/board_copper_test.cpp reads these ids.

It also writes the pictures of an empty diode position (missing_diode_*.svg),
shown while that diode is on the ohmmeter: they cover only the diode's body and
solder joints, so the copper and the board's own lettering stay as they are.

Usage: board_copper.py src/ui/art   (rewrites the block between the BEGIN/END
copper comments of main_pc_board.svg, and the missing_diode pictures)
"""
import sys

MAINS, BUS, SIGNAL = 3.0, 5.0, 2.4

# name -> list of (width, points)
NETS = {
    "l1": [(MAINS, [(39, 75.5), (50.5, 75.5)])],
    "l2": [(MAINS, [(40, 96.25), (40, 118), (44, 122), (97, 122), (101, 118), (101, 97)])],
    "switched": [(MAINS, [(87, 75.5), (84, 72.5), (84, 47), (81, 44), (49, 44), (46, 41), (46, 38.5)])],
    "fused": [(MAINS, [(89, 38.5), (89, 53), (93, 57), (101, 57)])],
    "s2": [(SIGNAL, [(204, 57), (204, 30), (239, 30)])],
    "s1": [(SIGNAL, [(204, 97), (204, 130), (239, 130), (239, 121)]),
           (SIGNAL, [(218, 130), (218, 121)])],
    "ground": [(BUS, [(15, 119), (15, 148), (19, 152), (404, 152)]),
               (SIGNAL, [(285, 135), (285, 152)]),
               (SIGNAL, [(344, 135), (344, 152)]),
               (SIGNAL, [(365, 45.5), (381, 45.5), (385, 49.5), (385, 152)]),
               (SIGNAL, [(385, 59.5), (409.5, 59.5)]),
               # the bridge's negative corner, carried over the S1 copper by link J1
               (SIGNAL, [(218, 66), (218, 83)]),
               (SIGNAL, [(218, 77), (210, 77)]),
               (SIGNAL, [(210, 142), (210, 152)])],
    "positive": [(SIGNAL, [(239, 66), (239, 83)]),
                 (SIGNAL, [(239, 79), (256, 79), (256, 14), (260, 10), (309, 10), (313, 14), (313, 68),
                           (317, 72), (356, 72), (365, 63), (365, 54.5)]),
                 (SIGNAL, [(344, 72), (344, 84)])],
    "output": [(MAINS, [(365, 36.5), (409.5, 36.5)])],
}

# net -> list of (x, y, r, test point number or None)
PADS = {
    "l1": [(50.5, 75.5, 3, 4)],
    "l2": [(101, 97, 3.3, 23)],
    "switched": [(87, 75.5, 3, 5), (46, 38.5, 3, 6)],
    "fused": [(89, 38.5, 3, 7), (101, 57, 3.3, 24)],
    "s2": [(204, 57, 3.3, 9), (218, 30, 3.3, 10), (239, 30, 3.3, 11)],
    "s1": [(204, 97, 3.3, 8), (218, 121, 3.3, 16), (239, 121, 3.3, 17)],
    "ground": [(15, 119, 6.5, 3), (404, 154, 6.5, None), (285, 135, 3.8, None), (344, 135, 3.3, None),
               (365, 45.5, 3, 21), (218, 66, 3.3, 14), (218, 83, 3.3, 12), (210, 77, 2.8, None),
               (210, 142, 2.8, None)],
    "positive": [(239, 66, 3.3, 15), (239, 83, 3.3, 13), (285, 10, 3.8, 18), (344, 84, 3.3, 19),
                 (365, 54.5, 3, 22)],
    "output": [(365, 36.5, 3, 20)],
}

# pads that belong to no net: mounting holes, transformer and regulator fixing
MECHANICAL = [(320.5 + 5, 45.5, 3.6, 1.8), (113, 9, 3.2, 1.8), (192, 9, 3.2, 1.8), (113, 117, 3.2, 1.8),
              (192, 117, 3.2, 1.8)]
MOUNTING = [(6, 6), (411, 6), (6, 160)]

LINKS = [("j1", (210, 77), (210, 142))]


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pts(points):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


def trace(points, stroke, width, extra=""):
    return ('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="butt" '
            'stroke-linejoin="round"%s/>' % (pts(points), stroke, fmt(width), extra))


def block():
    out = ["<!-- BEGIN copper: written by tools/art/board_copper.py -->", '<g id="solder-mask-halo">']
    for net in NETS.values():
        for width, points in net:
            out.append(trace(points, "#2f8b50", width + 1.4))
    out.append("</g>")
    for name, net in NETS.items():
        out.append('<g id="net-%s" class="copper">' % name)
        for width, points in net:
            out.append(trace(points, "#c9a34f", width))
        for x, y, r, tp in PADS[name]:
            ident = ' id="tp-%d"' % tp if tp else ""
            out.append('<circle%s cx="%s" cy="%s" r="%s" fill="url(#gPad)" stroke="#8a8164" stroke-width="0.5"/>'
                       % (ident, fmt(x), fmt(y), fmt(r)))
        out.append("</g>")
    out.append('<g id="copper-shine">')
    for net in NETS.values():
        for width, points in net:
            out.append(trace(points, "#efd992", width * 0.3, ' stroke-opacity="0.75"'))
    out.append("</g>")
    out.append('<g id="drill-holes">')
    for net in PADS.values():
        for x, y, r, _ in net:
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#141414" stroke="#4d4738" stroke-width="0.5"/>'
                       % (fmt(x), fmt(y), fmt(2 if r > 5 else 1.25)))
    for x, y, r, hole in MECHANICAL:
        out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#gPad)" stroke="#8a8164" stroke-width="0.5"/>'
                   % (fmt(x), fmt(y), fmt(r)))
        out.append('<circle cx="%s" cy="%s" r="%s" fill="#141414" stroke="#4d4738" stroke-width="0.5"/>'
                   % (fmt(x), fmt(y), fmt(hole)))
    for x, y in MOUNTING:
        out.append('<circle cx="%s" cy="%s" r="3.9" fill="url(#gPad)" stroke="#8a8164" stroke-width="0.5"/>'
                   % (fmt(x), fmt(y)))
        out.append('<circle cx="%s" cy="%s" r="2.3" fill="#0d0d0d" stroke="#3d3a30" stroke-width="0.5"/>'
                   % (fmt(x), fmt(y)))
    out.append("</g>")
    # Insulated wire links: they cross copper without touching it.
    for name, (x1, y1), (x2, y2) in LINKS:
        out.append('<g id="link-%s" class="link">' % name)
        for stroke, width in (("#101010", 2.6), ("#d8d8d2", 2.0), ("#ffffff", 0.6)):
            out.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                       % (fmt(x1), fmt(y1), fmt(x2), fmt(y2), stroke, fmt(width)))
        out.append("</g>")
        for x, y in ((x1, y1), (x2, y2)):
            out.append('<circle cx="%s" cy="%s" r="2.2" fill="url(#gSolder)" stroke="#6a6a6a" stroke-width="0.5"/>'
                       % (fmt(x), fmt(y)))
    out.append("<!-- END copper -->")
    return "\n".join(out)


# The four diode positions: column x, top and bottom pad y, and their silkscreen outline (top, bottom, band y).
POSITIONS = {1: (218, 30, 66, 36, 57, 39.1), 2: (239, 30, 66, 36, 57, 53.9), 3: (218, 83, 121, 90, 111, 107.9),
             4: (239, 83, 121, 91.5, 112.5, 94.6)}
# picture name -> its place on the board (left, top, width, height) and the position it empties
MISSING_DIODES = {
    "missing_diode_d1": ((209, 22, 17, 53), POSITIONS[1]),
    "missing_diode_d2": ((230, 22, 19, 51), POSITIONS[2]),
    "missing_diode_d3": ((209, 77, 18, 50), POSITIONS[3]),
    "missing_diode_d4": ((228, 76, 27, 59), POSITIONS[4]),
    "missing_diode_d4_for_fullwave": ((222, 74, 38, 59), POSITIONS[4]),
}

BOARD_GRADIENT = ('<linearGradient id="gBoard" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="417" y2="166">'
                  '<stop offset="0" stop-color="#247a42"/><stop offset="0.55" stop-color="#1f6d3b"/>'
                  '<stop offset="1" stop-color="#1a5e33"/></linearGradient>')
PAD_GRADIENT = ('<radialGradient id="gPad" cx="0.5" cy="0.5" r="0.5" fx="0.38" fy="0.35"><stop offset="0" '
                'stop-color="#f6f3e8"/><stop offset="0.55" stop-color="#d7cfb3"/><stop offset="1" '
                'stop-color="#a0977a"/></radialGradient>')


def missing_diode(place, column):
    (left, top, width, height), (x, pad_top, pad_bottom, box_top, box_bottom, band_y) = place, column
    body_top, body_bottom = pad_top + 3.3, pad_bottom - 3.3
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%d" height="%d" '
           'viewBox="0 0 %d %d">' % (width, height, width, height),
           "<title>Empty diode position: the diode is on the ohmmeter</title>",
           "<defs>", BOARD_GRADIENT, PAD_GRADIENT, "</defs>",
           '<g transform="translate(%d,%d)">' % (-left, -top),
           '<rect x="%s" y="%s" width="11" height="%s" fill="url(#gBoard)"/>' % (fmt(x - 5.5), fmt(body_top),
                                                                              fmt(body_bottom - body_top)),
           '<polyline points="%s,%s %s,%s %s,%s %s,%s %s,%s" fill="none" stroke="#f4f4ef" stroke-width="0.7" '
           'stroke-linejoin="round"/>' % (fmt(x - 5), fmt(box_top), fmt(x + 5), fmt(box_top), fmt(x + 5),
                                         fmt(box_bottom), fmt(x - 5), fmt(box_bottom), fmt(x - 5), fmt(box_top)),
           '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="#f4f4ef" stroke-width="1.8"/>' % (
               fmt(x - 5), fmt(band_y), fmt(x + 5), fmt(band_y))]
    for y in (pad_top, pad_bottom):
        out.append('<circle cx="%s" cy="%s" r="3.3" fill="url(#gPad)" stroke="#8a8164" stroke-width="0.5"/>'
                   % (fmt(x), fmt(y)))
        out.append('<circle cx="%s" cy="%s" r="1.25" fill="#141414" stroke="#4d4738" stroke-width="0.5"/>'
                   % (fmt(x), fmt(y)))
    out += ["</g>", "</svg>"]
    return "\n".join(out) + "\n"


def main(folder):
    import os
    for name, (place, column) in MISSING_DIODES.items():
        with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(missing_diode(place, column))
    path = os.path.join(folder, "main_pc_board.svg")
    text = open(path, encoding="utf-8").read()
    begin = text.index("<!-- BEGIN copper")
    end = text.index("<!-- END copper -->") + len("<!-- END copper -->")
    open(path, "w", encoding="utf-8").write(text[:begin] + block() + text[end:])


if __name__ == "__main__":
    main(sys.argv[1])
