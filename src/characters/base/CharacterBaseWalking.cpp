#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/CharacterNeighbours.h"
#include "characters/base/EventArgument.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "map/areas/PathNode.h"
#include "map/areas/PositionCalculator.h"
#include "state/GameState.h"

// Walking along the paths of an area, and from one area into another through their exits.

namespace game
{
namespace
{

/// How long a turn on the spot takes.
constexpr float turnOnTheSpotSeconds = 0.2f;
/// A figure that has stepped into another area takes its light over this long, and rests as long at its target.
constexpr float areaChangeSeconds = 2.5f;
/// A route across areas crosses at most this many.
constexpr int longestRoute = 5;
/// The two sides of a door further apart than this many cells are two places: the figure vanishes at one and appears at
/// the other.
constexpr float doorsApart = 1.5f;
/// A walker whose way others shut looks again this often for it to open, and gives up after this long.
constexpr float wayLookSeconds = 0.25f;
constexpr float longestWaitForTheWay = 4.0f;
/// One whom a scene of the story walks stands and waits this long, as long as a scene waits for its walkers: the scene
/// has placed the one in the way and lets it go on.
constexpr float longestWaitInAScene = 30.0f;
/// A door further than this many cells' walk is too far for a scene to wait: the figure goes out of sight instead.
constexpr int doorWithinReach = 3;
/// Two segments this close in every coordinate make one straight run.
constexpr float sameSegment = 1e-4f;

/// Gives a figure back the priority it had, however the routine that raised it ends, unless someone has held it at
/// another priority meanwhile. A background priority comes back only while a stream still holds the figure at it.
class LowerOnLeaving
{
public:
    LowerOnLeaving(Ref<CharacterBaseScriptController> figure, ScriptsPriority raised, ScriptsPriority before)
        : figure(std::move(figure)), raised(raised), before(before)
    {
    }
    LowerOnLeaving(const LowerOnLeaving&) = delete;
    LowerOnLeaving& operator=(const LowerOnLeaving&) = delete;
    ~LowerOnLeaving()
    {
        if (figure && figure->ComparePriority(raised))
            figure->SetScriptPriority(CharacterNeighbours::PriorityToGoBackTo(figure, before));
    }

private:
    Ref<CharacterBaseScriptController> figure;
    ScriptsPriority raised;
    ScriptsPriority before;
};

/// A figure taken out of sight to come into sight elsewhere comes back into sight where it is when the routine that took
/// it out ends early, as when an order within its area supersedes the area change: it would stay unseen for good.
class BackInSightOnLeaving
{
public:
    explicit BackInSightOnLeaving(Ref<CharacterBaseScriptController> figure) : figure(std::move(figure)) {}
    BackInSightOnLeaving(const BackInSightOnLeaving&) = delete;
    BackInSightOnLeaving& operator=(const BackInSightOnLeaving&) = delete;
    ~BackInSightOnLeaving()
    {
        if (!armed || !figure || !figure->isActive || !figure->Owner().ActiveInHierarchy())
            return;
        // Cut short while it faded in again, it fades in anew; kept as its fade in, which a scene's own fades replace.
        figure->SetIsHidden(true);
        figure->StartTrackedAppear(figure->disappearTime);
    }
    /// Taken out of sight by this routine, which brings it back itself unless it ends early.
    void Arm() { armed = true; }
    void Disarm() { armed = false; }

private:
    Ref<CharacterBaseScriptController> figure;
    bool armed = false;
};

/// An order within the figure's own area supersedes an area change it is on: left running, that change would take the
/// end of the new walk for its door and lead the figure off to the old target.
void EndAreaChange(CharacterBaseScriptController& figure)
{
    for (const CoroutineType slot : {CoroutineType::ChangeMapLong, CoroutineType::ChangeMap, CoroutineType::StartChangeMap})
        figure.coroutines().Stop(slot);
    figure.longWay = {};
    figure.isChangeMapMove = false;
}

/// The centre sub-cell of a cell.
PointInArray SubCellOf(PointInArray cell)
{
    return {cell.x * LocationMapController::partsPerCellSide, cell.y * LocationMapController::partsPerCellSide};
}

/// The cell that a sub-cell lies in.
PointInArray CellOfSubCell(PointInArray subCell)
{
    const auto cellOf = [](int fine) {
        return static_cast<int>(
            std::floor(static_cast<float>(fine) / static_cast<float>(LocationMapController::partsPerCellSide) + 0.5f));
    };
    return {cellOf(subCell.x), cellOf(subCell.y)};
}

bool SameVector(Vec3 a, Vec3 b)
{
    return glm::all(glm::lessThan(glm::abs(a - b), Vec3(sameSegment)));
}

}

bool CharacterBaseScriptController::IsMoving() const
{
    return glm::length(moveVector) > 0.1f;
}

void CharacterBaseScriptController::BreakStreamsHoldingMe()
{
    CharacterNeighbours::BreakStreamsWith(Ref<CharacterBaseScriptController>(this));
}

void CharacterBaseScriptController::MoveToPoint(const EventArguments& point)
{
    const auto priority = EventArgument::Priority(point, 0);
    const auto who = EventArgument::Text(point, 1);
    const auto target = EventArgument::Cell(point, 2);
    if (!isActive || !priority || *priority < scriptPriority() || !who || !CompareName(*who) || !target)
        return;
    targetRotationAngle = point.size() >= 4 ? EventArgument::Integer(point, 3).value_or(0) : 0;
    if (!mySceneObject->ActiveSelf())
        return;
    EndAreaChange(*this);
    if (const auto targetPosition = EventArgument::Point(point, 4))
        coroutines().Start(CoroutineType::StartMove, StartMove(*priority, disappearTime, currentPoint, *target, *targetPosition));
    else if (*target == currentPoint)
        coroutines().Start(CoroutineType::StartMove, RotateCoroutine(targetRotationAngle, turnOnTheSpotSeconds));
    else
        coroutines().Start(CoroutineType::StartMove,
                           StartMove(*priority, disappearTime, currentPoint, *target, true, false, false));
}

void CharacterBaseScriptController::ChangeMapAndMoveToPoint(const EventArguments& objects)
{
    const auto priority = EventArgument::Priority(objects, 0);
    if (!priority || *priority < scriptPriority())
        return;
    const int rotation = objects.size() >= 5 ? EventArgument::Integer(objects, 4).value_or(0) : 0;
    const std::optional<Vec2> targetPosition = objects.size() >= 6 ? EventArgument::Point(objects, 5) : std::nullopt;
    const auto who = EventArgument::Text(objects, 1);
    // Only the plain name or the id: cutscene forms of a name do not reach this event.
    if (!who || (*who != name() && *who != std::to_string(id)))
        return;
    const auto target = EventArgument::Cell(objects, 2);
    const auto area = EventArgument::Text(objects, 3);
    if (!target || !area)
        return;
    ChangeMapAndMoveToPoint(*target, *area, rotation, targetPosition, *priority);
}

void CharacterBaseScriptController::ChangeMapAndMoveToPoint(PointInArray targetPoint, const std::string& targetMapName,
                                                            int targetRotation, std::optional<Vec2> targetVec,
                                                            ScriptsPriority currentScriptsPriority)
{
    if (!isActive)
        return;
    targetRotationAngle = targetRotation;
    if (!mySceneObject->ActiveInHierarchy())
        return;
    if (targetMapName == currentMapName)
    {
        EndAreaChange(*this);
        coroutines().Start(CoroutineType::StartMove,
                           StartMove(currentScriptsPriority, disappearTime, currentPoint, targetPoint, true, false, false));
        return;
    }
    if (!CheckLongWay(currentMapName, targetMapName))
    {
        areaChangeRoutine =
            coroutines().Start(CoroutineType::ChangeMap,
                               targetVec ? ChangeMapCoroutine(currentScriptsPriority, targetPoint, targetMapName, *targetVec)
                                         : ChangeMapCoroutine(currentScriptsPriority, targetPoint, targetMapName, false));
        return;
    }
    if (!longWay.empty())
    {
        areaChangeRoutine =
            coroutines().Start(CoroutineType::ChangeMapLong,
                               targetVec ? ChangeMapCoroutineLong(currentScriptsPriority, targetPoint, targetMapName, *targetVec)
                                         : ChangeMapCoroutineLong(currentScriptsPriority, targetPoint, targetMapName, false));
        return;
    }
    BreakStreamsHoldingMe();
}

Routine CharacterBaseScriptController::StartMove(ScriptsPriority /*currentScriptPriority*/, float /*time*/,
                                                 PointInArray /*startPoint*/, PointInArray finishPoint, bool runMoveCoroutine,
                                                 bool _isChangeMap, bool /*isClickMove*/)
{
    isChangeMapMove = false;
    if (finishPoint == currentPoint)
        co_return;
    targetPoint = PointInArray(finishPoint.x * LocationMapController::partsPerCellSide,
                               finishPoint.y * LocationMapController::partsPerCellSide);
    co_await PlanPastOthers(finishPoint, !_isChangeMap);
    auto found = std::move(plannedWay);
    plannedWay.clear();
    // Next to a figure that stands on the target, the figure is there already.
    if (found.empty() && !_isChangeMap && BesideTakenTarget())
        co_return;
    if (found.empty())
    {
        BreakStreamsHoldingMe();
        StopAllAction(true, true, "Idle");
        co_return;
    }
    path = std::move(found);
    isChangeMapMove = _isChangeMap;
    if (runMoveCoroutine && !lifeTimeCoroutinePref.IsRunning())
        lifeTimeCoroutinePref = StartCoroutine(LifeTimeCoroutine(false));
}

Routine CharacterBaseScriptController::StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint,
                                                 PointInArray finishPoint, Vec2 /*targetPosition*/)
{
    co_await StartMove(currentScriptPriority, time, startPoint, finishPoint, false, false, false);
    if (currentScriptPriority < scriptPriority())
    {
        BreakStreamsHoldingMe();
        StopAllAction(true, true, "Idle");
        co_return;
    }
    if (IsPathNotEmpty() && !lifeTimeCoroutinePref.IsRunning())
        lifeTimeCoroutinePref = StartCoroutine(LifeTimeCoroutine(true));
}

