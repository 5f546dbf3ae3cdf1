#pragma once

#include "core/flags/SimpleFlag.h"
#include "core/frame/IObserverModified.h"
#include "core/util/Range.h"
#include "level/status/AdditionComponent.h"
#include "level/status/StaticAreaHolder.h"

#include <limits>

namespace game
{
class CandleGemComponent;

/// Keeps the candles of the level. Once the last one has gone out, and none is still being blown down, it crushes them all in
/// a sweep across the columns. On a resting board it sends gusts of wind over the burning ones, and has them call for
/// attention after some moves without a hit.
class CandleOnLevelController final : public AdditionComponent, public IObserverModified<int>
{
public:
    using Candle = Ref<CandleGemComponent>;
    using Candles = std::vector<Candle>;

    static void Describe(Description<CandleOnLevelController>& d);

    void Init() override;
    void OnBoardEnabled(const Ref<BoardController>& board) override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateByObservable(int key, float deltaTime) override;

    int candlesCount() const { return static_cast<int>(listOfCandles.size()); }
    bool canCrushAllCandles() const { return crushAllStarted; }
    bool isExtinctionNow() const { return isExtinction.Get(); }

    void AddToList(const Candle& candle, bool updateCounter = true);
    void DeleteFromList(const Candle& candle, bool updateCounter = true);
    /// The candle is being blown down: the sweep waits for it.
    void AddToWaitingList(const Candle& candle);
    void DeleteFromWaitingList(const Candle& candle);
    /// Those not destroyed, by column; those of one column in the order in which they came.
    Candles GetOrderedCandles(bool fromLeftToRight, bool onlyBurning) const;

    /// Crushes every candle, once none burns and none is being blown down.
    Routine CrushAllCandlesIfNeed();
    Routine WindLaunchingCoroutine();
    bool LaunchAttentionIfNeed();
    bool LaunchWindIfNeed();

    int framesBeforeFlagsUpdate = 120;
    float delayBetweenCrushes = 0.1f;
    float crushingChanceFromLeftToRight = 0.5f;
    float delayBetweenWinds = 0.2f;
    float windChanceFromLeftToRight = 0.5f;
    Range windPeriodicityRange{8.0f, 14.0f};
    float timeToNextWind = std::numeric_limits<float>::max();
    RangeInt skippedTurnsToAttentionRange{3, 5};
    std::optional<int> randomedSkippedTurnsToAttention;
    int lastMadeMovesWhenExtinctOrAttention = 0;
    int framesBeforeStatesUpdate = 5;
    /// A candle whose blowing down has not ended by then is let go, so that the sweep is not held for ever.
    float maxSecondsOfExtinction = 12.0f;

private:
    static int MovesMade();
    static bool IsBoardStatic();

    Candles listOfCandles;
    SimpleFlag<CandleGemComponent> isExtinction{"isExtinction"};
    bool crushAllStarted = false;
    /// A sweep is under way; another one would only repeat it.
    bool sweeping = false;
    std::optional<StaticAreaHolder> staticHolder;
};
}
