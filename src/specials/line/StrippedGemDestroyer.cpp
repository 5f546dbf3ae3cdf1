/*
 * Destroys a row or a column outward from the start cell and spawns the fog, jelly and wave
 * effects that go with it. Create picks the effect by bomb kind, and the two subclasses at the end
 * supply the directions and the jelly call. DestroyActions handles the start cell, then runs one
 * DestroyHalf for each direction side by side, and both feed their cells to ReachCell.
 */
#include "specials/line/StrippedGemDestroyer.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/turn/TurnController.h"
#include "covers/fog/FogCreatorLine.h"
#include "covers/jelly/JellyDestroyer.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "engine/describe/Description.h"
#include "level/scene/SceneController.h"

namespace game
{
Ref<StrippedGemDestroyer> StrippedGemDestroyer::Create(KindBomb type, const Ref<SceneObject>& parent)
{
    return CreateAs<StrippedGemDestroyer>("StrippedEffects",
                                          type == KindBomb::Horizontal ? "HorizontalExplode" : "VerticalExplode", parent);
}

void StrippedGemDestroyer::Init(const Ref<CellController>& startCell, int disregardRadius, bool isFogCarrier)
{
    // Taken up front, because ReachCell hands it to the jelly for cells reached long after
    // DestroyGem was called on the start cell.
    hostBomb = startCell->board->GetGem(startCell);
    BombGemDestroyer::Init(startCell, disregardRadius, isFogCarrier);
}

void StrippedGemDestroyer::InitForCreator(bool isFogCarrier)
{
    fogCreator = std::make_shared<FogCreatorLine>(startCell, type(), isFogCarrier);
}

std::vector<BombGemDestroyer::Coords> StrippedGemDestroyer::GetListsOfCoordsToDestroy() const
{
    std::vector<Coords> halves;
    for (const Direction direction : directions())
    {
        const Vec2i step = DirectionOffset(direction);
        // A half is added even when it stays empty, as the left one does for a row bomb at x = 0,
        // so index 0 and index 1 always match directions().
        Coords& half = halves.emplace_back();
        for (Vec2i at = startCell->coordinates() + step; board()->IsCorrectCoordinates(at); at += step)
            half.push_back(at);
    }
    return halves;
}

Routine StrippedGemDestroyer::DestroyActions()
{
    if (IsInRegardRadius(1))
        ReachCell(startCell->coordinates(), Direction::None);
    co_await Pause(timeBetweenGems());

    // Both halves are started before either is awaited, so they run together and the wait lasts as
    // long as the longer one.
    const TrackedCoroutine first = StartCoroutine(DestroyHalf(coordsIterations[0], directions()[0]));
    const TrackedCoroutine second = StartCoroutine(DestroyHalf(coordsIterations[1], directions()[1]));
    co_await first;
    co_await second;
    co_await Pause(timeBeforeUnblock());
}

Routine StrippedGemDestroyer::DestroyHalf(Coords half, Direction direction)
{
    // The start cell counts as radius 1, so the first neighbour is tested as 2 and the next as 3.
    int radius = 1;
    for (const Vec2i& coordinates : half)
    {
        if (IsInRegardRadius(++radius))
            ReachCell(coordinates, direction);
        // Skipped cells wait too, which keeps the two halves in step.
        co_await Pause(timeBetweenGems());
    }
}

void StrippedGemDestroyer::ReachCell(Vec2i coordinates, Direction direction)
{
    const auto cell = board()->GetCell(coordinates);
    if (fogCreator)
        fogCreator->CreateFogOnCell(cell, direction);
    if (JellyDestroyer::enabled())
        DestroyJelly(cell, hostBomb);
    DestroyGem(coordinates);
}

void StrippedGemDestroyer::StartWave(Vec2i coordinates)
{
    SceneController::Turn()->CreateStripeWave(coordinates, type() == KindBomb::Vertical, false);
}

void HorizontalGemDestroyer::Describe(Description<HorizontalGemDestroyer>& d)
{
    d.Inherit<BombGemDestroyer>();
}

void HorizontalGemDestroyer::DestroyJelly(const Ref<CellController>& cell, const Ref<GemController>& bomb)
{
    JellyDestroyer::DestroyJellyByHorizontalBomb(cell, bomb);
}

void VerticalGemDestroyer::Describe(Description<VerticalGemDestroyer>& d)
{
    d.Inherit<BombGemDestroyer>();
}

void VerticalGemDestroyer::DestroyJelly(const Ref<CellController>& cell, const Ref<GemController>& bomb)
{
    JellyDestroyer::DestroyJellyByVerticalBomb(cell, bomb);
}
}

template class engine::Registered<game::HorizontalGemDestroyer>;
template class engine::Registered<game::VerticalGemDestroyer>;
