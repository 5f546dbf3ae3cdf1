/*
 * Sails a boat along linked river cells, together with the gem that lies on it. UpdateByObservable
 * notices a change in the moves left and starts MakeTurn, which waits for the board to rest, asks
 * CanSail and then runs Sail. Sail frees the old cell, moves the gem's place on the board,
 * animates the way and takes over the next cell. Boats in a row work together through `myBoat` and
 * `isMove`, which they read from one another. A turn ends with a request for a new match search.
 */
#include "covers/river/BoatController.h"

#include "board/field/BoardController.h"
#include "board/files/Parametres.h"
#include "board/gems/GemController.h"
#include "board/goals/LimitationController.h"
#include "core/frame/UpdateManager.h"
#include "core/log/Logger.h"
#include "core/tween/CommonOperations.h"
#include "covers/river/RiverCellController.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"

namespace game
{
namespace
{

Vec3 HeadingAlong(Vec2i step)
{
    // The angles follow from a bow that points left at 0: a step of (1, 0) gives 180 and (0, 1)
    // gives 270. A step of (0, -1) gives 90, as does a zero step.
    return {0.0f, 0.0f, step.x > 0 ? 180.0f : step.x < 0 ? 0.0f : step.y > 0 ? 270.0f : 90.0f};
}

Vec2 CentreOf(const Ref<RiverCellController>& cell)
{
    return Vec2(cell->Owner().Position());
}

bool AreSideBySide(const Ref<RiverCellController>& a, const Ref<RiverCellController>& b)
{
    // Measured between centres in world units. It tells a real neighbour from a river's beginning
    // that is linked to its far end.
    constexpr float reach = 2.0f;
    return glm::distance(CentreOf(a), CentreOf(b)) <= reach;
}

bool CanBeCarried(const Ref<GemController>& gem)
{
    return gem && !gem->destroyed() && !gem->isMove;
}

}

void BoatController::Describe(Description<BoatController>& d)
{
    d.Field("spriteRenderer", &BoatController::mySpriteRenderer);
    d.Field("sprite", &BoatController::wholeSprite);
    d.Field("timeMoving", &BoatController::timeMoving);
}

void BoatController::OnEnable()
{
    UpdateManager::instance()->AddObserver(this, 0);
}

void BoatController::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, 0);
}

void BoatController::LoadOnBoard(int /*column*/, int /*row*/, const Ref<SceneObject>& container, Vec3 localPosition,
                                 bool /*ignoreConnect*/)
{
    // It floats under the gems, not among them.
    Owner().SetParent(container->GetComponentInParent<BoardController>()->backingsContainer());
    Owner().SetLocalPosition(localPosition);
}

void BoatController::AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect)
{
    if (!ignoreConnect)
        Owner().SetParent(container);
    board = GetComponentInParent<BoardController>();
    myCell = board->GetCell(column, row).As<RiverCellController>();
    if (!myCell)
    {
        Logger::LogError("A boat stands outside the river");
        return Destroy(OwnerRef());
    }
    // Needs the cell's outflow, so the river has to be linked before this call.
    Owner().SetLocalEuler(HeadingAlong(myCell->Outflow()));
    SetConnection();
}

void BoatController::SetConnection()
{
    PlaceAt(CentreOf(myCell));
    myCell->myBoat = this;
    myCell->SetGemmed(true);
    if (myGem)
        myCell->SetBusy(true, myGem);
}

void BoatController::PlaceAt(Vec2 point) const
{
    Owner().SetPosition(Vec3(point, Owner().Position().z));
}

void BoatController::CarryPassengerTo(Vec2 point) const
{
    if (myGem)
        myGem->Owner().SetPosition(Vec3(point, myGem->Owner().Position().z));
}

void BoatController::UpdateByObservable(int /*key*/, float /*deltaTime*/)
{
    if (!myCell || !SceneController::IsReady())
        return;
    const auto status = SceneController::Status();
    const int movesLeft = SceneController::Panel()->limit()->movesLeft;
    // The first look, or a look while another board is current, only takes the count over, so it
    // starts no turn.
    if (!lastCount || SceneController::instance()->currentBoard() != board)
        lastCount = movesLeft;
    // A change in either direction counts. While the level is won or stopped, `lastCount` keeps
    // its old value, so a change made then can still start a turn later.
    if (movesLeft != lastCount && !status->isSuccess() && !status->isStopped())
    {
        lastCount = movesLeft;
        StartCoroutine(MakeTurn());
    }
    if (!isMove)
        myCell->DropStaleFlags();
    OrderInDepth();
}

