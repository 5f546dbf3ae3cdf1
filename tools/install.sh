#!/usr/bin/env bash
# Installs the missing Debian packages of packages.txt: "game" for those that the game needs, "tests" for all.
set -euo pipefail

list=$(dirname "$0")/packages.txt
last=$([ "${1:-game}" = tests ] && echo '$' || echo '/^# tests/')
missing=()
for package in $(sed -n "1,${last}p" "$list" | grep -v '^#'); do
    dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing ${missing[*]}"
asRoot=()
[ "$(id -u)" -eq 0 ] || asRoot=(sudo)
"${asRoot[@]}" apt-get update -qq
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
