#!/usr/bin/env bash
# Runs one test program with a temporary folder, a home and XDG folders of its own, and removes them when it ends, so that
# a test can neither find what another left behind nor leave anything for the next. ctest starts every test through this.
# The folders are made in $LUMENFOLD_TEST_FOLDERS when tools/run-tests.sh sets it, else in the temporary directory.
set -uo pipefail

own=$(mktemp -d "${LUMENFOLD_TEST_FOLDERS:-${TMPDIR:-/tmp}}/test-XXXXXX") || exit 1
mkdir -p "$own"/{tmp,home,data,config,cache,state,runtime}
chmod 700 "$own/runtime"

TMPDIR="$own/tmp" HOME="$own/home" XDG_DATA_HOME="$own/data" XDG_CONFIG_HOME="$own/config" XDG_CACHE_HOME="$own/cache" \
    XDG_STATE_HOME="$own/state" XDG_RUNTIME_DIR="$own/runtime" "$@"
status=$?
rm -rf "$own"
exit $status
