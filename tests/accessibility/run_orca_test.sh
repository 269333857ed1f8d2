#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Hears the program as a blind student does: the real Orca screen reader on a
# virtual display (Xvfb, openbox) with its own D-Bus session and accessibility
# bus, writing every utterance to its debug log instead of a sound card. Keys
# go in with xdotool; the log says what was spoken.
# Usage: run_orca_test.sh PATH_TO_velmora_screen_host
set -euo pipefail
host="$1"
work="$(mktemp -d)"
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[$i]}" 2>/dev/null || true; wait "${pids[$i]}" 2>/dev/null || true
  done
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  [ -n "${ORCA_LOG_COPY:-}" ] && cp "$work/orca.log" "$ORCA_LOG_COPY"
  rm -rf "$work"
}
trap cleanup EXIT
for tool in Xvfb orca openbox xdotool dbus-launch; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs it)" >&2; exit 1; }
done

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
# Orca with a home of its own: no user settings interfere.
mkdir -p "$work/home" "$work/config" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
export LANG=C.UTF-8
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
log="$work/orca.log"
/usr/bin/python3 "$(dirname "$0")/orca_line_buffered.py" --debug-file="$log" >"$work/orca.out" 2>&1 &
pids+=($!)
# A loaded machine may take Orca many seconds to come up.
for _ in $(seq 1 600); do grep -q "registering listener" "$log" 2>/dev/null && break; sleep 0.1; done
grep -q "registering listener" "$log" 2>/dev/null || { echo "Orca did not start; its log and output end:" >&2; tail -n 20 "$log" "$work/orca.out" >&2; exit 1; }
sleep 3
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

failures=0
heard_since=0
# What Orca spoke since the mark, an utterance a line: the log continues an
# utterance of several lines (a message's paragraphs) on indented lines.
spoken() {
  tail -n +"$((heard_since + 1))" "$log" | awk '
    function finish() { sub(/\047 ?\{.*/, "", said); print said; open = 0 }
    /SPEECH OUTPUT: \047/ { said = $0; sub(/.*SPEECH OUTPUT: \047/, "", said); open = 1
      if (said ~ /\047 ?\{/) finish(); next }
    open && /^ / { line = $0; sub(/^ +/, "", line); said = said " " line; if (said ~ /\047 ?\{/) finish(); next }
    { open = 0 }'
}
mark() { heard_since=$(wc -l <"$log"); }
# Presses keys, then waits up to 15 s for Orca to say something matching the pattern.
expect_after() {
  local what="$1" pattern="$2"; shift 2
  mark
  local key
  for key in "$@"; do xdotool key --clearmodifiers "$key"; sleep 0.3; done
  for _ in $(seq 1 60); do
    if spoken | grep -Eq "$pattern"; then echo "ok: $what"; spoken | grep -E "$pattern" | head -n 1 | sed 's/^/    heard: /'; return 0; fi
    sleep 0.25
  done
  echo "FAILED: $what: nothing spoken matched /$pattern/; Orca said:" >&2
  spoken | sed 's/^/    /' >&2
  failures=$((failures + 1))
}

# Starts the program in a state (screen_host.cpp), and waits for Orca to speak
# its window, whose name starts as the second argument says.
start_host() {
  local window="${2:-Velmora, workbench}" before
  before=$(grep -c "SPEECH OUTPUT: '$window" "$log" || true)
  "$host" 1280x960 "$1" >"$work/host-$1.out" 2>&1 &
  host_pid=$!
  pids+=($host_pid)
  for _ in $(seq 1 100); do grep -q ready "$work/host-$1.out" && break; sleep 0.1; done
  grep -q ready "$work/host-$1.out" || { echo "the program did not start" >&2; cat "$work/host-$1.out" >&2; exit 1; }
  # Orca has found the window when it speaks the window anew.
  local heard=0
  for _ in $(seq 1 240); do
    heard=$(grep -c "SPEECH OUTPUT: '$window" "$log" || true)
    [ "$heard" -gt "$before" ] && break
    sleep 0.25
  done
  if [ "$heard" -le "$before" ]; then
    echo "Orca never spoke the program's window; its log ends:" >&2
    tail -n 20 "$log" >&2
    exit 1
  fi
  sleep 1
}
stop_host() { kill "$host_pid" 2>/dev/null || true; wait "$host_pid" 2>/dev/null || true; sleep 1; }

# ---- a voltmeter exercise ----
start_host workbench
expect_after "a probe by its typed number speaks the reading with its unit and cost" \
  "Test point 18, top of C1: -?[0-9.]+ volts DC\. One point charged, 12 points left\." 1 8
# No part chosen is always wrong: three gradings by keys from test point 1,
# before which Tab wraps round to "Quit exercise" and "Grade selection".
expect_after "test point 1 by its number" "Test point 1, line input L1" 1
expect_after "Grade selection is reached from the board" "Grade selection" shift+Tab shift+Tab
expect_after "a wrong grading speaks its result" "wrong\. First wrong try\. Two more attempts" Return
expect_after "the second wrong grading" "Second wrong try" Return
expect_after "the third wrong grading names the right part" "Third wrong try\. The correct part was the [A-Z]" Return
stop_host

# ---- an oscilloscope exercise ----
start_host scope
expect_after "a probe speaks the trace" "Test point 1, line input L1: Sine: top -?[0-9.]+ volts, .*60 hertz" 1
expect_after "the arrows move across the board to the nearest point" "Test point 2, AC line input L2" Down
# The seven parts and the DC/AC switch lie between point 24 and the volts/div.
expect_after "test point 24 by its number" "Test point 24, primary lead P2" 2 4
expect_after "Tab reaches the volts/div" "V/Div" Tab Tab Tab Tab Tab Tab Tab Tab Tab
expect_after "a volts/div change speaks the trace again" "^notification (0\.2|1|5) volts? per division: " Up
stop_host

# ---- the certificate, saved as a PDF file when no printer takes it ----
# The exercise has just ended: the certificate asks for the student's name.
start_host certificate "Certificate Printing"
expect_after "the certificate's OK is reached from the name" "^OK push button" A d a Tab
expect_after "the PDF message is spoken with the place of the file" \
  "saved as a PDF file: +$HOME/Documents/Velmora certificate [-0-9 ]+\.pdf" Return
stop_host

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
