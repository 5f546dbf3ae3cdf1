/*
 * Holds what tracks and clips work out for themselves: a clip's weight at a time, the object a
 * track acts on, and the times a track spans. A track's kind comes from the name of its own class,
 * and CreateMixer builds the mixer's class name from it, so renaming one class breaks the pair.
 */
#include "engine/timeline/Track.h"

#include "engine/describe/Description.h"
#include "engine/timeline/Mixer.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine
{

std::string TrackProblem(std::string_view label, std::string_view trackName, std::optional<float> time, std::string_view problem)
{
    const std::string at = time ? fmt::format(" at {} s", *time) : "";
    return fmt::format("{}: track \"{}\"{}: {}", label, trackName, at, problem);
}

void Clip::Describe(Description<Clip>& d)
{
    d.Field("start", &Clip::start);
    d.Field("end", &Clip::end);
    d.Field("blendIn", &Clip::blendIn);
    d.Field("blendOut", &Clip::blendOut);
}

float Clip::WeightAt(float time) const
{
    // The end is left out, so of two clips that meet at 2 s only the later one has weight there.
    if (time < start || time >= end)
        return 0;
    float weight = 1;
    if (blendIn > 0 && time < start + blendIn)
        weight = (time - start) / blendIn;
    if (blendOut > 0 && time > end - blendOut)
        weight = std::min(weight, (end - time) / blendOut);
    return weight;
}

std::string TrackTarget::Name() const
{
    if (!bindsSomething)
        return {};
    return component ? ShortClassName(*component) : "SceneObject";
}

Ref<Object> TrackTarget::Resolve(SceneObject& object) const
{
    if (!bindsSomething)
        return nullptr;
    // Without a finder the target is the object itself.
    return find ? find(object) : Ref<Object>(&object);
}

void Track::Describe(Description<Track>& d)
{
    d.Field("name", &Track::name);
    d.Field("muted", &Track::muted);
    d.Field("unbound", &Track::unbound);
}

std::string Track::Kind() const
{
    constexpr std::string_view suffix = "Track";
    // Uses the class of the actual object, so a derived track gives its own kind.
    std::string kind = ShortClassName(typeid(*this));
    if (kind.ends_with(suffix))
        kind.resize(kind.size() - suffix.size());
    return kind;
}

std::shared_ptr<Mixer> Track::CreateMixer() const
{
    const std::string className = Kind() + "MixerBehaviour";
    const ClassInfo* info = ClassInfo::ByName(className);
    auto mixer = info ? CreateRecordAs<Mixer>(*info) : nullptr;
    if (!mixer)
        throw ContentError(fmt::format("the track kind {} has no mixer: {} is not a registered Mixer", Kind(), className));
    return mixer;
}

float Track::EndTime() const
{
    float last = 0;
    for (const auto& clip : clips)
        last = std::max(last, clip->end);
    return last;
}

std::optional<float> Track::StartTime() const
{
    std::optional<float> first;
    for (const auto& clip : clips)
        first = std::min(first.value_or(clip->start), clip->start);
    return first;
}

}
