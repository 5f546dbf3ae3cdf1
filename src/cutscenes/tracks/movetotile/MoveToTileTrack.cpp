#include "cutscenes/tracks/movetotile/MoveToTileTrack.h"

#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/ScriptsPriority.h"
#include "characters/model/CharacterScriptController.h"
#include "core/geometry/PointToMove.h"
#include "cutscenes/tracks/TrackWork.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"

namespace game
{
namespace
{

constexpr float holdMargin = 0.2f;
constexpr float pauseBeforeWatching = 1.0f;
/// A way on the screen longer than this, in world units (some five seconds at a walk), is run.
constexpr float longestWalk = 3.0f;

void StopAndIdle(const Ref<CharacterBaseScriptController>& character)
{
    if (character)
        character->StopAllAction(false, true, "Idle");
}

/// The animator on the walker's root that a walk holds still: never the one that poses the walker itself, or the figure
/// would wait for its walking state without end, and slide along without a step once it set off.
Ref<Animator> HeldAnimator(const Ref<CharacterBaseScriptController>& walker)
{
    const auto animator = walker->Owner().GetComponent<Animator>();
    const auto figure = walker.As<CharacterScriptController>();
    return figure && figure->animator && figure->animator != animator ? animator : nullptr;
}

} // namespace

void MoveToTileTrack::Describe(Description<MoveToTileTrack>& d)
{
    d.Inherit<Track>();
}

TrackTarget MoveToTileTrack::Target() const
{
    return TrackTarget::ComponentOf<CharacterBaseScriptController>();
}

void MoveToTileClip::Describe(Description<MoveToTileClip>& d)
{
    d.Inherit<Clip>();
    d.Field("targetPoints", &MoveToTileClip::targetPoints);
    d.Field("rotation", &MoveToTileClip::rotation);
    d.Field("DelayToStartWait", &MoveToTileClip::DelayToStartWait);
    d.Field("SecondsLeftToTimeout", &MoveToTileClip::SecondsLeftToTimeout);
    d.Field("CooldownTime", &MoveToTileClip::CooldownTime);
    d.Field("BringNear", &MoveToTileClip::BringNear);
}

void MoveToTileClip::CheckContent() const
{
    if (targetPoints.empty())
        throw ContentError("a walk needs at least one target point");
    if (BringNear < 0.0f)
        throw ContentError("a walk cannot set its walker down farther than its cell");
    for (const auto& point : targetPoints)
        if (!point || point->GetTargetMapString().empty())
            throw ContentError("a walk's target point lies in no area of the map");
}

void MoveToTileMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    if (TrackWork::StoryRewinds())
        return;
    const auto bound = context.Target<CharacterBaseScriptController>();
    if (bound && !character)
        character = bound;
    clips->Init(inputs.size());
    const auto reached = context.Reached();
    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        const float w = inputs[i].weight;
        const float last = std::exchange(clips->lastInputWeights[i], w);
        const auto* clip = inputs[i].As<MoveToTileClip>();
        if (!clip)
            continue;
        const bool running = clips->isRunning[i];
        // A walk that has begun in this pass of the time is walked once: when another clip holds the time and takes it
        // back over the walk's start (a dialog waiting for its reader, another walk waiting for its walker), the walk
        // goes on to its end and does not begin again. A new play or a jump back from outside walks it anew.
        const bool begun = clips->isStarted[i] && reached && *reached >= clip->start;
        if (begun && (w > last || context.Time() < clip->start))
            continue;
        if (w > last && !running && Controllers::lua)
        {
            std::vector<AssetRef<PointToMove>> points;
            for (const auto& point : clip->targetPoints)
                if (point && !point->GetTargetMapString().empty())
                    points.push_back(point);
            if (points.empty() || !bound)
                continue;
            // Where of its points a figure walks is how the scene looks: it never takes a number from the game's dice,
            // so that the levels play the same however many walks the story has.
            const auto& point =
                points.size() == 1 ? points.front() : points[static_cast<std::size_t>(Random::Looks().Index(points.size()))];
            const auto shared = std::shared_ptr<const MoveToTileClip>(context.GetTrack().clips[i], clip);
            clips->isStarted[i] = true;
            Controllers::lua->StartCoroutine(Move(bound, point, shared, static_cast<int>(i)));
        }
        else if (w < last && running)
            ForceStopMove(bound ? bound : character, static_cast<int>(i));
        else if (running && TrackWork::NearEnd(*clip, context.Time(), holdMargin))
            context.SetTime(clip->start);
    }
}