Routine CharacterBaseScriptController::LifeTimeCoroutine(bool objectMove)
{
    const Ref<CharacterBaseScriptController> self(this);
    // The sub-cell the figure stands on; each step plans afresh from there, round whoever has stepped into the way.
    std::optional<PointInArray> standing;
    while (true)
    {
        // Cut short by one who was crossing the end of the way when it was planned: once they are by, on to the end. A walk
        // that is stopped stays stopped.
        const bool cutShort = wayCutShort && standing && CellOfSubCell(targetPoint) != currentPoint;
        if (path.empty() && !cutShort)
            break;
        if (path.size() > 1 || cutShort)
        {
            if (targetPoint.isZero())
                targetPoint = path.back()->TilePosition();
            // Not value_or: its argument is worked out even when it is not used, and a walk cut short has no path left.
            const PointInArray from = standing ? *standing : path.front()->TilePosition();
            auto replanned = Replan(from);
            // Another figure stands on the target and the figure has come up beside it: that is as near as it goes.
            if (replanned.empty() && BesideTakenTarget())
            {
                const bool walking = !path.empty();
                path.clear();
                if (walking)
                    co_await CheckFinishMove(isFlying ? flyTime : stepTime);
                break;
            }
            // Someone stands in the way where it is one cell wide (a doorway): the figure waits for them to go on, a
            // while, before it gives up.
            if (replanned.empty())
            {
                co_await WaitIdle(wayLookSeconds);
                replanned = Replan(from);
                for (float waited = wayLookSeconds; replanned.empty() && waited < LongestWaitForTheWay();
                     waited += wayLookSeconds)
                {
                    co_await Seconds(wayLookSeconds);
                    replanned = Replan(from);
                }
                if (!replanned.empty())
                    SetAnimation("Move", 0, false);
            }
            const bool walking = !path.empty();
            path = std::move(replanned);
            if (path.empty())
            {
                if (walking)
                    StopAllAction(false, true, "Idle");
                break;
            }
        }
        ClearVectors();
        wayCutShort = !targetPoint.isZero() && path.back()->TilePosition() != targetPoint;

        PathNodePart* next = path.front();
        pointXY = next->Position();
        currentPoint = next->Parent().TilePosition;
        standing = next->TilePosition();
        next->SetCharacter(self);
        path.erase(path.begin());
        CalcVectors(false);
        if (!isFlying)
            LocationMapController::TakePlace(currentMapName, currentPoint.x, currentPoint.y);

        if (!path.empty())
        {
            PathNodePart* after = path.front();
            pointXYSecond = after->Position();
            moveVectorSecond = pointXY - pointXYSecond;
            // A turn, or a segment of another length, is walked as one step of two segments.
            if (!SameVector(moveVector, moveVectorSecond))
            {
                currentPoint = after->Parent().TilePosition;
                standing = after->TilePosition();
                after->SetCharacter(self);
                path.erase(path.begin());
                CalcVectors(true);
                if (!isFlying)
                    LocationMapController::TakePlace(currentMapName, currentPoint.x, currentPoint.y);
            }
        }

        moveCoroutinePref = StartCoroutine(Move(objectMove));
        co_await moveCoroutinePref;
        ++stepsEnded;
        ClearVectors();
    }
    lifeTimeCoroutinePref = {};
}

