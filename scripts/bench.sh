#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in release mode and runs them offscreen, each figure
# three times: the panels in a small scene (heap, with glibc's thread cache
# off, then timings, their repetitions interleaved at random), three runs;
# then for each scene size the start-up, memory, load and save, three
# processes of their own, and the editor's window on that scene (selection,
# object commands, undo, panels against a scene of eight objects, a cell edit
# in a long line strip), three repetitions. Ends with a summary: the machine,
# its load, the code, and each target with the figures of its three runs,
# met only when all three met it.
#
#   scripts/bench.sh                 run everything (about twenty minutes)
#   scripts/bench.sh --update-doc    the same, then put the summary into docs/benchmarks.md
#   scripts/bench.sh --benchmark_filter=refresh    further options go to the panel benchmarks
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
runs=3
targets="$work/targets.txt"
: >"$targets"
load_before=$(cut -d ' ' -f 1-3 /proc/loadavg)
# A program that fails leaves its figures out (their targets are then not
# met) and is named in the summary; the other figures still run.
: >"$work/failed.txt"
measure() {
    "$@" || echo "failed (exit status $?): ${*#"$build/bin/"}" | tee -a "$work/failed.txt" >&2
}
started=$(date -u +%s)

for run in $(seq "$runs"); do
    echo "== Panels, run $run of $runs: heap, glibc thread cache off"
    GLIBC_TUNABLES=glibc.malloc.tcache_count=0 measure "$bench" --heap="$work/heap$run.txt"
    echo
    echo "== Panels, run $run of $runs: timings"
    # Medians of five repetitions; random interleaving runs the repetitions
    # of all benchmarks in a shuffled order, so that drift of a shared
    # machine falls on every benchmark alike and every ratio comes from one run.
    measure "$bench" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true --benchmark_min_time=0.1 \
        --benchmark_report_aggregates_only=true --heap_figures="$work/heap$run.txt" --summary="$work/summary$run.txt" \
        --targets="$targets" ${options[@]+"${options[@]}"}
    echo
done

: >"$work/scenes.txt"
for objects in ${KROVERLAY_BENCH_SCENES:-1000 10000 100000 1000000}; do
    for run in $(seq "$runs"); do
        echo "== Scene of $objects objects, run $run of $runs: start-up, memory, load, save"
        measure "$build/bin/bench_scene" "$objects" --figures="$work/scenes.txt" --targets="$targets"
        echo
    done
    # One process a scene size: a scene held by an earlier run would slow
    # the allocations of the next and flatter the growth.
    echo "== The editor on a scene of $objects objects, $runs repetitions"
    measure "$build/bin/bench_scale" --objects="$objects" --benchmark_repetitions="$runs" --benchmark_color=false --targets="$targets"
    echo
    echo "== The editor on a scene of $objects objects and a line strip of 100000 points, $runs repetitions"
    measure "$build/bin/bench_scale" --objects="$objects" --strip=100000 --benchmark_repetitions="$runs" --benchmark_color=false --targets="$targets"
    echo
done

cpu=$(grep -m 1 '^model name' /proc/cpuinfo | sed 's/^[^:]*: *//')
minutes=$(( ($(date -u +%s) - started + 59) / 60 ))
{
    echo "Command: scripts/bench.sh${options[*]+ ${options[*]}}"
    echo "Code:    $(git describe --always --dirty 2>/dev/null || echo unknown) of $(git log -1 --format=%cs 2>/dev/null || echo '?')"
    echo "Machine: $(nproc) cores, ${cpu}, Debian $(cat /etc/debian_version), release build ($build)"
    if [ -s "$work/failed.txt" ]; then
        echo "Runs that failed, their figures left out:"
        sed 's/^/  /' "$work/failed.txt"
    fi
    echo "Load:    ${load_before} before the run, $(cut -d ' ' -f 1-3 /proc/loadavg) after it (1, 5, 15 minutes); it took ${minutes} min"
    if [ -f "$work/summary1.txt" ]; then
        echo
        echo "The first of the $runs runs of the panel benchmarks:"
        cat "$work/summary1.txt"
    fi
    echo
    echo "Scenes, each size in a process of its own, $runs runs (start-up: the editor's window, the file opened, until its first paint)"
    cat "$work/scenes.txt"
    echo
    echo "Targets: the figure of each of the $runs runs (a process each, or a repetition each for the editor's"
    echo "window and the strip), met only when every run met it"
    awk -F '\t' -v runs="$runs" '
        !($1 in count) { order[++n] = $1 }
        { figures[$1] = figures[$1] (count[$1]++ ? " / " : "") $2; target[$1] = $3; met[$1] += $4 }
        END {
            for (i = 1; i <= n; i++) {
                w = order[i]
                verdict = (count[w] >= runs && met[w] == count[w]) ? "met" : "NOT met"
                printf "  %-84s %-34s %-11s %s\n", w, figures[w], target[w], verdict
            }
        }
    ' "$targets"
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
