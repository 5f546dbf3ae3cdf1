// Behaviours that an animator's content attaches to its states; no code names them.

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"

namespace game
{

/// Sets some switches and resets some triggers on entering its state.
class ResetOnEnterTriger final : public StateMachineBehaviour
{
public:
    static void Describe(Description<ResetOnEnterTriger>& d)
    {
        d.Field("trigers", &ResetOnEnterTriger::trigers);
        d.Field("trigersForReset", &ResetOnEnterTriger::trigersForReset);
        d.Field("value", &ResetOnEnterTriger::value);
    }

    // Both lists may be empty. The switches all take the same value, and they are set before the
    // triggers are reset.
    void OnStateEnter(Animator& animator) override
    {
        for (const std::string& name : trigers)
            animator.SetBool(name, value);
        for (const std::string& name : trigersForReset)
            animator.ResetTrigger(name);
    }

private:
    std::vector<std::string> trigers;
    std::vector<std::string> trigersForReset;
    // Unless content says otherwise, entering the state turns the listed switches off.
    bool value = false;
};

/// Keeps one switch on inside its state and the other after it.
class AnimationController final : public StateMachineBehaviour
{
public:
    static void Describe(Description<AnimationController>& d)
    {
        d.Field("onEnterState", &AnimationController::onEnterState);
        d.Field("onExitState", &AnimationController::onExitState);
    }

    void OnStateEnter(Animator& animator) override { Set(animator, true); }
    void OnStateExit(Animator& animator) override { Set(animator, false); }

private:
    // Writes the two switches as opposites: entering gives true and false, leaving gives false and
    // true. An empty name is skipped, so content may use just one of them. If both hold the same
    // name, the second write wins, leaving that switch off inside the state and on after it.
    // Neither is touched before the state is first entered.
    void Set(Animator& animator, bool isInside) const
    {
        if (!onEnterState.empty())
            animator.SetBool(onEnterState, isInside);
        if (!onExitState.empty())
            animator.SetBool(onExitState, !isInside);
    }

    std::string onEnterState;
    std::string onExitState;
};

// Turns the whole animator off when its state is left; nothing here turns it on again.
class DisableAnimatorOnExit final : public StateMachineBehaviour
{
public:
    void OnStateExit(Animator& animator) override { animator.SetEnabled(false); }
};

}

template class engine::Registered<game::ResetOnEnterTriger>;
template class engine::Registered<game::AnimationController>;
template class engine::Registered<game::DisableAnimatorOnExit>;
