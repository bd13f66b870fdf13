#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test.
#   scripts/test.sh               the suite, warnings as errors
#   scripts/test.sh --sanitize    the suite built with AddressSanitizer,
#                                 UndefinedBehaviorSanitizer and LeakSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=OFF
build=${KROVERLAY_BUILD_DIR:-build-test}
if [ "${1:-}" = --sanitize ]; then
    sanitize=ON
    build=${KROVERLAY_BUILD_DIR:-build-sanitize}
    shift
fi
source scripts/setup.sh

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKROVERLAY_WERROR=ON -DKROVERLAY_SANITIZE=$sanitize
cmake --build "$build"
cd "$build"
# As a build daemon runs it: no display, no platform chosen; every test
# chooses the offscreen platform itself.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ctest --output-on-failure -j"$(nproc)" "$@"
