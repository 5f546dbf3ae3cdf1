#pragma once

#include "core/Game.h"
#include "core/geometry/UPoint.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
class CharacterBaseScriptController;
class PointToMove;

/// Walks the bound character to one of several cells, and holds the cutscene until it has arrived.
class MoveToTileTrack final : public Track
{
public:
    static void Describe(Description<MoveToTileTrack>& d);
    TrackTarget Target() const override;
};

/// The candidate cells, one drawn at random, and how arrival is watched.
class MoveToTileClip final : public Clip
{
public:
    static constexpr float defaultDelayToStartWait = 2.0f;
    static constexpr float defaultTimeout = 30.0f;
    static constexpr float defaultCooldown = 1.0f;

    static void Describe(Description<MoveToTileClip>& d);
    void CheckContent() const override;

    std::vector<AssetRef<PointToMove>> targetPoints;
    /// For the content; the walk decides the facing.
    int rotation = 0;
    /// Before arrival is watched.
    float DelayToStartWait = defaultDelayToStartWait;
    /// The longest wait for arrival.
    float SecondsLeftToTimeout = defaultTimeout;
    /// How long the character must stand still to count as arrived.
    float CooldownTime = defaultCooldown;
};

/// Starts each clip's walk on the story runner and holds the time until it has arrived; the walk is stopped when the cutscene
/// goes before.
class MoveToTileMixerBehaviour final : public Mixer, public std::enable_shared_from_this<MoveToTileMixerBehaviour>
{
public:
    void Evaluate(const MixerContext& context, std::span<const ClipInput> inputs) override;
    void OnDestroy(const MixerContext& context) override;
    Routine Move(Ref<CharacterBaseScriptController> character, AssetRef<PointToMove> target,
                 std::shared_ptr<const MoveToTileClip> clip, int clipIndex);
    void ForceStopMove(const Ref<CharacterBaseScriptController>& character, int clipIndex);
    void EnableAnimator(const Ref<CharacterBaseScriptController>& character);

private:
    /// Shared with the walks.
    std::shared_ptr<ClipFlags> clips = std::make_shared<ClipFlags>();
    /// The first bound character seen.
    Ref<CharacterBaseScriptController> character;
};

}
