#include "board/gems/GemController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/files/Parametres.h"
#include "board/turn/TurnController.h"
#include "core/geometry/Functions.h"
#include "core/geometry/VectorFunctions.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "covers/portals/GemInPortalController.h"
#include "covers/portals/PortalController.h"
#include "debug/bot/BotDebug.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

namespace game
{
namespace
{
/// An object has arrived when it is this close to the centre of its cell.
constexpr float arrivalTolerance = 0.05f;
/// In front of the objects that rest in the same container.
constexpr float fallingDepth = -0.1f;
constexpr float secondsToSettleWithoutBounce = 0.3f;
/// Longer than any path across a board. Gravity that runs in a ring must not hang a fast fall.
constexpr int maxFastStepsPerFrame = Parametres::boardMaxSize.x * Parametres::boardMaxSize.y;

bool PathLeadsBack(const Ref<CellController>& from, const Ref<CellController>& to)
{
    const auto around = to->cellAroundPathway.GetCellsAroundCircle();
    return std::ranges::find(around, from) != around.end();
}

/// An object on its way out of a portal. The passage closes however the way ends, also when the object is crushed on it.
class PortalPassage
{
public:
    PortalPassage(const Ref<GemController>& gem, const Ref<PortalController>& portal, const Ref<GemInPortalController>& picture)
        : gem(gem), portal(portal), picture(picture)
    {
        portal->Activate();
        if (picture)
            picture->Launch();
        gem->SetMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
    }

    PortalPassage(const PortalPassage&) = delete;
    PortalPassage& operator=(const PortalPassage&) = delete;

