#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compiles every product source for Windows with Debian's MinGW-w64 compiler,
# syntax only, against this machine's Qt 6 headers (see README, Portability).
set -euo pipefail
cd "$(dirname "$0")/.."

KROVERLAY_WITH_MINGW=1 source scripts/setup.sh
build=${KROVERLAY_BUILD_DIR:-build-mingw-check}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# The forms' headers that uic makes (the same for every platform).
autogen=$(ninja -C "$build" -t targets all | sed -n 's/^\([^:]*_autogen\): phony$/\1/p')
# shellcheck disable=SC2086
cmake --build "$build" --target $autogen
cmake -DBUILD_DIR="$PWD/$build" -DSOURCE_DIR="$PWD" -DCOMPILER=x86_64-w64-mingw32-g++ -P scripts/mingw-check.cmake
