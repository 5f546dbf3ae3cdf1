/*
 * Runs a state machine whose states each play one clip. Update picks a transition, enters its
 * target through Enter, then advances the fader, writes the pose and sends the clip events. Play
 * and CrossFadeInFixedTime only leave a request, which the next Update takes before looking at the
 * state's own transitions. The controller is only read for its states, while parameter values live
 * in a copy of its list made by Parameters. Behaviours, listeners and events may call back into
 * the animator, and the order of steps in Update and Enter allows for that.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Console.h"
#include "engine/describe/Description.h"
#include "engine/routine/Time.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

namespace engine
{

void Animator::Describe(Description<Animator>& d)
{
    d.Field("controller", &Animator::controller);
    d.Field("speed", &Animator::speed);
    d.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
    d.Operation("Play", &Animator::PlayNamed);
    d.Operation("SetTrigger", &Animator::SetNamedTrigger);
}

void Animator::CheckContent() const
{
    if (!controller)
        return;
    for (const auto& state : controller->states)
    {
        ClipRig::Check(Owner(), *state.clip);
        state.clip->CheckEvents(Owner());
    }
}

void Animator::OnAnimate()
{
    waited += Time::Delta();
    // Pace holds only while one state plays undisturbed. A fade, a request or the very first step
    // runs at full rate.
    const bool alone = controller && fader.current() && !IsInTransition();
    const int pace = alone ? controller->states.at(currentState).pace : 1;
    if (pace > 1 && !asked && Time::Step() % static_cast<std::uint64_t>(pace) != 0)
        return;
    // Cleared before Update, so a parameter changed by a behaviour or an event during it still
    // brings on the next step.
    asked = false;
    Update(std::exchange(waited, 0.0f));
}

void Animator::OnDisable()
{
    // Enabled is still true when the object was deactivated rather than this component switched
    // off.
    if (Enabled() && !keepStateOnDisable)
        Rebind();
}

std::vector<AnimatorController::Parameter>& Animator::Parameters()
{
    // The copy is made at first need and keeps the controller's order, as conditions refer to
    // parameters by index.
    if (parameters.empty() && controller)
        parameters = controller->parameters;
    return parameters;
}

void Animator::SetFloat(NameHash parameter, float value)
{
    bool found = false;
    for (auto& candidate : Parameters())
        if (candidate.name == parameter)
        {
            // Only a real change wakes a paced state; setting the same value every frame leaves
            // its pace alone.
            asked = asked || candidate.value != value;
            candidate.value = value;
            found = true;
        }
    // A name that the controller lacks is a mistake of the code or of the content, which no figure shows: told once.
    if (!found && controller &&
        std::ranges::find(controller->unknownParametersTold, parameter) == controller->unknownParametersTold.end())
    {
        // The list is kept on the controller, so animators that share it report a name once
        // between them.
        controller->unknownParametersTold.push_back(parameter);
        const std::string whose = controller->name.empty() ? "the animator's controller" : "the controller " + controller->name;
        Console::Error(fmt::format("{}: {} has no parameter \"{}\"", Owner().Path(), whose, parameter.text()));
    }
}

float Animator::GetFloat(NameHash parameter) const
{
    // Until a copy exists, the controller's own list holds the present values. Reading it directly
    // keeps this method const.
    for (const auto& candidate : parameters.empty() && controller ? controller->parameters : parameters)
        if (candidate.name == parameter)
            return candidate.value;
    return 0;
}

bool Animator::HasState(NameHash state) const
{
    return controller && std::ranges::count(controller->states, state, &AnimatorController::State::hash) > 0;
}

std::vector<AnimatorController::Parameter> Animator::ParameterList() const
{
    return parameters.empty() && controller ? controller->parameters : parameters;
}

void Animator::CrossFadeInFixedTime(NameHash state, float seconds)
{
    // An unknown state leaves an earlier request standing. HasState is also false without a
    // controller, which guards the lines below.
    if (!HasState(state))
        return Console::Warn(Owner().Path() + " was asked for a state that its animator doesn't have");
    const auto found = std::ranges::find(controller->states, state, &AnimatorController::State::hash);
    // A later request replaces one that hasn't been entered yet.
    requested = Transition{.to = static_cast<size_t>(found - controller->states.begin()), .fadeSeconds = seconds};
}

void Animator::JumpToEnd()
{
    // A state asked for but not yet entered is entered now, so that it is that one which ends.
    if (const auto transition = std::exchange(requested, std::nullopt))
        Enter(*transition);
    // Still possible after Enter, when a listener has changed the controller and so cleared the
    // fader.
    if (!fader.current())
        return;
    fader.Settle();
    fadingBy.reset();
    fader.current()->Seek(1);
    fader.Blend(rig, Owner());
    rig.Write();
}

AnimatorStateInfo Animator::InfoOf(size_t state) const
{
    const auto& entered = controller->states.at(state);
    // Before the first step this describes state 0 at time 0, although an entry transition may yet
    // choose another.
    return {entered.hash, entered.tag, fader.current() ? fader.current()->normalizedTime() : 0, entered.clip->length};
}

AnimatorStateInfo Animator::CurrentState() const
{
    // With nothing to play there is nothing to wait for.
    if (!controller)
        return {.normalizedTime = 1};
    return InfoOf(currentState);
}

std::optional<AnimatorTransitionInfo> Animator::CurrentTransition() const
{
    // A request counts as a fade that hasn't begun, so it hides the name and progress of one still
    // running.
    if (requested)
        return AnimatorTransitionInfo{requested->name, 0};
    if (!fader.isFading())
        return std::nullopt;
    return AnimatorTransitionInfo{fadingBy, fader.fadeProgress()};
}

void Animator::SetController(AssetRef<AnimatorController> value)
{
    if (value == controller)
        return;
    // Taken out first, because Rebind clears the parameters. Parameters() then copies the new
    // controller's list, and the loop puts the old values over it.
    const auto kept = std::exchange(parameters, {});
    controller = std::move(value);
    Rebind();
    for (auto& parameter : Parameters())
    {
        const auto same = std::ranges::find_if(kept, [&parameter](const auto& old) {
            return old.name == parameter.name && old.kind == parameter.kind && !old.isTrigger();
        });
        if (same != kept.end())
            parameter.value = same->value;
    }
}

void Animator::Rebind()
{
    // The state is dropped without a word to its behaviours or to onStateExit.
    parameters.clear();
    currentState = 0;
    waited = 0;
    requested.reset();
    fadingBy.reset();
    fader.Clear();
    rig.Write();
}

void Animator::Update(float seconds)
{
    if (!controller)
        return;
    if (!fader.current() && !requested)
    {
        // With nothing playing, progress counts as 1, so an entry's exit time of up to 1 doesn't
        // hold it back. If no entry is open, the first state is entered.
        const auto entry = TakeFirstOpen(controller->entries);
        Enter(Transition{.to = entry ? entry->to : 0});
    }
    // This also looks at the state just entered above, so a first step can pass straight through
    // it. When code has made a request, no transition is tried and no trigger is used up.
    if (!requested && fader.current())
        requested = TakeFirstOpen(controller->states.at(currentState).transitions);
    // Emptied before Enter, so that a state requested by a behaviour inside it is kept for the
    // next step.
    if (const auto transition = std::exchange(requested, std::nullopt))
        Enter(*transition);

    std::vector<ClipEvent> due;
    fader.Advance(seconds * speed, due);
    if (!fader.isFading())
        fadingBy.reset();
    fader.Blend(rig, Owner());
    rig.Write();
    // Last, once pose and state are settled, because a receiver may ask for another state or
    // controller.
    for (const ClipEvent& event : due)
        event.Send(Owner());
}

std::optional<Animator::Transition> Animator::TakeFirstOpen(const std::vector<Transition>& transitions)
{
    auto& values = Parameters();
    const float progress = fader.current() ? fader.current()->normalizedTime() : 1;
    const auto holds = [&values](const auto& condition) {
        return condition.holds(values[condition.parameter].value, condition.operand);
    };
    // The order in the content is the priority: the first open transition wins.
    for (const Transition& transition : transitions)
    {
        // A loop's progress keeps counting, so an exit time of 0.9 stays open from then on, not
        // just near the end of each pass.
        if (progress < transition.exitTime || !std::ranges::all_of(transition.conditions, holds))
            continue;
        // Only the chosen transition spends its triggers; those of transitions passed over stay
        // set.
        for (const auto& condition : transition.conditions)
            if (values[condition.parameter].isTrigger())
                values[condition.parameter].value = 0;
        return transition;
    }
    return std::nullopt;
}

void Animator::Enter(const Transition& transition)
{
    // Held, because a behaviour or a listener may give the animator another controller.
    const auto held = controller;
    if (fader.current())
    {
        // Read before the behaviours run, as they may change what it describes.
        const AnimatorStateInfo left = InfoOf(currentState);
        for (const auto& behaviour : held->states.at(currentState).behaviours)
            behaviour->OnStateExit(*this);
        if (held == controller)
            onStateExit(left);
    }
    // The target is an index into the old controller's states and means nothing in another.
    if (held != controller)
        return;

    const auto& entered = held->states.at(transition.to);
    // A new playing each time, so entering the state that is already current begins it again.
    auto playing = std::make_shared<AnimationState>(entered.name, entered.clip);
    playing->speed = entered.speed;
    fader.Start(std::move(playing), transition.fadeSeconds);
    fadingBy = transition.name;
    // Set before the behaviours are told, so that CurrentState already names the new state when
    // they ask.
    currentState = transition.to;
    for (const auto& behaviour : entered.behaviours)
        behaviour->OnStateEnter(*this);
    if (held == controller)
        onStateEnter(InfoOf(currentState));
}

}

template class engine::Registered<engine::Animator>;