Routine CharacterBaseScriptController::PlanPastOthers(PointInArray finishPoint, bool besideWillDo)
{
    auto& found = plannedWay;
    found = WayOf(currentPoint, finishPoint, true);
    if (found.empty() && besideWillDo)
        found = PlanBesideTakenTarget(finishPoint);
    if (!found.empty() || !OthersStandInMyArea())
        co_return;
    // Someone stands where the way is one cell wide, as in a doorway: the figure waits for them as a walker waits.
    co_await WaitIdle(wayLookSeconds);
    found = WayOf(currentPoint, finishPoint, true);
    for (float waited = wayLookSeconds; found.empty() && waited < LongestWaitForTheWay(); waited += wayLookSeconds)
    {
        co_await Seconds(wayLookSeconds);
        found = WayOf(currentPoint, finishPoint, true);
    }
}

std::vector<PathNodePart*> CharacterBaseScriptController::PlanBesideTakenTarget(PointInArray finishPoint)
{
    const auto area = LocationMapController::GetPartMapToMove(currentMapName, true);
    if (!area)
        return {};
    const auto centre = area->mapArrayPart.find(SubCellOf(finishPoint));
    if (centre == area->mapArrayPart.end() || !centre->second || !TakenByAnother(centre->second->Parent()))
        return {};
    // Another figure stands on the target: the walk makes for the nearest cell beside it, and the walker stands there as
    // one who has arrived. The cells are tried in a fixed order, so that equal ways always end alike.
    std::vector<PathNodePart*> best;
    PointInArray bestCell;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
        {
            const PointInArray beside(finishPoint.x + dx, finishPoint.y + dy);
            if ((dx == 0 && dy == 0) || beside == currentPoint)
                continue;
            auto way = WayOf(currentPoint, beside, true);
            if (!way.empty() && (best.empty() || way.size() < best.size()))
            {
                best = std::move(way);
                bestCell = beside;
            }
        }
    if (!best.empty())
        targetPoint = SubCellOf(bestCell);
    return best;
}

