#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipRig.h"
#include "engine/base/Signal.h"

#include <optional>

namespace engine
{

struct AnimatorStateInfo
{
    /// By the state's name or its tag.
    bool Is(NameHash name) const { return shortNameHash == name || tagHash == name; }
    bool IsName(NameHash name) const { return shortNameHash == name; }
    bool IsTag(NameHash name) const { return tagHash == name; }

    NameHash shortNameHash;
    NameHash tagHash;
    /// 1 at the end of the clip; a loop counts on.
    float normalizedTime = 0;
    float length = 0;
};

/// The fade from one state to the next that is under way.
struct AnimatorTransitionInfo
{
    /// By the name that the content gave the transition; a fade asked for by code has none.
    bool IsUserName(NameHash name) const { return userName == name; }

    std::optional<NameHash> userName;
    /// From 0 as it begins to 1 as it ends.
    float normalizedTime = 0;
};

/// Runs a controller's state machine on its object's tree.
///
/// A step first takes at most one transition and then moves the clip on, so routines always get to see a state at its end.
class Animator final : public Component
{
public:
    static void Describe(Description<Animator>& d);
    void CheckContent() const override;
    void OnAnimate() override;
    void OnDisable() override;

    // A parameter that the controller doesn't have is ignored, and reads as zero; the first setting of each such name is
    // logged as an error.
    void SetFloat(NameHash parameter, float value);
    void SetInteger(NameHash parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(NameHash parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    /// A trigger stays set until a transition uses it.
    void SetTrigger(NameHash parameter) { SetBool(parameter, true); }
    void ResetTrigger(NameHash parameter) { SetBool(parameter, false); }
    float GetFloat(NameHash parameter) const;
    int GetInteger(NameHash parameter) const { return static_cast<int>(GetFloat(parameter)); }
    bool GetBool(NameHash parameter) const { return GetFloat(parameter) != 0; }

    /// The parameters of the controller, in its order, with their present values.
    std::vector<AnimatorController::Parameter> ParameterList() const;

    /// Enters the state, from its start, in the next animation phase.
    void Play(NameHash state) { CrossFadeInFixedTime(state, 0); }
    /// Enters the state in the next animation phase and fades into it over so many seconds, whatever its length.
    void CrossFadeInFixedTime(NameHash state, float seconds);
    /// Puts the current state at the end of its clip at once and cuts any fade short. It is not entered anew, and the
    /// events on the way are not sent; a transition that waits for the end is taken in the next step.
    void JumpToEnd();
    bool HasState(NameHash state) const;
    /// While it fades from one state to the next, the next is the current one.
    AnimatorStateInfo CurrentState() const;
    bool IsInTransition() const { return requested || fader.isFading(); }
    /// Empty when no fade is under way.
    std::optional<AnimatorTransitionInfo> CurrentTransition() const;

    const AssetRef<AnimatorController>& Controller() const { return controller; }
    /// Another controller begins in its start state. Parameters that both have, by name and kind, keep their values, so a
    /// figure that sits goes on sitting in a costume; triggers are dropped. The same controller again changes nothing.
    void SetController(AssetRef<AnimatorController> value);
    /// Forgets its state and parameters.
    void Rebind();
    /// Runs it on by so many seconds, at once.
    void Update(float seconds);

    /// Raised as a state is entered and as it is left, after the state's own behaviours have been told.
    Signal<const AnimatorStateInfo&> onStateEnter;
    Signal<const AnimatorStateInfo&> onStateExit;

    float speed = 1;
    /// Without this, deactivating its object makes it begin anew. Disabling only the animator never does.
    bool keepStateOnDisable = false;
    /// The orientation that a model's root is held at.
    Quat rootRotation{1, 0, 0, 0};

private:
    using Transition = AnimatorController::Transition;

    void PlayNamed(const std::string& state) { Play(state); }
    void SetNamedTrigger(const std::string& parameter) { SetTrigger(parameter); }
    std::vector<AnimatorController::Parameter>& Parameters();
    std::optional<Transition> TakeFirstOpen(const std::vector<Transition>& transitions);
    void Enter(const Transition& transition);
    AnimatorStateInfo InfoOf(std::size_t state) const;

    AssetRef<AnimatorController> controller;
    std::vector<AnimatorController::Parameter> parameters;
    std::size_t currentState = 0;
    std::optional<Transition> requested;
    std::optional<NameHash> fadingBy;
    ClipFader fader;
    ClipRig rig;
    /// The seconds of the steps that the state's pace has let pass, and whether a parameter has changed since it last moved.
    float waited = 0;
    bool asked = false;
};

}
