#!/usr/bin/env bash
# Runs every test of a build with ctest and fails when a test read or wrote outside the folders that it was given.
# Usage: run-tests.sh BUILD_DIR [CTEST_ARGUMENTS...]
#
# Each test runs in folders of its own (tools/test-alone.sh). Around them, the whole run gets a temporary directory and a
# home of its own, which stand for the shared ones: whatever appears there, or is left in the tests' folders, came from a
# test that looked past its own, and is listed.
set -euo pipefail

build=$(realpath "$1")
shift
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
mkdir "$run/tmp" "$run/home" "$run/tests"

status=0
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
    TMPDIR="$run/tmp" HOME="$run/home" LUMENFOLD_TEST_FOLDERS="$run/tests" \
    ctest --test-dir "$build" --no-tests=error "$@" || status=$?

strays=$(find "$run/tmp" "$run/home" "$run/tests" -mindepth 1 -maxdepth 2 | sed "s|^$run/||")
if [ -n "$strays" ]; then
    echo "Tests left these outside their own folders (tmp: the shared temporary directory, home: the home, tests: a test's" \
        "folders kept past its end):" >&2
    echo "$strays" >&2
    status=1
fi
exit $status
