#!/usr/bin/env bash
# Builds the fuzzers of the file readers and runs each for a while, JOBS at once (4 unless set).
# Usage: fuzz.sh [SECONDS [FUZZER...]]   (600 seconds, and every fuzzer, unless given)
# Each fuzzer starts from its seeds in fuzz/corpus/ and grows its own corpus in build/fuzz/corpus/; what crashes, hangs
# or leaks lands in build/fuzz/findings/<fuzzer>/, and the log in build/fuzz/<fuzzer>.log. Exits with 1 on any finding.
set -euo pipefail

seconds=${1:-600}
shift || true
cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
fuzzers=("$@")
if ((${#fuzzers[@]} == 0)); then
    mapfile -t fuzzers < <(basename -s .cpp fuzz/*Fuzzer.cpp)
fi
ninja -C build/fuzz -j3 content "${fuzzers[@]}" >/dev/null

run() {
    local name=$1 corpus=build/fuzz/corpus/$1 findings=build/fuzz/findings/$1/
    mkdir -p "$corpus" "$findings"
    # One job in a child process, which goes on after a finding and counts it.
    build/fuzz/"$name" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=10 -rss_limit_mb=2048 \
        -max_total_time="$seconds" -artifact_prefix="$findings" "$corpus" fuzz/corpus/"$name" >"build/fuzz/$name.log" 2>&1 || true
    local last
    last=$(grep -E '^#[0-9]+: cov:' "build/fuzz/$name.log" | tail -n 1)
    echo "$name: ${last:-no figures, see build/fuzz/$name.log}; findings: $(find "$findings" -type f | wc -l)"
}

export seconds
export -f run
printf '%s\n' "${fuzzers[@]}" | xargs -P "${JOBS:-4}" -n 1 bash -uc 'run "$0"'
! find build/fuzz/findings -type f | grep -q .
