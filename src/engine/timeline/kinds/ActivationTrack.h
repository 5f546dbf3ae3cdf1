#pragma once

#include "engine/timeline/Mixer.h"

#include <optional>

namespace engine::tracks
{

/// Keeps its object active inside its clips and inactive outside them.
class ActivationTrack final : public Track
{
public:
    /// What the object is left as once the director stops, at its end or before.
    enum class EndState
    {
        Inactive,
        Active,
        /// As it was when the director began.
        Revert,
        /// As the track leaves it at the end of the play, stopped early or not: shown when a clip runs up to the end, so
        /// that what a cutscene brings on stays, hidden otherwise.
        KeepAsIs
    };

    static void Describe(Description<ActivationTrack>& d);

    /// As it was, by default: a cutscene leaves the map's objects as it found them unless it says otherwise.
    EndState endState = EndState::Revert;
};

class ActivationClip final : public Clip
{
public:
    static void Describe(Description<ActivationClip>& d);
};

class ActivationMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    std::optional<bool> wasActive;
};

}