void BoatController::OrderInDepth() const
{
    constexpr float gap = 0.1f;
    const auto& next = myCell->nextCell;
    const bool isFollowing = next && next->myBoat && AreSideBySide(myCell, next);
    const Vec3 place = Owner().LocalPosition();
    const float ahead = isFollowing ? next->myBoat->Owner().LocalPosition().z : 0.0f;
    // A boat right behind another goes 0.1 below it in z, so a row reads 0, -0.1, -0.2. In a
    // closed ring each would push the next one lower without end, which the floor of -1 stops. A
    // boat that is already lower keeps its depth.
    Owner().SetLocalPosition(Vec3(Vec2(place), !isFollowing ? 0.0f : place.z >= ahead ? std::max(-1.0f, ahead - gap) : place.z));
}

Routine BoatController::MakeTurn()
{
    // A call during a turn leaves here, before the guard below exists, so it can't clear the flag
    // of the running turn.
    if (std::exchange(isMove, true))
        co_return;
    const auto status = SceneController::Status();
    // Cleared so that the wait below needs the board to be found at rest anew.
    status->SetStaticArea(false);
    status->SetBlocked(true);
    // Also when the turn is cut short by a change of board.
    const std::shared_ptr<void> turn(nullptr, [this, status](void*) {
        // A shared_ptr that was given a deleter runs it even for a null pointer, so this happens
        // on each way out from here on.
        isMove = false;
        if (status)
            status->SetBlocked(false);
    });

    co_await Until([status] { return status->isStaticArea(); });
    // Asked only after the wait, since falling gems may have changed the cells ahead.
    if (!CanSail())
        co_return;
    co_await Sail();
    status->SetStaticArea(false);
    SceneController::RequestMatchSearch();
}

bool BoatController::CanSail() const
{
    // Walks downstream past boats that are also in their turn and can take their gems along. The
    // first cell without a boat decides: it must hold no gem. Coming back to the boat's own cell
    // means a full ring, which can move as a whole. A river that ends without a link gives false.
    for (auto cell = myCell->nextCell; cell; cell = cell->nextCell)
    {
        const auto gem = board->GetGem(cell->coordinates());
        if (!cell->myBoat || cell == myCell)
            return !gem || cell == myCell;
        if (!cell->myBoat->isMove || (gem && !CanBeCarried(gem)))
            return false;
    }
    return false;
}

Routine BoatController::Sail()
{
    const auto next = myCell->nextCell;
    // Read before the flags are cleared below, because the block may travel on with the gem.
    const bool wasBlocked = myCell->blocked();
    // Looked up afresh for each turn, as the gem on the cell may have changed since the last one.
    // One that can't be carried stays behind.
    myGem = board->GetGem(myCell->coordinates());
    if (!CanBeCarried(myGem))
        myGem = nullptr;
    myCell->myBoat = nullptr;
    myCell->SetGemmed(false);
    myCell->isBlocked.UnsetAll();
    myCell->isBusy.UnsetAll();

    if (myGem)
    {
        // Nothing matches or breaks it on the way.
        myGem->SetDestroyed(true);
        board->SetGem(myCell->coordinates(), nullptr);
        myGem->SetCoordinates(next->coordinates());
        // Waits for the boat ahead to lift its gem, or this one would overwrite it on the board.
        // Each boat lifts its own gem before it waits, so boats in a full ring don't wait for each
        // other forever.
        co_await While([&] { return next->myBoat && next->myBoat->isMove && board->GetGem(next->coordinates()); });
        board->SetGem(next->coordinates(), myGem);
    }
    // The board must not count as quiet while its boats are under way.
    SceneController::Status()->HoldStaticArea();
    const std::shared_ptr<void> hold(nullptr, [status = SceneController::Status()](void*) {
        if (status)
            status->ReleaseStaticArea();
    });
    // The portal is for an end whose next cell is out of reach. A river that closes on itself with
    // neighbouring cells is sailed as usual.
    co_await (myCell->isEnd && !AreSideBySide(myCell, next) ? MoveToPortal() : MoveNextCell());

    // Changed only after the animation, which reads both the old cell and its `nextCell`.
    myCell = next;
    // The block moves on only with a gem that itself blocks its cell; an empty boat leaves the
    // next cell unblocked.
    myCell->SetBlocked(wasBlocked && myGem && myGem->blockCell, myGem ? Ref<Component>(myGem) : Ref<Component>(this));
    SetConnection();
    if (myGem)
    {
        // The gem can take part in matches again only now that the board, the boat and the cell
        // agree on its place.
        myGem->SetDestroyed(false);
        myGem->UpdatePosition();
    }
}

