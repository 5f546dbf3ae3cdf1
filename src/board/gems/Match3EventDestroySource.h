#pragma once

#include "board/gems/DestroyType.h"

namespace game
{
/// An element of the board that tells the level's listeners of its destruction.
class Match3EventDestroySource
{
public:
    virtual ~Match3EventDestroySource() = default;
    virtual void SendDestroyEvent(DestroyType type) = 0;
};
}
