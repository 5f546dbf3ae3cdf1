#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

tools/install.sh game
[ -f build/release/build.ninja ] || cmake --preset release -DLUMENFOLD_TESTS=OFF
cmake --build build/release --target lumenfold content
exec build/release/lumenfold
