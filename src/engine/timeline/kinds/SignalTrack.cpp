#include "engine/timeline/kinds/SignalTrack.h"

#include "engine/base/Console.h"
#include "engine/describe/Description.h"
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace engine::tracks
{
namespace
{
/// A number when the text is one, so that an operation that counts or switches by a number can be given one.
Argument ArgumentOf(const std::string& text)
{
    if (text.empty())
        return {};
    float number = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc() && last == end)
        return number;
    return text;
}

bool Describes(const SceneObject& object, std::string_view operation)
{
    return std::ranges::any_of(object.Components(),
                               [&](const auto& component) { return component->Class().FindOperation(operation) != nullptr; });
}
}

void Marker::Describe(Description<Marker>& d)
{
    d.Field("time", &Marker::time);
    d.Field("signal", &Marker::signal);
    d.Field("argument", &Marker::argument);
}

void SignalTrack::Describe(Description<SignalTrack>& d)
{
    d.Inherit<Track>();
    d.Field("markers", &SignalTrack::markers);
}

void SignalTrack::CheckTarget(SceneObject& target) const
{
    for (const Marker& marker : markers)
        if (!Describes(target, marker.signal))
            throw ContentError(fmt::format("the marker at {} s calls {}, which nothing on {} describes", marker.time,
                                           marker.signal, target.Name()));
}

float SignalTrack::EndTime() const
{
    float last = Track::EndTime();
    for (const Marker& marker : markers)
        last = std::max(last, marker.time);
    return last;
}

std::optional<float> SignalTrack::StartTime() const
{
    std::optional<float> first = Track::StartTime();
    for (const Marker& marker : markers)
        first = std::min(first.value_or(marker.time), marker.time);
    return first;
}

void SignalMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> /*inputs*/)
{
    const auto& track = static_cast<const SignalTrack&>(context.GetTrack());
    // A marker fires once in a pass of the time: a clip that holds the time or plays a stretch again (a dialog waiting for
    // its reader) passes no marker a second time. A new play, a loop's new pass or a jump back from outside fire it again.
    const auto reached = context.Reached();
    const float now = context.Time();
    if (reached && now <= *reached)
        return;
    const auto object = context.Target<SceneObject>();
    for (const Marker& marker : track.markers)
    {
        if ((reached && marker.time <= *reached) || marker.time > now)
            continue;
        if (!object)
            context.Director().signalled(marker.signal);
        else if (!object->SendMessage(marker.signal, ArgumentOf(marker.argument)))
            Console::Warn(fmt::format("{}: nothing describes {}", object->Path(), marker.signal));
    }
}

}

template class engine::Registered<engine::tracks::SignalTrack>;
template class engine::Registered<engine::tracks::SignalMixerBehaviour>;
