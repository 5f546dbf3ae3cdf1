/*
 * Mixes clips into the properties of an object tree and keeps track of what those properties were
 * without them. A clip is bound once, which maps its tracks to channels, one for each distinct
 * property. Each Blend then pulls the channels' numbers toward the clip's pose, and Write puts the
 * result into the objects and starts the next round. Flatten between two blends makes the pose so
 * far the base for relative tracks. The fader sits on top: it keeps a stack of playing clips and
 * blends them from the oldest to the newest.
 */
#include "engine/animation/ClipRig.h"

#include "engine/animation/ClipProperty.h"
#include "engine/base/Console.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace engine
{

/// One property, and what the clips are making of it.
struct ClipRig::Channel
{
    struct Number
    {
        /// Its value without any clip, that value under the lower tracks of a skeleton, and the pose so far.
        float rest = 0;
        // Add and Multiply work from this, not from value, so fading clips of one layer don't pile
        // up on each other.
        float ground = 0;
        float value = 0;
        // Compared with the present value to notice a change made by somebody else.
        float lastWritten = 0;
        // Set by Drive and cleared by WriteNumbers, which hands it on to wasDriven for one round.
        bool driven = false;
        bool wasDriven = false;
        bool returnsToRest = false;
    };

    void Drive(int index, float key, ClipTrack::Mode mode, float weight);
    void WriteNumbers();
    void WriteSwitch(Undriven undriven);

    ClipProperty property;
    std::array<Number, 4> numbers;
    // For a switched field: the key that is due, the one that it shows, and its value before any.
    const Data* key = nullptr;
    // Keys are told apart by address, so one key due for many steps is read into the field once.
    const Data* shownKey = nullptr;
    std::shared_ptr<void> restValue;
};

// A clip's tracks resolved for this tree. Channels are held by index because their vector may grow
// and move; the track pointers stay good because the clip is held here too.
struct ClipRig::BoundClip
{
    struct Track
    {
        const ClipTrack* track;
        size_t channel;
        int first;
        int count;

        bool Drives(size_t otherChannel, int index) const
        {
            return channel == otherChannel && index >= first && index < first + count;
        }
    };

    AssetRef<const AnimationClip> clip;
    std::vector<Track> tracks;
};

Ref<SceneObject> FindClipTarget(SceneObject& root, std::string_view path)
{
    Ref<SceneObject> found = path.empty() ? &root : root.Find(path);
    // Tries the whole path from each child in turn, depth first, so the first match in child order
    // wins. A path that begins with a dot is looked up from the given root only.
    for (auto child = root.ChildList().begin(); !found && child != root.ChildList().end() && !path.starts_with('.'); ++child)
        found = FindClipTarget(**child, path);
    return found;
}

// Moves one number toward a key by weight. With ground 10, an Add key of 4 at weight 0.5 gives 12
// on the first call, and a Multiply key of 2 gives 15.
void ClipRig::Channel::Drive(int index, float keyValue, ClipTrack::Mode mode, float weight)
{
    Number& number = numbers[index];
    if (!number.driven)
    {
        // What anybody else has written since is the new rest, so a bobbing object can still be moved about.
        const float present = property.Get()[index];
        // If rest is 10 and 12 was written, finding 12 keeps rest at 10, whereas finding 30 makes
        // 30 the new rest.
        if (!number.wasDriven || present != number.lastWritten)
            number.rest = present;
        number.ground = number.value = number.rest;
        number.driven = true;
    }
    const float wanted = mode == ClipTrack::Mode::Add        ? number.ground + keyValue
                         : mode == ClipTrack::Mode::Multiply ? number.ground * keyValue
                                                             : keyValue;
    number.value = Lerp(number.value, wanted, weight);
}

void ClipRig::Channel::WriteNumbers()
{
    // Channels that no clip has touched in this round or the last are not written at all.
    if (std::ranges::none_of(numbers, [](const Number& number) { return number.driven || number.wasDriven; }))
        return;

    // Starting from the present value leaves the undriven numbers of the same property as they
    // are.
    Vec4 value = property.Get();
    for (int i = 0; i < 4; ++i)
    {
        Number& number = numbers[i];
        if (number.driven)
            value[i] = number.value;
        else if (number.wasDriven && number.returnsToRest && value[i] == number.lastWritten)
            value[i] = number.rest;
        // This makes the return to rest happen once, in the first round without a clip; after that
        // the number is left alone.
        number.wasDriven = std::exchange(number.driven, false);
    }
    property.Set(value);
    // Reads back because a property may not return what was set: a rotation of 190 comes back as
    // -170, and an active switch set to 0.7 as 1. Comparing with the raw number would look like
    // somebody else's change.
    value = property.Get();
    for (int i = 0; i < 4; ++i)
        numbers[i].lastWritten = value[i];
}

void ClipRig::Channel::WriteSwitch(Undriven undriven)
{
    // Taking the key out means that it must be blended anew before each Write; otherwise the field
    // counts as undriven.
    const Data* due = std::exchange(key, nullptr);
    if (due == std::exchange(shownKey, due))
        return;

    const auto [value, type] = property.field;
    // The rest value is taken just before the first key is applied, and kept from then on. In
    // KeepValue mode there is none, so the last key's value stays.
    if (undriven == Undriven::ReturnToRest && !restValue)
    {
        restValue = type->make();
        type->copy(value, restValue.get());
    }
    if (due)
        type->read(*due, value);
    else if (restValue)
        type->copy(restValue.get(), value);
    property.component->OnFieldsChanged();
}

ClipRig::ClipRig(Undriven undriven) : undriven(undriven) {}

// Defined here because the vectors need the complete Channel and BoundClip to destroy them.
ClipRig::~ClipRig() = default;

void ClipRig::Check(SceneObject& root, const AnimationClip& clip)
{
    for (const ClipTrack& track : clip.tracks)
    {
        const auto object = FindClipTarget(root, track.path);
        if (!object)
            track.source.Fail(fmt::format("there is no object \"{}\"", track.path));
        const auto target = TrackTarget::Find(object, track);
        if (!target)
            track.source.Fail(fmt::format("the object has no property \"{}\"", track.property));

        if (!target->property.isSwitched())
        {
            if (track.numbers.empty() || track.width > target->count)
                track.source.Fail(fmt::format("each value must be at most {} number(s)", target->count));
            continue;
        }
        if (track.mode != ClipTrack::Mode::Set)
            track.source.Fail("this property can only be switched");
        const ValueType& type = *target->property.field.type;
        // Reads each key into a scratch value, so a bad one fails now and not in the middle of
        // playing.
        for (const auto& key : track.keys)
            type.read(key.value, type.make().get());
    }
}

const ClipRig::BoundClip& ClipRig::Bind(SceneObject& root, const AssetRef<const AnimationClip>& clip)
{
    // A clip is looked up in the tree only the first time; later calls reuse the result, including
    // the tracks that were skipped.
    if (const auto known = std::ranges::find(boundClips, clip, &BoundClip::clip); known != boundClips.end())
        return *known;

    BoundClip& bound = boundClips.emplace_back(BoundClip{clip});
    for (const ClipTrack& track : clip->tracks)
    {
        // The template was checked when it was loaded; a part that is missing now has been taken away on purpose.
        const auto object = FindClipTarget(root, track.path);
        const auto target = object ? TrackTarget::Find(object, track) : std::nullopt;
        if (!target || (track.numbers.empty() && !target->property.isSwitched()))
            continue;
        // Tracks that drive the same property share a channel, for instance "x" and "y" of one
        // object. When none is found, the index equals the size, which is where the new channel
        // goes.
        const auto channel =
            static_cast<size_t>(std::ranges::find(channels, target->property, &Channel::property) - channels.begin());
        if (channel == channels.size())
            channels.push_back({target->property});
        bound.tracks.push_back({&track, channel, target->first, target->count});
    }
    return bound;
}

void ClipRig::Blend(SceneObject& root, const AssetRef<const AnimationClip>& clip, float time, float weight)
{
    // Binding comes first since it may add channels, which would invalidate references to them.
    const BoundClip& bound = Bind(root, clip);

    // What the clips before this one drive, and this one doesn't, fades to rest as this one fades in.
    for (size_t channel = 0; channel < channels.size(); ++channel)
        for (int i = 0; i < 4; ++i)
            if (auto& number = channels[channel].numbers[i]; number.driven && number.returnsToRest)
                if (std::ranges::none_of(bound.tracks, [&](const auto& track) { return track.Drives(channel, i); }))
                    number.value = Lerp(number.value, number.ground, weight);

    for (const auto& [track, channelIndex, first, count] : bound.tracks)
    {
        Channel& channel = channels[channelIndex];
        if (!channel.property.exists())
            continue;
        if (channel.property.isSwitched())
        {
            // A switched field can't be mixed, so weight is ignored and the clip blended last
            // decides the key.
            channel.key = &track->keys[FindKeys(track->keys, time).from].value;
            continue;
        }
        const Vec4 value = Interpolate(track->numbers, time);
        for (int i = 0; i < count; ++i)
        {
            channel.Drive(first + i, value[i], track->mode, weight);
            channel.numbers[first + i].returnsToRest = undriven == Undriven::ReturnToRest || track->mode != ClipTrack::Mode::Set;
        }
    }
}

// Has an effect only on numbers already driven in this round; for the others, Drive sets the
// ground afresh from rest.
void ClipRig::Flatten()
{
    for (Channel& channel : channels)
        for (auto& number : channel.numbers)
            number.ground = number.value;
}

void ClipRig::Write()
{
    // Activating an object runs hooks, which may stop or sample this very rig.
    if (isWriting)
        return;
    isWriting = true;
    for (size_t i = 0; i < channels.size(); ++i)
        if (Channel& channel = channels[i]; channel.property.exists())
            Guarded("a clip's track",
                    [&] { channel.property.isSwitched() ? channel.WriteSwitch(undriven) : channel.WriteNumbers(); });
    isWriting = false;
}

void ClipFader::Start(std::shared_ptr<AnimationState> state, float fadeSeconds)
{
    // A state that is still fading out is taken from its old place, so it is never in the stack
    // twice and isn't advanced twice a step.
    std::erase_if(layers, [&state](const Layer& layer) { return layer.state == state; });
    state->Rewind();
    layers.push_back({std::move(state), fadeSeconds});
}

void ClipFader::Settle()
{
    if (layers.empty())
        return;
    layers.erase(layers.begin(), layers.end() - 1);
    // An elapsed time equal to the fade's length gives weight 1.
    layers.back().elapsed = layers.back().fadeSeconds;
}

void ClipFader::Advance(float seconds, std::vector<ClipEvent>& due)
{
    // Collects the events of the clips below the current one, and is dropped at the end.
    std::vector<ClipEvent> ofFadingClips;
    for (Layer& layer : layers)
    {
        layer.elapsed += seconds;
        layer.state->Advance(seconds, &layer == &layers.back() ? due : ofFadingClips);
    }
    // Searches from the top for a layer that is fully faded in and removes those beneath it. With
    // weights 1, 1 and 0.3 it stops at index 1 and drops index 0. Index 0 needs no test, having
    // nothing below.
    for (size_t i = layers.size(); i-- > 1;)
        if (layers[i].weight() >= 1)
        {
            layers.erase(layers.begin(), layers.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void ClipFader::Blend(ClipRig& rig, SceneObject& root) const
{
    // The order matters, as each blend fades over the result so far: weights 1 and 0.25 give three
    // quarters of the old clip and one quarter of the new.
    for (const Layer& layer : layers)
        rig.Blend(root, layer.state->clip, layer.state->time, layer.weight());
}

}
