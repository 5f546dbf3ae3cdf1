/*
 * Links the cells of a river from its beginning to its end and back again, gives a cell its water
 * sprite, and tells which way the water leaves. FindNextCell walks through the openings and writes
 * nextCell; Outflow reads that link, so the linking has to come first.
 */
#include "covers/river/RiverCellController.h"

#include "board/field/BoardController.h"
#include "core/log/Logger.h"
#include "core/tween/CommonOperations.h"
#include "core/util/CollectionsFunctions.h"
#include "covers/river/BoatController.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{

void RiverCellController::Describe(Description<RiverCellController>& d)
{
    d.Inherit<CellController>();
    d.Field("peak", &RiverCellController::peak);
    d.Field("isBegin", &RiverCellController::isBegin);
    d.Field("isEnd", &RiverCellController::isEnd);
    d.Field("type", &RiverCellController::type);
}

void RiverCellController::Init(int newColumn, int newRow)
{
    CellController::Init(newColumn, newRow);
    SetGemmed(false);
    SetLines();
}

void RiverCellController::SetLines()
{
    const auto child = Owner().ChildCount() > 0 ? Owner().Child(0) : nullptr;
    const auto water = child ? child->GetComponent<SpriteRenderer>() : nullptr;
    if (!water)
        return Logger::LogError("A river cell has no water to show");
    // A sprite that the prefab already carries is kept; only an empty one gets a random choice.
    if (water->sprite)
        return;
    // For water named W, "Horizontal" gives HorizontalW, while "Corner" turns into a folder and
    // gives OuterCorner/W.
    const std::string folder = "Sprites/Match3/Field/River/" + (type == "Corner" ? "OuterCorner/" : type) + water->Owner().Name();
    const auto choices = Assets::Pack(Assets::resources)->LoadAll<Sprite>(folder);
    water->sprite = CollectionsFunctions::TryGetRandom(choices, Random::Looks()).value_or(nullptr);
}

Ref<RiverCellController> RiverCellController::RiverAt(Vec2i step) const
{
    return board->GetCell(coordinates() + step).As<RiverCellController>();
}

void RiverCellController::FindNextCell(int pColumn, int pRow)
{
    for (int side = 0; side < 2 && !nextCell; ++side)
    {
        const auto candidate = RiverAt(opening(side));
        // Passing over the cell it came from and cells already linked keeps the recursion from
        // running in circles. An end is accepted even when linked, but not straight from a
        // beginning.
        if (candidate && candidate->coordinates() != Vec2i(pColumn, pRow) && (candidate->isEnd ? !isBegin : !candidate->nextCell))
            nextCell = candidate;
    }
    if (!isEnd && nextCell)
        nextCell->FindNextCell(column, row);

    // Back to the beginning from which the linking came, which with two rivers need not be the board's first.
    if (!isBegin)
        return;
    Ref<RiverCellController> last = nextCell;
    while (last && last->nextCell && !last->isEnd)
        last = last->nextCell;
    // A chain that breaks off before an end stays open.
    if (last && last->isEnd && !last->nextCell)
        last->nextCell = this;
}

Vec2i RiverCellController::Outflow() const
{
    for (const int side : {1, 0})
        if (isEnd ? !RiverAt(opening(side)) : nextCell && RiverAt(opening(side)) == nextCell)
            return opening(side);
    // Reached by an end with river cells at both openings, which then flows towards its nextCell,
    // and by an unlinked cell, which gets opening(1).
    return nextCell && RiverAt(opening(0)) == nextCell ? opening(0) : opening(1);
}

void RiverCellController::DropStaleFlags()
{
    if (board->GetGem(column, row))
        return;
    isBusy.UnsetAll();
    isBlocked.UnsetAll();
}

void RiverCellController::HideBoat(float time)
{
    for (const auto& sprite : Owner().GetComponentsInChildren<SpriteRenderer>())
        if (sprite->Enabled())
            StartCoroutine(CommonOperations::ChangeAlpha(sprite, sprite->color.a, 0.0f, time));
    if (myBoat)
        myBoat->StartCoroutine(myBoat->Fading(time));
}

}

template class engine::Registered<game::RiverCellController>;
