/*
 * Each ProbeClip carries instructions that ProbeMixerBehaviour::Evaluate carries out on the
 * running timeline: hold the time, jump, play the last second again, stop the director or throw.
 * Between evaluations the mixer keeps one weight and two counters per input, matched by index.
 * What it saw goes to the static Probe::log, which all probes share and nothing here empties, so
 * lines of several tracks stand in it in the order they happened.
 */
#include "engine/timeline/ProbeTrack.h"

#include "engine/describe/Description.h"

#include <fmt/format.h>

namespace timelinetest
{

void ProbeTrack::Describe(Description<ProbeTrack>& d)
{
    d.Inherit<Track>();
}

void ProbeClip::Describe(Description<ProbeClip>& d)
{
    d.Inherit<Clip>();
    d.Field("holdFor", &ProbeClip::holdFor);
    d.Field("jumpTo", &ProbeClip::jumpTo);
    d.Field("replaysLastSecond", &ProbeClip::replaysLastSecond);
    d.Field("throws", &ProbeClip::throws);
    d.Field("stops", &ProbeClip::stops);
}

void ProbeClip::CheckContent() const
{
    if (holdFor < 0)
        throw ContentError("a probe cannot hold for less than nothing");
}

void ProbeMixerBehaviour::OnCreate(const MixerContext& context)
{
    Probe::log.push_back(context.GetTrack().name + " create");
}

void ProbeMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    // Resizing keeps the earlier entries and fills new ones with zero, so an input's first
    // positive weight counts as a rise.
    lastWeights.resize(inputs.size());
    held.resize(inputs.size());
    replayed.resize(inputs.size());
    std::vector<float> weights;
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const auto& clip = *inputs[i].As<ProbeClip>();
        const float weight = inputs[i].weight;
        weights.push_back(weight);
        if (clip.throws)
            throw std::runtime_error("a probe that throws");
        // A rise since the last evaluation is the trigger: weights 0, 1, 1 jump once, at the first
        // 1.
        if (weight > lastWeights[i] && clip.jumpTo)
            context.SetTime(*clip.jumpTo);
        if (weight > lastWeights[i] && clip.stops)
            context.Director().Stop();
        // With an end of 4 and one replay, 3.6 goes back to 3; the next pass at 3.6 runs on.
        if (weight > 0 && replayed[i] < clip.replaysLastSecond && clip.end - context.Time() < 0.5f)
        {
            context.SetTime(clip.end - 1);
            ++replayed[i];
        }
        if (weight > 0 && held[i] < clip.holdFor)
        {
            context.Hold();
            ++held[i];
        }
        lastWeights[i] = weight;
    }
    Probe::log.push_back(fmt::format("{} {}: {}", context.GetTrack().name, context.Time(), fmt::join(weights, ", ")));
}

void ProbeMixerBehaviour::OnDestroy(const MixerContext& context)
{
    Probe::log.push_back(context.GetTrack().name + (context.IsEndingEarly() ? " destroy early" : " destroy"));
}

}

template class engine::Registered<timelinetest::ProbeTrack>;
template class engine::Registered<timelinetest::ProbeClip>;
template class engine::Registered<timelinetest::ProbeMixerBehaviour>;
