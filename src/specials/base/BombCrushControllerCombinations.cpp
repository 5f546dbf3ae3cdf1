#include "specials/base/BombCrushController.h"

#include "board/cells/CellController.h"
#include "core/services/Presentation.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"
#include "specials/base/BombsCounter.h"

namespace game
{
namespace
{
/// What a kind brings to a combination.
struct Combining
{
    KindBomb kind;
    /// The higher rank receives.
    int rank;
    /// Of two of this rank, the one that the player moved receives.
    bool movedReceivesTwin;
    /// How a receiver takes a pair of this kind.
    bool (BombCrushController::*entry)(const BombCrushController::Bomb&, bool);
};

constexpr std::array<Combining, 5> combinings{{
    {KindBomb::Wrapped, 1, false, &BombCrushController::WithWrapped},
    {KindBomb::Horizontal, 2, true, &BombCrushController::WithStripped},
    {KindBomb::Vertical, 2, true, &BombCrushController::WithStripped},
    {KindBomb::Dragonfly, 3, true, &BombCrushController::WithDragonfly},
    {KindBomb::Colour, 4, false, &BombCrushController::WithColour},
}};
}

bool BombCrushController::CanBeCombined(const Bomb& bomb1, const Bomb& bomb2)
{
    return bomb1 && bomb2 && !bomb1->destroyed() && !bomb2->destroyed();
}

void BombCrushController::CombineBombs(const Bomb& bomb1, const Bomb& bomb2)
{
    SoundManager::instance()->PlayMatchComboBomb();

    const auto moved = std::ranges::find(combinings, bomb1->bombType, &Combining::kind);
    const auto met = std::ranges::find(combinings, bomb2->bombType, &Combining::kind);
    if (moved == combinings.end() || met == combinings.end())
        return;

    const bool areTwins = moved->rank == met->rank;
    if (areTwins ? moved->movedReceivesTwin : moved->rank > met->rank)
        std::invoke(met->entry, *bomb1, bomb2, true);
    else
        std::invoke(moved->entry, *bomb2, bomb1, areTwins);
}

bool BombCrushController::Receive(Receiver routine, const Bomb& pair, bool isMoved)
{
    if (!CanBeCombined(this, pair))
        return false;
    StartCoroutine((this->*routine)(pair, isMoved));
    return true;
}

bool BombCrushController::WithStripped(const Bomb& pair, bool isMoved)
{
    return Receive(&BombCrushController::WithStrippedCoroutine, pair, isMoved);
}

bool BombCrushController::WithWrapped(const Bomb& pair, bool isMoved)
{
    return Receive(&BombCrushController::WithWrappedCoroutine, pair, isMoved);
}

bool BombCrushController::WithDragonfly(const Bomb& pair, bool isMoved)
{
    return Receive(&BombCrushController::WithDragonflyCoroutine, pair, isMoved);
}

bool BombCrushController::WithColour(const Bomb& pair, bool isMoved)
{
    return Receive(&BombCrushController::WithColourCoroutine, pair, isMoved);
}

// The overrides are routines, which keep their parameters by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Routine BombCrushController::WithStrippedCoroutine(Bomb /*pair*/, bool /*isMoved*/)
{
    return Routine::Done();
}

// The overrides are routines, which keep their parameters by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Routine BombCrushController::WithWrappedCoroutine(Bomb /*pair*/, bool /*isMoved*/)
{
    return Routine::Done();
}

// The overrides are routines, which keep their parameters by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Routine BombCrushController::WithDragonflyCoroutine(Bomb /*pair*/, bool /*isMoved*/)
{
    return Routine::Done();
}

void BombCrushController::BeforeCrushActions(const Bomb& pair)
{
    for (const Bomb& bomb : {Bomb(this), pair})
        if (bomb)
        {
            bomb->BeforeCrushActions();
            bomb->CalculateFogCarrier();
        }
}

void BombCrushController::AfterCrushActions(const Bomb& pair)
{
    AfterCrushActions();
    if (pair)
        pair->AfterCrushActions();
}

void BombCrushController::DamageCellBeforeCrush(const Bomb& pair)
{
    DamageCellBeforeCrush();
    if (pair)
        pair->DamageCellBeforeCrush();
}

void BombCrushController::DestructWithPair(const Bomb& pair)
{
    DestructWithoutScore();
    if (!pair)
        return;
    // An inactive object passes for one that has been removed already, and would stay among the board's objects for good.
    pair->Owner().SetActive(true);
    pair->DestructWithoutScore();
}

Routine BombCrushController::CombinationCoroutine(std::string comboType, Bomb pair, bool isMoved)
{
    Counters::instance()->bombs().AddCrushes(bombType, 1);
    Counters::instance()->bombs().AddCrushes(pair->bombType, 1);
    BeforeCrushActions(pair);

    const TrackedCoroutine absorb = AbsorbCoroutine(pair, isMoved);
    co_await Presentation::Look(absorb);

    CheckAndCollect();
    pair->CheckAndCollect();
    AddToScoreCombination(comboType);
    // The receiver speaks for both.
    SendDestroyEvent(DestroyType::Match);
    SendDestroyEvent(DestroyType::Match);
    SetSpriteDisplay(false);
    pair->SetSpriteDisplay(false);

    const TrackedCoroutine blast =
        GetComboDestroyer(comboType, myCell(), pair->myCell(), bombType, isFogCarrier || pair->isFogCarrier);
    if (!Presentation::silent())
    {
        co_await GetFirstWaiting(comboType, blast);
        co_await GetSecondWaiting(comboType, blast);
    }
    AfterCrushActions(pair);
    DestructWithPair(pair);
}

TrackedCoroutine BombCrushController::AbsorbCoroutine(const Bomb& /*pair*/, bool /*isMoved*/)
{
    return {};
}

TrackedCoroutine BombCrushController::GetComboDestroyer(const std::string& /*comboType*/,
                                                        const Ref<CellController>& /*startCell*/,
                                                        const Ref<CellController>& /*pairCell*/, KindBomb /*bombType*/,
                                                        bool /*isFogCarrier*/)
{
    return {};
}

// The overrides are routines, which keep their parameters by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Routine BombCrushController::GetFirstWaiting(std::string /*comboType*/, TrackedCoroutine /*destroyer*/)
{
    return Routine::Done();
}

// The overrides are routines, which keep their parameters by value.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Routine BombCrushController::GetSecondWaiting(std::string /*comboType*/, TrackedCoroutine /*destroyer*/)
{
    return Routine::Done();
}

std::string BombCrushController::GeneratePairColor(const std::string& pairColor)
{
    return pairColor.empty() || pairColor == "Any" ? SceneController::instance()->FindMaxColor({}) : pairColor;
}
}
