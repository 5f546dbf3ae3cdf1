#!/usr/bin/env bash
# window-figures.sh [BUILD_DIR]: the game itself in a real window under Xvfb at 1280x720, as a player runs it, left alone on
# the title, the manor and in an ordinary level: the cores it takes and the memory it holds in each, beside their budgets. Under Xvfb
# the device draws into a picture of its own and copies it to the window, which the benchmarks' offscreen window never
# does, so only this shows what a real window costs. Prints "figure value budget" a line (as bench hands its figures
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

# A player's save past the lessons, the nine levels that teach each won and the map's play button free: the game's own
# script player makes it, so that the clicks below reach the title, the manor and the opening of the tenth level, an
# ordinary one, left alone as a player leaves a level to think.
printf '%s\n' 'size 1280 720' start play 'task 101' skip play play play play play play play play save |
    "$build/playtest" --data "$home/lumenfold" script - >"$home/made-save" 2>&1 ||
    fail "the save could not be made: $(tail -n 5 "$home/made-save")"

"$build/lumenfold" 2>"$home/errors" &
pid=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Lumenfold$' >/dev/null || fail "no window opened"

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
sleep 10
measure title 1.75 250
xdotool mousemove 640 565 click 1
sleep 14
measure map 1.75 250
xdotool mousemove 1140 630 click 1
sleep 3
xdotool mousemove 640 610 click 1
sleep 12
measure level 3.2 300
figures+=("window_peak_rss_mb $(awk '/^VmHWM:/ {printf "%.1f", $2 / 1024}' /proc/$pid/status) inf")

kill -TERM $pid
wait $pid || fail "the game ended with status $?: $(tail -n 5 "$home/errors")"
pid=""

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
