#!/usr/bin/env bash
# compare-pictures.sh COMMIT [BUILD_DIR]: draws the same series of pictures with the game of an earlier commit and with the
# build at hand (build/release by default), and compares them pixel by pixel: the opening of each of the story's levels at
# 1280x720 and 1024x768, the manor, and the manor's windows that the earlier game's script player can open too. Prints a line
# for each picture, "same" or how many pixels differ, and exits with 1 when any differ or are missing.
# The earlier commit is built (its playtest and its data) in PICTURES_DIR, a temporary folder unless given; given, a build
# made there before is used again, and the pictures are kept there to look at (old/ and new/).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:?usage: compare-pictures.sh COMMIT [BUILD_DIR]}
build=$(realpath "${2:-$root/build/release}")
if [ -n "${PICTURES_DIR:-}" ]; then
    work=$(realpath "$PICTURES_DIR")
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
source=$work/source-$(git -C "$root" rev-parse --short "$commit")

if [ ! -x "$source/build/release/playtest" ] || [ ! -d "$source/build/release/data" ]; then
    echo "building $commit in $source" >&2
    mkdir -p "$source"
    git -C "$root" archive "$commit" | tar -x -C "$source"
    (cd "$source" && cmake --preset release -DLUMENFOLD_TESTS=OFF) >"$work/configure.log" 2>&1 ||
        { tail -n 20 "$work/configure.log" >&2; exit 1; }
    nice cmake --build "$source/build/release" -j "${JOBS:-3}" --target playtest content >"$work/build.log" 2>&1 ||
        { tail -n 20 "$work/build.log" >&2; exit 1; }
fi

# The scripts of the series, each played by a run of its own so that a command that one game lacks loses only its pictures.
scripts=()
for size in "1280 720" "1024 768"; do
    tag=${size/ /x}
    levels="size $size"
    for level in $(seq 60); do
        levels+=$'\n'"level $level"$'\n'"wait 20"$'\n'"shot @/level-$(printf %02d "$level")-$tag.png"
    done
    scripts+=("$levels")
    for window in "" "gift daily" "vault window"; do
        name=manor${window:+-${window// /-}}
        scripts+=("size $size"$'\n'"start"$'\n'"wait 30"$'\n'"${window:-wait 1}"$'\n'"wait 40"$'\n'"shot @/$name-$tag.png")
    done
done

# draw PLAYTEST FOLDER: the series drawn by that game.
draw() {
    mkdir -p "$2"
    for script in "${scripts[@]}"; do
        "$1" script - <<<"${script//@/$2}" >>"$2/said" 2>&1 || echo "a script failed: ${script%%$'\n'*} ..." >>"$2/said"
    done
}
draw "$source/build/release/playtest" "$work/old"
draw "$build/playtest" "$work/new"

status=0
same=0
for old in "$work"/old/*.png; do
    name=$(basename "$old")
    new=$work/new/$name
    if [ ! -f "$new" ]; then
        echo "$name: missing from the build at hand"
        status=1
        continue
    fi
    # The count of pixels that differ at all; ImageMagick prints it on the error stream and exits with 1 when there are any.
    differ=$(compare -metric AE "$old" "$new" null: 2>&1 || true)
    if [ "$differ" = 0 ]; then
        echo "$name: same"
        same=$((same + 1))
    else
        echo "$name: $differ pixels differ"
        status=1
    fi
done
for new in "$work"/new/*.png; do
    [ -f "$work/old/$(basename "$new")" ] || echo "$(basename "$new"): not drawn by $commit"
done
echo "$same of $(find "$work/old" -name '*.png' | wc -l) pictures the same"
exit $status
