#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in release mode and runs them: the time of each
# operation, then the ratios against their targets and the heap per panel.
set -euo pipefail
cd "$(dirname "$0")/.."
export KROVERLAY_WITH_BENCHMARKS=1
source scripts/setup.sh

build=${KROVERLAY_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKROVERLAY_BUILD_TESTS=OFF -DKROVERLAY_BUILD_BENCHMARKS=ON
cmake --build "$build" --target bench_panels
# Medians of several repetitions: shared machines are noisy.
QT_QPA_PLATFORM=offscreen "$build/bin/bench_panels" --benchmark_min_time=0.1 --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true "$@"
