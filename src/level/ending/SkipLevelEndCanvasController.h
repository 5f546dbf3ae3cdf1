#pragma once

#include "board/files/LevelType.h"
#include "core/Game.h"

namespace game
{

/// The overlay whose tap skips the ending of a won level.
class SkipLevelEndCanvasController final : public Component
{
public:
    static bool CanBeAppeared(LevelType levelType, int level);
};

} // namespace game
