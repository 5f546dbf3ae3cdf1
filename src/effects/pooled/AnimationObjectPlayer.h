#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class AnimatedEffectController;

/// Plays a pooled effect in place of a board object's own look. Each play first finishes the one before it; a silent level
/// plays none, and leaves the one before as it is.
class AnimationObjectPlayer final : public CustomSceneBehaviour
{
public:
    using Effect = Ref<AnimatedEffectController>;

    static void Describe(Description<AnimationObjectPlayer>& d);

    /// The look comes back afterwards.
    TrackedCoroutine PlayAnimation(const std::string& kind, const std::string& name, const Ref<SceneObject>& parent);
    TrackedCoroutine PlayAnimation(const std::string& kind, const std::string& name, Vec3 position, Quat rotation);
    TrackedCoroutine PlayAnimation(const Effect& effect);
    /// The look stays hidden.
    TrackedCoroutine PlayAnimationAndHide(const std::string& kind, const std::string& name, const Ref<SceneObject>& parent);
    TrackedCoroutine PlayAnimationAndHide(const std::string& kind, const std::string& name, Vec3 position, Quat rotation);
    TrackedCoroutine PlayAnimationAndHide(const Effect& effect);
    /// The board object is destroyed afterwards.
    TrackedCoroutine PlayAnimationAndDestroy(const std::string& kind, const std::string& name, const Ref<SceneObject>& parent,
                                             Vec3 localPosition = Vec3(0.0f));
    TrackedCoroutine PlayAnimationAndDestroy(const std::string& kind, const std::string& name, Vec3 position, Quat rotation);
    TrackedCoroutine PlayAnimationAndDestroy(const Effect& effect);
    /// Finishes the current effect, and leaves the look as it is.
    void Stop();

    /// The object's own look.
    Ref<SceneObject> turnedOffObject;
    /// The effect goes the moment the look is back, not two frames later.
    bool stopAnimationInUnset = false;
    Effect currentAnimation;
    bool animated = false;

private:
    enum class Ending
    {
        Show,
        Hide,
        Destroy
    };

    Effect Replace(const std::string& kind, const std::string& name, const Ref<SceneObject>& parent, Vec3 position,
                   Quat rotation = FromEuler(Vec3(0.0f)));
    TrackedCoroutine Play(const Effect& effect, Ending ending);
    Routine StandIn(Effect effect, Ending ending);

    int currentLifeId = 0;
};
}
