#pragma once

namespace game
{

/// The player's save on the game server. Nobody is signed in, so nothing is uploaded.
class CloudSaveManager
{
public:
    /// Is told which parts a save has written, as GameState::SaveChangedFiles.
    static void OnGameSaved(int /*changedFiles*/) {}
};

}
