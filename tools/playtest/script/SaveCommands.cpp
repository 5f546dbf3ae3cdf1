/*
 * Reads, changes and writes the global variables of the loaded save. The save keeps them in five
 * maps, one for each type, so printing searches the maps in turn, while setting picks a type from
 * the variable's present map and from what the value parses as. All three commands first go
 * through the check that a save is loaded.
 */
#include "playtest/script/Script.h"

#include "core/util/StringFunctions.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"

#include <ostream>

namespace playtest
{
namespace
{

using game::GameState;

const game::DictionarySaveData& LoadedVariables()
{
    if (!GameState::saveIsLoaded)
        throw CommandFailed("no save is loaded; boot first");
    return GameState::saveData().dictionarySaveData();
}

void PrintVariable(Script& script, Arguments& arguments)
{
    const std::string name = arguments.Word();
    const auto& variables = LoadedVariables();
    // A name held by more than one map prints from the first that has it: int, bool, float, date,
    // then string. An unknown name throws before anything is printed.
    if (variables.globalIntVaribles.contains(name))
        script.output() << variables.globalIntVaribles.at(name);
    else if (variables.globalVaribles.contains(name))
        script.output() << (variables.globalVaribles.at(name) ? "true" : "false");
    else if (variables.globalFloatVaribles.contains(name))
        script.output() << variables.globalFloatVaribles.at(name);
    else if (variables.globalDateVaribles.contains(name))
        script.output() << variables.globalDateVaribles.at(name).ToIsoString();
    else if (variables.globalStringVaribles.contains(name))
        script.output() << variables.globalStringVaribles.at(name);
    else
        throw CommandFailed("there is no variable " + name);
    script.output() << '\n';
}

void SetVariable(Script&, Arguments& arguments)
{
    const std::string name = arguments.Word();
    // The rest of the line, not one word, so a text may contain spaces.
    const std::string value = arguments.Rest();
    const auto& variables = LoadedVariables();
    const auto whole = game::StringFunctions::ParseNumber<int>(value);
    const auto number = game::StringFunctions::ParseNumber<float>(value);
    const auto date = engine::DateTime::Parse(value);
    // A variable that is already a text stays one, even for "5" or "true". For a new name, "5"
    // becomes an int, "2.5" a float, "true" a bool, and whatever fits none of these or a date
    // becomes a text. The int case precedes the float one because "5" parses as both; a variable
    // that is already a float skips it and stays a float.
    if (variables.globalStringVaribles.contains(name) || !(number || date || value == "true" || value == "false"))
        GameState::SetStringGlobalVariable(name, value);
    else if (whole && !variables.globalFloatVaribles.contains(name))
        GameState::SetIntGlobalVariable(name, *whole);
    else if (number)
        GameState::SetFloatGlobalVariable(name, *number);
    else if (date)
        GameState::SetDateGlobalVariable(name, *date);
    else
        GameState::SetGlobalVariable(name, value == "true");
}

void SaveNow(Script&, Arguments&)
{
    // Called for its exception alone: without a loaded save the command fails here and nothing is
    // written.
    LoadedVariables();
    GameState::SaveSync();
}

const Commands saveCommands{
    {"var", "NAME", "prints a global variable of the save", PrintVariable},
    {"set", "NAME VALUE", "sets a global variable: true or false, a number, an ISO date, or else a text", SetVariable},
    {"save", "", "writes the save", SaveNow},
};

}
}
