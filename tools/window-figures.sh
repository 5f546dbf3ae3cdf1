#!/usr/bin/env bash
# window-figures.sh [BUILD_DIR]: the game itself in a real window under Xvfb at 1280x720, as a player runs it, left alone on
# the title, the manor, a lesson and an ordinary level: the cores it takes and the memory it holds in each, beside their
# budgets. Under Xvfb the device draws into the window's back buffer and copies what changed of it to the screen, which
# the benchmarks' offscreen window never does, so only this shows what a real window costs. Prints "figure value budget" a line (as bench hands its figures
# back), then a table, and exits with 1 when a figure is over its budget or a scene could not be reached.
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
# measure SCENE CORES_BUDGET MB_BUDGET: the cores over the seconds measured and the memory held at their end.
measure() {
    kill -0 $pid 2>/dev/null || fail "the game ended before the $1: $(tail -n 5 "$home/errors")"
    local before after start end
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
    figures+=("$1_window_cores $(echo "($after - $before) / $ticks / ($end - $start)" | bc -l | xargs printf '%.3f') $2")
    figures+=("$1_window_rss_mb $(awk '/^VmRSS:/ {printf "%.1f", $2 / 1024}' /proc/$pid/status) $3")
    if [ -n "${SHOTS:-}" ]; then
        mkdir -p "$SHOTS"
        import -window root "$SHOTS/$1.png"
    fi
}

# Each budget of processor time is half of what the scene took before the game drew only what changed (3.5 cores on the
# title and the manor, 6.4 in a level); the memory's are the benchmarks' own.
# The title, the manor and the third level's opening, a lesson, from a save two levels in: the map's play button free.
start 'size 1280 720' start play 'task 101' skip play
sleep 10
measure title 1.75 250
xdotool mousemove 640 565 click 1
sleep 14
measure map 1.75 250
xdotool mousemove 1140 630 click 1
sleep 3
xdotool mousemove 640 610 click 1
sleep 12
measure lesson 3.2 300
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
measure level 3.2 300
stop
figures+=("window_peak_rss_mb $(printf '%s\n' "${peaks[@]}" | sort -n | tail -n 1) inf")

over=0
printf '%s\n' "${figures[@]}"
printf '\n%-28s %10s %8s\n' figure value budget
for line in "${figures[@]}"; do
    read -r name value budget <<<"$line"
    verdict=""
    if [ "$budget" != inf ] && (($(echo "$value > $budget" | bc -l))); then
        verdict="OVER"
        over=1
    fi
    printf '%-28s %10s %8s %s\n' "$name" "$value" "$budget" "$verdict"
done
exit $over
