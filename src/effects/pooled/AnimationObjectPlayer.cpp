/*
 * Lets a pooled effect stand in for an object's own look. The overloads that take a kind and a
 * name fetch the effect through Replace, and all of them end in Play, which starts StandIn. That
 * coroutine hides the look, waits until the effect stops playing, and then shows the look, leaves
 * it hidden or destroys the object. The current effect is remembered together with its life id,
 * because a pooled effect can be handed to someone else meanwhile.
 */
#include "effects/pooled/AnimationObjectPlayer.h"

#include "core/services/Presentation.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"

namespace game
{
void AnimationObjectPlayer::Describe(Description<AnimationObjectPlayer>& d)
{
    d.Field("turnedOffObject", &AnimationObjectPlayer::turnedOffObject);
    d.Field("stopAnimationInUnset", &AnimationObjectPlayer::stopAnimationInUnset);
}

TrackedCoroutine AnimationObjectPlayer::PlayAnimation(const std::string& kind, const std::string& name,
                                                      const Ref<SceneObject>& parent)
{
    return PlayAnimation(Replace(kind, name, parent, Vec3(0.0f)));
}

TrackedCoroutine AnimationObjectPlayer::PlayAnimation(const std::string& kind, const std::string& name, Vec3 position,
                                                      Quat rotation)
{
    return PlayAnimation(Replace(kind, name, nullptr, position, rotation));
}

TrackedCoroutine AnimationObjectPlayer::PlayAnimation(const Effect& effect)
{
    return Play(effect, Ending::Show);
}

TrackedCoroutine AnimationObjectPlayer::PlayAnimationAndHide(const std::string& kind, const std::string& name,
                                                             const Ref<SceneObject>& parent)
{
    return PlayAnimationAndHide(Replace(kind, name, parent, Vec3(0.0f)));
}

TrackedCoroutine AnimationObjectPlayer::PlayAnimationAndHide(const std::string& kind, const std::string& name, Vec3 position,
                                                             Quat rotation)
{
    return PlayAnimationAndHide(Replace(kind, name, nullptr, position, rotation));
}

TrackedCoroutine AnimationObjectPlayer::PlayAnimationAndHide(const Effect& effect)
{
    return Play(effect, Ending::Hide);
}

TrackedCoroutine AnimationObjectPlayer::PlayAnimationAndDestroy(const std::string& kind, const std::string& name,
                                                                const Ref<SceneObject>& parent, Vec3 localPosition)
{
    return PlayAnimationAndDestroy(Replace(kind, name, parent, localPosition));
}

TrackedCoroutine AnimationObjectPlayer::PlayAnimationAndDestroy(const std::string& kind, const std::string& name, Vec3 position,
                                                                Quat rotation)
{
    return PlayAnimationAndDestroy(Replace(kind, name, nullptr, position, rotation));
}

TrackedCoroutine AnimationObjectPlayer::PlayAnimationAndDestroy(const Effect& effect)
{
    return Play(effect, Ending::Destroy);
}

void AnimationObjectPlayer::Stop()
{
    // An effect that ended long ago may be playing for another object by now.
    const Effect effect = std::exchange(currentAnimation, nullptr);
    // The current effect was cleared before this, so the StandIn that waits for it sees that it
    // has been replaced and doesn't bring the look back.
    if (effect && effect->lifeId() == currentLifeId)
        effect->Finish();
}

AnimationObjectPlayer::Effect AnimationObjectPlayer::Replace(const std::string& kind, const std::string& name,
                                                             const Ref<SceneObject>& parent, Vec3 position, Quat rotation)
{
    if (Presentation::silent())
        return nullptr;
    // Comes before Take, so that a pooled effect finished here can be taken again at once. The
    // Stop in Play then finds nothing left to finish.
    Stop();
    const auto object = EffectPool::Take(kind, name);
    if (!object)
        return nullptr;
    object->SetLocalRotation(rotation);
    object->SetParent(parent);
    // Set after the parent, so it counts from there; without a parent it is a position in the
    // world.
    object->SetLocalPosition(position);
    return object->GetComponent<AnimatedEffectController>();
}

TrackedCoroutine AnimationObjectPlayer::Play(const Effect& effect, Ending ending)
{
    if (Presentation::silent())
        return {};
    Stop();
    return StartCoroutine(StandIn(effect, ending));
}

Routine AnimationObjectPlayer::StandIn(Effect effect, Ending ending)
{
    if (!effect)
        co_return;
    if (turnedOffObject)
        turnedOffObject->SetActive(false);
    currentAnimation = effect;
    // The local copy is needed because a later play overwrites currentLifeId during the wait.
    const int life = currentLifeId = effect->lifeId();
    animated = true;

    // Nothing here launches the effect. It must be playing already, or this wait ends at once.
    co_await effect->playing();

    if (ending == Ending::Destroy)
        Destroy(OwnerRef());
    // After Hide or Destroy, currentAnimation and animated stay set. After Show, the look returns
    // only if this play is still the current one; the id is compared as well, since the same
    // object may have come back from the pool, say with life 4 instead of 3.
    if (ending != Ending::Show || currentAnimation != effect || currentLifeId != life)
        co_return;
    // Only the same life may be cut short; with another id the effect belongs to a new play.
    if (stopAnimationInUnset && effect && effect->lifeId() == life)
        effect->StopWaitingAndDestroy();
    animated = false;
    currentAnimation = nullptr;
    if (turnedOffObject)
        turnedOffObject->SetActive(true);
}
}

template class engine::Registered<game::AnimationObjectPlayer>;
