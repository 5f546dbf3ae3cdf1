#pragma once

#include "core/Game.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"

namespace game
{

/// A component that wants to know which state its animator is in.
template <class State>
class IAnimatorStateEventReceiver
{
public:
    virtual void OnAnimatorStateEnter(State state) = 0;
    virtual void OnAnimatorStateExit(State state) = 0;

protected:
    ~IAnimatorStateEventReceiver() = default;
};

/// Tells the receivers beside an animator when it enters and leaves a state. Content names a registered class derived from it.
template <class Receiver, class State>
class AnimatorStateNotificator : public StateMachineBehaviour
{
public:
    static void Describe(Description<AnimatorStateNotificator>& d)
    {
        d.Field("state", &AnimatorStateNotificator::state);
        d.Field("findInParent", &AnimatorStateNotificator::findInParent);
    }

    void OnStateEnter(Animator& animator) override
    {
        for (const auto& receiver : Receivers(animator))
            receiver->OnAnimatorStateEnter(state);
    }

    void OnStateExit(Animator& animator) override
    {
        for (const auto& receiver : Receivers(animator))
            receiver->OnAnimatorStateExit(state);
    }

    State state{};
    bool findInParent = false;

private:
    std::vector<Ref<Receiver>> Receivers(const Animator& animator) const
    {
        const SceneObject& object = animator.Owner();
        return (findInParent && object.Parent() ? *object.Parent() : object).template GetComponents<Receiver>();
    }
};

}
