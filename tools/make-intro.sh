#!/usr/bin/env bash
# Makes content/intro/Intro.webm, the intro movie: the hero's arrival (the cutscene intro/Arrival, played on a new game's map
# as a task plays its scene and filmed by `playtest film`), 30 pictures a second at 1280x720, under the music of
# content/intro/_music (tools/make-sounds.py intro_music remakes that). The build does not run this; commit what it makes.
# The same playtest and the same Debian ffmpeg make the same file. It needs a release build of playtest and its content:
#     cmake --preset release && ninja -C build/release playtest content
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
playtest=${PLAYTEST:-$root/build/release/playtest}
music=$root/content/intro/_music/intro_music.ogg
movie=$root/content/intro/Intro.webm
seconds=30

pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
printf 'size 1280 720\nstart\nwait 30\nfilm %s %s intro/Arrival\n' "$seconds" "$pictures" > "$pictures/arrival.txt"
"$playtest" script "$pictures/arrival.txt"

# One thread, so that the encoder decides the same way in every run; bitexact keeps the versions and a random id out.
ffmpeg -v error -y -framerate 30 -i "$pictures/%05d.png" -i "$music" -map 0:v -map 1:a -t "$seconds" \
    -c:v libvpx-vp9 -pix_fmt yuv420p -crf 38 -b:v 0 -deadline good -cpu-used 2 -row-mt 0 -threads 1 -g 150 \
    -c:a libopus -b:a 96k \
    -fflags +bitexact -flags:v +bitexact -flags:a +bitexact "$movie"
echo "$(realpath --relative-to="$root" "$movie"): $(du -k "$movie" | cut -f1) KB"