bool CharacterBaseScriptController::TakenByAnother(const PathNode& cell) const
{
    // One who only passes through on the way elsewhere does not take it: the walker waits for them to go by.
    return std::ranges::any_of(cell.parts, [this, &cell](const std::unique_ptr<PathNodePart>& part) {
        if (!part || !part->Character() || part->Character().Get() == this)
            return false;
        const auto& other = part->Character();
        if (!other->IsPathNotEmpty())
            return true;
        return CellOfSubCell(other->targetPoint) == cell.TilePosition;
    });
}

float CharacterBaseScriptController::LongestWaitForTheWay() const
{
    return HeldByStory() ? longestWaitInAScene : longestWaitForTheWay;
}

bool CharacterBaseScriptController::ClaimedByAnother(const std::string& area, PointInArray cell) const
{
    const PointInArray centre = SubCellOf(cell);
    for (const auto& other : FindComponents<CharacterBaseScriptController>())
    {
        if (other.Get() == this || other->isFlying || other->isHidden() || other->currentMapName != area)
            continue;
        const bool walking = other->IsPathNotEmpty();
        if ((!walking && other->currentPoint == cell) || (walking && other->targetPoint == centre))
            return true;
    }
    return false;
}

std::optional<PointInArray> CharacterBaseScriptController::UnclaimedCellAt(const std::string& area, PointInArray cell) const
{
    if (!ClaimedByAnother(area, cell))
        return cell;
    const auto map = LocationMapController::GetPartMapToMove(area, true);
    if (!map)
        return std::nullopt;
    // The cells beside it in a fixed order, so that the same meeting always ends alike.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
        {
            const PointInArray beside(cell.x + dx, cell.y + dy);
            if (dx == 0 && dy == 0)
                continue;
            const auto part = map->mapArrayPart.find(SubCellOf(beside));
            if (part == map->mapArrayPart.end() || !part->second || !part->second->Parent().PathClear())
                continue;
            if (!ClaimedByAnother(area, beside))
                return beside;
        }
    return std::nullopt;
}

bool CharacterBaseScriptController::OthersStandInMyArea() const
{
    const auto area = LocationMapController::GetPartMapToMove(currentMapName, true);
    if (!area)
        return false;
    for (const auto& [cell, part] : area->mapArrayPart)
        if (part && part->Character() && part->Character().Get() != this)
            return true;
    return false;
}

bool CharacterBaseScriptController::BesideTakenTarget() const
{
    // A walk to a door goes through it, and waits for whoever stands there.
    if (isChangeMapMove)
        return false;
    const auto area = LocationMapController::GetPartMapToMove(currentMapName, true);
    if (!area)
        return false;
    const auto target = area->mapArrayPart.find(targetPoint);
    if (target == area->mapArrayPart.end() || !target->second)
        return false;
    const PathNode& cell = target->second->Parent();
    const PointInArray apart = cell.TilePosition - currentPoint;
    return TakenByAnother(cell) && std::abs(apart.x) <= 1 && std::abs(apart.y) <= 1;
}

std::vector<PathNode*> CharacterBaseScriptController::CellsOfThoseStanding(PointInArray fromCell, PointInArray toCell) const
{
    std::vector<PathNode*> held;
    const auto area = LocationMapController::GetPartMapToMove(currentMapName, true);
    if (isFlying || !area)
        return held;
    for (const auto& other : FindComponents<CharacterBaseScriptController>())
    {
        if (other.Get() == this || other->isFlying || other->isHidden() || other->currentMapName != currentMapName ||
            other->IsPathNotEmpty() || !other->currentPart || other->currentPart->Character().Get() != other.Get())
            continue;
        // The cell one stands on, and the two straight behind and before it, where a walker's figure and theirs are
        // one over the other on the screen.
        const PointInArray at = other->currentPart->Parent().TilePosition;
        for (const PointInArray cell : {at, PointInArray(at.x + 1, at.y + 1), PointInArray(at.x - 1, at.y - 1)})
        {
            PathNode* tile = nullptr;
            if (cell == fromCell || cell == toCell || !area->TryGetTile(cell, tile) || !tile ||
                std::ranges::find(held, tile) != held.end())
                continue;
            held.push_back(tile);
        }
    }
    return held;
}

