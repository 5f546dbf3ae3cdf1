#!/usr/bin/env bash
# check-window.sh GAME: the game refuses a machine with no display in one line, and under Xvfb one without its data;
# there it also opens, resizes and closes.
set -euo pipefail
game=$1

fail() {
    echo "check-window: $1" >&2
    exit 1
}

if [ "${2:-}" != --under-xvfb ]; then
    XDG_DATA_HOME=$(mktemp -d)
    trap 'rm -rf "$XDG_DATA_HOME"' EXIT
    export XDG_DATA_HOME SDL_AUDIODRIVER=dummy

    said=$(SDL_VIDEODRIVER=x11 DISPLAY='' timeout 30 "$game" 2>&1) && fail "the game ran without a display"
    [[ $said == *"no display"* && $said != *$'\n'* ]] || fail "without a display the game said: $said"
    SDL_VIDEODRIVER=x11 xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" "$0" "$game" --under-xvfb
    exit
fi

# Without its data the game has no boot: it says why, in a line and in the system's dialog where the display can draw
# one, and ends; the dialog waits for the player's OK, so once the line is said it is given a few seconds, then closed.
bare=$(mktemp -d)
cp "$game" "$bare/"
"$bare/$(basename "$game")" >"$bare/said" 2>&1 &
barePid=$!
reason="cannot start: its data in $bare/data is missing"
for _ in $(seq 60); do
    kill -0 $barePid 2>/dev/null || break
    grep -qF "$reason" "$bare/said" 2>/dev/null && break
    sleep 0.5
done
for _ in $(seq 10); do
    kill -0 $barePid 2>/dev/null || break
    sleep 0.5
done
kill -KILL $barePid 2>/dev/null || true
status=0
wait $barePid 2>/dev/null || status=$?
((status != 0)) || fail "the game ran without its data"
said=$(cat "$bare/said")
[[ $said == *"$reason"* ]] || fail "without its data the game said: $said"
rm -rf "$bare"

log=$XDG_DATA_HOME/errors
"$game" 2>"$log" &
pid=$!
trap 'kill -KILL $pid 2>/dev/null || true' EXIT

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Lumenfold$') || fail "no window opened"
[[ $(xdotool getwindowgeometry "$window") == *1280x720* ]] || fail "the window is not 1280x720"
for size in "1024 768" "1890 810"; do
    sleep 1
    # shellcheck disable=SC2086
    xdotool windowsize "$window" $size
done
sleep 1

# The signal arrives as the same event as the window's close button.
kill -TERM $pid
wait $pid || fail "the game ended with status $?: $(cat "$log")"
if grep -i '^exception' "$log"; then fail "an exception was logged"; fi
