/*
 * Keeps the list of the level's candles and decides when they are swept away, when wind passes
 * over them and when they call for attention. Hits enter and leave the isExtinction flag; once it
 * clears, its change action starts CrushAllCandlesIfNeed, which goes on only if nothing burns. Two
 * scheduler groups drive the rest: one advances the flag's timeout, the other tries the attention
 * call and then the wind. The sweep holds the static area while it runs, and OnDisable releases it
 * if the sweep is cut short.
 */
#include "mechanics/candle/CandleOnLevelController.h"

#include "board/gems/GemController.h"
#include "board/goals/LimitationController.h"
#include "core/frame/UpdateManager.h"
#include "core/services/Presentation.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/describe/Description.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"
#include "mechanics/candle/CandleGemComponent.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
bool IsStanding(const CandleOnLevelController::Candle& candle)
{
    return candle && candle->gemController() && !candle->gemController()->destroyed();
}
}

void CandleOnLevelController::Describe(Description<CandleOnLevelController>& d)
{
    d.Field("framesBeforeFlagsUpdate", &CandleOnLevelController::framesBeforeFlagsUpdate);
    d.Field("delayBetweenCrushes", &CandleOnLevelController::delayBetweenCrushes);
    d.Field("crushingChanceFromLeftToRight", &CandleOnLevelController::crushingChanceFromLeftToRight);
    d.Field("delayBetweenWinds", &CandleOnLevelController::delayBetweenWinds);
    d.Field("windChanceFromLeftToRight", &CandleOnLevelController::windChanceFromLeftToRight);
    d.Field("windPeriodicityRange", &CandleOnLevelController::windPeriodicityRange);
    d.Field("skippedTurnsToAttentionRange", &CandleOnLevelController::skippedTurnsToAttentionRange);
    d.Field("framesBeforeStatesUpdate", &CandleOnLevelController::framesBeforeStatesUpdate);
    d.Field("maxSecondsOfExtinction", &CandleOnLevelController::maxSecondsOfExtinction);
}

int CandleOnLevelController::MovesMade()
{
    const auto panel = SceneController::Panel();
    const auto limit = panel ? panel->limit() : nullptr;
    return limit ? limit->madeMoves() : 0;
}

bool CandleOnLevelController::IsBoardStatic()
{
    const auto status = SceneController::Status();
    return status && status->isStaticArea();
}

void CandleOnLevelController::Init()
{
    staticHolder.emplace(ExternalSettingsDefinition::instance()->holdStaticAreaWhileCandlesAreDestroying);
    listOfCandles.clear();
    // A candle whose blowing down never reports its end would hold the sweep back for good.
    isExtinction = SimpleFlag<CandleGemComponent>("isExtinction");
    // The action reacts only to the flag becoming clear, either because the last waiting candle
    // reported its end or because the timeout ran out. Both ways lead to the same check for the
    // sweep.
    isExtinction.SetTimeout(maxSecondsOfExtinction).SetStatusChangeAction([self = Ref(this)](auto& flag) {
        if (self && !flag.Get())
            self->StartCoroutine(self->CrushAllCandlesIfNeed());
    });
    // This replaces the huge default, with which no gust would come in practice. Wind and
    // attention draw from Random::Looks(), while the sweep's direction draws from Random::Play();
    // keep the two apart.
    timeToNextWind = windPeriodicityRange.Random(Random::Looks());
}

void CandleOnLevelController::OnBoardEnabled(const Ref<BoardController>& /*board*/)
{
    // Extinct candles refuse to be crushed again until this board has a sweep of its own.
    crushAllStarted = false;
}

void CandleOnLevelController::OnEnable()
{
    const auto scheduler = UpdateManager::instance();
    // The group numbers come back as the key in UpdateByObservable, which tells the two jobs apart
    // by them. They must not change while the component is enabled, or OnDisable would remove the
    // wrong groups.
    for (const int group : {framesBeforeFlagsUpdate, framesBeforeStatesUpdate})
        scheduler->AddObserver(this, group);
}

void CandleOnLevelController::OnDisable()
{
    if (const auto scheduler = UpdateManager::instance())
        for (const int group : {framesBeforeFlagsUpdate, framesBeforeStatesUpdate})
            scheduler->RemoveObserver(this, group);
    if (staticHolder)
        staticHolder->SetHoldStaticArea(false);
    // A sweep stopped halfway does not reach its own last lines. If this stayed true, every later
    // call of CrushAllCandlesIfNeed would return at once.
    sweeping = false;
}

void CandleOnLevelController::UpdateByObservable(int key, float deltaTime)
{
    if (key == framesBeforeFlagsUpdate)
        isExtinction.Update(deltaTime);
    if (key != framesBeforeStatesUpdate || listOfCandles.empty())
        return;
    // A tick on which the attention call returns true does not count towards the next gust.
    if (!LaunchAttentionIfNeed())
    {
        timeToNextWind -= deltaTime;
        LaunchWindIfNeed();
    }
}

void CandleOnLevelController::AddToList(const Candle& candle, bool /*updateCounter*/)
{
    if (candle && std::ranges::count(listOfCandles, candle) == 0)
        listOfCandles.push_back(candle);
}

void CandleOnLevelController::DeleteFromList(const Candle& candle, bool /*updateCounter*/)
{
    std::erase(listOfCandles, candle);
}