std::vector<PathNodePart*> CharacterBaseScriptController::WayRoundThoseStanding(PointInArray from, PointInArray to,
                                                                                bool scale) const
{
    // One who stands takes up more than the sub-cell under its feet to the eye: a way through the rest of that cell, or
    // through the cell straight behind or before it, walks the walker through them. The way goes round such cells where
    // it can, and squeezes by, as before, only where there is no other way (a doorway, a path one cell wide).
    const auto held = CellsOfThoseStanding(scale ? from : CellOfSubCell(from), scale ? to : CellOfSubCell(to));
    if (held.empty())
        return {};
    for (PathNode* cell : held)
        cell->SetPathClear(false);
    auto found = LocationMapController::PathWaveFinder(currentMapName, from, to, isFlying, scale);
    for (PathNode* cell : held)
        cell->SetPathClear(true);
    return found;
}

std::vector<PathNodePart*> CharacterBaseScriptController::WayOf(PointInArray from, PointInArray to, bool scale) const
{
    if (auto round = WayRoundThoseStanding(from, to, scale); !round.empty())
        return round;
    auto found = LocationMapController::PathWaveFinder(currentMapName, from, to, isFlying, scale);
    PathNodePart* standing = currentPart && currentPart->Character().Get() == this ? currentPart : nullptr;
    if (!found.empty() || !standing)
        return found;
    standing->SetCharacter({});
    found = LocationMapController::PathWaveFinder(currentMapName, from, to, isFlying, scale);
    if (!standing->Character())
        standing->SetCharacter(Ref<CharacterBaseScriptController>(const_cast<CharacterBaseScriptController*>(this)));
    return found;
}

std::vector<PathNodePart*> CharacterBaseScriptController::Replan(PointInArray from) const
{
    // Planned from the sub-cell it stands on, as if that were free: the walker is in nobody's way, its own least of all,
    // nor does it hold the end of its own way.
    PathNodePart* standing = currentPart && currentPart->Character().Get() == this ? currentPart : nullptr;
    if (standing)
        standing->SetCharacter({});
    auto found = WayRoundThoseStanding(from, targetPoint, false);
    if (found.empty())
        found = LocationMapController::PathWaveFinder(currentMapName, from, targetPoint, isFlying, false);
    if (standing && !standing->Character())
        standing->SetCharacter(Ref<CharacterBaseScriptController>(const_cast<CharacterBaseScriptController*>(this)));
    if (!found.empty())
        found.erase(found.begin());
    return found;
}

Routine CharacterBaseScriptController::Move(bool /*objectMove*/)
{
    co_await CheckFinishMove(isFlying ? flyTime : stepTime);
    isAction = false;
}

Routine CharacterBaseScriptController::CheckFinishMove(float /*time*/)
{
    if (IsPathNotEmpty())
        co_return;
    moveVector = Vec3(0.0f);
    moveVectorSecond = Vec3(0.0f);
    if (ComparePriority(ScriptsPriority::Click))
        SetScriptPriority(ScriptsPriority::Free);
    isChangeMapMove = false;
    co_await NextFrame();
}

void CharacterBaseScriptController::CalcVectors(bool next)
{
    moveVector = (myTransform ? myTransform : OwnerRef())->Position() - pointXY;
    if (next)
        moveVectorSecond = pointXY - pointXYSecond;
}

void CharacterBaseScriptController::ClearVectors()
{
    moveVector = moveVectorSecond = moveVectorThird = Vec3(0.0f);
    pointXY = pointXYSecond = pointXYThird = Vec3(0.0f);
}

void CharacterBaseScriptController::StopAllAction(bool /*isClick*/, bool /*setIdle*/, const std::string& /*animationName*/)
{
    coroutines().StopAll();
    for (RoutineHandle* handle : {&movingCoroutine, &moveCoroutinePref, &lifeTimeCoroutinePref, &checkPositionCoroutinePref})
    {
        handle->Stop();
        *handle = {};
    }
    path.clear();
    wayCutShort = false;
    ClearVectors();
    isAction = false;
    // The walk that held the figure at the priority of a click is over, stopped as much as ended: it is free again.
    if (ComparePriority(ScriptsPriority::Click))
        SetScriptPriority(ScriptsPriority::Free);
}

Routine CharacterBaseScriptController::RotateCoroutine(int /*angle*/, float /*time*/)
{
    co_await NextFrame();
}

Routine CharacterBaseScriptController::WaitIdle(float time)
{
    co_await Seconds(time);
}

Routine CharacterBaseScriptController::StopCharacterIfObjectBuzy()
{
    co_await NextFrame();
}

bool CharacterBaseScriptController::CheckLongWay(const std::string& startMap, const std::string& targetMap)
{
    const auto start = LocationMapController::GetPartMapToMove(startMap, false);
    const auto target = LocationMapController::GetPartMapToMove(targetMap, false);
    if (!start || !target || start->CheckTargetMap(targetMap))
        return false;
    longWay = {};
    for (const auto& [connector, cell] : start->ConnectorsInOrder())
    {
        if (connector == startMap)
            continue;
        if (auto route = FindLongWay(connector, targetMap, 0, startMap))
        {
            longWay = std::move(*route);
            return true;
        }
    }
    return true;
}

