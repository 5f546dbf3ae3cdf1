#pragma once

#include "core/flags/SimpleFlag.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{

/// A hold on a flag that is also an animation: it runs a routine on its host, and its finally-actions once at the end.
/// It lives in a shared pointer, which a routine can await.
class SimpleAnimation final : public FlagItem<CustomSceneBehaviour>
{
public:
    using Action = std::function<void(SimpleAnimation&)>;

    /// An animation that can run with others doesn't make its host busy.
    SimpleAnimation(Routine animationCoroutine, Ref<CustomSceneBehaviour> host, bool canRunWithOtherAnimations = false);

    /// Only the first call acts.
    std::shared_ptr<SimpleAnimation> Play();
    /// Runs at once when the animation is already over.
    std::shared_ptr<SimpleAnimation> AddFinallyAction(Action action);
    std::shared_ptr<SimpleAnimation> SetTimeout(float seconds, Action action = nullptr);
    void Stop();

    bool finished() const { return started && !animationCoroutineInstance.keepWaiting(); }
    bool keepWaiting() const override { return animationCoroutineInstance.keepWaiting() && !timeoutHappened(); }
    void Update(float deltaTime) override;
    void OnDeleteFromFlag() override { Stop(); }

    std::shared_ptr<SimpleAnimation> Shared() { return std::static_pointer_cast<SimpleAnimation>(shared_from_this()); }

private:
    void RunFinallyActions();

    Routine animationCoroutine;
    TrackedCoroutine animationCoroutineInstance;
    TrackedCoroutine::StopTicket onStop = -1;
    std::vector<Action> finallyActions;
    bool started = false;
};

}
