#!/usr/bin/env bash
# Lets the bot play random levels and replays each record. Prints a line for each game, and exits with 1 if any went wrong.
# Usage: soak.sh PLAYTEST DIR [LEVELS [FIRST_SEED]]. The levels, records and logs of the games that went wrong stay in DIR.
set -euo pipefail

export playtest=$1 work=$2
levels=${3:-2000} first=${4:-1}

play() {
    local seed=$1 folder=$work/$1 players=(best random) level played replayed
    level=$(printf 'level 1\nrandom-level %s %s\n' "$seed" "$folder" | "$playtest" script - 2>/dev/null)
    if played=$("$playtest" bot --file "$level" --seed "$seed" --player "${players[seed % 2]}" --record "$folder" 2>"$folder/log") &&
        replayed=$("$playtest" replay "$folder"/*.replay 2>>"$folder/log") &&
        [[ ${played%%,\"step_ms*} == "${replayed%%,\"step_ms*}" ]]; then
        echo "$played"
        rm -r "$folder"
    else
        echo "FAILED $folder: ${played:-} ${replayed:-}"
        return 1
    fi
}

export -f play
seq "$first" $((first + levels - 1)) | xargs -P "${JOBS:-$(nproc)}" -n 1 bash -uc 'play "$0"' || exit 1
