#pragma once

#include <string>

namespace game
{

class SaveData;
enum class Boosters;

enum class TypesOfVariable
{
    Coin,
    Heart,
    Crystal
};

/// The player's progress in memory, and its way to and from the save files.
class GameState
{
public:
    /// Asks for a background save of whatever has changed.
    static void SaveAsync();
    /// The save in memory; an empty one until it is loaded.
    static SaveData& saveData();
    /// 1 while no save is loaded.
    static int GetCurrentChapter();

    static bool GetGlobalVariable(const std::string& name);
    static void SetGlobalVariable(const std::string& name, bool value);
    static int GetIntGlobalVariable(const std::string& name, int defaultValue);
    static void SetIntGlobalVariable(const std::string& name, int value);

    static int GetVariable(TypesOfVariable type);
    static void SetVariable(int value, TypesOfVariable type);
    static void AddToVariable(int value, TypesOfVariable type, bool refreshUI);
    static void ResetHeartTimer();

    /// Seconds that the booster stays free of charge, or -1 when it is not.
    static int CheckInfinityBoosterTime(Boosters type);
};

} // namespace game
