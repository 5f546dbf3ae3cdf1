#pragma once

#include "engine/platform/DateTime.h"
#include "state/records/BaseSaveData.h"

#include <functional>
#include <map>
#include <vector>

namespace game
{

/// One named value of the live save, read and written through whoever owns it: `coins()` and `coins.Set(5)`.
template <class Value>
struct SaveView
{
    Value operator()() const { return Get(); }

    std::function<Value()> Get;
    std::function<void(Value)> Set;
};

/// The global variables. The views are not stored, and always show the live save.
class DictionarySaveData final : public BaseSaveData
{
public:
    std::map<std::string, bool> globalVaribles;
    std::map<std::string, int> globalIntVaribles;
    std::map<std::string, float> globalFloatVaribles;
    std::map<std::string, engine::DateTime> globalDateVaribles;
    std::map<std::string, std::string> globalStringVaribles;

    static const SaveView<int> currentLevel, crystals, coins, hearts, session, locale;
    static const SaveView<int> booster1Count, booster2Count, booster3Count, mortarCount;
    static const SaveView<int> capital, lastLevelWhenEstimateShown, dailyRewards;
    static const SaveView<bool> userAlreadyEstimated, music, sound;
    static const SaveView<std::string> playerName, petName;
    static const SaveView<engine::DateTime> startTime, lastDay, lastLaunch;
    static const SaveView<std::optional<engine::DateTime>> infinityLifeEndTime;
    static const SaveView<std::optional<int>> totalEndMoves;
    /// The daily rewards of days 0 to 6.
    static const SaveView<std::vector<int>> usedBonuses;
};

}
