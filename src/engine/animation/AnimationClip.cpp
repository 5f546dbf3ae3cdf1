/*
 * Reads clips from JSON and keeps the time of one playing. Read turns each track into keys and,
 * where the values allow it, into numbers that can be blended, then sorts the events and settles
 * the length. AnimationState moves through the clip pass by pass and collects the events it
 * crosses; sending them is left to the caller. CheckEvents and Send both find the receiver through
 * FindReceiver, so the check looks where the sending will.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/ClipRig.h"
#include "engine/describe/Description.h"

#include <fmt/format.h>

namespace engine
{

namespace
{

/// "Body/Arm:rotation" is the path and the name; without a colon the path is empty.
std::pair<std::string, std::string> SplitAtColon(const std::string& text)
{
    // The last colon counts, so a path may hold colons itself. Without one, npos + 1 wraps round
    // to 0 and the second part is the whole text.
    const size_t colon = text.rfind(':');
    return {colon == std::string::npos ? "" : text.substr(0, colon), text.substr(colon + 1)};
}

/// Fills in the numbers that a value is made of, and answers how many there are.
int ReadKeyNumbers(const Data& value, Vec4& numbers)
{
    if (value.IsBool() || value.IsNumber())
    {
        numbers = Vec4(value.IsBool() ? static_cast<float>(value.Bool()) : value.Float());
        return 1;
    }
    if (value.IsString() && value.String().starts_with('#'))
    {
        const auto color = value.As<Color>();
        numbers = {color.r, color.g, color.b, color.a};
        return 4;
    }
    // Anything else that isn't an array becomes an empty list and so answers 0, which means "not
    // numbers".
    const auto items = value.IsArray() ? value.Items() : std::vector<Data>();
    if (items.size() > 4 || !std::ranges::all_of(items, &Data::IsNumber))
        return 0;
    // Places that aren't given keep the caller's 1: [2, 3] becomes (2, 3, 1, 1) with a width of 2.
    for (size_t i = 0; i < items.size(); ++i)
        numbers[static_cast<int>(i)] = items[i].Float();
    return static_cast<int>(items.size());
}

ClipTrack ReadTrack(const std::string& target, const Data& data, float length, Ease ease)
{
    ClipTrack track;
    track.source = data;
    std::tie(track.path, track.property) = SplitAtColon(target);
    // "Body:+position" becomes the path "Body", the property "position" and the mode Add.
    if (track.property.starts_with('+') || track.property.starts_with('*'))
    {
        track.mode = track.property.front() == '+' ? ClipTrack::Mode::Add : ClipTrack::Mode::Multiply;
        track.property.erase(0, 1);
    }

    // Bare values are spread with the last one at the very end: four over 1 second fall at 0, 1/3,
    // 2/3 and 1. Numbers keep those times; a flipbook is spaced again below, to 0, 0.25, 0.5 and
    // 0.75, so that its last frame is seen as long as the others.
    track.keys = ReadKeys(data, length, ease);
    if (track.keys.empty())
        data.Fail("a track needs a key");
    if (data.IsArray() && !data.Items().front().IsArray() && length <= 0)
        data.Fail("values without times need the clip's \"length\"");

    for (const auto& key : track.keys)
    {
        Vec4 numbers(1);
        const int width = ReadKeyNumbers(key.value, numbers);
        // One value that isn't numeric makes the whole track a switched one, so `numbers` is
        // either complete or empty.
        if (width == 0)
        {
            track.numbers.clear();
            break;
        }
        track.width = std::max(track.width, width);
        // Flags step, as there is nothing between off and on to blend through.
        track.numbers.push_back({key.time, numbers, key.value.IsBool() ? Ease::Step : key.ease});
    }

    // The frames of a flipbook share the time equally, the last one included.
    if (track.numbers.empty() && data.IsArray() && !data.Items().front().IsArray())
        for (size_t i = 0; i < track.keys.size(); ++i)
            track.keys[i].time = length * static_cast<float>(i) / static_cast<float>(track.keys.size());
    return track;
}

ClipEvent ReadClipEvent(const Data& data)
{
    const auto parts = data.Items();
    if (parts.size() != 2 && parts.size() != 3)
        data.Fail("[time, \"Operation\"] or [time, \"Operation\", argument] is expected");
    // [0.5, "Body:Open", 2] calls Open on Body at half a second with the argument 2.
    auto [path, name] = SplitAtColon(parts[1].String());
    return {parts[0].Float(), std::move(path), std::move(name), parts.size() == 3 ? ReadArgument(parts[2]) : Argument()};
}

}

template class AssetKind<AnimationClip>;

Ref<SceneObject> ClipEvent::FindReceiver(SceneObject& root) const
{
    // With a path only that one object is tried. Without one the search climbs from the root
    // through its parents.
    for (auto object = FindClipTarget(root, path); object; object = path.empty() ? object->Parent() : nullptr)
        for (const auto& component : object->Components())
            if (component->Class().FindOperation(name))
                return object;
    return nullptr;
}

void ClipEvent::Send(SceneObject& root) const
{
    if (const auto receiver = FindReceiver(root))
        receiver->SendMessage(name, argument);
}

AssetRef<AnimationClip> AnimationClip::Load(const AssetFile& file)
{
    return std::make_shared<AnimationClip>(Read(file.Json()));
}

AnimationClip AnimationClip::Read(const Data& data)
{
    data.AllowOnly({"length", "wrap", "ease", "tracks", "events"});
    AnimationClip clip;
    Ease ease = Ease::Linear;
    // Length and ease must be known before the tracks, because ReadTrack spaces bare values by
    // them. If "length" is absent it is still 0 here, and such values are refused.
    data.ReadIfPresent("length", clip.length);
    data.ReadIfPresent("wrap", clip.wrapMode);
    data.ReadIfPresent("ease", ease);

    for (const auto& [target, keys] : data["tracks"].Members())
        if (!keys.IsNull())
            clip.tracks.push_back(ReadTrack(target, keys, clip.length, ease));
    for (const Data& event : data["events"].Items())
        clip.events.push_back(ReadClipEvent(event));
    // Stable, so events of the same moment are sent in the order they were written. The line below
    // relies on the order to find the last event.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);

    const float lastEvent = clip.events.empty() ? 0 : clip.events.back().time;
    if (!data.Has("length"))
    {
        clip.length = lastEvent;
        for (const ClipTrack& track : clip.tracks)
            clip.length = std::max(clip.length, track.keys.back().time);
    }
    // Only a length that was written out can fail this, since a derived one reaches at least to
    // the last event.
    if (lastEvent > clip.length)
        data.Fail("the clip ends before its last event");
    return clip;
}

void AnimationClip::Sample(SceneObject& root, float time) const
{
    ClipRig rig;
    // The rig ends with this call, so it need not share in owning the clip.
    rig.Blend(root, AssetRef<const AnimationClip>(AssetRef<void>(), this), time, 1);
    rig.Write();
}

void AnimationClip::CheckEvents(SceneObject& root) const
{
    for (const ClipEvent& event : events)
        if (!event.FindReceiver(root))
            throw ContentError(fmt::format("no component describes the clip event \"{}:{}\"", event.path, event.name));
}

// The parameter is moved from before wrapMode is set, hence `this->clip`. The clip must not be
// null. The wrap mode is a copy, so one playing can change it without touching the shared clip.
AnimationState::AnimationState(std::string name, AssetRef<AnimationClip> clip)
    : name(std::move(name)), clip(std::move(clip)), wrapMode(this->clip->wrapMode)
{
}

float AnimationState::normalizedTime() const
{
    // A finished pass is already counted in `passes`; adding the time, which stands at the end,
    // would give 2 instead of 1.
    if (finished || length() <= 0)
        return static_cast<float>(passes);
    // Two reversals cancel out: the way back of a ping-pong at negative speed runs forwards. At
    // length 2, one pass done and time 1.5 on the way back, the result is 1 + 0.5 / 2 = 1.25.
    const bool backwards = returning != (speed < 0);
    return static_cast<float>(passes) + (backwards ? length() - time : time) / length();
}

void AnimationState::Rewind()
{
    time = speed < 0 ? length() : 0;
    passes = 0;
    returning = finished = false;
}

void AnimationState::Seek(float normalizedTime)
{
    Rewind();
    if (wrapMode == WrapMode::Once && normalizedTime >= 1)
        normalizedTime = 1;
    std::vector<ClipEvent> skipped;
    // Advance multiplies by the speed, so it is divided out here; the lower bound avoids dividing
    // by zero. The events collected on the way are dropped.
    Advance(normalizedTime * length() / std::max(std::abs(speed), 0.0001f), skipped);
    // A clip without length gives Advance no time to spend, so its pass is counted by hand.
    if (length() <= 0 && normalizedTime >= 1)
    {
        passes = 1;
        finished = wrapMode == WrapMode::Once;
    }
}

void AnimationState::Advance(float seconds, std::vector<ClipEvent>& due)
{
    // Thirty steps of a sixtieth must end a clip of half a second, whichever way the sum rounds.
    constexpr float rounding = 0.0001f;

    // Each round runs to the end of a pass at most. A loop of 1 second at 0.75 that moves on by
    // 0.5 spends 0.25 on the end, starts again at 0 and stops at 0.25.
    for (float left = seconds * std::abs(speed); left > 0 && !finished;)
    {
        const bool backwards = returning != (speed < 0);
        const float room = backwards ? time : length() - time;
        const bool endsPass = left >= room - rounding;
        // The range includes its start but not its end, so an event on the border of two steps is
        // sent once. The step that ends a pass takes all the remaining events, including one
        // exactly at the end.
        if (!backwards)
            for (const ClipEvent& event : clip->events)
                if (event.time >= time && (endsPass || event.time < time + left))
                    due.push_back(event);
        if (!endsPass)
        {
            time += backwards ? -left : left;
            return;
        }

        left -= room;
        ++passes;
        time = backwards ? 0 : length();
        // A ping-pong stays at the end it has reached and turns round; a loop jumps to the
        // opposite end.
        if (wrapMode == WrapMode::Once)
            finished = true;
        else if (wrapMode == WrapMode::PingPong)
            returning = !returning;
        else
            time = length() - time;
        // Without length the room is 0 and `left` would never shrink, so one pass a call has to
        // do.
        if (length() <= 0)
            return;
    }
}

}
