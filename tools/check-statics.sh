#!/usr/bin/env bash
# Fails on a mutable static in the code of a level that is not carried by the bot's copy of the level. A value that a level
# keeps outside its scene is a LevelState (or a LevelStateOf what holds it), declared where it lives, and the copy takes and
# puts back every one; a plain static would let the copy's play leak into the real level in silence.
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(src/board src/mechanics src/covers src/specials src/effects src/level)

# Statics that are not a level's: what outlives a level (content and settings read once, registries filled at start, the
# services that the game keeps), each as FILE:NAME with the reason. A level's value goes into LevelState instead.
known=(
    'src/board/boards/BackgroundController.h:backgroundSprite'       # the last background picture, kept across levels
    'src/board/boosters/BoosterIssues.cpp:config'                     # content, read once
    'src/board/boosters/BoostersManager.cpp:manager'                  # the player's boosters, a service
    'src/board/components/tiling/SpritesController.cpp:loaded'        # content, read once
    'src/board/files/BoardPieces.cpp:registry'                        # filled as the program starts
    'src/board/files/LevelConfig.h:loaded'                            # content, read once
    'src/board/files/TileMapLevelLoader.cpp:told'                     # warnings given once a run
    'src/board/gems/GemController.cpp:blank'                          # a blank cell, the same for every level
    'src/board/gems/GemController.h:framesBeforeFlagsUpdate'          # a setting, read once
    'src/level/tutorial/Remark.h:locale'                              # texts, read once a language
    'src/level/scene/SceneController.h:running'                       # carried by the LevelStateOf beside it
    'src/level/tutorial/Remark.h:remarks'
    'src/mechanics/base/Counters.h:instanceObject'                    # carried by the LevelStateOf beside it
    'src/mechanics/base/MechanicsInfo.cpp:registry'                   # filled as the program starts
    'src/specials/dragonfly/DragonflyFindTarget.cpp:cells'            # carried by the LevelStateOf beside it
)

# A static data member, or a static variable of a function or a file, that is neither constant nor a level value.
found=$(grep -rnP '^\s*(inline\s+)?static\s+(inline\s+)?(thread_local\s+)?(?!constexpr\b|const\b|consteval\b|constinit\s+const\b)(?![^=;{]*\()[^;]*[;={]' \
    "${folders[@]}" --include='*.h' --include='*.cpp' |
    grep -vP ':\s*static_assert|static\s+(inline\s+)?[\w:<>, ]*\s+const\s|LevelState(Of)?<' |
    perl -ne 'print "$1:$2\n" if /^([^:]+):\d+:.*?(\w+)\s*(?:\[[^\]]*\])?\s*(?:[;={]|$)/' | sort -u)

known_names=$(printf '%s\n' "${known[@]}" | sort)
status=0
if unknown=$(comm -23 <(echo "$found") <(echo "$known_names")) && [ -n "$unknown" ]; then
    echo "Statics of a level's code that its copy does not carry (declare them as LevelState, or list what outlives a level):" >&2
    echo "$unknown" | sed 's/^/    /' >&2
    status=1
fi
if gone=$(comm -13 <(echo "$found") <(echo "$known_names")) && [ -n "$gone" ]; then
    echo "These statics are gone; take them out of the list in $0:" >&2
    echo "$gone" | sed 's/^/    /' >&2
    status=1
fi
exit $status
