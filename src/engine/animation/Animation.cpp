/*
 * Plays named clips on an object's tree and goes on to the next queued one when a clip ends.
 * CrossFade looks a name up through State, which keeps one AnimationState per name, and starts it
 * on the fader. OnAnimate then advances the fader, blends its pose into the rig, writes that to
 * the tree and last sends the events that came due. Stop empties the fader and the queue together.
 */
#include "engine/animation/Animation.h"

#include "engine/base/Console.h"
#include "engine/describe/Description.h"
#include "engine/routine/Time.h"

#include <fmt/format.h>

#include <utility>

namespace engine
{

void Animation::Describe(Description<Animation>& d)
{
    d.Field("clip", &Animation::clip);
    d.Field("clips", &Animation::clips);
    d.Field("defaultClip", &Animation::defaultClip);
    d.Field("playAutomatically", &Animation::playAutomatically);
    d.Field("pace", &Animation::pace);
    d.Operation("Play", &Animation::Play);
    d.Operation("PlayQueued", &Animation::PlayQueued);
    d.Operation("Stop", &Animation::Stop);
}

void Animation::CheckContent() const
{
    const auto check = [this](const AssetRef<AnimationClip>& checked) {
        if (!checked)
            return;
        ClipRig::Check(Owner(), *checked);
        checked->CheckEvents(Owner());
    };
    check(clip);
    for (const auto& named : clips)
        check(named.second);
    if ((playAutomatically || !defaultClip.empty()) && !GetClip())
        throw ContentError(fmt::format("there is no default clip \"{}\"", defaultClip));
}

void Animation::OnEnable()
{
    // A clip that another component's enable hook has already started is left to go on.
    if (playAutomatically && !fader.current())
        Play();
}

void Animation::OnDisable()
{
    Stop();
}

void Animation::OnAnimate()
{
    if (!fader.current())
    {
        waited = 0;
        return;
    }
    // The time of skipped steps is saved up: with a pace of 3 at 60 steps a second, the step that
    // moves hands on 3/60 = 0.05 seconds.
    waited += Time::Delta();
    if (pace > 1 && Time::Step() % static_cast<std::uint64_t>(pace) != 0)
        return;

    // Gathered here and sent only after the pose is written, since a receiver may play or stop
    // clips on this very component.
    std::vector<ClipEvent> due;
    fader.Advance(std::exchange(waited, 0.0f), due);
    fader.Blend(rig, Owner());
    // The final pose is already blended, so the fader can be emptied first. Time left over beyond
    // the end is not passed on to the next clip.
    if (fader.current()->isFinished() && !fader.isFading())
    {
        fader.Clear();
        if (!queue.empty())
        {
            // Queued names come from State, which made their entries, so `at` finds them.
            fader.Start(states.at(queue.front()), 0);
            queue.erase(queue.begin());
        }
    }
    rig.Write();
    for (const ClipEvent& event : due)
        event.Send(Owner());
}

bool Animation::CrossFade(const std::string& name, float seconds)
{
    const AnimationState* state = State(name);
    if (!state)
    {
        Console::Warn(fmt::format("{} has no clip \"{}\"", Owner().Path(), name));
        return false;
    }
    // Asking for the clip that is already playing still empties the queue, though the clip itself
    // isn't started again.
    queue.clear();
    if (state != fader.current())
        fader.Start(states.at(state->name), seconds);
    return true;
}

void Animation::PlayQueued(const std::string& name)
{
    // An unknown name also goes to Play, which warns and leaves the playing clip and the queue
    // alone.
    if (const AnimationState* state = State(name); state && IsPlaying())
        queue.push_back(state->name);
    else
        Play(name);
}

void Animation::Stop(const std::string& name)
{
    // IsPlaying is false on a disabled component, so a named stop does nothing there. The bare
    // Stop from OnDisable gets past this test.
    if (!name.empty() && !IsPlaying(name))
        return;
    fader.Clear();
    queue.clear();
    rig.Write();
}

void Animation::Rewind()
{
    if (fader.current())
        fader.current()->Rewind();
}

bool Animation::IsPlaying(const std::string& name) const
{
    // On an inactive object nothing moves on, so whoever waits for the end would wait for ever.
    // Its own enable hook may still be to come, when it is played from that of another component.
    return IsAlive() && Enabled() && Owner().ActiveInHierarchy() && fader.current() &&
           (name.empty() || fader.current()->name == name);
}

AnimationState* Animation::State(const std::string& name)
{
    const auto found = GetClip(name);
    if (!found)
        return nullptr;
    const std::string fullName = ResolveName(name);
    auto& state = states[fullName];
    // When AddClip has put another clip under the name, the state is made anew and its speed and
    // wrap mode start afresh. CrossFade then sees a different state and starts it.
    if (!state || state->clip != found)
        state = std::make_shared<AnimationState>(fullName, found);
    return state.get();
}

AssetRef<AnimationClip> Animation::GetClip(const std::string& name) const
{
    // An entry of `clips` wins over `clip` when both go by the same name.
    const std::string fullName = ResolveName(name);
    if (const auto found = clips.find(fullName); found != clips.end())
        return found->second;
    return clip && clip->name == fullName ? clip : nullptr;
}

void Animation::AddClip(const std::string& name, AssetRef<AnimationClip> added)
{
    clips[name] = std::move(added);
}

void Animation::Sample(const std::string& name, float normalizedTime)
{
    const auto sampled = GetClip(name);
    if (!sampled)
        return;
    rig.Blend(Owner(), sampled, normalizedTime * sampled->length, 1);
    rig.Write();
}

std::string Animation::ResolveName(const std::string& name) const
{
    if (!name.empty())
        return name;
    if (clip)
        return clip->name;
    return defaultClip.empty() && clips.size() == 1 ? clips.begin()->first : defaultClip;
}

}

template class engine::Registered<engine::Animation>;
