#!/usr/bin/env bash
# Reads the error lines that games logged, one a line as "WHERE<TAB>error: TEXT" (or "exception: TEXT"), and prints each
# that no entry of tools/logged-errors.txt names: grouped by its text with the numbers taken out, with how often it was
# logged and the first game that logged it. Exits with 1 when there is any; an exception is never named.
# Usage: check-errors.sh [FILE...]   (the standard input unless given)
set -euo pipefail

table=$(dirname "$(realpath "$0")")/logged-errors.txt
patterns=$(mktemp)
trap 'rm -f "$patterns"' EXIT
tab=$'\t'
# Each entry's pattern matches the whole text of the line, after the place that logged it.
grep -v -e '^#' -e '^$' "$table" | cut -f 1 | sed "s/.*/^[^$tab]*${tab}error: (&)\$/" >"$patterns"

{ grep -h -v -E -f "$patterns" "$@" || (($? == 1)); } | awk -F '\t' '
    {
        text = $0; sub(/^[^\t]*\t/, "", text)
        key = text; gsub(/-?[0-9]+/, "#", key)
        if (!(key in count)) { order[++kinds] = key; first[key] = $1; example[key] = text }
        ++count[key]
    }
    END {
        for (i = 1; i <= kinds; ++i)
            printf "%6d x %s   (first: %s)\n", count[order[i]], example[order[i]], first[order[i]]
        exit kinds > 0
    }'
