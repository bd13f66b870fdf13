#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian packages (cpack -G DEB, one per install component) with
# Debian's hardening flags, checks them with lintian, desktop-file-validate
# and appstreamcli (any error or warning fails), checks their file lists and
# dependencies, unpacks them into a scratch root, runs the unpacked
# overlay-editor on the unpacked demo scene, and builds a host against the
# unpacked libtshost-dev that loads the unpacked module. Unpacking (dpkg -x)
# rather than installing leaves the machine as it was for whatever runs next.
# Prints the packages' paths.
set -euo pipefail
cd "$(dirname "$0")/.."
KROVERLAY_WITH_PACKAGING=1 source scripts/setup.sh

build=${KROVERLAY_BUILD_DIR:-build-package}
# Debian's build flags, hardening included; CMake reads CPPFLAGS nowhere, so
# they go with the compiler's flags.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
# /usr as the prefix gives Debian's multiarch library directory. A fresh
# configure, so that the flags above are the ones the build takes.
rm -f "$build/CMakeCache.txt"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DKROVERLAY_BUILD_TESTS=OFF
cmake --build "$build"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)

version=$(dpkg-parsechangelog -l CHANGELOG -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
debs=()
for package in libtshost0 libtshost-dev kroverlay overlay-editor tshost-designer-plugin; do
    deb="$build/${package}_${version}_${arch}.deb"
    [ -f "$deb" ] || { echo "package.sh: cpack made no $deb" >&2; exit 1; }
    debs+=("$deb")
done
deb_of() { echo "$build/${1}_${version}_${arch}.deb"; }

# Each file where Debian expects it, in the package it belongs to, and the
# library's development link in the development package only.
libdir=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
expect() {
    local package=$1; shift
    local contents
    contents=$(dpkg-deb -c "$(deb_of "$package")" | awk '{ print $6 }' | sed 's|^\./||')
    for file in "$@" "usr/share/doc/$package/copyright" "usr/share/doc/$package/changelog.gz"; do
        grep -qx "$file" <<<"$contents" || { echo "package.sh: $package lacks $file" >&2; exit 1; }
    done
}
expect libtshost0 "$libdir/libtshost.so.0"
expect libtshost-dev "$libdir/libtshost.so" usr/include/tshost/tsCustomView.h usr/include/tshost/krEntryPoints.h \
       "$libdir/cmake/tshost/tshostConfig.cmake" "$libdir/pkgconfig/tshost.pc"
expect kroverlay "$libdir/tshost/views/libkroverlay.so"
app_id=example.kroverlay.overlay_editor
expect overlay-editor usr/bin/overlay-editor usr/share/kroverlay/examples/demo.scene.json \
       usr/share/kroverlay/examples/images/sponsor-day.png usr/share/man/man1/overlay-editor.1.gz \
       "usr/share/applications/$app_id.desktop" "usr/share/mime/packages/$app_id.xml" \
       usr/share/icons/hicolor/scalable/apps/overlay-editor.svg "usr/share/metainfo/$app_id.metainfo.xml"
expect tshost-designer-plugin "$libdir/qt6/plugins/designer/libtshost_designer.so"
for deb in "${debs[@]}"; do
    if [ "$deb" != "$(deb_of libtshost-dev)" ] && dpkg-deb -c "$deb" | grep -q '/libtshost\.so -> '; then
        echo "package.sh: $deb holds the development link libtshost.so" >&2; exit 1
    fi
done

# Exact dependencies between the packages, and the forms' font.
depends() {
    local package=$1; shift
    local field
    field=$(dpkg-deb -f "$(deb_of "$package")" Depends)
    for dependency in "$@"; do
        grep -qF "$dependency" <<<"$field" || { echo "package.sh: $package does not depend on $dependency: $field" >&2; exit 1; }
    done
}
depends libtshost0 libqt6widgets6
depends libtshost-dev "libtshost0 (= $version)" qt6-base-dev
depends kroverlay "libtshost0 (= $version)" fonts-liberation2 libqt6widgets6
depends overlay-editor "libtshost0 (= $version)" "kroverlay (= $version)" libqt6widgets6 libqt6svg6
depends tshost-designer-plugin "libtshost0 (= $version)" libqt6core6

# Debian's checks. lintian's pedantic tags are shown; its errors and warnings fail.
lintian --pedantic --fail-on error,warning "${debs[@]}"

# Their dependencies resolve on this machine (a simulation: nothing is installed).
apt-get install --simulate -q "${debs[@]/#/./}" >/dev/null

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
for deb in "${debs[@]}"; do dpkg -x "$deb" "$root"; done

# The desktop entry and the AppStream metadata as installed. appstreamcli
# reports infos and pedantic notes as well; its errors and warnings fail.
# desktop-file-validate fails on errors only; anything it says fails here.
desktop=$(desktop-file-validate "$root/usr/share/applications/$app_id.desktop" 2>&1) && [ -z "$desktop" ] ||
    { echo "package.sh: desktop-file-validate: $desktop" >&2; exit 1; }
appstream=$(appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml") || { echo "$appstream" >&2; exit 1; }
echo "$appstream"
if grep -q '^[EW]:' <<<"$appstream"; then echo "package.sh: appstreamcli warns about the metadata" >&2; exit 1; fi
# The MIME type gives *.scene.json files to the editor.
mkdir -p "$root/mime"
cp -r /usr/share/mime/packages "$root/mime/"
cp "$root/usr/share/mime/packages/$app_id.xml" "$root/mime/packages/"
XDG_DATA_DIRS=$root update-mime-database "$root/mime"
grep -qx 'application/x-kroverlay-scene+json:\*\.scene\.json' <(cut -d: -f2- "$root/mime/globs2")

QT_QPA_PLATFORM=offscreen "$root/usr/bin/overlay-editor" --screenshot "$root/screenshots" "$root/usr/share/kroverlay/examples/demo.scene.json" >/dev/null
test -s "$root/screenshots/Distance.png"

# A host built against the unpacked development package alone finds the
# unpacked module through the package's views folder and opens its panels.
cmake -S tests/consumer -B "$root/consumer" -G Ninja -DCMAKE_PREFIX_PATH="$root/usr" >/dev/null
cmake --build "$root/consumer" >/dev/null
QT_QPA_PLATFORM=offscreen "$root/consumer/consumer" "$root/usr/share/kroverlay/examples/demo.scene.json"

printf '%s\n' "${debs[@]}"
