/*
 * Keeps the save's named variables and what is built on them: hearts, coins and crystals, timed
 * bonuses, the player's name and the clock's offset. Reads go through Variables and writes through
 * ChangingVariables, which marks the records as changed. A timed bonus is a flag and an end date,
 * and it stops only when a check finds its time over, so the checks must be called regularly.
 * AddBonus turns a reward into one of these values or passes it to the boosters, the events or
 * PlayingData.
 */
#include "state/GameState.h"

#include "board/boosters/BoostersManager.h"
#include "boot/loading/Controllers.h"
#include "core/services/TimeController.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "core/util/CollectionsFunctions.h"
#include "core/util/StringFunctions.h"
#include "engine/scene/Scene.h"
#include "events/GameEventController.h"
#include "maphud/PlayButtonInterfaceController.h"
#include "maphud/TopUIButonsController.h"
#include "shop/BonusItem.h"
#include "state/PlayingData.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"

#include <limits>

namespace game
{
namespace
{

using CollectionsFunctions::ValueUnder;

// Const, so a read can neither create an entry nor change one without the mark that
// ChangingVariables sets.
const DictionarySaveData& Variables()
{
    return GameState::saveData().dictionarySaveData();
}

DictionarySaveData& ChangingVariables()
{
    GameState::saveData().dictionarySaveData().SetChanged();
    return GameState::saveData().dictionarySaveData();
}

// Converting a double outside the range of int is undefined behaviour, hence the limits:
// 3000000000.0 becomes 2147483647. Fractions are cut toward zero, so 2.9 becomes 2.
int Saturated(double value)
{
    return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int WholeSeconds(TimeSpan span)
{
    return Saturated(span.totalSeconds());
}

/// Whole hours and whole minutes.
DateTime Later(DateTime start, float hours)
{
    // 1.5 hours become 1 hour and 30 minutes. A part of a minute is dropped: 0.99 hours are 59.4
    // minutes and count as 59.
    const float wholeHours = std::trunc(hours);
    return start.AddHours(wholeHours).AddMinutes(std::trunc((hours - wholeHours) * 60.0f));
}

/// A bonus that is on while its flag is set, until its end.
struct TimedBonus
{
    static TimedBonus InfinityLives() { return {"InfinityLives", "InfinityLifeEndTime"}; }
    static TimedBonus DoubleCoins() { return {"DoubleCoins", "DoubleCoinsEndTime"}; }
    static TimedBonus Of(Boosters booster)
    {
        // The keys come from the enum's name, so renaming a booster there would cut running
        // bonuses off from their saved flag and end.
        return {"Infinity" + EnumName(booster), "Infinity" + EnumName(booster) + "EndTime"};
    }

    // Looks at the flag alone: a bonus whose end has passed still counts as on until Check is
    // called.
    bool IsOn() const { return GameState::GetGlobalVariable(flag); }
    DateTime End() const { return GameState::GetDateGlobalVariable(end); }

    // Replaces any earlier end. A caller that wants to lengthen a running bonus must work out the
    // later end itself.
    void RunUntil(DateTime time) const
    {
        GameState::SetGlobalVariable(flag, true);
        GameState::SetDateGlobalVariable(end, time);
    }

    /// In the check that ends the bonus, the result is 0 or less.
    int Check() const
    {
        if (!IsOn())
            return -1;
        // Only whole seconds count: with 0.8 seconds left this is 0, and the bonus ends. The end
        // date stays stored, and only the flag is cleared.
        const int left = WholeSeconds(End() - TimeController::UtcNow());
        if (left < 1)
            GameState::SetGlobalVariable(flag, false);
        return left;
    }

    // Gives -1 both for a bonus that is off and for one that this very call ended, so callers need
    // only test for a positive number.
    int SecondsLeft() const
    {
        const int left = Check();
        return left > 0 ? left : -1;
    }

    std::string flag;
    std::string end;
};

const char* VariableName(TypesOfVariable type)
{
    return type == TypesOfVariable::Coin ? "Coin" : type == TypesOfVariable::Heart ? "Heart" : "Crystal";
}

}

bool GameState::GetGlobalVariable(const std::string& name)
{
    return ValueUnder(Variables().globalVaribles, name).value_or(false);
}

void GameState::SetGlobalVariable(const std::string& name, bool value)
{
    ChangingVariables().globalVaribles[name] = value;
}

int GameState::GetIntGlobalVariable(const std::string& name, int defaultValue)
{
    return ValueUnder(Variables().globalIntVaribles, name).value_or(defaultValue);
}

void GameState::SetIntGlobalVariable(const std::string& name, int value)
{
    ChangingVariables().globalIntVaribles[name] = value;
}

std::optional<float> GameState::GetFloatGlobalVariable(const std::string& name)
{
    return ValueUnder(Variables().globalFloatVaribles, name);
}

void GameState::SetFloatGlobalVariable(const std::string& name, float value)
{
    ChangingVariables().globalFloatVaribles[name] = value;
}

std::string GameState::GetStringGlobalVariable(const std::string& name)
{
    return ValueUnder(Variables().globalStringVaribles, name).value_or("");
}

void GameState::SetStringGlobalVariable(const std::string& name, const std::string& value)
{
    ChangingVariables().globalStringVaribles[name] = value;
}

DateTime GameState::GetDateGlobalVariable(const std::string& name)
{
    return ValueUnder(Variables().globalDateVaribles, name).value_or(DateTime::MinValue());
}

// The minimum date stands for "not set", so writing it is how a date is cleared; SetVariable does
// this with the heart timer.
std::optional<DateTime> GameState::GetDateGlobalVariableNullable(const std::string& name)
{
    const DateTime date = GetDateGlobalVariable(name);
    return date == DateTime::MinValue() ? std::nullopt : std::optional(date);
}

void GameState::SetDateGlobalVariable(const std::string& name, DateTime value)
{
    ChangingVariables().globalDateVaribles[name] = value;
}

void GameState::SetName(const std::string& nameParametr, const std::string& name, bool isSave)
{
    SetStringGlobalVariable(nameParametr, name);
    if (isSave)
        SaveAsync();
}

bool GameState::RemoveGlobalVariable(const std::string& name)
{
    // Looks before it erases, so a name that is not there does not mark the records as changed.
    // Only the true/false variables are covered.
    return Variables().globalVaribles.contains(name) && ChangingVariables().globalVaribles.erase(name) > 0;
}

// Each name, trimmed of spaces, must have the wanted value: "a, b" with false asks that both be
// off. A name never set reads as false and so passes that test.
bool GameState::CheckGlobalVariableList(const std::string& stringList, bool isTrue)
{
    return std::ranges::all_of(StringFunctions::Split(stringList, ','), [isTrue](const std::string& name) {
        return GetGlobalVariable(std::string(StringFunctions::Trim(name))) == isTrue;
    });
}

// Reading hearts can also write: a negative count is reset to 0 if the settings ask for it. While
// infinite lives are on, the result is infiniteHearts, not the stored count.
int GameState::GetVariable(TypesOfVariable type)
{
    if (type != TypesOfVariable::Heart)
        return GetIntGlobalVariable(VariableName(type));
    if (GetIntGlobalVariable("Heart") < 0 && ExternalSettingsDefinition::instance()->checkForNegativeHearts)
        SetIntGlobalVariable("Heart", 0);
    return TimedBonus::InfinityLives().IsOn() ? infiniteHearts : GetIntGlobalVariable("Heart");
}

void GameState::SetVariable(int value, TypesOfVariable type)
{
    if (type == TypesOfVariable::Heart)
    {
        // With infinite lives on, any value is stored as maxHearts, so losing a heart then costs
        // nothing. At the maximum there is no heart to wait for, and the timer is cleared.
        value = TimedBonus::InfinityLives().IsOn() ? maxHearts : std::min(value, maxHearts);
        if (value == maxHearts && GetDateGlobalVariableNullable("StartTime"))
            SetDateGlobalVariable("StartTime", DateTime::MinValue());
    }
    SetIntGlobalVariable(VariableName(type), value);
}

// Double coins apply to gains only: with the bonus on, 50 adds 100, while -50 still takes 50. The
// sum is made in double and then limited, so 2000000000 plus 200000000 stops at 2147483647 instead
// of overflowing. It starts from the stored count, since GetVariable would bring in
// infiniteHearts.
void GameState::AddToVariable(int value, TypesOfVariable type, bool refreshUI)
{
    const bool isDoubled = type == TypesOfVariable::Coin && value > 0 && CheckDoubleCoinsTime() > 0;
    SetVariable(Saturated(GetIntGlobalVariable(VariableName(type)) + value * (isDoubled ? 2.0 : 1.0)), type);
    // Starts the timer only if none is running, so losing a second heart does not restart the wait
    // for the first.
    if (type == TypesOfVariable::Heart && GetIntGlobalVariable("Heart") < maxHearts &&
        !GetDateGlobalVariableNullable("StartTime"))
        SetDateGlobalVariable("StartTime", TimeController::UtcNow());
    if (refreshUI && Controllers::topUiButtonsController)
        Controllers::topUiButtonsController->UpdateValues();
}

// Gives back the hearts earned since StartTime and returns the seconds until the next one, or -1
// if there is nothing to wait for or no save is loaded. If a heart took 1800 seconds, 2 hearts and
// 4000 seconds would give 2 + 4000 / 1800 = 4.
int GameState::CheckLivesTime()
{
    const int count = saveIsLoaded ? GetVariable(TypesOfVariable::Heart) : -1;
    if (count < 0 || count >= maxHearts)
        return -1;
    const int elapsed = WholeSeconds(TimeController::UtcNow() - GetDateGlobalVariable("StartTime"));
    // If the clock was set back, elapsed is negative and the wait comes out longer than usual. The
    // subtraction is done in double, so a very large negative value cannot overflow.
    if (elapsed < secondsBetweenLifes)
        return Saturated(static_cast<double>(secondsBetweenLifes) - elapsed);

    const int regained = count + elapsed / secondsBetweenLifes;
    SetVariable(regained, TypesOfVariable::Heart);
    if (regained >= maxHearts)
        return -1;
    SetDateGlobalVariable("StartTime", TimeController::UtcNow());
    return secondsBetweenLifes;
}

void GameState::ResetHeartTimer()
{
    // Acts only when exactly one heart is missing, which is when a wait begins. With more missing,
    // the wait already running is left alone.
    if (GetVariable(TypesOfVariable::Heart) == maxHearts - 1)
        SetDateGlobalVariable("StartTime", TimeController::UtcNow());
}

// Returns the raw count, which is 0 or less in the call that ends the bonus. GetVariable and
// SetVariable test only the flag, so hearts stay infinite until this has run.
int GameState::CheckInfinityLivesTime()
{
    return TimedBonus::InfinityLives().Check();
}

std::optional<DateTime> GameState::TryGetInfinityLivesEndTime()
{
    return TimedBonus::InfinityLives().IsOn() ? std::optional(TimedBonus::InfinityLives().End()) : std::nullopt;
}

// Adds to a running bonus: with 2 hours left, 1 more hour ends it 3 hours from now. An end that is
// past or not set gives way to the present time.
void GameState::SetInfinityLives(float hours)
{
    SetInfinityLives(Later(std::max(TimeController::UtcNow(), TimedBonus::InfinityLives().End()), hours));
}

void GameState::SetInfinityLives(DateTime end)
{
    TimedBonus::InfinityLives().RunUntil(end);
}

int GameState::CheckDoubleCoinsTime()
{
    return TimedBonus::DoubleCoins().SecondsLeft();
}

void GameState::SetDoubleCoins(float hours)
{
    // Counts from now, not from the end of a bonus that is still running, unlike infinite lives.
    TimedBonus::DoubleCoins().RunUntil(Later(TimeController::UtcNow(), hours));
}

int GameState::CheckInfinityBoosterTime(Boosters type)
{
    return TimedBonus::Of(type).SecondsLeft();
}

void GameState::SetInfinityBooster(float hours, Boosters type)
{
    SetInfinityBooster(Later(TimeController::UtcNow(), hours), type);
}

void GameState::SetInfinityBooster(DateTime end, Boosters type)
{
    TimedBonus::Of(type).RunUntil(end);
}

std::string GameState::GetPlayerName(bool canBeEmpty)
{
    return IsPlayerNameSet() ? DictionarySaveData::playerName() : canBeEmpty ? "" : "PlayerName";
}

bool GameState::IsPlayerNameSet()
{
    return saveIsLoaded && !DictionarySaveData::playerName().empty();
}

void GameState::SetPlayerName(const std::string& playerName, bool isSave)
{
    saveData().playerSaveData().SetChanged();
    SetName("playerName", playerName, isSave);
}

void GameState::AddBonus(const BonusItem& dayBonus)
{
    PlayingData& playing = PlayingData::instance();
    // Things that are counted use this whole number. The timed bonuses below take the value
    // itself, as hours that may have a fraction.
    const int count = Saturated(dayBonus.value);
    switch (dayBonus.name)
    {
    case Boosters::Booster1:
    case Boosters::Booster2:
    case Boosters::Booster3:
    case Boosters::Mortar:
        BoostersManager::instance().EarnBooster(dayBonus.name, count);
        break;
    case Boosters::InfinityLives:
        SetInfinityLives(dayBonus.value);
        break;
    case Boosters::Coins:
        playing.EarnCoins(count, true);
        break;
    case Boosters::Hearts:
        AddToVariable(count, TypesOfVariable::Heart, true);
        break;
    case Boosters::DoubleCoins:
        SetDoubleCoins(dayBonus.value);
        break;
    case Boosters::InfinityBooster1:
    case Boosters::InfinityBooster2:
    case Boosters::InfinityBooster3:
        // The distance from InfinityBooster1 gives the plain booster whose time runs:
        // InfinityBooster2 gives 1. This holds only while the three infinite kinds follow one
        // another in the enum and the plain ones start at 0 in the same order.
        SetInfinityBooster(dayBonus.value,
                           static_cast<Boosters>(GetBonusId(dayBonus) - static_cast<int>(Boosters::InfinityBooster1)));
        break;
    case Boosters::InfinityMoves5:
        // Passed as itself, so its keys are built from its own name and not from a plain
        // booster's.
        SetInfinityBooster(dayBonus.value, Boosters::InfinityMoves5);
        break;
    case Boosters::HalloweenDecor:
        GameEventController::OnSecondPackBought(GameEvent::Halloween);
        break;
    case Boosters::ValentinesDecor:
        GameEventController::OnSecondPackBought(GameEvent::ValentinesDay);
        break;
    case Boosters::Crystals:
        playing.EarnCrystals(count, true);
        break;
    case Boosters::AddLevel:
        playing.SetCurrentLevel(playing.currentLevel() + count, true);
        // The button may be absent from the scene; the level is stored either way.
        if (const auto button = FindComponent<PlayButtonInterfaceController>(true))
            button->SetText();
        break;
    }
    SaveAsync();
}

void GameState::AddBonuses(const std::vector<BonusItem>& bonuses)
{
    // A booster saves as it is added: the list goes to the disk whole, or a quit between two of them would lose the rest.
    {
        // The inner braces matter: the batch must close before the SaveAsync that follows them.
        const SaveBatch whole;
        for (const BonusItem& bonus : bonuses)
            AddBonus(bonus);
    }
    SaveAsync();
}

void GameState::AddAfterDayBonus(int day, int chapter)
{
    AddBonuses(MissionList::GetAfterDayBonus(day, chapter));
}

int GameState::GetBonusId(const BonusItem& dayBonus)
{
    return static_cast<int>(dayBonus.name);
}

// The "0" is only a value for the parser, since just the name is wanted. An unknown name gives 0,
// as does any kind after Mortar in the enum.
int GameState::GetBonusId(const std::string& name)
{
    const auto item = BonusItem::FromXml(StringFunctions::ToLower(name), "0");
    return item && item->name <= Boosters::Mortar ? GetBonusId(*item) : 0;
}

// Skipped while no save is loaded. The ticks are stored as text because the integer variables hold
// only an int, which is too narrow for them.
void TimeController::Save()
{
    if (GameState::saveIsLoaded)
        GameState::SetName("TimeControllerOffset", std::to_string(offset.ticks()), true);
}

// With no save loaded, or with text that is missing or not a number, the offset is zero.
TimeSpan TimeController::GetSavedOffset()
{
    const std::string ticks = GameState::saveIsLoaded ? GameState::GetStringGlobalVariable("TimeControllerOffset") : "";
    return TimeSpan(StringFunctions::ParseNumber<std::int64_t>(ticks).value_or(0));
}

// Has to run after the save is loaded; before that it sets the offset to zero.
void TimeController::Load()
{
    offset = GetSavedOffset();
}

}
