#pragma once

#include "board/files/LevelTargets.h"
#include "core/Game.h"
#include "engine/platform/DateTime.h"

namespace game
{

class MissionNode;

/// The facts of play that follow from the save: the level and its attempts, the session, coins and crystals, purchases.
class PlayingData
{
public:
    /// Keeps the session's length, in whole seconds of unscaled time, in the save.
    class Timer
    {
    public:
        void SetStartValue(int seconds);
        void AddDuration(int seconds) const;
        int duration() const;

    private:
        int startValue = 0;
    };

    static PlayingData& instance();

    /// The next level of the story to play.
    int currentLevel() const;
    bool noMoreLevels() const;
    int totalSpentCrystals() const { return std::max(0, currentLevel() - 1); }
    int crystals() const;
    int coins() const;
    int session() const;
    int duration() const { return timer.duration(); }
    int currentLevelAttempts() const;
    int lastLevelAttempts() const;
    int durationCurrentLevel() const;
    int lastMission() const;
    int completedStagesCount() const;
    std::string deviceId() const;

    /// Starts the level's attempts and time anew.
    void SetCurrentLevel(int level, bool refreshLevelDataForWindow);
    const LevelDataForWindow& GetLevelDataForWindow(LevelType levelType, int level);
    void RefreshLevelDataForWindow(LevelType levelType, int level);
    void SetDurationCurrentLevel(int seconds);
    void AddDurationCurrentLevel(int seconds) { SetDurationCurrentLevel(durationCurrentLevel() + seconds); }
    void SetAttemptsLastLevel(int attempts);
    void SetAttemptsCurrentLevel(int attempts);
    void AddAttemptsCurrentLevel(int attempts) { SetAttemptsCurrentLevel(currentLevelAttempts() + attempts); }
    void IncrementTotalEndMoves();

    void SetSession(int number);
    void AddSession(int add) { SetSession(session() + add); }

    // Earning and purchasing are reported to the analytics. Spending takes the amount off whatever its sign.
    void SetCrystals(int value);
    void AddCrystals(int value, bool refreshUI);
    void EarnCrystals(int value, bool refreshUI);
    void SpendCrystals(int value, bool refreshUI) { AddCrystals(-std::abs(value), refreshUI); }
    void SetCoins(int value);
    void AddCoins(int value, bool refreshUI);
    void EarnCoins(int value, bool refreshUI);
    void PurchaseCoins(int value, bool refreshUI);
    void SpendCoins(int value, bool refreshUI) { AddCoins(-std::abs(value), refreshUI); }

    /// The server's number for this player; 0 until it has given one.
    int GetPlayerId() const;
    void SetPlayerId(int playerId);
    bool IsPlayerIdSet() const { return GetPlayerId() > 0; }
    void TrySetLastLaunchDateToCurrent();
    int GetPurchasesCount() const;
    std::optional<DateTime> GetLastPurchaseDate() const;
    /// Whether the last purchase is recent.
    bool IsPlayerPaying() const;

    bool missionPlaying() const { return playingMission != nullptr; }
    void MissionStart(const std::shared_ptr<MissionNode>& currentMission);
    void MissionFinish() { playingMission = nullptr; }

    Timer timer;
    LevelDataForWindow currentLevelData;
    LevelType currentLevelType = LevelType::None;
    std::shared_ptr<MissionNode> playingMission;
};

}
