/*
 * Plays clips on numbered tracks and poses one shared rig from them. Each step hands a track over
 * to its queue when due, advances its fader and blends the result into the rig, which is written
 * once after the last track. Entries are made by one method, which looks up the clip, and then
 * either replace what a track holds or wait in its queue. Events are raised only when the tracks
 * have been walked and the pose is written.
 */
#include "engine/animation/Skeleton.h"

#include "engine/describe/Description.h"
#include "engine/routine/Time.h"

#include <fmt/format.h>

namespace engine
{

void Skeleton::Describe(Description<Skeleton>& d)
{
    d.Field("animations", &Skeleton::animations);
    d.Field("startingAnimation", &Skeleton::startingAnimation);
    d.Field("defaultMix", &Skeleton::defaultMix);
    d.Field("timeScale", &Skeleton::timeScale);
}

void Skeleton::CheckContent() const
{
    for (const auto& [name, clip] : animations)
        if (clip)
            ClipRig::Check(Owner(), *clip);
    // The entry is thrown away: making it is the test, since an unknown name throws.
    if (!startingAnimation.empty())
        MakeEntry(0, startingAnimation, true);
}

// An animation that was put on track 0 before waking is kept.
void Skeleton::OnWake()
{
    if (!startingAnimation.empty() && !Current(0))
        SetAnimation(0, startingAnimation, true);
}

void Skeleton::OnAnimate()
{
    // Handlers may set animations, which changes the tracks and can drop the current entry. So
    // events wait until the loop is over, each with a shared hold on its entry.
    std::vector<std::pair<std::shared_ptr<TrackEntry>, ClipEvent>> raised;
    for (auto& [number, track] : tracks)
    {
        const float seconds = Time::Delta() * timeScale;
        if (!track.queue.empty() && track.current->normalizedTime() >= track.handOverAt)
        {
            // The next entry's delay runs down only once the current one may hand over.
            track.queue.front()->delay -= seconds;
            // A delay of 0.05 at steps of 0.02 goes to 0.03, 0.01 and -0.01, so the entry starts
            // in the third step. Without a delay it starts in the first.
            if (track.queue.front()->delay <= 0)
            {
                track.Start(track.queue.front());
                track.queue.erase(track.queue.begin());
            }
        }

        std::vector<ClipEvent> due;
        // Read again in each step, because callers may tune the entry after it has started.
        track.fader.SetFade(track.current->mixDuration);
        track.fader.Advance(seconds, due);
        track.fader.Blend(rig, Owner());
        rig.Flatten();
        for (ClipEvent& event : due)
            raised.emplace_back(track.current, std::move(event));
    }
    rig.Write();
    for (const auto& [entry, event] : raised)
        onEvent(*entry, event);
}

TrackEntry& Skeleton::SetAnimation(int track, const std::string& name, bool loop)
{
    return Replace(MakeEntry(track, name, loop));
}

TrackEntry& Skeleton::AddAnimation(int track, const std::string& name, bool loop, float delay)
{
    if (!Current(track))
        return SetAnimation(track, name, loop);

    Track& queuedOn = tracks.at(track);
    // A repeating entry finishes the pass it is in: queued at normalised time 2.3, the next one
    // may start from 3. One that plays once keeps the 1 set at its start.
    if (queuedOn.queue.empty() && queuedOn.current->wrapMode != WrapMode::Once)
        queuedOn.handOverAt = std::floor(queuedOn.current->normalizedTime()) + 1;
    TrackEntry& entry = *queuedOn.queue.emplace_back(MakeEntry(track, name, loop));
    entry.delay = delay;
    return entry;
}

// Plays a clip without content, so the fade has something to go to. The track keeps this entry as
// its current one.
TrackEntry& Skeleton::SetEmptyAnimation(int track, float mixDuration)
{
    static const auto nothing = std::make_shared<AnimationClip>();
    auto entry = std::make_shared<TrackEntry>("", nothing);
    entry->track = track;
    entry->mixDuration = mixDuration;
    return Replace(std::move(entry));
}

const TrackEntry* Skeleton::Current(int track) const
{
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : found->second.current.get();
}

std::shared_ptr<TrackEntry> Skeleton::MakeEntry(int track, const std::string& name, bool loop) const
{
    const auto found = animations.find(name);
    if (found == animations.end() || !found->second)
        throw ContentError(fmt::format("the skeleton has no animation \"{}\"", name));

    auto entry = std::make_shared<TrackEntry>(name, found->second);
    entry->track = track;
    // Tracks are never removed, so only an entry made before the first track exists skips the
    // fade.
    entry->mixDuration = tracks.empty() ? 0 : defaultMix;
    // Looping replaces only Once; another repeating mode already on the entry stays.
    if (!loop)
        entry->wrapMode = WrapMode::Once;
    else if (entry->wrapMode == WrapMode::Once)
        entry->wrapMode = WrapMode::Loop;
    return entry;
}

TrackEntry& Skeleton::Replace(std::shared_ptr<TrackEntry> entry)
{
    Track& track = tracks[entry->track];
    track.queue.clear();
    track.Start(std::move(entry));
    return *track.current;
}

void Skeleton::Track::Start(std::shared_ptr<TrackEntry> entry)
{
    current = std::move(entry);
    handOverAt = 1;
    fader.Start(current, current->mixDuration);
}

}

template class engine::Registered<engine::Skeleton>;
