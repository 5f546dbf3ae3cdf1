#pragma once

namespace game
{

/// The beginners' event, which rewards the first wins. This build has no such event.
class MagicForBeginnersSettings
{
public:
    static bool IsEventRunning() { return false; }
    static void IncrementWinCountAndGiveReward() {}
};

}