Routine BoatController::MoveNextCell()
{
    const Vec2 from = CentreOf(myCell);
    const Vec2 to = CentreOf(myCell->nextCell);
    const float heading = Owner().LocalEuler().z;
    const Vec3 newHeading = HeadingAlong(myCell->nextCell->Outflow());
    co_await CommonOperations::EachFrame(timeMoving, [&](float ratio) {
        PlaceAt(Lerp(from, to, ratio));
        CarryPassengerTo(Lerp(from, to, ratio));
        // DeltaAngle takes the short way round: from 270 to 0 it turns by 90, not back by 270.
        Owner().SetLocalEuler({0.0f, 0.0f, heading + DeltaAngle(heading, newHeading.z) * ratio});
    });
    // That turn ends at 360, so the plain heading is set for the next one to start from.
    Owner().SetLocalEuler(newHeading);
}

Routine BoatController::MoveToPortal()
{
    if (!mySpriteRenderer || !wholeSprite)
    {
        // The turn still puts it on the beginning.
        Logger::LogError("The boat has no picture to sail through the portal");
        co_return;
    }
    const auto begin = myCell->nextCell;
    const Vec2 wayOut = Vec2(myCell->Outflow()) * Parametres::cellSizeUnits;
    const Vec2 wayIn = -Vec2(begin->Inflow()) * Parametres::cellSizeUnits;
    // Copied before the boat is turned, so the likeness leaves with the old heading while the boat
    // arrives with the new one.
    const auto likeness = Instantiate(mySpriteRenderer, Owner().Position(), Owner().Rotation(), Owner().Parent());
    Destroy(likeness->OwnerRef(), timeMoving);
    Owner().SetLocalEuler(HeadingAlong(begin->Outflow()));

    co_await CommonOperations::EachFrame(timeMoving, [&](float ratio) {
        const Vec2 leaving = CentreOf(myCell) + wayOut * ratio;
        const Vec2 arriving = CentreOf(begin) - wayIn * (1.0f - ratio);
        likeness->Owner().SetPosition(Vec3(leaving, Owner().Position().z));
        // The border lies half a cell past the last centre. The likeness keeps the part before it,
        // and the boat keeps the part beyond the matching border at the beginning.
        CutAt(*likeness, CentreOf(myCell) + wayOut / 2.0f, -wayOut);
        PlaceAt(arriving);
        CutAt(*mySpriteRenderer, CentreOf(begin) - wayIn / 2.0f, wayIn);
        // The gem changes ends at half time, when its alpha is |1 - 2 * 0.5| = 0, so the jump
        // isn't seen. At a quarter of the time the alpha is 0.5.
        CarryPassengerTo(ratio < 0.5f ? leaving : arriving);
        if (myGem)
            myGem->SetAlpha(std::abs(1.0f - 2.0f * ratio));
    });
    // CutAt has left a cut piece or nothing on the renderer.
    mySpriteRenderer->sprite = wholeSprite;
    if (myGem)
        myGem->SetAlpha(1.0f);
}

void BoatController::CutAt(SpriteRenderer& renderer, Vec2 border, Vec2 way) const
{
    // In the picture's own pixels, from its bottom left.
    const Vec2 size = wholeSprite->artSize();
    const auto inPicture = [&](Vec2 point) {
        return Vec2(renderer.Owner().InverseTransformPoint(Vec3(point, 0.0f))) * Sprite::artPixelsPerUnit + size / 2.0f;
    };
    // Going through the renderer's own space makes the cut right for a turned boat as well.
    const Vec2 edge = inPicture(border);
    const Vec2 along = inPicture(border + way) - edge;
    // The cut is straight, along the picture's axis that lies closer to the way.
    const int axis = std::abs(along.x) > std::abs(along.y) ? 0 : 1;
    Vec2 min(0.0f);
    Vec2 max = size;
    (along[axis] > 0.0f ? min : max)[axis] = std::clamp(edge[axis], 0.0f, size[axis]);
    // The pivot keeps the picture's centre in place. With a size of 100 by 60 and an edge at x =
    // 40, the piece from 40 to 100 gets the pivot ((50 - 40) / 60, 0.5). Less than one pixel shows
    // nothing.
    renderer.sprite =
        max[axis] - min[axis] >= 1.0f ? wholeSprite->Cut(Rect::Between(min, max), (size / 2.0f - min) / (max - min)) : nullptr;
}

Routine BoatController::Fading(float time)
{
    if (!mySpriteRenderer)
        return Routine::Done();
    return CommonOperations::ChangeAlpha(mySpriteRenderer, mySpriteRenderer->color.a, 0.0f, time);
}

bool BoatController::hide() const
{
    // A boat without a renderer counts as hidden, and so does one that Fading has brought to
    // exactly 0.
    return !mySpriteRenderer || !mySpriteRenderer->Enabled() || mySpriteRenderer->color.a == 0.0f;
}

}

template class engine::Registered<game::BoatController>;
