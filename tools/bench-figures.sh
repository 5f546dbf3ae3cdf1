#!/usr/bin/env bash
# bench-figures.sh [BUILD_DIR]: the figures that say whether the game draws near the floor and rests when the player does,
# in one run, each beside its budget: a level's frame and the manor's against the floor, the longest step of a level's
# first cascade, the cores at rest on the title, the manor and in a level (and their ratio to the floor drawing sixty
# frames of the same size), the memory with the benchmarks' offscreen window and without one, the map's growth after more
# levels, and the same scenes in the game's real window under Xvfb (tools/window-figures.sh). Each benchmark runs in a
# bench process of its own. Exits with 1 when a figure is over its budget or a benchmark failed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/release}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The benchmarks, and of each the figures shown: those with a budget, and those that the budgets are read beside.
benchmarks=(FrameOfALevel FrameOfALevelDrawnWhole FrameOfTheManor FirstCascadeOfALevel RestOfTheGame)
shown='ratio_to_floor|_ms$|cores$|rss_mb$|without_window_mb$|growth|frames_drawn_a_second$'

failed=0
for name in "${benchmarks[@]}"; do
    : >"$work/$name"
    if ! LUMENFOLD_BENCH_FIGURES="$work/$name" nice "$build/bench" --benchmark_filter="^$name(/|\$)" >"$work/$name.out" 2>&1; then
        failed=1
        # A benchmark that ended without telling why is shown by the end of its output.
        grep -q '^! ' "$work/$name" || echo "! $(tail -n 3 "$work/$name.out" | tr '\n' ' ')" >>"$work/$name"
    fi
done
if ! "$root/tools/window-figures.sh" "$build" >"$work/window.out" 2>&1; then
    failed=1
fi
# Its "figure value budget" lines, up to the table that follows them.
awk '/^$/ { exit } NF == 3 && $2 ~ /^[0-9.]+$/' "$work/window.out" >"$work/window"

printf '%-22s %-40s %10s %8s\n' benchmark figure value budget
for name in "${benchmarks[@]}" window; do
    while read -r figure value budget; do
        if [ "$figure" = "!" ]; then
            continue
        fi
        if [ "$budget" = inf ] && ! [[ $figure =~ $shown ]]; then
            continue
        fi
        verdict=""
        if [ "$budget" != inf ] && awk -v v="$value" -v b="$budget" 'BEGIN { exit !(v > b || v != v) }'; then
            verdict=OVER
            failed=1
        fi
        printf '%-22s %-40s %10.3f %8s %s\n' "$name" "$figure" "$value" "$budget" "$verdict"
    done <"$work/$name"
    # What a benchmark said when it failed, in its own words.
    grep -h '^! ' "$work/$name" 2>/dev/null | sed "s/^! /$name failed: /" || true
done
if [ ! -s "$work/window" ]; then
    echo "window: $(tail -n 3 "$work/window.out")"
fi
exit $failed
