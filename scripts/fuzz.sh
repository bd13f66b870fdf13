#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang and runs each for a bounded time
# (KROVERLAY_FUZZ_SECONDS, 60 by default) from the seeds in fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
export KROVERLAY_WITH_FUZZERS=1
source scripts/setup.sh

build=${KROVERLAY_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKROVERLAY_FUZZ=ON -DKROVERLAY_BUILD_TESTS=OFF -DKROVERLAY_FUZZ_SECONDS="${KROVERLAY_FUZZ_SECONDS:-60}"
cmake --build "$build" --target fuzz_rangableeditbox fuzz_scene fuzz_originrule fuzz_panels
cd "$build"
ctest --output-on-failure -L fuzz -j3
