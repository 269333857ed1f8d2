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

# The files as installed: the English ones with the German texts the build
# added from translations/velmora_de.ts.
desktop="$build/src/app/org.velmora.Velmora.desktop"
metainfo="$build/src/app/org.velmora.Velmora.metainfo.xml"
for f in "$desktop" "$metainfo" "$build/src/app/velmora.1" "$build/src/app/velmora.de.1"; do
  [ -f "$f" ] || { fail "missing $f (build the velmora_desktop_files target)"; exit 1; }
done
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"

# Every text a desktop shows has its German form.
for key in Name GenericName Comment Keywords; do
  grep -q "^$key\[de\]=." "$desktop" || fail "the desktop entry has no $key[de]"
done
# The window's class, which Qt takes from the application's name.
grep -qx 'StartupWMClass=Velmora' "$desktop" || fail "the desktop entry's StartupWMClass is not Velmora"
english_texts=$(grep -cE '<(summary|p|li|caption|developer_name)>' "$metainfo")
german_texts=$(grep -cE '<(summary|p|li|caption|developer_name) xml:lang="de">' "$metainfo")
[ "$english_texts" -gt 0 ] && [ "$english_texts" -eq "$german_texts" ] \
  || fail "the metadata has $german_texts German texts for $english_texts English ones"

# The metadata's keywords are the desktop entry's, in English and in German
# (where a German keyword is the English word, the metadata gives it once).
keywords() { tr ';' '\n' | sed '/^$/d' | sort; }
desktop_keywords=$(sed -n 's/^Keywords=//p' "$desktop" | keywords)
desktop_german=$(sed -n 's/^Keywords\[de\]=//p' "$desktop" | keywords)
metainfo_keywords=$(sed -n 's|^ *<keyword>\(.*\)</keyword>|\1|p' "$metainfo" | sort)
metainfo_german=$( (sed -n 's|^ *<keyword xml:lang="de">\(.*\)</keyword>|\1|p' "$metainfo";
  comm -12 <(echo "$desktop_keywords") <(echo "$desktop_german")) | sort)
[ "$desktop_keywords" = "$metainfo_keywords" ] || fail "keywords differ: desktop entry: $desktop_keywords; metadata: $metainfo_keywords"
[ "$desktop_german" = "$metainfo_german" ] || fail "German keywords differ: desktop entry: $desktop_german; metadata: $metainfo_german"

# The same checks lintian makes of a manual page: every warning counts.
for page in velmora.1 velmora.de.1; do
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$build/src/app/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "manual page $page: $warnings"
done
german_page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$build/src/app/velmora.de.1" 2>/dev/null)
for heading in BEZEICHNUNG ÜBERSICHT BESCHREIBUNG OPTIONEN; do
  grep -q "^$heading" <<<"$german_page" || fail "the German manual page has no $heading section"
done

# Each icon is a PNG of the size its folder names.
for size in 16 32 48 64 128 256; do
  png="$build/src/app/icons/${size}x${size}/velmora.png"
  [ -f "$png" ] || { fail "missing $png"; continue; }
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(( (w1 << 24) | (w2 << 16) | (w3 << 8) | w4 ))
  height=$(( (h1 << 24) | (h2 << 16) | (h3 << 8) | h4 ))
  [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] || fail "$png is ${width}x${height}"
done

[ "$failed" -eq 0 ] && echo "desktop entry, AppStream metadata, manual pages and icons are valid, in English and German"
exit "$failed"
