#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the accessibility tree and window test on a display and accessibility
# bus of its own: a virtual X display (Xvfb) with a window manager (openbox)
# and a private D-Bus session, in which the AT-SPI bus starts on demand.
# Works headless, as root, in CI.
# Usage: run_atspi_test.sh PATH_TO_velmora_screen_host
set -euo pipefail
host="$1"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
cleanup() {
  for pid in $wm_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the given descriptor.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

export DISPLAY=":$(head -n 1 "$work/display")"
# A real window manager: what a desktop lists, stacks and activates.
HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR="$work"
export HOME="$work"
# The system Python, which has the AT-SPI bindings (python3-pyatspi).
status=0
dbus-run-session -- /usr/bin/python3 "${ATSPI_SCRIPT:-$here/atspi_tree_test.py}" "$host" || status=$?
exit "$status"