    ~PortalPassage()
    {
        if (gem)
            gem->SetMaskInteraction(SpriteMaskInteraction::None);
        if (picture)
            picture->StopAndDelete();
        if (portal)
            portal->Disactivate();
    }

private:
    Ref<GemController> gem;
    Ref<PortalController> portal;
    Ref<GemInPortalController> picture;
};
}

void GemController::SetDefaultSpeedParametres()
{
    maxSpeedOfDrop = defaultMaxSpeedOfDrop;
    acceleration = defaultAcceleration;
}

void GemController::SetSpeed(float speed)
{
    speedOfDrop = Functions::MinMax(speed, *minSpeedOfDrop, *maxSpeedOfDrop);
}

bool GemController::CanGoNow() const
{
    if (!canMove() || destroyed() || blockedFrozen() || change())
        return false;
    const auto status = SceneController::Status();
    return !status || !status->isFrozen();
}

bool GemController::GoDown()
{
    if (!CanGoDown())
        return false;
    GoToDiretction(Direction::Down);
    return true;
}

bool GemController::GoSide(Direction side, bool /*isTriggered*/)
{
    const bool canGo = side == Direction::DownRight ? CanGoRightDown() : side == Direction::DownLeft && CanGoLeftDown();
    if (canGo)
        GoToDiretction(side);
    return canGo;
}

void GemController::GoToDiretction(Direction step)
{
    SceneController::MarkBoardMoving();
    SetDropDirection(step);
    UpdatePosition();

    const auto mainCell = myCell();
    const auto nextCell = mainCell ? mainCell->cellAroundPathway.GetCellAround(step) : nullptr;
    if (!nextCell || (ExternalSettingsDefinition::instance()->useGoToDirectionFix && !PathLeadsBack(mainCell, nextCell)))
        return;

    mainCell->SetBusy(false, this);
    nextCell->SetBusy(true, this);
    board->SetGem(mainCell, board->GetGem(nextCell));
    board->SetGem(nextCell, this);
    if (CheckSholdGoThroughPortal(mainCell, nextCell))
        GoThroughPortal(mainCell, step);
    SetMove(true);
}

void GemController::SetMove(bool enabled)
{
    if (!Owner().ActiveInHierarchy() || enabled == isMove)
        return;
    if (enabled)
    {
        if (blocked())
            return;
        isMove = true;
        StartCoroutine(MovingCoroutine());
        return;
    }
    const Vec3 landingDirection = direction;
    StopMovingImmediate();
    StartCoroutine(ConditionForStop() ? DoStop(landingDirection, false) : BackToNormalForm(secondsToSettleWithoutBounce));
}

void GemController::StopMovingImmediate()
{
    SetSpeed(0.0f);
    SetDropDirection(Direction::None);
    isMove = false;
}

bool GemController::ConditionForStop() const
{
    const auto cell = myCell();
    const auto below = cell ? cell->cellAroundPathway.down() : nullptr;
    if (!below || !below->isGemmed)
        return true;
    const auto support = board->GetGem(below);
    return support && !support->destroyed();
}

Routine GemController::MovingCoroutine()
{
    // A fall may end and another begin before this routine looks again. Two of them would double the speed.
    const int fall = ++fallsStarted;
    const auto isFalling = [&] { return isMove && fall == fallsStarted && !destroyed(); };

    for (int steps = 1; isFalling(); ++steps)
    {
        const bool isHeld = change() || frozen();
        if (!isHeld)
        {
            if (BotDebug::isFast)
                UpdatePosition();
            else
                SpeedUpdate();
            CheckAndEndMoving();
            SceneController::MarkBoardMoving();
        }
        if (isHeld || !BotDebug::isFast || steps % maxFastStepsPerFrame == 0)
            co_await NextFrame();
    }
}

void GemController::SpeedUpdate()
{
    lastSpeed = speedOfDrop;
    SpeedIncreaseUpdate();
    const float speed = speedOfDrop * multiplierOfspeed[dropDirection == Direction::Down ? 0 : 1];
    Owner().SetPosition(Owner().Position() + direction * (speed * Functions::GetTune()));
    Owner().SetLocalPosition(VectorFunctions::SetZ(Owner().LocalPosition(), fallingDepth));
    DropShrink(speed, false);
}

void GemController::SpeedIncreaseUpdate()
{
    const float gain = acceleration * Functions::GetTune();
    // A wave holds a falling object back only while one is running on it: a flag that outlived its wave would hold it for ever.
    if (!isUnderWave || waves <= 0)
        AddSpeed(gain);

    // A follower drops to just below the speed of the object in front, so that it never runs into it. The next cell's path
    // may turn back where gravity changes (a slide into a half that rises); an object there is behind, and would hold this one
    // for good once it rests.
    const auto cell = myCell();
    const auto aheadCell = cell ? cell->cellAroundPathway.GetCellAround(dropDirection) : nullptr;
    const auto ahead = aheadCell ? board->GetGem(aheadCell) : nullptr;
    if (!ahead || ahead == this)
        return;
    const Vec3 offset = ahead->Owner().Position() - Owner().Position();
    const Vec3 gap = glm::abs(offset);
    if (ahead->speedOfDrop < speedOfDrop && gap.x < Parametres::halfCellSizeUnits.x && gap.y < Parametres::halfCellSizeUnits.y &&
        glm::dot(Vec2(offset), Vec2(direction)) > 0.0f)
        SetSpeed(ahead->speedOfDrop - 2.0f * gain);
    KeepBehind(*ahead, Vec2(offset), glm::distance(Vec2(aheadCell->Owner().Position()), Vec2(cell->Owner().Position())));
}

void GemController::KeepBehind(const GemController& ahead, Vec2 offset, float spacing)
{
    // The test above is made before the step, and at half a cell. One that comes at full speed behind an object that has
    // only just set off would run half into it before slowing down; so it closes the gap no further than its cells allow.
    if (!ahead.isMove || ahead.dropDirection != dropDirection)
        return;
    const Vec2 way(direction);
    const float along = glm::dot(offset, way);
    const float aside = glm::length(offset - along * way);
    if (along <= 0.0f || aside >= Parametres::halfCellSizeUnits.y)
        return;
    const bool isAheadHeld = ahead.change() || ahead.frozen();
    const float aheadSpeed = isAheadHeld ? 0.0f : ahead.speedOfDrop;
    const float step = multiplierOfspeed[dropDirection == Direction::Down ? 0 : 1] * Functions::GetTune();
    const float room = std::max(0.0f, along - spacing) / step;
    if (speedOfDrop > aheadSpeed + room)
        SetSpeed(aheadSpeed + room);
}

bool GemController::IsSpeedPositionError() const
{
    const auto cell = myCell();
    if (!cell)
        return true;
    const Vec3 pastCentre = (Owner().Position() - cell->Owner().Position()) * glm::sign(direction);
    return pastCentre.x >= -arrivalTolerance && pastCentre.y >= -arrivalTolerance;
}

void GemController::CheckAndEndMoving()
{
    if (!IsSpeedPositionError())
        return;
    const auto cell = myCell();
    if (!cell || !board->fallsLauncher.CheckAndPostForCell(cell))
        EndMoving();
}

void GemController::EndMoving()
{
    SetMove(false);
    UpdatePosition();
    if (!contraction)
        return;
    if (const auto turn = SceneController::Turn())
        turn->DestroyFreeCombinations(column, row);
    SceneController::RequestMatchSearch();
}

Vec3 GemController::GetDirection() const
{
    const auto cell = board ? board->GetCell(column, row) : nullptr;
    return cell ? Vec3(cell->cellAroundPathway.GetVectorDirection(dropDirection), 0.0f) : Vec3(0.0f);
}

void GemController::SetDropDirection(Direction step)
{
    dropDirection = step;
    direction = GetDirection();
}

void GemController::SetPositionForDropAppearance()
{
    if (const auto cell = myCell())
    {
        const Vec3 start = cell->Owner().Position() - direction * Parametres::halfCellSizeUnits.y;
        Owner().SetPosition(VectorFunctions::SetZ(start, Owner().Position().z));
    }
}

bool GemController::CheckSholdGoThroughPortal(const Ref<CellController>& mainCell, const Ref<CellController>& nextCell)
{
    if (!mainCell || !nextCell)
        return false;
    const auto& entry = mainCell->portalManager.inputPortal;
    const auto& exit = nextCell->portalManager.outputPortal;
    return entry && exit && exit == entry->pairPortal;
}

void GemController::GoThroughPortal(const Ref<CellController>& mainCell, Direction step)
{
    SetDropDirection(step);
    const auto exitCell = mainCell->cellAroundPathway.GetCellAround(step);
    const Vec3 start = exitCell->Owner().Position() + InPortalOffset(step, exitCell->inputDirection);
    Owner().SetPosition(VectorFunctions::SetZ(start, Owner().Position().z));
    if (BotDebug::isFast)
        return;

    const auto picture = GetInPortalCopy();
    picture->Init(this, mainCell->portalManager.inputPortal, exitCell, mainCell);
    if (!Owner().ActiveInHierarchy())
    {
        // Nothing shows it passing, so its likeness would only stay behind.
        Destroy(picture->OwnerRef());
        return;
    }
    Owner().SetLocalScale(Vec3(0.0f));
    StartCoroutine(DropFromPortal(exitCell->portalManager.outputPortal, picture));
}

Vec3 GemController::InPortalOffset(Direction dropDirection, Direction cellDirection)
{
    const float width = Parametres::cellSizeUnits.x;
    const float height = Parametres::cellSizeUnits.y;
    const float side = dropDirection == Direction::DownRight ? 1.0f : dropDirection == Direction::DownLeft ? -1.0f : 0.0f;
    switch (cellDirection)
    {
    case Direction::Up:
        return {side * width, -height, 0.0f};
    case Direction::Down:
        return {-side * width, height, 0.0f};
    case Direction::Left:
        return {width, side * height, 0.0f};
    case Direction::Right:
        return {-width, -side * height, 0.0f};
    default:
        return {width, height, 0.0f};
    }
}

Ref<GemInPortalController> GemController::GetInPortalCopy()
{
    const auto copy = Instantiate(OwnerRef(), Owner().Parent());
    DestroyImmediate(copy->GetComponent<GemController>());
    DestroyImmediate(copy->GetComponentInChildren<SpriteMask>());
    return PostProcessInPortalCopy(copy->AddComponent<GemInPortalController>());
}

Routine GemController::DropFromPortal(Ref<PortalController> portal, Ref<GemInPortalController> gemInPortal)
{
    if (!portal)
        co_return;
    const PortalPassage passage(this, portal, gemInPortal);
    if (!BotDebug::isFast)
        co_await DropAppearance(true);
}
}
