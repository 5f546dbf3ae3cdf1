/*
 * Carries one routine from Play to its finally-actions, which run whether it ends by itself, is
 * stopped, or times out in Update. Before Play there is no running instance, so Stop does nothing
 * and added actions just wait in the list.
 */
#include "core/flags/SimpleAnimation.h"

namespace game
{

SimpleAnimation::SimpleAnimation(Routine animationCoroutine, Ref<CustomSceneBehaviour> host, bool canRunWithOtherAnimations)
    : FlagItem(std::move(host), canRunWithOtherAnimations), animationCoroutine(std::move(animationCoroutine))
{
}

std::shared_ptr<SimpleAnimation> SimpleAnimation::Play()
{
    auto self = Shared();
    if (started || !animationCoroutine)
        return self;
    if (host)
        animationCoroutineInstance = host->StartCoroutine(std::move(animationCoroutine));
    started = true;
    // A routine that is over after its first step will report no stop later, so its actions run
    // here. Otherwise the callback's copy of self keeps the animation alive while it runs.
    if (finished())
        RunFinallyActions();
    else
        onStop = animationCoroutineInstance.OnStop([self] {
            // The actions belong to the host's scene, and must not reach into it once it has unloaded.
            if (!self->host.IsEmpty())
                self->RunFinallyActions();
        });
    return self;
}

std::shared_ptr<SimpleAnimation> SimpleAnimation::AddFinallyAction(Action action)
{
    auto self = Shared();
    finallyActions.push_back(std::move(action));
    if (finished())
        RunFinallyActions();
    return self;
}

std::shared_ptr<SimpleAnimation> SimpleAnimation::SetTimeout(float seconds, Action action)
{
    FlagItem::SetTimeout(seconds, [action = std::move(action)](FlagItem& item) {
        if (action)
            action(static_cast<SimpleAnimation&>(item));
    });
    return Shared();
}

void SimpleAnimation::Stop()
{
    if (!animationCoroutineInstance)
        return;
    const auto keep = Shared();
    // Unsubscribing first leaves the direct call below as the one that runs the actions.
    animationCoroutineInstance.RemoveOnStop(onStop);
    animationCoroutineInstance.Stop();
    RunFinallyActions();
}

void SimpleAnimation::Update(float deltaTime)
{
    FlagItem::Update(deltaTime);
    if (!timeoutHappened())
        return;
    // The timeout action comes before the stop, and so before the finally-actions.
    if (timeoutAction)
        timeoutAction(*this);
    Stop();
}

void SimpleAnimation::RunFinallyActions()
{
    // With the instance cleared, a Stop called from an action returns at once, as happens when
    // AnimationFlag unsets the item.
    animationCoroutineInstance = nullptr;
    for (const Action& action : std::exchange(finallyActions, {}))
        if (action)
            action(*this);
}

}
