#!/usr/bin/env bash
# Builds the Debian package, installs it, and checks that the installed
# program starts and keeps running (on the offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q "install ok installed" || {
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq dpkg-dev
}
build=build-package
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target velmora
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/velmora_*.deb | head -n 1)
echo "Package: $deb"
dpkg-deb --field "$deb" Depends
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "./$deb" >/dev/null
test -x /usr/bin/velmora
test -f /usr/share/applications/velmora.desktop
test -f /usr/share/icons/hicolor/scalable/apps/velmora.svg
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
