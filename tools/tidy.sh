#!/usr/bin/env bash
# Runs clang-tidy's bugprone and performance checks (.clang-tidy) over every source folder, one unit per folder, and fails
# on any finding. An argument narrows it to the folders whose names hold it, e.g. tools/tidy.sh board_ for src/board/*
# and tests/board/*.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/tidy
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 -DCMAKE_BUILD_TYPE=Release \
    -DLUMENFOLD_UNITY=ON -DLUMENFOLD_TESTS=ON >/dev/null
only=${1:-}
tidy=(run-clang-tidy-19 -p "$build" -j "${JOBS:-3}" -quiet -warnings-as-errors='*')
status=0
"${tidy[@]}" "unity/(src_|tools_|bench)[^/]*$only[^/]*$" || status=1
# A test's ASSERT ends it when an optional is empty, which the optional check cannot see.
"${tidy[@]}" -checks=-bugprone-unchecked-optional-access "unity/tests_[^/]*$only[^/]*$" || status=1
exit $status
