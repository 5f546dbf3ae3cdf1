#!/usr/bin/env bash
# Installs what is missing, checks the formatting, then builds and runs every test: optimised, and under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

tools/install.sh tests
# A run for the record builds from its own sources alone, with no object that the machine's compiler cache keeps.
if [[ -n "${CI:-}" ]]; then
    export CCACHE_DISABLE=1
fi
find src tests tools bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 50 -P "$(nproc)" clang-format-19 --dry-run --Werror
tools/check-includes.sh
tools/check-statics.sh

for preset in release sanitize; do
    cmake --preset $preset -DLUMENFOLD_TESTS=ON
    cmake --build build/$preset
    tools/run-tests.sh build/$preset --parallel "$(nproc)" --output-on-failure
    tools/check-levels.sh build/$preset/playtest
    build/$preset/playtest selftest
done
# The benchmarks whose budgets hold whatever the machine's speed; those of time are run by hand (docs/testers.md).
build/release/bench --benchmark_filter='^(MemoryOver200Levels|OverdrawBehindAWindow|RecordOf1000Sprites)(/|$)'
tools/check-window.sh build/release/lumenfold