void CandleOnLevelController::AddToWaitingList(const Candle& candle)
{
    isExtinction.Set(candle);
    // A hit starts the count of moves afresh, so attention is called for only after a stretch of
    // moves without one.
    lastMadeMovesWhenExtinctOrAttention = MovesMade();
}

void CandleOnLevelController::DeleteFromWaitingList(const Candle& candle)
{
    isExtinction.Unset(candle);
}

CandleOnLevelController::Candles CandleOnLevelController::GetOrderedCandles(bool fromLeftToRight, bool onlyBurning) const
{
    Candles ordered;
    for (const auto& candle : listOfCandles)
        if (IsStanding(candle) && (!onlyBurning || candle->IsBurning()))
            ordered.push_back(candle);
    // Candles in columns 4, 1 and 4 come out as 1, 4, 4 from left to right and as 4, 4, 1 from
    // right to left. The stable sort keeps the two of column 4 in list order both times.
    std::ranges::stable_sort(ordered, [fromLeftToRight](const Candle& one, const Candle& other) {
        return fromLeftToRight ? one->column() < other->column() : one->column() > other->column();
    });
    return ordered;
}

Routine CandleOnLevelController::CrushAllCandlesIfNeed()
{
    if (sweeping || isExtinction.Get() ||
        std::ranges::any_of(listOfCandles, [](const Candle& candle) { return candle && candle->IsBurning(); }))
        co_return;
    // Set before the first pause, so that calls arriving while the sweep is under way end at the
    // check above.
    sweeping = true;
    if (staticHolder)
        staticHolder->SetHoldStaticArea(true);
    // This must come before the first Crush, since a candle with one life refuses to be crushed
    // while it is false. It stays true after the sweep, until the next board is enabled.
    crushAllStarted = true;

    const bool fromLeftToRight = Random::Play().Value() < crushingChanceFromLeftToRight;
    // The loop runs over a separate ordered list, because each destroyed candle removes itself
    // from listOfCandles.
    for (const auto& candle : GetOrderedCandles(fromLeftToRight, false))
    {
        // Checked again for each candle, since one may have gone during the pauses.
        if (IsStanding(candle))
        {
            const auto gem = candle->gemController();
            gem->Crush(DestroyType::None, KindBomb::None);
            // Only a candle that the crush really destroyed is counted and heard.
            if (gem->destroyed())
            {
                Counters::instance()->blockers().AddCrush(1);
                SoundManager::instance()->PlayCollectTargets();
            }
        }
        // The pause follows the last candle too, so the static area is held a little longer than
        // the last crush. Five candles at 0.1 seconds make half a second if the pauses run in
        // full.
        co_await Presentation::Pause(delayBetweenCrushes);
    }
    if (staticHolder)
        staticHolder->SetHoldStaticArea(false);
    sweeping = false;
}

bool CandleOnLevelController::LaunchAttentionIfNeed()
{
    if (!IsBoardStatic())
        return false;
    if (randomedSkippedTurnsToAttention)
    {
        // If the last hit came after move 10 and 4 was drawn, this returns false up to move 13 and
        // lets the call through at move 14.
        if (MovesMade() - lastMadeMovesWhenExtinctOrAttention < *randomedSkippedTurnsToAttention)
            return false;
        lastMadeMovesWhenExtinctOrAttention = MovesMade();
        if (!Presentation::silent())
            for (const auto& candle : GetOrderedCandles(true, true))
                candle->LaunchAttentionAnimation();
    }
    // On the first resting tick no number has been drawn yet, so this only draws one and shows
    // nothing. Later it is drawn anew after each call.
    randomedSkippedTurnsToAttention = skippedTurnsToAttentionRange.Random(Random::Looks());
    return true;
}

bool CandleOnLevelController::LaunchWindIfNeed()
{
    if (timeToNextWind > 0.0f)
        return false;
    // Drawn before the board is checked, so a gust that falls due on a moving board is dropped,
    // not postponed.
    timeToNextWind = windPeriodicityRange.Random(Random::Looks());
    if (!IsBoardStatic() || Presentation::silent())
        return false;
    StartCoroutine(WindLaunchingCoroutine());
    return true;
}

Routine CandleOnLevelController::WindLaunchingCoroutine()
{
    const bool fromLeftToRight = Random::Looks().Value() < windChanceFromLeftToRight;
    const Candles candles = GetOrderedCandles(fromLeftToRight, true);
    std::optional<int> lastColumn;
    // With burning candles in columns 2, 2, 3 and 3 and a delay of 0.2 seconds, the wind starts at
    // 0, 0, 0.2 and 0.4 seconds.
    bool waitBeforeEach = false;
    for (const auto& candle : candles)
    {
        if (!candle || !candle->IsBurning())
            continue;
        // The first column flickers at once; from the next column on, each candle follows the one before.
        waitBeforeEach = waitBeforeEach || (lastColumn && *lastColumn != candle->column());
        lastColumn = candle->column();
        if (waitBeforeEach)
            co_await Seconds(delayBetweenWinds);
        // The candle may have been blown out or removed during the wait, so it is asked once more.
        if (candle && candle->IsBurning())
            candle->LaunchWindAnimation(fromLeftToRight);
    }
}
}

template class engine::Registered<game::CandleOnLevelController>;
