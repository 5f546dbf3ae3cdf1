#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
/// Starts a match-3 level of the story.
class LevelTrack final : public Track
{
public:
    static void Describe(Description<LevelTrack>& d);
    TrackTarget Target() const override { return TrackTarget::Nothing(); }
    bool MayBeUnbound() const override { return true; }
};

/// The level to start; clips may blend.
class LevelClip final : public Clip
{
public:
    static void Describe(Description<LevelClip>& d);

    /// The match-3 level's number.
    int level = 0;
};

/// Starts each clip's level once, however long its blend.
class LevelMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    ClipFlags clips;
};

}
