#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package (cpack -G DEB), checks its file list and fields,
# unpacks it into a scratch root and runs the unpacked overlay-editor on the
# unpacked demo scene. Unpacking (dpkg -x) rather than installing leaves the
# machine as it was for whatever runs next. Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

build=${KROVERLAY_BUILD_DIR:-build-package}
# /usr as the prefix gives Debian's multiarch library directory.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DKROVERLAY_BUILD_TESTS=OFF
cmake --build "$build"
rm -f "$build"/kroverlay_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/kroverlay_*.deb)

libdir=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||')
for file in usr/bin/overlay-editor "$libdir/libtshost.so.0" "$libdir/libtshost.so" "$libdir/tshost/views/libkroverlay.so" \
            usr/include/tshost/tsCustomView.h "$libdir/cmake/tshost/tshostConfig.cmake" \
            "$libdir/qt6/plugins/designer/libtshost_designer.so" usr/share/kroverlay/examples/demo.scene.json; do
    grep -qx "$file" <<<"$contents" || { echo "package.sh: $deb lacks $file" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in fonts-liberation2 libqt6widgets6; do
    grep -q "\b$dependency\b" <<<"$depends" || { echo "package.sh: $deb does not depend on $dependency: $depends" >&2; exit 1; }
done

# Its dependencies resolve on this machine (a simulation: nothing is installed).
apt-get install --simulate -q "./$deb" >/dev/null

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/overlay-editor" --screenshot "$root/screenshots" "$root/usr/share/kroverlay/examples/demo.scene.json" >/dev/null
test -s "$root/screenshots/Distance.png"
echo "$deb"
