#!/usr/bin/env bash
# Lets the bot play every shipped level, checks that each record replays to the same end, and lets the monkey loose.
# Usage: check-levels.sh PLAYTEST [RUNS_PER_LEVEL [MONKEY_FRAMES]]. JOBS levels are played at once (all cores unless set);
# no monkey frames leave the monkey out.
set -euo pipefail

playtest=$(realpath "$1") runs=${2:-1} frames=${3:-30000}
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A replay plays frame for frame as the game it repeats; only the measured times may differ.
without_timings() { sed 's/,"step_ms_p99".*//'; }

# Shows the game's log only when it has failed.
play() {
    local log
    log=$(mktemp -p "$work")
    "$playtest" "$@" 2>"$log" || { echo "playtest $* failed:"; tail -n 40 "$log"; return 1; } >&2
}

check_level() {
    local level=$((10#$(basename "$1" .tmx))) seed
    play bot --level "$level" --runs "$runs" --record "$work" | tee "$work/$level.played"
    for seed in $(seq "$runs"); do play replay "$work/$level-$seed.replay"; done >"$work/$level.replayed"
    diff <(without_timings <"$work/$level.played") <(without_timings <"$work/$level.replayed")
}

export playtest runs work
export -f without_timings play check_level
printf '%s\n' content/levels/Narrative/*.tmx | xargs -P "${JOBS:-$(nproc)}" -n 1 bash -euo pipefail -c 'check_level "$0"'
((frames == 0)) || play monkey --seed 1 --frames "$frames"
