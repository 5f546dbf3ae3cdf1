#pragma once

#include "core/Game.h"
#include "server/CloudSaveRecords.h"

namespace game
{

/// The player's save on the game server. Cloud saving is off in this build and nobody is signed in: nothing is uploaded,
/// searched for or offered.
class CloudSaveManager
{
public:
    /// Whether a save that was found waits for the player's decision.
    static bool hasSavesForConfirmation() { return enableCloudSaving && !forceDisabled && !foundSaves.empty(); }
    static Routine CheckForSaves() { return Routine::Done(); }
    /// Is told which parts a save has written, as GameState::SaveChangedFiles.
    static void OnGameSaved(int /*changedFiles*/) {}
    /// Keeps a save that the server found for an account, to be offered; with `ignoreComparison` even when the local
    /// save is further on. Nothing while cloud saving is off.
    static void FindSavesOnResponse(std::string foundSavesPacket, bool ignoreComparison, ImportSource source);

    /// Replaces the local save, its maps too, with a found one, read in the format of the build that wrote it, and
    /// reloads the game from it. A text that cannot be read changes nothing.
    static Routine ImportSave(FindSavesResponse foundSaves, ImportSource importSource);

    static inline bool enableCloudSaving = false;
    /// While set, no cloud save is uploaded, searched for or offered.
    static inline bool forceDisabled = false;
    static inline ImportSource foundSavesSource = ImportSource::None;
    static inline PlayerCloudSave playerCloudSave;

private:
    static inline std::string foundSaves;
};

}
