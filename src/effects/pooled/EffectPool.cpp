/*
 * Each call asks for the current level's generation afresh, so nothing is kept between levels.
 * Without a level, Take and Make give null, which callers have to expect.
 */
#include "effects/pooled/EffectPool.h"

#include "board/generation/GenerationController.h"
#include "level/scene/SceneController.h"

namespace game
{
Ref<SceneObject> EffectPool::Take(const std::string& kind, const std::string& name)
{
    const auto generation = SceneController::Generation();
    return generation ? generation->GetSceneObjectWithInstantiate(kind, name, true) : nullptr;
}

Ref<SceneObject> EffectPool::Make(const std::string& kind, const std::string& name, Vec3 position)
{
    const auto generation = SceneController::Generation();
    return generation ? generation->GetSceneObjectWithInstantiate(kind, name, position, false) : nullptr;
}

void EffectPool::Return(const std::string& kind, const std::string& name, const Ref<SceneObject>& object)
{
    if (const auto generation = SceneController::Generation())
    {
        generation->AddToPool(kind, name, object);
    }
    else if (object)
    {
        // There is no pool to park in, so the object is hidden and destroyed; an empty reference
        // falls through both branches.
        object->SetActive(false);
        Destroy(object);
    }
}
}