std::optional<std::stack<std::string>> CharacterBaseScriptController::FindLongWay(const std::string& startMap,
                                                                                  const std::string& targetMap, int count,
                                                                                  const std::string& prevMap)
{
    if (count + 1 > longestRoute)
        return std::nullopt;
    const auto area = LocationMapController::GetPartMapToMove(startMap, false);
    if (!area)
        return std::nullopt;
    for (const auto& [connector, cell] : area->ConnectorsInOrder())
    {
        if (connector == targetMap)
        {
            std::stack<std::string> route;
            route.push(startMap);
            return route;
        }
        if (connector == startMap || connector == prevMap)
            continue;
        if (auto route = FindLongWay(connector, targetMap, count + 1, startMap))
        {
            route->push(startMap);
            return route;
        }
    }
    return std::nullopt;
}

Routine CharacterBaseScriptController::ChangeMapCoroutineLong(ScriptsPriority currentScriptsPriority, PointInArray targetPoint,
                                                              std::string targetMapName, bool isClickMove)
{
    return CrossAreas(currentScriptsPriority, targetPoint, std::move(targetMapName), isClickMove, std::nullopt);
}

Routine CharacterBaseScriptController::ChangeMapCoroutineLong(ScriptsPriority currentScriptsPriority, PointInArray targetPoint,
                                                              std::string targetMapName, Vec2 targetVec)
{
    return CrossAreas(currentScriptsPriority, targetPoint, std::move(targetMapName), false, targetVec);
}

Routine CharacterBaseScriptController::CrossAreas(ScriptsPriority startPriority, PointInArray targetPoint,
                                                  std::string targetMapName, bool isClickMove, std::optional<Vec2> targetVec)
{
    if (longWay.empty())
        co_return;
    // The figure gets back the priority it had before the walk, not the one the request came with.
    // Lowered only while the figure is still at the raised priority: a script that took it meanwhile keeps it, and a
    // route broken off gives it back as one that ends does.
    std::optional<LowerOnLeaving> lowerAfterwards;
    if (const ScriptsPriority priorityBefore = scriptPriority(); CharacterNeighbours::RaisePriority(
            Ref<CharacterBaseScriptController>(this), ScriptsPriority::ChangeMapLong, startPriority))
        lowerAfterwards.emplace(Ref<CharacterBaseScriptController>(this), ScriptsPriority::ChangeMapLong, priorityBefore);
    // A scene of the story waits for the figure: rather than walk the rooms between, which takes longer than a scene
    // waits, it goes out of sight here and comes into sight at the last of them, at the door into the scene's area.
    if (CharacterNeighbours::StoryRuns())
    {
        std::string last;
        while (!longWay.empty())
        {
            last = longWay.top();
            longWay.pop();
        }
        // An area change it was on before ends too.
        for (const CoroutineType slot : {CoroutineType::StartChangeMap, CoroutineType::ChangeMap})
            coroutines().Stop(slot);
        co_await CrossOutOfSight(last, targetMapName);
    }
    while (!longWay.empty())
    {
        const std::string area = longWay.top();
        longWay.pop();
        const auto partMap = LocationMapController::GetPartMapToMove(area, true);
        std::optional<PointInArray> entry;
        if (partMap)
        {
            for (const auto& [connector, cell] : partMap->ConnectorsInOrder())
                if (targetVec ? connector == "Center" : connector.find(area) != std::string::npos)
                {
                    entry = cell;
                    break;
                }
            // Without a point of its own to make for, the figure makes for the door it comes in by, and walks on from there.
            if (!entry)
                if (const auto back = partMap->connectorList.find(currentMapName); back != partMap->connectorList.end())
                    entry = back->second;
        }
        if (!entry)
        {
            // An area on the way that has no way in: the figure goes no further than it is.
            longWay = {};
            lowerAfterwards.reset();
            BreakStreamsHoldingMe();
            co_return;
        }
        co_await coroutines().Start(CoroutineType::ChangeMap,
                                    ChangeMapCoroutine(ScriptsPriority::ChangeMapLong, *entry, area, false));
        if (currentMapName != area)
        {
            longWay = {};
            lowerAfterwards.reset();
            co_return;
        }
    }
    lowerAfterwards.reset();
    co_await coroutines().Start(CoroutineType::ChangeMap,
                                targetVec ? ChangeMapCoroutine(startPriority, targetPoint, targetMapName, *targetVec)
                                          : ChangeMapCoroutine(startPriority, targetPoint, targetMapName, isClickMove));
}

