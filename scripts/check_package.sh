#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks it with lintian (no error, no warning),
# installs it, and checks that the installed program answers its command line
# and starts and keeps running (on the offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=build-package
# Configured for /usr, where the package installs: the charts module then goes
# to /usr/lib/<triplet>/velmora, as Debian keeps a program's private libraries.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j2 --target velmora velmora_desktop_files
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/velmora_*.deb | head -n 1)
echo "Package: $deb"
dpkg-deb --field "$deb" Depends
# Informational tags are allowed; errors and warnings are not.
lintian --fail-on error,warning --tag-display-limit 0 "$deb"
echo "lintian: no errors, no warnings"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "./$deb" >/dev/null
test -x /usr/bin/velmora
test -f /usr/lib/x86_64-linux-gnu/velmora/libvelmora_charts.so
test -f /usr/share/applications/org.velmora.Velmora.desktop
test -f /usr/share/metainfo/org.velmora.Velmora.metainfo.xml
test -f /usr/share/icons/hicolor/scalable/apps/velmora.svg
for size in 16 32 48 64 128 256; do
  test -f "/usr/share/icons/hicolor/${size}x${size}/apps/velmora.png"
done
test -f /usr/share/man/man1/velmora.1.gz
test -f /usr/share/man/de/man1/velmora.1.gz
grep -q '^Comment\[de\]=' /usr/share/applications/org.velmora.Velmora.desktop
grep -q 'xml:lang="de"' /usr/share/metainfo/org.velmora.Velmora.metainfo.xml
test -f /usr/share/doc/velmora/copyright
test -f /usr/share/doc/velmora/changelog.gz
for sql in schema roles forget_student; do
  test -f "/usr/share/velmora/$sql.sql"
done
dpkg-deb --field "$deb" Depends | grep -q libqt6sql6-sqlite
/usr/bin/velmora --version | head -n 1
set +e
QT_QPA_PLATFORM=offscreen timeout 5 /usr/bin/velmora
status=$?
set -e
# Still running after five seconds (stopped by timeout) is a good start.
if [ "$status" -eq 124 ]; then
  echo "velmora starts from its package"
else
  echo "velmora exited with status $status" >&2
  exit 1
fi
