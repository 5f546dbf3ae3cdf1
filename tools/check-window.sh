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
# In a group of its own: the system's dialog is drawn by a process that it forks, which the group's end takes with it.
setsid "$bare/$(basename "$game")" >"$bare/said" 2>&1 &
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
kill -KILL -- -$barePid 2>/dev/null || true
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

window=$(timeout 30 xdotool search --sync --onlyvisible --pid $pid --name '^Lumenfold$') || fail "no window opened"
[[ $(xdotool getwindowgeometry "$window") == *1280x720* ]] || fail "the window is not 1280x720"
for size in "1024 768" "1890 810"; do
    sleep 1
    # shellcheck disable=SC2086
    xdotool windowsize "$window" $size
done

# Wider than the widest picture, the window shows it between black bars; it copies the bars once and then only what
# changed. Once the title is drawn at that size (a loaded machine takes some seconds), the bars stay black through the
# frames of its motion, and the picture is there between them.
xdotool windowsize "$window" 1600 500
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH == 1600 && HEIGHT == 500)) || fail "the window is ${WIDTH}x$HEIGHT, not 1600x500"
bar=$(((WIDTH - HEIGHT * 12 / 5) / 2))
# lit LEFT WIDTH: how many bytes of that band of the window are not 0, three a pixel.
lit() {
    ffmpeg -loglevel error -f x11grab -draw_mouse 0 -video_size "$2x$HEIGHT" -i "$DISPLAY+$((X + $1)),$Y" -frames:v 1 -f rawvideo \
        -pix_fmt rgb24 - | tr -d '\0' | wc -c
}
shown=0
for _ in $(seq 60); do
    picture=$(lit $bar $((WIDTH - 2 * bar)))
    bars=$(($(lit 0 $bar) + $(lit $((WIDTH - bar)) $bar)))
    if ((bars == 0 && picture * 2 > (WIDTH - 2 * bar) * HEIGHT * 3)); then
        shown=$((shown + 1))
        ((shown < 4)) || break
    elif ((shown > 0)); then
        fail "the frames after the first between bars spoil it: $bars bytes of the bars lit, $picture of the picture"
    fi
    sleep 0.5
done
((shown == 4)) || fail "the window never showed the picture between black bars: $bars bytes of the bars lit, $picture of the picture"
sleep 1

# The signal arrives as the same event as the window's close button.
kill -TERM $pid
wait $pid || fail "the game ended with status $?: $(cat "$log")"
if grep -i '^exception' "$log"; then fail "an exception was logged"; fi
