/*
 * Gives the rest of the game one place to read and change the player's progress, while holding
 * little of it. Level, attempts, session and balances pass through to GameState and
 * DictionarySaveData, and the player's number to Preferences. The object itself keeps only the
 * last loaded window data, the mission under way and the timer's start. Figures taken from the
 * save data come out as 0 or null while no save is loaded.
 */
#include "state/PlayingData.h"

#include "board/files/LevelConfig.h"
#include "board/files/TileMapLevelLoader.h"
#include "core/services/TimeController.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "server/ServerManager.h"
#include "services/UniversalAnalyticsController.h"
#include "shop/IAPSettings.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"

namespace game
{
namespace
{

constexpr const char* PlayerIdPrefId = "PlayerId";
// The same text stands in unusedKeywords in ChangeRecords.cpp, which keeps it out of cutscene
// changes, so the two must be renamed together.
constexpr const char* lastLevelAttemptsKey = "attemptsLastLevel";

}

// Writes a duration of 0 at once, because AddDuration subtracts the start that was just set.
void PlayingData::Timer::SetStartValue(int seconds)
{
    startValue = seconds;
    AddDuration(seconds);
}

// Takes a clock reading, not an increment, and overwrites the stored duration. With a start of
// 100, a call with 160 stores 60 and a later one with 175 stores 75.
void PlayingData::Timer::AddDuration(int seconds) const
{
    GameState::SetIntGlobalVariable("duration", seconds - startValue);
}

int PlayingData::Timer::duration() const
{
    return GameState::GetIntGlobalVariable("duration");
}

PlayingData& PlayingData::instance()
{
    static PlayingData data;
    return data;
}

int PlayingData::currentLevel() const
{
    return DictionarySaveData::currentLevel();
}

bool PlayingData::noMoreLevels() const
{
    // Reaching the maximum is enough: with a maximum of 100, level 100 already gives true.
    return currentLevel() >= LevelConfig::instance()->GetMaxLevel();
}

int PlayingData::crystals() const
{
    return DictionarySaveData::crystals();
}

int PlayingData::coins() const
{
    return DictionarySaveData::coins();
}

int PlayingData::session() const
{
    return DictionarySaveData::session();
}

int PlayingData::currentLevelAttempts() const
{
    return GameState::GetIntGlobalVariable("attemptsLevel");
}

int PlayingData::lastLevelAttempts() const
{
    return GameState::GetIntGlobalVariable(lastLevelAttemptsKey);
}

int PlayingData::durationCurrentLevel() const
{
    return GameState::GetIntGlobalVariable("durationLevel");
}

int PlayingData::lastMission() const
{
    return GameState::GetLastMission();
}

int PlayingData::completedStagesCount() const
{
    return GameState::saveIsLoaded ? GameState::saveData().missionsSaveData().GetCompletedStagesCount() : 0;
}

std::string PlayingData::deviceId() const
{
    return Device::uniqueIdentifier();
}

// Also used to move on a level: the window data can be loaded up front, then the counters are
// turned over.
void PlayingData::SetCurrentLevel(int level, bool refreshLevelDataForWindow)
{
    if (refreshLevelDataForWindow)
        RefreshLevelDataForWindow(LevelType::Narrative, level);
    DictionarySaveData::currentLevel.Set(level);
    SetDurationCurrentLevel(0);
    // The old count must be copied before the next line clears it. After 3 attempts, the last
    // level's count becomes 3 and the current one 0.
    SetAttemptsLastLevel(currentLevelAttempts());
    SetAttemptsCurrentLevel(0);
}

const LevelDataForWindow& PlayingData::GetLevelDataForWindow(LevelType levelType, int level)
{
    // Only story levels are served from the cache, and only when both number and type match what
    // was loaded last. Any other type is loaded anew on each call. The returned reference is to
    // the shared member, so the next refresh changes what it shows.
    if (level != currentLevelData.levelNumber || levelType != LevelType::Narrative || levelType != currentLevelType)
        RefreshLevelDataForWindow(levelType, level);
    return currentLevelData;
}

void PlayingData::RefreshLevelDataForWindow(LevelType levelType, int level)
{
    currentLevelData = TileMapLevelLoader::LoadLevelDataForWindow(levelType, level);
    currentLevelType = levelType;
}

void PlayingData::SetDurationCurrentLevel(int seconds)
{
    GameState::SetIntGlobalVariable("durationLevel", seconds);
}

void PlayingData::SetAttemptsLastLevel(int attempts)
{
    GameState::SetIntGlobalVariable(lastLevelAttemptsKey, attempts);
}

void PlayingData::SetAttemptsCurrentLevel(int attempts)
{
    GameState::SetIntGlobalVariable("attemptsLevel", attempts);
}

void PlayingData::IncrementTotalEndMoves()
{
    // A save without the count is one whose first failure lies in the past.
    DictionarySaveData::totalEndMoves.Set(DictionarySaveData::totalEndMoves().value_or(1) + 1);
}

void PlayingData::SetSession(int number)
{
    DictionarySaveData::session.Set(number);
}

void PlayingData::SetCrystals(int value)
{
    // Balances are read straight from DictionarySaveData but changed through GameState.
    GameState::SetVariable(value, TypesOfVariable::Crystal);
}

void PlayingData::AddCrystals(int value, bool refreshUI)
{
    GameState::AddToVariable(value, TypesOfVariable::Crystal, refreshUI);
}

// Changes the balance and then reports it as earned; AddCrystals alone reports nothing here.
void PlayingData::EarnCrystals(int value, bool refreshUI)
{
    AddCrystals(value, refreshUI);
    UniversalAnalyticsController::instance().AccrualResource(GameResources::Resource::crystals, value, AccrualType::Earned);
}

void PlayingData::SetCoins(int value)
{
    GameState::SetVariable(value, TypesOfVariable::Coin);
}

void PlayingData::AddCoins(int value, bool refreshUI)
{
    GameState::AddToVariable(value, TypesOfVariable::Coin, refreshUI);
}

void PlayingData::EarnCoins(int value, bool refreshUI)
{
    AddCoins(value, refreshUI);
    UniversalAnalyticsController::instance().AccrualResource(GameResources::Resource::coins, value, AccrualType::Earned);
}

// Differs from EarnCoins only in the kind of accrual reported.
void PlayingData::PurchaseCoins(int value, bool refreshUI)
{
    AddCoins(value, refreshUI);
    UniversalAnalyticsController::instance().AccrualResource(GameResources::Resource::coins, value, AccrualType::Purchased);
}

int PlayingData::GetPlayerId() const
{
    return Preferences::GetInt(PlayerIdPrefId);
}

void PlayingData::SetPlayerId(int playerId)
{
    Preferences::SetInt(PlayerIdPrefId, playerId);
}

void PlayingData::TrySetLastLaunchDateToCurrent()
{
    // Until the server's time is known, the date stored earlier stays as it is.
    if (ServerManager::LastServerTime)
        DictionarySaveData::lastLaunch.Set(*ServerManager::LastServerTime);
}

int PlayingData::GetPurchasesCount() const
{
    return GameState::saveIsLoaded ? static_cast<int>(GameState::saveData().playerSaveData().purchasedProducts.size()) : 0;
}

std::optional<DateTime> PlayingData::GetLastPurchaseDate() const
{
    return GameState::saveIsLoaded ? GameState::saveData().playerSaveData().lastPurchaseDate : std::nullopt;
}

bool PlayingData::IsPlayerPaying() const
{
    const auto lastPurchase = GetLastPurchaseDate();
    // Without a loaded save the count is 0, so the player counts as not paying.
    if (GetPurchasesCount() == 0 || !lastPurchase)
        return false;
    const auto settings = std::dynamic_pointer_cast<IAPSettings>(ExternalSettingsDefinition::instance()->iapSettings);
    // The limit itself is excluded: with 30 days set, day 29 still counts as paying and day 30
    // does not. If the configured settings are absent or of another type, the defaults of
    // IAPSettings apply.
    return (TimeController::UtcNow() - *lastPurchase).totalDays() <
           (settings ? *settings : IAPSettings()).daysFromLastPurchaseToNonPayer;
}

void PlayingData::MissionStart(const std::shared_ptr<MissionNode>& currentMission)
{
    // A null mission leaves the current one in place; only MissionFinish clears it here.
    if (currentMission)
        playingMission = currentMission;
}

}
