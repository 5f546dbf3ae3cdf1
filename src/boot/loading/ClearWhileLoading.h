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

private:
    static Routine ClearSoon();

    static constexpr int releaseCount = 5;
    static inline int askCounter = 0;
    static inline bool preparedClear = false;
};
}
