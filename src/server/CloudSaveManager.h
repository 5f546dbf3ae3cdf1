#pragma once

#include "core/Game.h"
#include "server/CloudSaveRecords.h"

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

    /// Replaces the local save, its maps too, with a found one, read in the format of the build that wrote it, and
    /// reloads the game from it. A text that cannot be read changes nothing.
    static Routine ImportSave(FindSavesResponse foundSaves, ImportSource importSource);

    /// While set, no cloud save is uploaded, searched for or offered.
    static inline bool forceDisabled = false;
    static inline ImportSource foundSavesSource = ImportSource::None;
    static inline PlayerCloudSave playerCloudSave;
};

}
