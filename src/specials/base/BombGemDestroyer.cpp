/*
 * Runs one blast over a set of cells. Launch has Init record the start cell and the waves, then
 * DestroyGems blocks the cells, starts the animation, awaits the hits of DestroyActions and
 * unblocks. Each hit goes through DestroyGem, which shares processedGems and processedBorders
 * across the blast, so that an object or wall met from several cells is recognised. AutoDestruct
 * runs on after the cells are free and sets isFinished when the animation has ended.
 */
#include "specials/base/BombGemDestroyer.h"

#include "board/cells/BorderController.h"
#include "board/cells/CellController.h"
#include "board/components/MultipleCellGemComponent.h"
#include "board/field/BoardController.h"
#include "board/files/Parametres.h"
#include "board/generation/GenerationController.h"
#include "board/goals/LimitationController.h"
#include "board/turn/TurnController.h"
#include "core/services/Presentation.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "covers/fog/FogOnLevelController.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "engine/describe/Description.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "sound/SoundManager.h"
#include "specials/base/BombCrushController.h"

namespace game
{
namespace
{
// Seven tenths of a cell's height. An object halfway down, at 0.5, is still within reach of the
// upper cell; one that has settled a full cell below is not.
constexpr float reachBelowCell = 0.7f * Parametres::cellSizeUnits.y;

// An object without the multi-cell component takes one hit as well; only the component can allow
// more.
bool TakesOneHitPerBlast(const GemController& gem)
{
    const auto cells = gem.GetComponent<MultipleCellGemComponent>();
    return !cells || cells->oneHitPerBomb;
}

/// Whether an object that a blast cannot crush keeps it from the covers of its cell.
bool ShieldsCovers(const GemController& gem, bool wasHit)
{
    // With useFixForMultipleCellBombHit off nothing shields. With it on, an object already hit by
    // this blast shields, and one not hit yet does so only if useFixForBombGemCrushCondition is
    // off and it takes one hit per blast.
    const auto settings = ExternalSettingsDefinition::instance();
    return settings->useFixForMultipleCellBombHit &&
           (wasHit || (!settings->useFixForBombGemCrushCondition && TakesOneHitPerBlast(gem)));
}
}

void BombGemDestroyer::Describe(Description<BombGemDestroyer>& d)
{
    d.Field("autoDestroy", &BombGemDestroyer::autoDestroy);
    d.Field("animationController", &BombGemDestroyer::animationController);
}

Ref<SceneObject> BombGemDestroyer::Create(const std::string& kind, const std::string& name, const Ref<SceneObject>& parent)
{
    const auto generation = SceneController::Generation();
    return generation ? generation->GetSceneObjectWithInstantiate(kind, name, parent, true) : nullptr;
}

Ref<BoardController> BombGemDestroyer::board() const
{
    return startCell ? startCell->board : nullptr;
}

TrackedCoroutine BombGemDestroyer::Launch(const Ref<CellController>& startCell, bool isFogCarrier, int disregardRadius)
{
    if (!startCell)
    {
        // No routine will reach AutoDestruct in this case, so the object is put away here.
        DisableObject();
        return {};
    }
    Init(startCell, disregardRadius, isFogCarrier);
    return StartCoroutine(DestroyGems());
}

void BombGemDestroyer::Init(const Ref<CellController>& startCell, int disregardRadius, bool isFogCarrier)
{
    isFinished = false;
    if (const auto panel = SceneController::Panel(); panel && panel->limit())
        startedMove = panel->limit()->madeMoves();
    this->startCell = startCell;
    this->disregardRadius = disregardRadius;
    // The start cell and the radius must be stored first, because an override can read both while
    // it builds the waves.
    coordsIterations = GetListsOfCoordsToDestroy();
    if (SceneController::AddOns()->IsEnabled<FogOnLevelController>())
        InitForCreator(isFogCarrier);
    Owner().SetPosition(startCell->Owner().Position());
}

Routine BombGemDestroyer::Pause(float seconds)
{
    co_await Presentation::Pause(seconds);
}

Routine BombGemDestroyer::DestroyGems()
{
    // Blocking precedes the first pause, so the whole area is held while the explosion builds up.
    BlockCellsInActiveArea();
    if (!Presentation::silent())
        StartAnimation();
    co_await Pause(timeAfterStartAnimation());
    // Started on its own, so that the cells are let go even if something that it hits fails.
    co_await StartCoroutine(DestroyActions());

    // The records belong to one blast. An object that is not destroyed automatically can be
    // launched again, and old entries would make it spare things it has not hit.
    processedGems.clear();
    processedBorders.clear();
    UnblockCells();
    // Not awaited: the caller gets its cells back while the explosion may still be playing.
    StartCoroutine(AutoDestruct());
}

void BombGemDestroyer::StartAnimation()
{
    if (!animationController)
        return;
    PlaySoundExplode();
    ActionsBeforeStartAnimation();
    animationController->Owner().SetActive(true);
    animationCoroutine = animationController->Launch();
}

void BombGemDestroyer::PlaySoundExplode()
{
    SoundManager::instance()->PlayBombExplode(type());
}

Routine BombGemDestroyer::AutoDestruct()
{
    if (!Presentation::silent() && animationCoroutine)
        co_await animationCoroutine;
    isFinished = true;
    if (autoDestroy)
        Destroy(OwnerRef());
}

void BombGemDestroyer::DisableObject()
{
    isFinished = true;
    if (autoDestroy)
        Destroy(OwnerRef());
    else
        Owner().SetActive(false);
}

void BombGemDestroyer::BlockCellsInActiveArea()
{
    // The start cell is blocked even when no wave contains it.
    BlockCell(startCell->coordinates());
    for (const Coords& wave : coordsIterations)
        for (const Vec2i& coordinates : wave)
            BlockCell(coordinates);
}

void BombGemDestroyer::BlockCell(Vec2i coordinates)
{
    // A cell that something else has blocked is neither blocked nor remembered, so UnblockCells
    // cannot release it for its holder. The same check lets waves overlap.
    const auto cell = board()->GetCell(coordinates);
    if (!cell || cell->blocked())
        return;
    cell->SetBlocked(true, this);
    blockedCells.push_back(cell);
}

void BombGemDestroyer::UnblockCells()
{
    for (const auto& cell : std::exchange(blockedCells, {}))
        if (cell)
            cell->SetBlocked(false, this);
}

void BombGemDestroyer::DestroyGem(Vec2i coordinates)
{
    const auto cell = board()->GetCell(coordinates);
    if (!cell)
        return;

    const bool crushed = CrushOnCell(cell);
    // The walls go on the list after the damage. Recorded earlier, they would already pass for
    // processed at their own first hit.
    cell->DamageBorders(type(), processedBorders);
    for (const auto& border : cell->GetBorders())
        processedBorders.push_back(border);
    if (!crushed)
        DestroyDownCellIfNear(cell);

    if (Presentation::silent())
        return;
    StartWave(coordinates);
    SceneController::Turn()->HighlightCell(cell, false, BombCrushController::blastLight);
}

bool BombGemDestroyer::CrushOnCell(const Ref<CellController>& cell)
{
    const auto gem = board()->GetGem(cell);
    // An object is known by itself and its lifeId together, so one that returns under a new life
    // counts as a fresh target.
    const std::pair life(gem, gem ? gem->lifeId() : 0);
    const bool wasHit = std::ranges::count(processedGems, life) > 0;

    if (!gem || gem->destroyed() || !gem->isCanBeCrushed || !gem->IsInCell())
    {
        if (!gem || !ShieldsCovers(*gem, wasHit))
            cell->DamageCover(nullptr);
        return false;
    }
    // Reports success without a second crush. If a two-cell object is hit through its first cell,
    // the second cell ends here, and DestroyGem does not go on to the cell below.
    if (wasHit && TakesOneHitPerBlast(*gem))
        return true;
    gem->Crush(DestroyType::Bomb, type(), startedMove);
    // The entry holds the life read before the crush, and a repeated hit adds no second entry.
    if (!wasHit)
        processedGems.push_back(life);
    return true;
}

void BombGemDestroyer::DestroyDownCellIfNear(const Ref<CellController>& cell)
{
    const auto gem = board()->GetGem(cell->cellAroundInFact.down());
    if (gem && !gem->destroyed() &&
        glm::distance(Vec2(gem->Owner().Position()), Vec2(cell->Owner().Position())) <= reachBelowCell)
        gem->Crush(DestroyType::Bomb, type());
}
}
