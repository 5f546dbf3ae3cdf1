#!/usr/bin/env bash
# Lets the bot play random levels and replays each record. Prints a line for each game, and exits with 1 if any went wrong
# or logged an error that tools/logged-errors.txt does not name (those are printed, through check-errors.sh).
# Usage: soak.sh PLAYTEST DIR [LEVELS [FIRST_SEED]]. The levels, records and logs of the games that went wrong stay in DIR,
#        and every error line that a game logged, after the game that logged it, in DIR/errors.txt.
#        soak.sh --all PLAYTEST DIR   the whole soak: 2,000 bot games shared among the shipped levels (through
#                                     check-levels.sh), 2,000 random levels, and a million monkey frames in ten seeds,
#                                     with a summary at the end, the errors of all of them checked together.
# JOBS games run at once (all cores unless set). A game that has not ended after SOAK_TIMEOUT seconds (300) counts as stuck.
set -euo pipefail

tools=$(dirname "$(realpath "$0")")

# Prints the error lines of a log, each after the game that logged it.
errors_of() { awk -v where="$1" '/^(error|exception): /{ print where "\t" $0 }' "$2"; }

if [[ $1 == --all ]]; then
    playtest=$(realpath "$2") work=$(realpath -m "$3")
    mkdir -p "$work"
    status=0
    start=$SECONDS
    shipped=$(find "$tools/../content/levels/Narrative" -name '*.tmx' | wc -l)
    ERRORS=$work/shipped-errors.txt "$tools/check-levels.sh" "$playtest" $(((2000 + shipped - 1) / shipped)) 0 \
        >"$work/shipped.txt" 2>"$work/shipped.log" || status=1
    # Each game prints a line; a record that replays to another end prints its line again in the differences.
    echo "shipped levels: $(grep -c '^{' "$work/shipped.txt") games, $(grep '^{' "$work/shipped.txt" | grep -c '"won"') won," \
        "$(grep -c '^< ' "$work/shipped.txt") replayed to another end, $(grep -c ' failed:$' "$work/shipped.log") failed," \
        "$(wc -l <"$work/shipped-errors.txt") error lines, $((SECONDS - start)) s"
    start=$SECONDS
    "$0" "$playtest" "$work/random" 2000 1 >"$work/random.txt" 2>"$work/random.log" || status=1
    echo "random levels: $(grep -c '^{' "$work/random.txt") games, $(grep '^{' "$work/random.txt" | grep -c '"won"') won," \
        "$(grep -c '^FAILED' "$work/random.txt") failed, $(wc -l <"$work/random/errors.txt") error lines, $((SECONDS - start)) s"
    start=$SECONDS
    monkey() {
        timeout "${SOAK_TIMEOUT:-300}" "$playtest" monkey --seed "$1" --frames 100000 2>"$work/monkey-$1.log" || return 1
    }
    export -f monkey
    export playtest work
    seq 10 | xargs -P "${JOBS:-$(nproc)}" -n 1 bash -uc 'monkey "$0" || echo "FAILED monkey $0"' >"$work/monkey.txt" || status=1
    grep -q FAILED "$work/monkey.txt" && status=1
    for seed in $(seq 10); do errors_of "monkey --seed $seed" "$work/monkey-$seed.log"; done >"$work/monkey-errors.txt"
    echo "monkey: $(jq -s 'map(.frames) | add' <(grep '^{' "$work/monkey.txt")) frames," \
        "$(grep -c FAILED "$work/monkey.txt") failed, $(wc -l <"$work/monkey-errors.txt") error lines, $((SECONDS - start)) s"
    cat "$work/shipped-errors.txt" "$work/random/errors.txt" "$work/monkey-errors.txt" >"$work/errors.txt"
    if unnamed=$("$tools/check-errors.sh" "$work/errors.txt"); then
        echo "errors: $(wc -l <"$work/errors.txt") lines logged, each of an error that we log by design"
    else
        echo "errors: $(wc -l <"$work/errors.txt") lines logged, and these are of none that we log by design:"
        echo "$unnamed"
        status=1
    fi
    exit $status
fi

mkdir -p "$2"
export playtest=$1 work=$2
levels=${3:-2000} first=${4:-1}

play() {
    local seed=$1 folder=$work/$1 log=$work/$1.log players=(best random) level played replayed limit=${SOAK_TIMEOUT:-300}
    level=$(printf 'level 1\nrandom-level %s %s\n' "$seed" "$folder" | "$playtest" script - 2>"$log")
    if played=$(timeout "$limit" "$playtest" bot --file "$level" --seed "$seed" --player "${players[seed % 2]}" \
        --record "$folder" 2>>"$log") &&
        replayed=$(timeout "$limit" "$playtest" replay "$folder"/*.replay 2>>"$log") &&
        [[ ${played%%,\"step_ms*} == "${replayed%%,\"step_ms*}" ]]; then
        echo "$played"
        errors_of "random level $seed" "$log" >"$work/$seed.errors"
        rm -r "$folder" "$log"
    else
        echo "FAILED $folder: ${played:-} ${replayed:-}"
        errors_of "random level $seed" "$log" >"$work/$seed.errors"
        mkdir -p "$folder"
        mv "$log" "$folder/log"
        return 1
    fi
}

export -f play errors_of
status=0
seq "$first" $((first + levels - 1)) | xargs -P "${JOBS:-$(nproc)}" -n 1 bash -uc 'play "$0"' || status=1
find "$work" -maxdepth 1 -name '*.errors' -exec cat {} + >"$work/errors.txt"
find "$work" -maxdepth 1 -name '*.errors' -delete
if ! unnamed=$("$tools/check-errors.sh" "$work/errors.txt"); then
    echo "The games logged $(wc -l <"$work/errors.txt") error lines, and these are of none that we log by design:" >&2
    echo "$unnamed" >&2
    status=1
fi
exit $status
