#pragma once

#include "core/Game.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
/// Plays a state of the bound animator that shows an object, and holds the cutscene until it has played through once.
class SpawnPrefabTrack final : public Track
{
public:
    static void Describe(Description<SpawnPrefabTrack>& d);
    TrackTarget Target() const override;
};

/// Nothing but its timing: the bound animator is what shows.
class SpawnPrefabClip final : public Clip
{
public:
    static void Describe(Description<SpawnPrefabClip>& d);
    /// The state that the object begins in must end, or the cutscene would wait for it for ever.
    void CheckTarget(SceneObject& target) const override;
};

/// Shows each clip's object once a pass, and holds the time a second before the clip's end (never before its start) until its
/// state has played through once, looping or not.
class SpawnPrefabMixerBehaviour final : public Mixer
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;

private:
    ClipFlags clips;
    /// The clip's object shows while another track keeps the time outside the clip.
    std::vector<bool> outOfClip;
};

}
