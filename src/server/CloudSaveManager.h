#pragma once

#include "core/Game.h"

namespace game
{

/// The player's save on the game server. Nobody is signed in, so nothing is uploaded.
class CloudSaveManager
{
public:
    /// Whether a save that was found waits for the player's decision.
    static bool hasSavesForConfirmation() { return false; }
    static Routine CheckForSaves() { return Routine::Done(); }
    /// Is told which parts a save has written, as GameState::SaveChangedFiles.
    static void OnGameSaved(int /*changedFiles*/) {}
};

}
