#!/usr/bin/env bash
# window-figures.sh [BUILD_DIR]: the game itself in a real window under Xvfb at 1280x720, as a player runs it, left alone on
# the title, the manor, a lesson and an ordinary level: the cores it takes and the memory it holds in each, beside their
# budgets. Under Xvfb the device draws into the window's back buffer and copies what changed of it to the screen, which
# the benchmarks' offscreen window never does, so only this shows what a real window costs. Beside the cores go the frames
# that the window drew a second (the game tells them, LUMENFOLD_FRAMES_SHOWN) and the cores for each frame drawn against
# the floor's for each of its sixty (the bench's bare loop, FrameOfABackgroundAnd352Sprites, just before and after the
# scene), as the benchmarks judge the scenes off screen: a loaded machine that drops frames does not flatter it. Prints
# "figure value budget" a line (as bench hands its figures back), then a table, and exits with 1 when a figure is over its
# budget or a scene could not be reached.
# SECONDS_MEASURED (8 by default) is how long each scene is measured; SHOTS=DIR keeps a picture of each scene there, to see that
# the run reached it; PROFILE=DIR records with perf where the game's time goes in each scene, into DIR/SCENE.data.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/release}")
seconds=${SECONDS_MEASURED:-8}

if [ "${2:-}" != --under-xvfb ]; then
    export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
    exec xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24" "$0" "$build" --under-xvfb
fi

home=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null || true; rm -rf "$home"' EXIT
export XDG_DATA_HOME=$home
export LUMENFOLD_FRAMES_SHOWN=$home/frames-shown

fail() {
    echo "window-figures: $1" >&2
    exit 1
}

# start SAVE_COMMANDS...: the game started from a save that the game's own script player makes of these commands, in a
# home of its own.
start() {
    rm -rf "${home:?}/lumenfold"
    printf '%s\n' "$@" save | "$build/playtest" --data "$home/lumenfold" script - >"$home/made-save" 2>&1 ||
        fail "the save could not be made: $(tail -n 5 "$home/made-save")"
    rm -f "$home/frames-shown"
    "$build/lumenfold" 2>"$home/errors" &
    pid=$!
    timeout 30 xdotool search --sync --onlyvisible --pid $pid --name '^Lumenfold$' >/dev/null || fail "no window opened"
}
# stop: the game closed as a player closes it; its peak of memory kept.
peaks=()
stop() {
    peaks+=("$(awk '/^VmHWM:/ {printf "%.1f", $2 / 1024}' /proc/$pid/status)")
    kill -TERM $pid
    wait $pid || fail "the game ended with status $?: $(tail -n 5 "$home/errors")"
    pid=""
}

