#!/usr/bin/env bash
# Writes again the series of pictures that the pictures tests compare with (tests/playtest/PictureHashes.txt): the hash of
# each level's opening and each window of the manor, drawn whole at the tests' two sizes, for the renderer that draws here.
# Run it when the art moved on purpose, look at the pictures that changed, and commit the series. The hashes of other
# renderers in the file are kept.
# Usage: picture-hashes.sh [BUILD_DIR]   (build/release by default; the tests must be built)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/release}")
series="$root/tests/playtest/PictureHashes.txt"
written=$(mktemp)
trap 'rm -f "$written"' EXIT

LUMENFOLD_PICTURE_HASHES="$written" ctest --test-dir "$build" --no-tests=error -R '^Story/LevelOpenings\.|^Manor/ManorWindows\.' \
    --parallel "${PARALLEL:-3}" >/dev/null
renderer=$(head -n1 "$written" | cut -f1)
{
    echo "# The pictures tests' frames drawn whole: renderer<TAB>picture<TAB>hash. Written by tools/picture-hashes.sh."
    if [ -f "$series" ]; then
        grep -v '^#' "$series" | awk -F '\t' -v renderer="$renderer" '$1 != renderer' || true
    fi
    sort "$written"
} >"$series.new"
mv "$series.new" "$series"
echo "$(wc -l <"$written") pictures for \"$renderer\" in $series"
