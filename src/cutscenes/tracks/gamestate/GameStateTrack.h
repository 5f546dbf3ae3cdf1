#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
/// Sets or removes a bool global of the save at each clip's start.
class GameStateTrack final : public Track
{
public:
    static void Describe(Description<GameStateTrack>& d);
    TrackTarget Target() const override { return TrackTarget::Nothing(); }
    bool MayBeUnbound() const override { return true; }
};

/// One global: set to `value` or removed.
class GameStateClip final : public Clip
{
public:
    enum class Type
    {
        Add,
        Remove
    };

    static void Describe(Description<GameStateClip>& d);

    /// The bool global's name.
    std::string parameter;
    bool value = false;
    Type type = Type::Add;
};

/// Acts once for each clip as the playhead enters it.
class GameStateMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    ClipFlags clips;
};

}
