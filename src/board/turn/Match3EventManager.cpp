/*
 * Holds a level's destroy listeners and passes them each destroyed object it is told of.
 */
#include "board/turn/Match3EventManager.h"

#include <algorithm>

namespace game
{
void Match3EventManager::AddDestroyListener(const Ref<Match3EventDestroyListener>& listener)
{
    // A second registration is ignored, or the listener would react twice to one destruction.
    if (std::ranges::find(destroyListeners, listener) == destroyListeners.end())
        destroyListeners.push_back(listener);
}

void Match3EventManager::InvokeDestroyEvent(const Ref<GemController>& gem, DestroyType type)
{
    // A copy, for a listener may make an object that registers.
    for (const auto& listener : std::vector(destroyListeners))
        if (listener)
            listener->InvokeGemDestroy(gem, type);
}

void Match3EventManager::Reset()
{
    destroyListeners.clear();
}
}
