#pragma once

#include "core/Game.h"
#include "engine/animation/AnimatorController.h"

#include <functional>

namespace engine
{
class Animation;
}

/// Waits for an animator's states, each within a budget of scaled seconds. A disabled or destroyed animator ends them at once.
namespace game::AnimatorFunctions
{

/// Whether the current state is out of its transition and has played to its end.
bool IsStateEnd(const Ref<Animator>& animator, bool returnTrueIfNonEnabled = true);
/// Whether this is the current state and it has ended.
bool IsStateEnd(const Ref<Animator>& animator, NameHash state);
bool IsStateEnd(const Ref<Animator>& animator, const char* stateName);

Routine SetIntegerAndWaitForEnd(Ref<Animator> animator, NameHash parameter, int value, float maxTimeToWaitFor,
                                bool checkForStateChange = false, std::function<void()> callback = {});
Routine SetIntegerAndWaitForNextStateEnd(Ref<Animator> animator, NameHash parameter, int value, float maxTimeToWaitFor);
Routine SetTriggerAndWaitForEnd(Ref<Animator> animator, NameHash trigger, float maxTimeToWaitFor);
Routine SetTriggerAndWaitForNextStateEnd(Ref<Animator> animator, NameHash trigger, float maxTimeToWaitFor);

/// Waits until the old state is left, and the one that follows has ended or is left too.
Routine WaitingForNextStateEnd(Ref<Animator> animator, float maxTimeToWaitFor, NameHash oldAnimState);
Routine WaitingCoroutineInternal(Ref<Animator> animator, float maxTimeToWaitFor, bool checkForStateChange, NameHash oldAnimState);

/// Plays the clip and waits for it; without an animation it ends at once.
Routine PlayToEnd(Ref<Animation> animation, std::string clip);
/// Shows the clip's last frame; nothing keeps playing.
void SampleLastFrame(const Ref<Animation>& animation, const AnimationState& state);

}
