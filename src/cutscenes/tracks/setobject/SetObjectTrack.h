#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
/// Gives objects the variant that another changeable object has chosen.
class SetObjectTrack final : public Track
{
public:
    static void Describe(Description<SetObjectTrack>& d);
    TrackTarget Target() const override;
};

/// The source object and those that follow it.
class SetObjectClip final : public Clip
{
public:
    static void Describe(Description<SetObjectClip>& d);

    /// The changeable object whose chosen variant is taken.
    std::string source;
    /// Further objects that take the same variant.
    std::vector<std::string> additionalObjects;
};

/// Sets the variant as the playhead enters each clip.
class SetObjectMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    ClipFlags clips;
};

}
