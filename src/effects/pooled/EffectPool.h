#pragma once

#include "core/Game.h"

/// The running level's pool, for effects that also show where there is no level.
namespace game::EffectPool
{
/// A parked object or a new one; none without a level.
Ref<SceneObject> Take(const std::string& kind, const std::string& name);
/// Always a new object, placed in the world.
Ref<SceneObject> Make(const std::string& kind, const std::string& name, Vec3 position);
/// Parks the object, or destroys it where there is no level.
void Return(const std::string& kind, const std::string& name, const Ref<SceneObject>& object);
}
