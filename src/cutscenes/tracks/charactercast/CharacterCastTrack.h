#pragma once

#include "characters/events/ModelEventController.h"
#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class PlayerController;

/// Plays a spell of the player's model.
class CharacterCastTrack final : public Track
{
public:
    static void Describe(Description<CharacterCastTrack>& d);
    TrackTarget Target() const override;
};

/// Which casting animation and which effects.
class CharacterCastClip final : public Clip
{
public:
    static void Describe(Description<CharacterCastClip>& d);

    /// Given to the animator as a float.
    int castAnimation = 0;
    /// The spell's family of effects.
    HeroEventController::CastType castType = HeroEventController::CastType::None;
};

/// Casts as the playhead enters each clip.
class CharacterCastMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    ClipFlags clips;
};

}