Routine MoveToTileMixerBehaviour::Move(Ref<CharacterBaseScriptController> walker, AssetRef<PointToMove> target,
                                       std::shared_ptr<const MoveToTileClip> clip, int clipIndex)
{
    if (!walker || !target)
        co_return;
    const auto flags = clips;
    const auto self = shared_from_this();
    const auto index = static_cast<std::size_t>(clipIndex);
    const std::string area = target->GetTargetMapString();
    const PointInArray cell = target->GetPointInArray();
    flags->isRunning[index] = true;
    flags->isStarted[index] = true;
    if (const auto animator = HeldAnimator(walker))
        animator->SetEnabled(false);
    // One who has far to come, in a scene that opens on its spot, is there but for a few steps as it opens.
    if (clip->BringNear > 0.0f)
        if (const auto near = EntryNear(*walker, area, cell, clip->BringNear))
            BringIn(walker, area, *near);
    // One who is called from far away and out of sight comes on where the screen begins: the scene shows the end
    // of the walk and does not stand on an empty spot while the rest of it goes by unseen. A long way on the screen
    // is run.
    if (const auto entry = EntryOutOfSight(*walker, area, cell))
        BringIn(walker, area, *entry);
    if (WayLength(*walker, area, cell) > longestWalk)
        Hurry(walker, true);
    // One who stands on the cell already has no way to set off on, and one who walks there already (sent earlier in
    // the scene) has set off: for them the watch begins at once.
    const bool standsThere = walker->currentMapName == area && walker->currentPoint == cell && !walker->IsPathNotEmpty();
    const bool onTheWay = walker->IsPathNotEmpty();
    walker->ChangeMapAndMoveToPoint(cell, area, 0, std::nullopt, ScriptsPriority::Main);
    if (!standsThere && !onTheWay)
        co_await Seconds(pauseBeforeWatching);
    co_await Controllers::lua->WaitInPoint_New(area, walker, cell.x, cell.y, clip->DelayToStartWait, clip->SecondsLeftToTimeout,
                                               clip->CooldownTime);
    // One who is still on the way when the watch gives up runs on until the scene lets it go.
    if (walker && !walker->IsPathNotEmpty())
        self->Hurry(walker, false);
    EnableAnimator(walker);
    flags->isRunning[index] = false;
}

void MoveToTileMixerBehaviour::ForceStopMove(const Ref<CharacterBaseScriptController>& walker, int clipIndex)
{
    Hurry(walker, false);
    EnableAnimator(walker);
    StopAndIdle(walker);
    clips->isRunning[static_cast<std::size_t>(clipIndex)] = false;
}

void MoveToTileMixerBehaviour::EnableAnimator(const Ref<CharacterBaseScriptController>& walker)
{
    if (!walker)
        return;
    const auto animator = HeldAnimator(walker);
    if (!animator)
        return;
    const Vec3 position = walker->Owner().Position();
    const Vec3 euler = walker->Owner().Euler();
    Ref<SceneObject> model;
    Vec3 modelEuler(0.0f);
    if (const auto figure = walker.As<CharacterScriptController>(); figure && figure->animator)
    {
        model = figure->animator->OwnerRef();
        modelEuler = model->Euler();
    }
    animator->SetEnabled(true);
    walker->Owner().SetPosition(position);
    walker->Owner().SetEuler(euler);
    if (model)
        model->SetEuler(modelEuler);
}

void MoveToTileMixerBehaviour::OnDestroy(const MixerContext& /*context*/)
{
    Hurry(character, false);
    StopAndIdle(character);
}

} // namespace game

template class engine::Registered<game::MoveToTileTrack>;
template class engine::Registered<game::MoveToTileClip>;
template class engine::Registered<game::MoveToTileMixerBehaviour>;
