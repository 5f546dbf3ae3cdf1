#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class SceneObjectScriptController;

/// Sets the idle animation of the bound scene object.
class IdleTrack final : public Track
{
public:
    static void Describe(Description<IdleTrack>& d);
    TrackTarget Target() const override;
};

/// The idle state, and whether a changeable object stays inactive.
class IdleClip final : public Clip
{
public:
    static void Describe(Description<IdleClip>& d);
    /// "No State" without a state.
    std::string DisplayName() const override;

    std::string stateName;
    /// The changeable object's isDisactivated.
    bool isNotActiveChangingObject = false;
    /// For the content.
    int stateIndex = 0;
};

/// Sets each clip's idle once; the finaliser leaves the last one in place.
class IdleMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    ClipFlags clips;
};

}
