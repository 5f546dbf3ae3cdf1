#pragma once

#include "state/GameState.h"

namespace game
{

/// The vault. Nothing activates it, so only its saved capital is here.
class SafeEventController
{
public:
    static constexpr int notActive = -1;

    static int GetCapitalFromMemory() { return GameState::GetIntGlobalVariable(capitalVariable, notActive); }
    static bool IsNeedToCollect() { return false; }
    static void CheckAndActivate(bool /*saveNow*/) {}
    static void StartNewGame() { GameState::SetIntGlobalVariable(capitalVariable, notActive); }

    static void SetCapital(int capital, bool forceSet, bool saveNow)
    {
        if (!forceSet && GetCapitalFromMemory() == notActive)
            return;
        GameState::SetIntGlobalVariable(capitalVariable, std::max(capital, 0));
        if (saveNow)
            GameState::SaveAsync();
    }

private:
    static constexpr const char* capitalVariable = "VaultCoins";
};

}
