#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pictures that fill the wide-screen side of the splash and the menu
(src/ui/art/splash_wide_panel.svg, menu_wide_panel.svg): the story of a linear
supply told by four scope screens, from the mains sine to the regulated output.
Their essential content lies within the first 128 px (x 640..768 of the design:
a 16:10 screen); the rest only continues the background, which a 16:9 screen
shows up to x 853.

Usage: wide_panels.py src/ui/art
"""
import math
import os
import sys

W, H = 214, 480
TILE_X, TILE_W, TILE_H = 14, 104, 74


def wave(kind, x0, y0, w, h):
    pts = []
    for i in range(0, 101):
        t = i / 100.0
        s = math.sin(2 * math.pi * 2 * t)
        if kind == "ac":
            v = s
        elif kind == "rectified":
            v = abs(s) * 2 - 1
        elif kind == "filtered":
            phase = (t * 4) % 1.0
            v = 0.75 - 0.22 * phase if phase < 0.85 else 0.53 + (phase - 0.85) / 0.15 * 0.22
        else:
            v = 0.45
        pts.append("%.1f,%.1f" % (x0 + t * w, y0 + h / 2 - v * h * 0.38))
    return " ".join(pts)


def tiles(dark):
    out = []
    steps = [("ac", "AC IN"), ("rectified", "RECTIFIED"), ("filtered", "FILTERED"), ("regulated", "REGULATED")]
    top = 62
    for n, (kind, label) in enumerate(steps):
        y = top + n * 100
        out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="5" fill="%s" stroke="%s" stroke-width="1.2"/>'
                   % (TILE_X, y, TILE_W, TILE_H, "#3b3f44" if dark else "#ffffff", "#1f2226" if dark else "#8aa0bd"))
        sx, sy, sw, sh = TILE_X + 6, y + 6, TILE_W - 12, TILE_H - 24
        out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="2" fill="%s"/>'
                   % (sx, sy, sw, sh, "#0f2a22" if dark else "#eaf2fb"))
        grid = "#2f5a4c" if dark else "#c6d5e8"
        for gx in range(1, 6):
            out.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="%s" stroke-width="0.5"/>'
                       % (sx + gx * sw / 6, sy, sx + gx * sw / 6, sy + sh, grid))
        for gy in range(1, 4):
            out.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="%s" stroke-width="0.5"/>'
                       % (sx, sy + gy * sh / 4, sx + sw, sy + gy * sh / 4, grid))
        out.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="1.8" stroke-linejoin="round"/>'
                   % (wave(kind, sx + 2, sy + 2, sw - 4, sh - 4), "#7dffb0" if dark else "#1f5fbf"))
        out.append('<text x="%d" y="%d" font-family="Liberation Sans" font-size="10" font-weight="bold" '
                   'text-anchor="middle" fill="%s">%s</text>' % (TILE_X + TILE_W // 2, y + TILE_H - 6,
                                                                 "#e8ecf0" if dark else "#0b2a75", label))
        if n < 3:
            ax = TILE_X + TILE_W // 2
            out.append('<polygon points="%d,%d %d,%d %d,%d" fill="%s"/>'
                       % (ax - 7, y + TILE_H + 8, ax + 7, y + TILE_H + 8, ax, y + TILE_H + 19,
                          "#5d6670" if dark else "#8aa0bd"))
    return out


def panel(dark):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="%d" height="%d" '
           'viewBox="0 0 %d %d">' % (W, H, W, H),
           '<title>From the mains to a regulated supply, in four scope screens</title>',
           '<defs><linearGradient id="bg" x1="0" y1="0" x2="1" y2="0">']
    if dark:
        out += ['<stop offset="0" stop-color="#c0c0c0"/><stop offset="0.06" stop-color="#b3b6b9"/>'
                '<stop offset="1" stop-color="#a9adb1"/></linearGradient></defs>',
                '<rect x="0" y="0" width="%d" height="%d" fill="url(#bg)"/>' % (W, H),
                '<line x1="4.5" y1="0" x2="4.5" y2="%d" stroke="#ffffff" stroke-width="1"/>' % H,
                '<line x1="3.5" y1="0" x2="3.5" y2="%d" stroke="#808080" stroke-width="1"/>' % H]
    else:
        out += ['<stop offset="0" stop-color="#ffffff"/><stop offset="0.08" stop-color="#f1f5fa"/>'
                '<stop offset="1" stop-color="#e3ebf5"/></linearGradient></defs>',
                '<rect x="0" y="0" width="%d" height="%d" fill="url(#bg)"/>' % (W, H)]
    heading = "#1b1b1b" if dark else "#0b2a75"
    out.append('<text x="%d" y="34" font-family="Liberation Sans" font-size="12" font-weight="bold" '
               'text-anchor="middle" fill="%s">INSIDE A SUPPLY</text>' % (TILE_X + TILE_W // 2, heading))
    out.append('<line x1="%d" y1="42" x2="%d" y2="42" stroke="%s" stroke-width="1"/>'
               % (TILE_X + 8, TILE_X + TILE_W - 8, "#c81e1e"))
    out += tiles(dark)
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main(folder):
    for name, dark in (("splash_wide_panel.svg", False), ("menu_wide_panel.svg", True)):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(panel(dark))


if __name__ == "__main__":
    main(sys.argv[1])
