#pragma once

#include "engine/timeline/Mixer.h"

namespace engine::tracks
{

/// A moment of a signal track.
struct Marker
{
    static void Describe(Description<Marker>& d);

    float time = 0;
    /// The operation called on the bound object, or the signal the director raises when the track is bound to nothing.
    std::string signal;
    /// What the operation is given, such as the name of a trigger to fire, or a number written as text; none when empty.
    std::string argument;
};

/// Markers without clips: each fires once as the time passes it going forward, once in each pass of the play.
class SignalTrack final : public Track
{
public:
    static void Describe(Description<SignalTrack>& d);
    bool MayBeUnbound() const override { return true; }
    void CheckTarget(SceneObject& target) const override;
    float EndTime() const override;
    std::optional<float> StartTime() const override;

    /// In order of time.
    std::vector<Marker> markers;
};

class SignalMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
};

}
