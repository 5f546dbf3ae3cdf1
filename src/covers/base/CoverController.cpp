/*
 * Puts a cover into a cell's gem slot and keeps the gem that stood there under it as a frozen,
 * absorbed child, until a release reverses this. Inclusion joins the container, sets coordinates,
 * initialises, and then either sets up the gem that a copy brought along or absorbs the occupant.
 * `heldGem` links the two halves of the release: the first puts the gem back into the cell, the
 * second unfreezes it and forgets it. CoverGemComponent drives the same private steps for a cover
 * with several gems, and then `heldGem` is just the last gem of its list.
 */
#include "covers/base/CoverController.h"

#include "board/cells/CellController.h"
#include "board/components/IComponentsGem.h"
#include "board/field/BoardController.h"
#include "board/generation/GenerationController.h"
#include "engine/describe/Description.h"
#include "level/scene/SceneController.h"

namespace game
{

void CoverController::Describe(Description<CoverController>& d)
{
    d.Inherit<GemController>();
    d.Field("coverSortingOrder", &CoverController::coverSortingOrder);
    d.Field("IsAbsorbedVisible", &CoverController::IsAbsorbedVisible);
    d.Field("includeAfterAll", &CoverController::includeAfterAll);
    // For a copy of a live cover.
    d.Field("absorbedGem", &CoverController::heldGem);
}

void CoverController::JoinBoard(const Ref<SceneObject>& container, bool ignoreConnect)
{
    if (ignoreConnect)
        Owner().SetParent(container);
    else
        ConnectToContainer(container);
}

void CoverController::IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect)
{
    JoinBoard(container, ignoreConnect);
    // Read before the cover takes the cell, since afterwards the slot would no longer answer with
    // the gem to absorb.
    const auto occupant = board->GetGem(column, row);
    SetCoordinates(column, row);
    Init(true, false);
    // The slot may already hold this very cover. Null is passed then, so that a new gem is
    // generated and the cover never absorbs itself.
    if (heldGem)
        HoldCopiedGem(heldGem, false, {column, row});
    else
        AbsorbGem(occupant == this ? nullptr : occupant);
    startAnimationOff = true;
    TakeTheCell(column, row);
}

void CoverController::AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect)
{
    IncludeOnBoard(column, row, container, ignoreConnect);
}

void CoverController::SetBoard(const Ref<BoardController>& newBoard)
{
    GemController::SetBoard(newBoard);
    // The held gem follows to the new board; the test against `this` keeps the call from recursing
    // without end.
    if (heldGem && heldGem != this)
        heldGem->SetBoard(newBoard);
}

void CoverController::SetCoordinates(int newColumn, int newRow)
{
    GemController::SetCoordinates(newColumn, newRow);
    UpdateCoordinatesInAbsorbedIfNeed(newColumn, newRow);
}

// A column or row of -1 stands for no cell and is not passed on: after SetCoordinates(-1, -1) a
// gem held at (3, 4) still has (3, 4).
void CoverController::UpdateCoordinatesInAbsorbedIfNeed(int column, int row)
{
    if (column != -1 && row != -1 && heldGem && heldGem != this && heldGem->updateCoordinatesIfAbsorbed &&
        !heldGem->isDestroyed.Get())
        heldGem->SetCoordinates(column, row);
}

// Affects only a cover with `cloneOnOtherBoard` whose gem shows; a hidden gem stays held.
void CoverController::PrepareForTransitionToOtherBoard()
{
    const auto gem = cloneOnOtherBoard ? visibleAbsorbedGem() : nullptr;
    if (!gem)
        return;
    heldGem = nullptr;
    gem->Owner().SetActive(false);
    gem->Owner().SetName("Deleted");
    DestroyImmediate(gem->OwnerRef());
}

// The held gem's fade runs beside the cover's own with the same values, and the caller waits only
// for the cover's.
Routine CoverController::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth)
{
    // The cover's own fade takes in the held gem's sprites, but an animator would not hear of it.
    if (heldGem.Is<IComponentsGem>())
        StartCoroutine(heldGem->FadingCoroutine(time, startAlpha, targetAlpha, smooth));
    co_await GemController::FadingCoroutine(time, startAlpha, targetAlpha, smooth);
}

// Null without a generation; the cover then stays empty, because AbsorbGemStatic ignores a null
// gem.
Ref<GemController> CoverController::CreateGem(Vec2i place) const
{
    const auto generation = SceneController::Generation();
    return generation ? generation->GenerateRandomGem(place.x, place.y, board) : nullptr;
}

