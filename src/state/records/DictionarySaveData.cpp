/*
 * Binds the save's views to the owners of their values, each as a pair of closures, one that reads
 * and one that writes. The small factories above the definitions cover the plain cases: a global
 * variable, a currency, a booster. Values that need a conversion or have another owner get
 * closures of their own. Building a view stores only names, enumerators and functions; the game's
 * state is touched when the view is called. The views are built during static initialization, so a
 * static initializer in another source file must not call one: it may not exist yet.
 */
#include "state/records/DictionarySaveData.h"

#include "board/boosters/BoostersManager.h"
#include "events/SafeEventController.h"
#include "shop/BonusItem.h"
#include "state/GameState.h"

namespace game
{
namespace
{

// Sets how many days a read of usedBonuses returns, numbered from 0; a write goes by the length of
// the vector it is given.
constexpr int daysOfRewards = 7;

// The closures hold their own copy of the name, so a temporary string may be passed, as
// DayBonusView does. The default is used only for reading; building a view writes nothing.
SaveView<int> IntView(const std::string& name, int defaultValue = -1)
{
    return {[=] { return GameState::GetIntGlobalVariable(name, defaultValue); },
            [=](int value) { GameState::SetIntGlobalVariable(name, value); }};
}

// The closures copy the pointer and not the text, so the name must outlive the view; the callers
// here pass string literals. The exact type of `get` lets the compiler deduce Value from the
// getter, and `set` takes the name first and the value second.
template <class Value, class Setter>
SaveView<Value> VariableView(const char* name, Value (*get)(const std::string&), Setter set)
{
    return {[=] { return get(name); }, [=](const Value& value) { set(name, value); }};
}

SaveView<bool> BoolView(const char* name)
{
    return VariableView(name, GameState::GetGlobalVariable, GameState::SetGlobalVariable);
}

SaveView<std::string> TextView(const char* name)
{
    return VariableView(name, GameState::GetStringGlobalVariable, GameState::SetStringGlobalVariable);
}

SaveView<DateTime> DateView(const char* name)
{
    return VariableView(name, GameState::GetDateGlobalVariable, GameState::SetDateGlobalVariable);
}

// SetVariable takes the value first and the type second, the reverse of the setters that go by
// name.
SaveView<int> CurrencyView(TypesOfVariable type)
{
    return {[=] { return GameState::GetVariable(type); }, [=](int value) { GameState::SetVariable(value, type); }};
}

// The mortar has a getter of its own but shares SetBooster with the others. The manager is looked
// up inside the closures, so defining the views does not call instance() during static
// initialization.
SaveView<int> BoosterView(Boosters type)
{
    return {[=] {
                return type == Boosters::Mortar ? BoostersManager::instance().GetMortar()
                                                : BoostersManager::instance().GetBooster(type);
            },
            [=](int value) { BoostersManager::instance().SetBooster(type, value, false, false); }};
}

// Day 0 is stored under "Day0Bonus" and day 6 under "Day6Bonus". Changing this pattern would cut
// the view off from values already saved. A day without a value reads as -1.
SaveView<int> DayBonusView(std::size_t day)
{
    return IntView("Day" + std::to_string(day) + "Bonus");
}

}

const SaveView<int> DictionarySaveData::currentLevel = IntView("currentLevel");
const SaveView<int> DictionarySaveData::crystals = CurrencyView(TypesOfVariable::Crystal);
const SaveView<int> DictionarySaveData::coins = CurrencyView(TypesOfVariable::Coin);
const SaveView<int> DictionarySaveData::hearts = CurrencyView(TypesOfVariable::Heart);
const SaveView<int> DictionarySaveData::session = IntView("session");
const SaveView<int> DictionarySaveData::locale = IntView("Locale");
const SaveView<int> DictionarySaveData::booster1Count = BoosterView(Boosters::Booster1);
const SaveView<int> DictionarySaveData::booster2Count = BoosterView(Boosters::Booster2);
const SaveView<int> DictionarySaveData::booster3Count = BoosterView(Boosters::Booster3);
const SaveView<int> DictionarySaveData::mortarCount = BoosterView(Boosters::Mortar);
// Reads as 0 when nothing is stored, unlike the other integer variables here, which read as -1.
const SaveView<int> DictionarySaveData::lastLevelWhenEstimateShown = IntView("EstimateLastLevelWhenShown", 0);
const SaveView<int> DictionarySaveData::dailyRewards = IntView("DailyRewards");
const SaveView<bool> DictionarySaveData::userAlreadyEstimated = BoolView("EstimateGame");
const SaveView<bool> DictionarySaveData::music = BoolView("Music");
const SaveView<bool> DictionarySaveData::sound = BoolView("Sound");
const SaveView<std::string> DictionarySaveData::playerName = TextView("playerName");
const SaveView<std::string> DictionarySaveData::petName = TextView("PetName");
const SaveView<DateTime> DictionarySaveData::startTime = DateView("StartTime");
const SaveView<DateTime> DictionarySaveData::lastDay = DateView("LastDay");
const SaveView<DateTime> DictionarySaveData::lastLaunch = DateView("lastLaunch");

// Goes through SafeEventController for both directions, so this value has no variable name here.
const SaveView<int> DictionarySaveData::capital = {SafeEventController::GetCapitalFromMemory,
                                                   [](int value) { SafeEventController::SetCapital(value, true, false); }};

// Writing an empty optional does nothing: an end time that is already set stays. Only a real time
// is passed on.
const SaveView<std::optional<DateTime>> DictionarySaveData::infinityLifeEndTime = {GameState::TryGetInfinityLivesEndTime,
                                                                                   [](std::optional<DateTime> end) {
                                                                                       if (end)
                                                                                           GameState::SetInfinityLives(*end);
                                                                                   }};

// The stored integer uses -1 for "no value". Set(5) stores 5 and reads back as 5;
// Set(std::nullopt) stores -1 and reads back as empty. A count of -1 therefore cannot be told from
// none.
const SaveView<std::optional<int>> DictionarySaveData::totalEndMoves = {
    [] {
        const int count = IntView("totalEndMoves")();
        return count == -1 ? std::nullopt : std::optional(count);
    },
    [](std::optional<int> count) { IntView("totalEndMoves").Set(count.value_or(-1)); }};

// Spreads one vector over a variable for each day. A read always gives seven entries, with -1 for
// the days not yet stored.
const SaveView<std::vector<int>> DictionarySaveData::usedBonuses = {[] {
                                                                        std::vector<int> used(daysOfRewards);
                                                                        for (std::size_t day = 0; day < used.size(); ++day)
                                                                            used[day] = DayBonusView(day)();
                                                                        return used;
                                                                    },
                                                                    [](const std::vector<int>& used) {
                                                                        // Only the days that the vector has are written: one
                                                                        // of three entries sets days 0 to 2 and leaves days
                                                                        // 3 to 6 as they were. Entries past the seventh
                                                                        // would be stored too, but a read would not return
                                                                        // them.
                                                                        for (std::size_t day = 0; day < used.size(); ++day)
                                                                            DayBonusView(day).Set(used[day]);
                                                                    }};

}
