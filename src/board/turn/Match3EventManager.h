#pragma once

#include "board/gems/DestroyType.h"
#include "core/Game.h"

#include <vector>

namespace game
{
class GemController;

/// A component that reacts to the destruction of any board object.
class Match3EventDestroyListener
{
public:
    virtual ~Match3EventDestroyListener() = default;

    /// Registers with the level's event manager.
    virtual void SignAsListener() = 0;
    virtual void InvokeGemDestroy(const Ref<GemController>& gem, DestroyType type) = 0;
};

/// Tells a level's listeners of every destroyed board object, in the order in which they registered.
class Match3EventManager
{
public:
    void AddDestroyListener(const Ref<Match3EventDestroyListener>& listener);
    void InvokeDestroyEvent(const Ref<GemController>& gem, DestroyType type);
    void Reset();

private:
    std::vector<Ref<Match3EventDestroyListener>> destroyListeners;
};
}