ticks=$(getconf CLK_TCK)
figures=()
# floor_cores: the cores that the floor takes to draw sixty frames a second at 1280x720, off screen, in a bench process of
# its own, while the game is held still (as the benchmarks measure it between the scenes' steps).
floor_cores() {
    rm -f "$home/floor"
    kill -STOP $pid
    SDL_VIDEODRIVER=offscreen LUMENFOLD_BENCH_FIGURES="$home/floor" \
        "$build/bench" --benchmark_filter='^FrameOfABackgroundAnd352Sprites(/|$)' >"$home/floor.out" 2>&1 || true
    kill -CONT $pid
    awk '$1 == "floor_process_ms" { printf "%.6f", $2 * 60 / 1000; found = 1 } END { exit !found }' "$home/floor" 2>/dev/null ||
        fail "the floor could not be measured: $(tail -n 3 "$home/floor.out")"
}
# shown: the frames that the game has shown so far and the seconds of its clock when it last told them.
shown() {
    cat "$home/frames-shown" 2>/dev/null || fail "the game tells no frames shown"
}
# measure SCENE CORES_BUDGET RATIO_BUDGET MB_BUDGET: the cores over the seconds measured, the frames drawn a second, the
# cores for each frame drawn against the floor's, and the memory held at their end.
measure() {
    kill -0 $pid 2>/dev/null || fail "the game ended before the $1: $(tail -n 5 "$home/errors")"
    local before after start end floor_before floor_after told frames_before told_before frames_after told_after
    floor_before=$(floor_cores)
    # The steps that the pause held back are caught up before the game is measured.
    sleep 2
    told=$(shown)
    read -r frames_before told_before <<<"$told"
    before=$(awk '{print $14 + $15}' /proc/$pid/stat)
    start=$(date +%s.%N)
    if [ -n "${PROFILE:-}" ]; then
        mkdir -p "$PROFILE"
        perf record --quiet -e cpu-clock -F 250 -g -p $pid -o "$PROFILE/$1.data" -- sleep "$seconds" 2>/dev/null
    else
        sleep "$seconds"
    fi
    after=$(awk '{print $14 + $15}' /proc/$pid/stat)
    end=$(date +%s.%N)
    told=$(shown)
    read -r frames_after told_after <<<"$told"
    floor_after=$(floor_cores)
    local cores drawn floor ratio
    cores=$(echo "($after - $before) / $ticks / ($end - $start)" | bc -l)
    drawn=$(echo "($frames_after - $frames_before) / ($told_after - $told_before)" | bc -l)
    floor=$(echo "($floor_before + $floor_after) / 2" | bc -l)
    # A scene that draws under a frame a second is judged on its cores, as off screen.
    if (($(echo "$drawn < 1" | bc -l))); then
        ratio=$(echo "$cores / $floor" | bc -l)
    else
        ratio=$(echo "$cores / $drawn / ($floor / 60)" | bc -l)
    fi
    figures+=("$1_window_cores $(printf '%.3f' "$cores") $2")
    figures+=("$1_window_frames_drawn_a_second $(printf '%.1f' "$drawn") inf")
    figures+=("$1_window_floor_cores $(printf '%.3f' "$floor") inf")
    figures+=("$1_window_ratio_to_floor $(printf '%.3f' "$ratio") $3")
    figures+=("$1_window_rss_mb $(awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' /proc/$pid/status) $4")
    if [ -n "${SHOTS:-}" ]; then
        mkdir -p "$SHOTS"
        import -window root "$SHOTS/$1.png"
    fi
}

# Each budget of processor time is half of what the scene took before the game drew only what changed (3.5 cores on the
# title and the manor, 6.4 in a level), as cores and, for each frame drawn, as the benchmarks' ratio to the floor (half of
# 3.5 and of 6.4 against the floor's 2.5); the memory's are the benchmarks' own.
# The title, the manor and the third level's opening, a lesson, from a save two levels in: the map's play button free.
start 'size 1280 720' start play 'task 101' skip play
sleep 10
measure title 1.75 0.7 250
xdotool mousemove 640 565 click 1
sleep 14
measure map 1.75 0.7 250
xdotool mousemove 1140 630 click 1
sleep 3
xdotool mousemove 640 610 click 1
sleep 12
measure lesson 3.2 1.28 300
stop
# An ordinary level left alone, as a player leaves one to think: the tenth, the first that teaches nothing, from a save
# past the nine lessons, by the same clicks.
start 'size 1280 720' start play 'task 101' skip play play play play play play play play
sleep 10
xdotool mousemove 640 565 click 1
sleep 14
xdotool mousemove 1140 630 click 1
sleep 3
xdotool mousemove 640 610 click 1
sleep 12
measure level 3.2 1.28 300
stop
figures+=("window_peak_rss_mb $(printf '%s\n' "${peaks[@]}" | sort -n | tail -n 1) inf")

over=0
printf '%s\n' "${figures[@]}"
printf '\n%-36s %10s %8s\n' figure value budget
for line in "${figures[@]}"; do
    read -r name value budget <<<"$line"
    verdict=""
    if [ "$budget" != inf ] && (($(echo "$value > $budget" | bc -l))); then
        verdict="OVER"
        over=1
    fi
    printf '%-36s %10s %8s %s\n' "$name" "$value" "$budget" "$verdict"
done
exit $over
