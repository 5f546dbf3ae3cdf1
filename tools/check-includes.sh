#!/usr/bin/env bash
# Fails on an include against the direction of the dependencies: the engine, then core, then the rest of the game. The
# engine includes only itself, core only itself and the engine, and the board no mechanic of its own (mechanics/base is
# how it speaks to all of them).
set -euo pipefail
cd "$(dirname "$0")/.."

# A folder, then the start of the quoted paths that it may not include, as a Perl regular expression.
rules=(
    'src/engine' '(?!engine/)'
    'src/core' '(?!(engine|core)/)'
    'src/board' 'mechanics/(?!base/)'
)

# Includes against the direction that are still to be turned round; none are left. The list only shrinks: an entry that no
# longer holds fails the check too, so that it is taken out.
known=()

found=$(for ((i = 0; i < ${#rules[@]}; i += 2)); do
    grep -rnoP '^\s*#\s*include\s*"\K[^"]+' "${rules[i]}" --include='*.h' --include='*.cpp' |
        grep -P "^[^:]+:[0-9]+:${rules[i + 1]}" | sed -E 's/:[0-9]+:/:/' || true
done | sort -u)

status=0
if against=$(comm -23 <(echo "$found") <(printf '%s\n' "${known[@]}" | sort)) && [ -n "$against" ]; then
    echo "Includes against the direction of the dependencies (engine, then core, then the rest; the board names no mechanic):" >&2
    echo "$against" | sed 's/^/    /' >&2
    status=1
fi
if gone=$(comm -13 <(echo "$found") <(printf '%s\n' "${known[@]}" | sort)) && [ -n "$gone" ]; then
    echo "These are turned round now; take them out of the known list in $0:" >&2
    echo "$gone" | sed 's/^/    /' >&2
    status=1
fi
exit $status
