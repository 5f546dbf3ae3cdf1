/*
 * Blasts the cells around a wrapped bomb ring by ring, with fog, jelly and a wave.
 * GetListsOfCoordsToDestroy sorts the cells by ring and DestroyActions walks those lists outward.
 * The two-bomb version reuses all of this, changing the radius, the jolt time, the jelly call and
 * where the effect is drawn.
 */
#include "specials/wrapped/WrappedGemDestroyer.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/turn/TurnController.h"
#include "covers/fog/FogCreatorRound.h"
#include "covers/jelly/JellyDestroyer.h"
#include "engine/describe/Description.h"
#include "level/scene/SceneController.h"

namespace game
{
namespace
{
constexpr float waveStrength = 1.1f;
constexpr float firstRingStrength = 1.0f;
constexpr int waveRadius = 3;
}

void WrappedGemDestroyer::Describe(Description<WrappedGemDestroyer>& d)
{
    d.Inherit<BombGemDestroyer>();
}

Ref<WrappedGemDestroyer> WrappedGemDestroyer::Create(const Ref<SceneObject>& parent)
{
    return CreateAs<WrappedGemDestroyer>("WrappedEffects", "Explode", parent);
}

void WrappedGemDestroyer::InitForCreator(bool isFogCarrier)
{
    fogCreator = std::make_shared<FogCreatorRound>(startCell, isFogCarrier);
}

std::vector<BombGemDestroyer::Coords> WrappedGemDestroyer::GetListsOfCoordsToDestroy() const
{
    // One list for each ring including the centre: radius 2 gives 3 lists, and the combination's
    // radius 3 gives 4.
    std::vector<Coords> rings(radius() + 1);
    for (int ring = 0; ring <= radius(); ++ring)
        for (const auto& cell : TurnController::GetCircleLineOfGems(startCell, ring, radius(), board()))
            rings[ring].push_back(cell->coordinates());
    return rings;
}

Routine WrappedGemDestroyer::DestroyActions()
{
    for (int ring = 0; ring <= radius(); ++ring)
    {
        if (fogCreator)
            fogCreator->CreateFogOnCells(coordsIterations[ring]);
        // Jelly is handled once for the whole blast, as the last ring is reached and before its
        // gems are destroyed.
        if (ring == radius() && JellyDestroyer::enabled())
            DestroyJelly();
        for (const Vec2i& coordinates : coordsIterations[ring])
            DestroyGem(coordinates);
        // The pause follows the last ring too, so a single bomb has three pauses of 0.15, or 0.45
        // in all.
        co_await Pause(timeBetweenGems());
    }
}

void WrappedGemDestroyer::DestroyJelly()
{
    JellyDestroyer::DestroyJellyByWrappedBomb(startCell, radius() + 1);
}

void WrappedGemDestroyer::StartWave(Vec2i coordinates)
{
    SceneController::Turn()->CreateWrappedWave(coordinates, false, waveStrength, firstRingStrength, waveRadius);
}

void WrappedGemDestroyer::ActionsBeforeStartAnimation()
{
    board()->PlayBombExplode(timeBeforeJolt());
}

void WrappedWrappedCombination::Describe(Description<WrappedWrappedCombination>& d)
{
    d.Inherit<WrappedGemDestroyer>();
}

Ref<WrappedWrappedCombination> WrappedWrappedCombination::Create(const Ref<SceneObject>& parent)
{
    return CreateAs<WrappedWrappedCombination>("WrappedEffects", "ComboExplode", parent);
}

TrackedCoroutine WrappedWrappedCombination::Launch(const Ref<CellController>& startCell, const Ref<CellController>& pairCell,
                                                   bool isFogCarrier, int disregardRadius)
{
    // Must be set before the base launch, because Init and DestroyJelly read it.
    startCellAddition = pairCell;
    // Launch takes the fog flag before the radius and Init takes them the other way round; bool
    // and int convert silently, so a swap would still compile.
    return BombGemDestroyer::Launch(startCell, isFogCarrier, disregardRadius);
}

void WrappedWrappedCombination::Init(const Ref<CellController>& startCell, int disregardRadius, bool isFogCarrier)
{
    WrappedGemDestroyer::Init(startCell, disregardRadius, isFogCarrier);
    // Only the drawing moves to the midpoint, x = 2.5 for cells at 2 and 3; the rings still count
    // from startCell.
    if (startCellAddition)
        Owner().SetPosition((startCell->Owner().Position() + startCellAddition->Owner().Position()) / 2.0f);
}

void WrappedWrappedCombination::DestroyJelly()
{
    JellyDestroyer::DestroyJellyByComboWrappedBomb(startCell, startCellAddition, radius() + 1);
}
}

template class engine::Registered<game::WrappedGemDestroyer>;
template class engine::Registered<game::WrappedWrappedCombination>;