Ref<GemController> CoverController::GetAbsorbingGemOrCreate(const Ref<GemController>& gem)
{
    return gem ? gem : CreateGem(coordinates());
}

void CoverController::AbsorbGem(const Ref<GemController>& gem)
{
    AbsorbGemStatic(this, false, true, OwnerRef(), coordinates(), GetAbsorbingGemOrCreate(gem));
}

void CoverController::AbsorbGemStatic(const Ref<CoverController>& cover, bool isMultipleCell, bool resetPosition,
                                      const Ref<SceneObject>& container, Vec2i newCoordinates, const Ref<GemController>& gem)
{
    if (!gem)
        return;
    // Overwrites an earlier gem without releasing it, so a caller with several gems must keep its
    // own list.
    cover->heldGem = gem;
    gem->startAnimationOff = true;
    gem->SetAnimationEnable(false);
    gem->Owner().SetParent(container);
    // The zero is relative to the container, so it has to follow SetParent.
    if (resetPosition)
        gem->Owner().SetLocalPosition(Vec3(0.0f));
    gem->SetFrozen(true, cover);
    gem->SetMove(false);
    gem->SetCoordinates(newCoordinates.x, newCoordinates.y);
    gem->SetAbsorbed(true);
    gem->Owner().SetActive(cover->IsAbsorbedVisible);

    if (!cover->board)
        return;
    // A cover of several cells gains one more, where any other moves.
    const bool moves = !isMultipleCell;
    // The slot passes to the cover if it is empty or, for a cover of one cell, if it still holds
    // this gem. For example, a gem at (2, 3) absorbed there is replaced by the cover, while a
    // different occupant stays.
    if (const auto occupant = cover->board->GetGem(newCoordinates); !occupant || (moves && occupant == gem))
        cover->board->SetGem(newCoordinates.x, newCoordinates.y, cover, moves, moves);
}

// Works from the inside out: a copied cover first gets its own gem set up, and only then is
// initialised and absorbed here. A gem that is already absorbed is skipped, so repeating the call
// changes nothing.
void CoverController::HoldCopiedGem(const Ref<GemController>& gem, bool isMultipleCell, Vec2i place)
{
    if (gem->isAbsorbed)
        return;
    gem->Owner().SetActive(true);
    gem->SetBoard(board);
    gem->SetCoordinates(place.x, place.y);
    // What is held may be a cover itself.
    if (const auto inner = gem.As<CoverController>(); inner && inner->heldGem)
        inner->HoldCopiedGem(inner->heldGem, false, place);
    gem->Init(true, false);
    AbsorbGemStatic(this, isMultipleCell, false, gem->Owner().Parent(), place, gem);
    // AbsorbGemStatic leaves an occupied slot alone for a cover of several cells, so an absorbed
    // gem still listed there is replaced here.
    if (const auto occupant = board->GetGem(place); occupant && occupant->isAbsorbed)
        board->SetGem(place.x, place.y, this, false, false);
}

// The cell is given up separately only when nothing is held; otherwise PutBack hands it to the
// gem.
void CoverController::ReleaseAbsorbedGemToBoard()
{
    StartReleaseOfAbsorbedGem();
    if (!heldGem)
        LeaveCell();
    FinishReleaseOfAbsorbedGem();
}

void CoverController::StartReleaseOfAbsorbedGem()
{
    if (heldGem)
        PutBack(heldGem, coordinates());
}

void CoverController::FinishReleaseOfAbsorbedGem()
{
    // Emptied before the gem is let go, so a second call finds nothing to release.
    if (heldGem)
        LetGo(std::exchange(heldGem, nullptr));
}

// The gem is back in its cell after this, but stays frozen and absorbed until LetGo.
void CoverController::PutBack(const Ref<GemController>& gem, Vec2i place)
{
    // First out of the cover, which may be in the middle of a squash.
    gem->Owner().SetParent(Owner().Parent());
    gem->UpdateSize();
    gem->SetAnimationEnable(true);
    gem->Owner().SetActive(true);
    gem->TakeTheCell(place.x, place.y);
}

void CoverController::LetGo(const Ref<GemController>& gem)
{
    // Names the same cover that AbsorbGemStatic gave when it froze the gem.
    gem->SetFrozen(false, this);
    gem->SetAbsorbed(false);
}

void CoverController::LeaveCell()
{
    // A second release must not take the cell from the gem that the first one gave it to.
    const auto cell = myCell();
    if (const auto occupant = cell ? board->GetGem(cell) : nullptr; !cell || (occupant && occupant != this))
        return;
    board->SetGem(cell, nullptr);
    cell->SetBusy(false, this);
}

}

template class engine::Registered<game::CoverController>;