Routine CharacterBaseScriptController::ChangeMapCoroutine(ScriptsPriority currentScriptsPriority, PointInArray targetPoint,
                                                          std::string targetMapName, bool isClickMove)
{
    const std::string startArea = currentMapName;
    ScriptsPriority priority = currentScriptsPriority;
    const ScriptsPriority priorityBefore = scriptPriority();
    std::optional<LowerOnLeaving> lowerAfterwards;
    if (isClickMove)
    {
        if (CharacterNeighbours::RaisePriority(Ref<CharacterBaseScriptController>(this), ScriptsPriority::ChangeMap,
                                               currentScriptsPriority))
            lowerAfterwards.emplace(Ref<CharacterBaseScriptController>(this), ScriptsPriority::ChangeMap, priorityBefore);
        priority = ScriptsPriority::ChangeMap;
    }
    co_await coroutines().Start(CoroutineType::StartChangeMap, ChangeMapCoroutineStart(priority, targetMapName, startArea));
    if (currentMapName != targetMapName)
        co_return;
    if (LocationMapController::partMaps.contains(targetMapName))
    {
        const Vec3 here = mySceneObject->Position();
        PositionCalculator calculator(targetMapName);
        mySceneObject->SetPosition({here.x, here.y, calculator.GetZ(here.x, here.y)});
    }
    // Another script has taken the figure meanwhile; one of a lower priority (as an ambient walk's) has not.
    if (priority < scriptPriority())
        co_return;
    co_await coroutines().Start(CoroutineType::StartMove,
                                StartMove(priority, disappearTime, currentPoint, targetPoint, true, false, true));
    co_await While([this] { return IsPathNotEmpty(); });
    co_await While([this] { return isAction; });
    co_await Seconds(areaChangeSeconds);
}

Routine CharacterBaseScriptController::ChangeMapCoroutine(ScriptsPriority currentScriptsPriority, PointInArray targetPoint,
                                                          std::string targetMapName, Vec2 targetVec)
{
    const std::string startArea = currentMapName;
    co_await coroutines().Start(CoroutineType::StartChangeMap,
                                ChangeMapCoroutineStart(currentScriptsPriority, targetMapName, startArea));
    if (currentMapName != targetMapName)
        co_return;
    co_await coroutines().Start(CoroutineType::StartMove,
                                StartMove(currentScriptsPriority, disappearTime, currentPoint, targetPoint, targetVec));
    co_await While([this] { return IsPathNotEmpty(); });
    co_await While([this] { return isAction; });
    co_await Seconds(areaChangeSeconds);
    ClearActions();
}

Routine CharacterBaseScriptController::ChangeMapCoroutine(ScriptsPriority currentScriptsPriority, std::string objectName,
                                                          std::string targetMapName)
{
    const Ref<SceneObject> object = FindObject(objectName);
    const PointInArray exit = LocationMapController::GetOutMapPosition(currentMapName, targetMapName);
    if (exit.isZero())
        co_return;
    const PointInArray here = LocationMapController::GetPointInArray(currentMapName, mySceneObject->Position(), false);
    co_await coroutines().Start(CoroutineType::StartMove,
                                StartMove(currentScriptsPriority, disappearTime, here, exit, true, false, false));
    co_await While([this] { return IsPathNotEmpty(); });
    co_await While([this] { return isAction; });
    const std::string left = currentMapName;
    currentMapName = targetMapName;
    // The walk on plans from the figure's cell, which until now is one of the area it left: the cell under it, or else
    // the door it has come in by, where it steps in.
    PointInArray entered = LocationMapController::GetPointInArray(currentMapName, mySceneObject->Position(), false);
    if (entered.isZero())
        entered = LocationMapController::GetOutMapPosition(currentMapName, left);
    currentPoint = entered;
    co_await StepThroughDoor();
    const PointInArray near =
        object ? LocationMapController::GetPointInArrayAround(currentMapName, object->Position(), true) : entered;
    co_await coroutines().Start(CoroutineType::StartMove,
                                StartMove(currentScriptsPriority, disappearTime, entered, near, true, false, false));
}

Routine CharacterBaseScriptController::ChangeMapCoroutineStart(ScriptsPriority currentScriptsPriority, std::string targetMapName,
                                                               std::string startMapName)
{
    const PointInArray exit = LocationMapController::GetOutMapPosition(currentMapName, targetMapName);
    // No exit leads there: (0, 0) is no door, though it may be a cell one could walk to.
    if (exit.isZero())
    {
        BreakStreamsHoldingMe();
        co_return;
    }
    // A scene of the story waits for the figure: from far down its area it goes out of sight where it stands and comes
    // into sight at the door on the other side, rather than keep the scene waiting while it walks the whole way.
    if (CharacterNeighbours::StoryRuns() && !isFlying && FarFromDoor(exit))
    {
        co_await CrossOutOfSight(targetMapName, startMapName);
        co_return;
    }
    co_await coroutines().Start(CoroutineType::StartMove,
                                StartMove(currentScriptsPriority, disappearTime, currentPoint, exit, true, true, false));
    co_await While([this] { return IsPathNotEmpty(); });
    co_await While([this] { return isAction; });

    currentMapName = targetMapName;
    translateZ = LocationMapController::GetTarnslateZ(currentMapName);
    const auto darkness = GameState::GetFloatGlobalVariable(currentMapName + darknessSuffix);
    if (darkness && *darkness < darkenedRed)
        FadeToAreaDarkness(*darkness);
    else if (DarkenedOrDarkening())
        FadeToAreaDarkness(1.0f);
    currentPoint = LocationMapController::GetOutMapPosition(currentMapName, startMapName);
    if (!isFlying)
        LocationMapController::TakePlace(currentMapName, currentPoint.x, currentPoint.y);
    // Its old area may have gone out of sight behind it, which paused it; this one may be in sight.
    WakeInSight();
    co_await StepThroughDoor();
}

