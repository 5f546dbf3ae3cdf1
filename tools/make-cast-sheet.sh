#!/usr/bin/env bash
# Makes docs/screenshots/cast.png, the contact sheet of the manor's people: a column for each figure, a row for each of
# its eight facings (front first, then round by the right), at the map's usual zoom, so that what reads there reads on
# the map. The build does not run this; commit what it makes. It needs a release build of playtest and its content:
#     cmake --preset release && ninja -C build/release playtest content
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
playtest=${PLAYTEST:-$root/build/release/playtest}
sheet=$root/docs/screenshots/cast.png
cast="hero/Hero orrin/Orrin bertram/Bertram wren/Wren tilly/Tilly owl/owl glimmer/Glimmer
      students/Boy1 students/Boy2 students/Boy3 students/Girl1 students/Girl2 students/Girl3"

script=$(mktemp)
trap 'rm -f "$script"' EXIT
printf 'sheet %s\nwait 2\nshot %s\n' "$(echo $cast)" "$sheet" > "$script"
"$playtest" script "$script"
echo "$(realpath --relative-to="$root" "$sheet"): $(du -k "$sheet" | cut -f1) KB"
