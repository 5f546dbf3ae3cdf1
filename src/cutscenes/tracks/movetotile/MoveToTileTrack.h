#pragma once

#include "core/Game.h"
#include "core/geometry/UPoint.h"
#include "cutscenes/tracks/ClipFlags.h"
#include "engine/timeline/Mixer.h"

#include <memory>
#include <optional>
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
    /// How far along its way, in world units, a walker is set down before its cell as the walk begins, when it has
    /// farther to come: a scene that cuts to its spot opens with its people a few steps off, and does not stand while
    /// they cross the map. 0 walks the whole way.
    float BringNear = 0.0f;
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

    /// Where a walker that the screen does not show, and whose way to a cell is long, comes on: the last step of its
    /// way that is still out of sight (the cell itself when none of the way shows), so that a scene waits only for
    /// the part of the walk that the player sees. None for a walker in sight, one near its cell, a flier and a way
    /// that is not found.
    static std::optional<PointInArray> EntryOutOfSight(const CharacterBaseScriptController& walker, const std::string& area,
                                                       PointInArray cell);
    /// Where a walker with farther than near to come to a cell of an area is set down: the step of its way (from the
    /// area's door, for one of another area) that lies near before the cell (in sight, when its cell is), or the cell when no way
    /// is found. None for a flier and one that is near already.
    static std::optional<PointInArray> EntryNear(const CharacterBaseScriptController& walker, const std::string& area,
                                                 PointInArray cell, float near);
    /// Sets the walker down on a cell of an area at once, as it stands out of sight.
    static void BringIn(const Ref<CharacterBaseScriptController>& walker, const std::string& area, PointInArray cell);
    /// How far a walker of the area has to go to a cell of it, in world units along its way; 0 from another area or
    /// when no way is found.
    static float WayLength(const CharacterBaseScriptController& walker, const std::string& area, PointInArray cell);
    /// A walker with a long way before it on the screen runs it, and walks again once it is over.
    void Hurry(const Ref<CharacterBaseScriptController>& walker, bool hurry);

private:
    /// Shared with the walks.
    std::shared_ptr<ClipFlags> clips = std::make_shared<ClipFlags>();
    /// The first bound character seen.
    Ref<CharacterBaseScriptController> character;
    /// The time of a step at a walk, kept while the walker runs.
    std::optional<float> walkingStepTime;
};

}