bool CharacterBaseScriptController::DarkenedOrDarkening() const
{
    return areaDarkening.IsRunning() ? areaDarkeningTo < darkenedRed : startColor.r < darkenedRed;
}

void CharacterBaseScriptController::FadeToAreaDarkness(float darkValue)
{
    // Two fades at once would leave the figure in the light of whichever ends last.
    areaDarkening.Stop();
    areaDarkeningTo = darkValue;
    areaDarkening = StartCoroutine(SetDark(areaChangeSeconds, darkValue));
}

bool CharacterBaseScriptController::FarFromDoor(PointInArray door)
{
    const auto way = WayOf(currentPoint, door, true);
    return static_cast<int>(way.size()) > doorWithinReach * LocationMapController::partsPerCellSide;
}

Routine CharacterBaseScriptController::CrossOutOfSight(std::string area, std::string towards)
{
    const PointInArray door = LocationMapController::GetOutMapPosition(area, towards);
    if (door.isZero())
        co_return;
    // Whatever step it was on ends where it stands; the routine that brought it here goes on.
    for (const CoroutineType slot : {CoroutineType::StartMove, CoroutineType::Move})
        coroutines().Stop(slot);
    for (RoutineHandle* handle : {&movingCoroutine, &moveCoroutinePref, &lifeTimeCoroutinePref})
    {
        handle->Stop();
        *handle = {};
    }
    path.clear();
    ClearVectors();
    isAction = false;
    SetAnimation("Idle", 0, false);
    const bool shown = !isHidden();
    BackInSightOnLeaving backInSight{Ref<CharacterBaseScriptController>(this)};
    if (shown)
    {
        backInSight.Arm();
        co_await Disappear(disappearTime);
    }
    ChangeCurrentMapName(area);
    // An area without darkness of its own brings a darkened figure back to plain light.
    if (const auto darkness = GameState::GetFloatGlobalVariable(currentMapName + darknessSuffix);
        (!darkness || *darkness >= darkenedRed) && DarkenedOrDarkening())
    {
        areaDarkening.Stop();
        SetDark(1.0f);
    }
    translateZ = LocationMapController::GetTarnslateZ(currentMapName);
    SetPosition(door.x, door.y);
    if (!isFlying)
        LocationMapController::TakePlace(currentMapName, currentPoint.x, currentPoint.y);
    if (shown)
        co_await Appear(disappearTime);
    backInSight.Disarm();
}

Routine CharacterBaseScriptController::StepThroughDoor()
{
    // The rooms of the house are drawn apart from the garden's door into them, so the two sides of a door need not meet:
    // the figure goes out of sight at the one and comes into sight at the other, rather than walk across the map.
    const Vec3 entry = LocationMapController::GetPosition(currentMapName, currentPoint);
    const Vec3 here = (myTransform ? myTransform : OwnerRef())->Position();
    if (glm::distance(Vec2(here), Vec2(entry)) <= doorsApart * oneMoveVectorLength)
        co_return;
    const bool shown = !isHidden();
    BackInSightOnLeaving backInSight{Ref<CharacterBaseScriptController>(this)};
    if (shown)
    {
        backInSight.Arm();
        co_await Disappear(disappearTime);
    }
    SetPosition(currentPoint.x, currentPoint.y);
    if (shown)
        co_await Appear(disappearTime);
    backInSight.Disarm();
}

void CharacterBaseScriptController::SetCurrentMapNameMousePosition(Vec3 mouseXYZ)
{
    // A clear cell of its own area under the point, (0, 0) as well as any other, keeps the figure in that area.
    const auto current = LocationMapController::GetPartMapToMove(currentMapName, true);
    if (current && current->FindPointInArray({mouseXYZ.x, mouseXYZ.y, 0.0f}, true))
        return;
    const Vec2 point(mouseXYZ.x, mouseXYZ.y);
    float best = current ? glm::distance(point, current->centerPosition) : std::numeric_limits<float>::max();
    for (const auto& [areaName, area] : LocationMapController::partMaps)
    {
        if (!area || !area->isLoad)
            continue;
        const float distance = glm::distance(point, area->centerPosition);
        if (distance < best)
        {
            best = distance;
            currentMapName = areaName;
        }
    }
    UpdateDarkness();
}

}
