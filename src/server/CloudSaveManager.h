#pragma once

#include "core/Game.h"

namespace game
{
/// Where a cloud save that is offered comes from.
enum class ImportSource
{
    None = 0,
    Facebook = 1,
    CurrentDevice = 2,
    Apple = 3
};

/// The player's save on the game server. Cloud saving is off in this build: nothing is uploaded, searched for or offered.
class CloudSaveManager
{
public:
    /// Whether a save that was found waits for the player's decision.
    static bool hasSavesForConfirmation() { return enableCloudSaving && !foundSaves.empty(); }
    static Routine CheckForSaves() { return Routine::Done(); }
    /// Is told which parts a save has written, as GameState::SaveChangedFiles.
    static void OnGameSaved(int /*changedFiles*/) {}
    /// Keeps a save that the server found for an account, to be offered; with `ignoreComparison` even when the local
    /// save is further on. Nothing while cloud saving is off.
    static void FindSavesOnResponse(std::string foundSavesPacket, bool ignoreComparison, ImportSource source);

    static inline bool enableCloudSaving = false;
    static inline ImportSource foundSavesSource = ImportSource::None;

private:
    static inline std::string foundSaves;
};

}
