#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and testing need on Debian 12, and nothing that is
# already there. Sourced by run.sh and test.sh.
set -euo pipefail

packages=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev
    locales binutils
    # the panels' font, and Qt's own texts (standard buttons) in other languages
    fonts-liberation2 qt6-translations-l10n
    # the light and dark styles the panels are tested under besides Fusion
    adwaita-qt6
    dpkg-dev pkgconf
    # the editor's window icon is an SVG
    libqt6svg6
    # the screen reader test: the editor on a virtual display, read over AT-SPI
    xvfb dbus-daemon at-spi2-core python3-pyatspi
)
if [ "${KROVERLAY_WITH_FUZZERS:-0}" = 1 ]; then
    packages+=(clang libclang-rt-14-dev)
fi
if [ "${KROVERLAY_WITH_PACKAGING:-0}" = 1 ]; then
    packages+=(file lintian desktop-file-utils appstream shared-mime-info)
fi
if [ "${KROVERLAY_WITH_MINGW:-0}" = 1 ]; then
    packages+=(g++-mingw-w64-x86-64)
fi
if [ "${KROVERLAY_WITH_BENCHMARKS:-0}" = 1 ]; then
    packages+=(libbenchmark-dev valgrind)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi

# The tests also run under a German locale, where the decimal mark is a comma.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "Generating the de_DE.UTF-8 locale"
    as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen >/dev/null
fi
