#pragma once

#include "core/Game.h"

namespace game
{
class GemController;
class TurnController;

/// What boxes, ice, stones and their like show when they are tapped or hit.
namespace BlockerEffects
{
/// Makes a kind's effect templates ready in the running level.
void Prepare(const std::string& kind);
/// A pooled effect, `depth` in front of the object; none without a level, or while the level is silent.
Ref<SceneObject> Launch(const std::string& kind, const std::string& name, const Ref<SceneObject>& at, float depth);
/// A pooled effect that moves with the object.
void Attach(const std::string& kind, const std::string& name, const Ref<SceneObject>& parent);

/// The sprite swells and the renderers light up, and both come back; each way takes `stepSeconds`. No routine at all
/// while the level is silent.
Routine Flash(Ref<GemController> gem, std::vector<Ref<SpriteRenderer>> renderers, Color peak, float stepSeconds);
/// Gives a little under a finger, and ends exactly at `rest`.
Routine Squash(const Ref<SceneObject>& object, Vec3 rest);

inline constexpr Color softFlash{0.7f, 0.7f, 0.7f, 1.0f};
}

/// While it lives the level counts an object as on its way to the goal bar, and so does not end.
class CollectHold
{
public:
    CollectHold();
    ~CollectHold();
    CollectHold(const CollectHold&) = delete;
    CollectHold& operator=(const CollectHold&) = delete;

private:
    Ref<TurnController> turn;
};
}
