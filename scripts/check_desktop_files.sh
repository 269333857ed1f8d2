#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the desktop entry, the AppStream metadata, the manual page and the
# rendered icons with the desktop's own validators. Usage: check_desktop_files.sh BUILD_DIR
# Exits 77 (skipped) when a validator is not installed; scripts/setup.sh installs them.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"

for tool in desktop-file-validate appstreamcli man; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (scripts/setup.sh installs it): skipped"
    exit 77
  fi
done

failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

desktop-file-validate src/app/org.velmora.Velmora.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net --explain src/app/org.velmora.Velmora.metainfo.xml || fail "appstreamcli validate"

# The same checks lintian makes of a manual page: every warning counts.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$build/src/app/velmora.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page: $warnings"

# Each icon is a PNG of the size its folder names.
for size in 16 32 48 64 128 256; do
  png="$build/src/app/icons/${size}x${size}/velmora.png"
  [ -f "$png" ] || { fail "missing $png"; continue; }
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))
  height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
  [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] || fail "$png is ${width}x${height}"
done

[ "$failed" -eq 0 ] && echo "desktop entry, AppStream metadata, manual page and icons are valid"
exit "$failed"
