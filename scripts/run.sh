#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs overlay-editor on the demo scene.
# Without a display it writes a PNG of each panel instead and prints the paths.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

build=${KROVERLAY_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKROVERLAY_BUILD_TESTS=OFF
cmake --build "$build"

scene=examples/demo.scene.json
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$build/bin/overlay-editor" "$@" "$scene"
fi
echo "No display: writing screenshots of the panels"
QT_QPA_PLATFORM=offscreen exec "$build/bin/overlay-editor" --screenshot "$build/screenshots" "$@" "$scene"
