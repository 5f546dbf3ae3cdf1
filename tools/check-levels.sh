#!/usr/bin/env bash
# Lets the bot play every shipped level, checks that each record replays to the same end, and lets the monkey loose.
# Every error line that a game logs is checked against tools/logged-errors.txt (through check-errors.sh): any other fails.
# Usage: check-levels.sh PLAYTEST [RUNS_PER_LEVEL [MONKEY_FRAMES]]. JOBS levels are played at once (all cores unless set);
# no monkey frames leave the monkey out. ERRORS=FILE keeps there every error line logged, after the game that logged it.
set -euo pipefail

playtest=$(realpath "$1") runs=${2:-1} frames=${3:-30000}
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A replay plays frame for frame as the game it repeats; only the measured times may differ.
without_timings() { sed 's/,"step_ms_p99".*//'; }

# Shows the game's log only when it has failed, and keeps its error lines beside it.
play() {
    local log status=0
    log=$(mktemp -p "$work")
    "$playtest" "$@" 2>"$log" || status=$?
    awk -v where="playtest $*" '/^(error|exception): /{ print where "\t" $0 }' "$log" >"$log.errors"
    ((status == 0)) || { echo "playtest $* failed:"; tail -n 40 "$log"; } >&2
    return $status
}

check_level() {
    local level=$((10#$(basename "$1" .tmx))) seed
    play bot --level "$level" --runs "$runs" --record "$work" | tee "$work/$level.played"
    for seed in $(seq "$runs"); do play replay "$work/$level-$seed.replay"; done >"$work/$level.replayed"
    diff <(without_timings <"$work/$level.played") <(without_timings <"$work/$level.replayed")
}

export playtest runs work
export -f without_timings play check_level
status=0
printf '%s\n' content/levels/Narrative/*.tmx | xargs -P "${JOBS:-$(nproc)}" -n 1 bash -euo pipefail -c 'check_level "$0"' ||
    status=1
((frames == 0)) || play monkey --seed 1 --frames "$frames" || status=1

find "$work" -name '*.errors' -exec cat {} + >"$work/errors"
[[ -z ${ERRORS:-} ]] || cp "$work/errors" "$ERRORS"
if ! unnamed=$(tools/check-errors.sh "$work/errors"); then
    echo "The games logged $(wc -l <"$work/errors") error lines, and these are none that we log by design:" >&2
    echo "$unnamed" >&2
    status=1
fi
exit $status
