/*
 * Takes a special from the hit that sets it off to its removal from the board. CrushCoroutine
 * leads: it waits until the special stands still, marks it destroyed, counts and scores it, starts
 * the blast through DestroyGems and finally lets the object go. BeforeCrushActions and
 * AfterCrushActions enclose that work, and isActivated keeps their entry in the scene's isBombWork
 * paired. With a silent presentation the light, sound, coins and waits drop out, while the blast,
 * the counters and the score remain.
 */
#include "specials/base/BombCrushController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/CellLightController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "core/services/Presentation.h"
#include "covers/fog/FogOnLevelController.h"
#include "debug/bot/BotDebug.h"
#include "effects/pooled/CoinController.h"
#include "level/hud/CoinBarController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"
#include "specials/base/BombsCounter.h"

namespace game
{
// A special that is still appearing withstands a blast until isMinAppearance is set. Hits of other
// types are not held back by the appearance.
bool BombCrushController::ConditionToCrush(DestroyType type, KindBomb bombType) const
{
    return GemController::ConditionToCrush(type, bombType) && contraction &&
           (type != DestroyType::Bomb || !isAppearance || isMinAppearance);
}

Routine BombCrushController::CrushCoroutine(DestroyType type, std::optional<int> /*relatedMove*/)
{
    // Announced before the wait, so that the board already counts as busy while the special
    // finishes moving.
    IncreaseWorkCounter();
    co_await Presentation::Look(While([this] { return isMove || isInAppearanceAnimation; }));
    // It could be hit again, or combined, while it waited. It goes off once.
    if (destroyed())
        co_return;

    BeforeCrushActions();
    Counters::instance()->bombs().AddCrushes(bombType, 1);
    CheckAndCollect();
    SendDestroyEvent(type);
    // Started here but awaited only after crushTime, so that the light, the sound and the coins
    // run beside the blast.
    const TrackedCoroutine blast = StartCoroutine(DestroyGems());

    if (!Presentation::silent())
    {
        const auto light = SceneController::Turn()->HighlightCell(column, row, false, blastLight);
        SoundManager::instance()->PlayBombExplode(bombType);
        Destroying(type);
        CreateCoin();
        co_await Seconds(crushTime);
        if (light)
            light->Disactive();
        co_await blast;
    }
    AfterCrushActions();
    DestructWithoutScore();
}

void BombCrushController::BeforeCrushActions(std::optional<int> /*relatedMove*/)
{
    // Marked before the blast starts, so that CrushOnCell passes over the special itself and a
    // second CrushCoroutine stops at its check.
    isDestroyed.Set(Ref<GemController>(this));
    StopAnimation();
    StopMovingImmediate();
    // A combination comes here without passing through CrushCoroutine, so the work has to be
    // entered here as well. After CrushCoroutine this call changes nothing.
    IncreaseWorkCounter();
    IncreaseCrushCounter();
    SceneController::MarkBoardMoving();
    SceneController::instance()->CheckSelectMarker(column, row);
}

void BombCrushController::AfterCrushActions()
{
    GemController::AfterCrushActions();
    DicreaseWorkCounter();
}

// Sets the special off without a hit. The conditions must hold at the same moment: one that gets
// its cell but starts to move again goes on waiting.
Routine BombCrushController::WaitBeforeAutoCrush()
{
    // This starts in the middle of the placement, before the special has its cell.
    co_await While(
        [this] { return !myCell() || isMove || isAppearance || !ConditionToCrush(DestroyType::None, KindBomb::None); });
    Crush(DestroyType::None);
}

Routine BombCrushController::DestroyGems()
{
    return DestroyGems(column, row, bombType);
}

Routine BombCrushController::DestroyGems(int column, int row, KindBomb type)
{
    const auto cell = board->GetCell(column, row);
    if (!cell)
        co_return;
    if (BotDebug::isFast)
        DestroyGemsBot(cell, type);
    else
        co_await DestroyGemsNormal(cell, type);
}

// The overrides are routines, which keep their parameters by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Routine BombCrushController::DestroyGemsNormal(Ref<CellController> /*cell*/, KindBomb /*type*/)
{
    return Routine::Done();
}

// The result tells whether a gem was sent a crush, not whether it is gone. Where there is nothing
// to crush, the hit falls on the cover of the cell instead.
bool BombCrushController::CrushOnCell(const Ref<CellController>& cell)
{
    const auto gem = board->GetGem(cell);
    if (!gem || gem->destroyed() || !gem->isCanBeCrushed || !gem->IsInCell())
    {
        cell->DamageCover(nullptr);
        return false;
    }
    gem->Crush(DestroyType::Bomb, bombType);
    return true;
}

void BombCrushController::CrushOnCells(const std::vector<Ref<CellController>>& cells)
{
    for (const auto& cell : cells)
        if (cell)
            CrushOnCell(cell);
}

// Enters the special in isBombWork once, however often it is called before the matching decrease.
void BombCrushController::IncreaseWorkCounter()
{
    if (std::exchange(isActivated, true))
        return;
    SceneController::instance()->isBombWork().Set(Bomb(this));
    SceneController::MarkBoardMoving();
}

// Without an earlier increase it does nothing, so an extra call cannot remove an entry twice.
void BombCrushController::DicreaseWorkCounter()
{
    if (!std::exchange(isActivated, false))
        return;
    SceneController::instance()->isBombWork().Unset(Bomb(this));
    SceneController::MarkBoardMoving();
}

void BombCrushController::CalculateFogCarrier()
{
    // On a level without fog the flag keeps the value it had.
    if (const auto fog = SceneController::AddOns()->Get<FogOnLevelController>())
        isFogCarrier = fog->creator().IsCellWithFog(myCell());
}

// Scores the special only if the goals count its name, and returns whether they do.
bool BombCrushController::CheckAndCollect()
{
    const auto goals = SceneController::Goals();
    if (!goals || !goals->IsBombCounts(namebaseName()))
        return false;
    AddToScore();
    return true;
}

void BombCrushController::AddToScore()
{
    AddToScoreCombination(namebaseName());
}

void BombCrushController::AddToScoreCombination(const std::string& comboName)
{
    if (const auto goals = SceneController::Goals())
        goals->AddScoreBomb(comboName);
}

std::vector<std::string> BombCrushController::GetCoinTypesToGenerate(KindBomb kindBomb)
{
    switch (kindBomb)
    {
    case KindBomb::Horizontal:
    case KindBomb::Vertical:
    case KindBomb::Dragonfly:
        return {"middle"};
    case KindBomb::Wrapped:
        return {"left", "right"};
    case KindBomb::Colour:
        return {"left", "right", "middle"};
    default:
        return {};
    }
}

void BombCrushController::CreateCoin()
{
    // Coins need a visible place to fly to, so none are made while the goal's coin is hidden.
    const auto goals = SceneController::Goals();
    if (!goals || !goals->coin || !goals->coin->Owner().ActiveInHierarchy())
        return;
    // One coin per direction: a wrapped special gives two, a colour bomb three, and a kind outside
    // the switch none.
    for (const std::string& direction : GetCoinTypesToGenerate(bombType))
        GenerateCoin(direction);
}

Ref<CoinController> BombCrushController::GenerateCoin(const std::string& direction)
{
    // The template is checked for its controller before it is copied, so a wrong one leaves no
    // stray object in the scene.
    const auto source = AssetBundlesManager::instance()->LoadResource<SceneObject>(spriteBundle(), "Coin", true);
    if (!source || !source->GetComponent<CoinController>())
        return nullptr;
    const auto coin = Instantiate(source)->GetComponent<CoinController>();
    coin->Activate(Owner().Position(), SceneController::Goals()->coin, direction);
    return coin;
}
}
