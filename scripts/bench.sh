#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in release mode and runs them offscreen: first the
# heap figures, with glibc's thread cache off, then each scene size in a
# process of its own (start-up, memory, load), then every timing, its
# repetitions interleaved at random with those of all the others; then a
# summary with the machine, the code and each target met or not.
#
#   scripts/bench.sh                 run everything (about ten minutes)
#   scripts/bench.sh --update-doc    the same, then put the summary into docs/benchmarks.md
#   scripts/bench.sh --benchmark_filter=refresh    further options go to the benchmark program
#   KROVERLAY_BENCH_SCENES="1000 10000" scripts/bench.sh    other scene sizes (default: 1,000 to 1,000,000)
set -euo pipefail
cd "$(dirname "$0")/.."

update_doc=0
options=()
for arg in "$@"; do
    case $arg in
        --update-doc) update_doc=1 ;;
        *) options+=("$arg") ;;
    esac
done

export KROVERLAY_WITH_BENCHMARKS=1
source scripts/setup.sh

build=${KROVERLAY_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKROVERLAY_BUILD_TESTS=OFF -DKROVERLAY_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j4 --target bench_panels bench_scene bench_scale
bench="$build/bin/bench_panels"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

echo "== Heap, glibc thread cache off"
GLIBC_TUNABLES=glibc.malloc.tcache_count=0 "$bench" --heap="$work/heap.txt"

echo
echo "== Scenes, each size in a process of its own"
: >"$work/scenes.txt"
for objects in ${KROVERLAY_BENCH_SCENES:-1000 10000 100000 1000000}; do
    "$build/bin/bench_scene" "$objects" --figures="$work/scenes.txt"
done

echo
echo "== Timings"
# Medians of nine repetitions; random interleaving runs the repetitions of
# all benchmarks in a shuffled order, so that drift of a shared machine
# falls on every benchmark alike and every ratio comes from one run.
"$bench" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true --benchmark_min_time=0.1 \
    --benchmark_report_aggregates_only=true --heap_figures="$work/heap.txt" --summary="$work/summary.txt" \
    ${options[@]+"${options[@]}"}

echo
echo "== The editor as its scene grows, one scene size a process"
: >"$work/scale.txt"
for objects in 1000 10000 100000; do
    "$build/bin/bench_scale" --objects="$objects" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
        --targets="$work/scale.txt"
done
"$build/bin/bench_scale" --strip=100000 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --targets="$work/scale.txt"

cpu=$(grep -m 1 '^model name' /proc/cpuinfo | sed 's/^[^:]*: *//')
{
    echo "Command: scripts/bench.sh${options[*]+ ${options[*]}}"
    echo "Code:    $(git describe --always --dirty 2>/dev/null || echo unknown) of $(git log -1 --format=%cs 2>/dev/null || echo '?')"
    echo "Machine: $(nproc) cores, ${cpu}, Debian $(cat /etc/debian_version), release build ($build)"
    cat "$work/summary.txt"
    echo
    echo "Scenes, each size in a process of its own (start-up: the editor's window, the file opened, until its first paint)"
    cat "$work/scenes.txt"
    echo
    echo "The editor as its scene grows (medians of 3, one process a scene size)"
    cat "$work/scale.txt"
} >"$work/block.txt"
echo
echo "== Summary"
cat "$work/block.txt"

if [ "$update_doc" = 1 ]; then
    doc=docs/benchmarks.md
    begin='<!-- bench summary begin: scripts/bench.sh --update-doc writes this block -->'
    end='<!-- bench summary end -->'
    grep -qxF "$begin" "$doc" && grep -qxF "$end" "$doc" || { echo "$doc lacks the summary markers" >&2; exit 1; }
    awk -v begin="$begin" -v end="$end" -v block="$work/block.txt" '
        $0 == begin { print; print "```text"; while ((getline line < block) > 0) print line; print "```"; skip = 1; next }
        $0 == end { skip = 0 }
        !skip { print }
    ' "$doc" >"$work/doc.md"
    cp "$work/doc.md" "$doc"
    echo
    echo "Wrote the summary into $doc"
fi
