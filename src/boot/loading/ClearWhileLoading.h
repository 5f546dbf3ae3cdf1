#pragma once

#include "core/Game.h"

namespace game
{
/// Frees the assets that nothing uses any more.
class ClearWhileLoading
{
public:
    /// Every fifth request is granted.
    static void AskToClear();
    static void Clear();
    /// One clean-up a second from now, however often it is asked for meanwhile.
    static void ClearResource();
    /// As a scene starts loading: whether it is a level, and whether it is the map.
    static void StartsLoading(bool level, bool map);
    /// Once the map is back after levels, frees what nothing uses any more (the levels' sounds and data, which the next
    /// level loads again in a moment behind its cover), rather than keeping it on the map until the next clean-up.
    static void ClearWhatTheLevelsLeft();

private:
    static Routine ClearSoon();

    static constexpr int releaseCount = 5;
    static inline int askCounter = 0;
    static inline bool preparedClear = false;
    /// Whether a level was loaded since the map was last ready, and whether the map is loading after one.
    static inline bool levelLoaded = false;
    static inline bool mapAfterLevel = false;
};
}
