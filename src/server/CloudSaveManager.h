#pragma once

#include "core/Game.h"
#include "server/CloudSaveRecords.h"

#include <optional>

namespace game
{

/// The player's save on the game server. A game without a server (a player's of this build) saves nothing there and is
/// offered nothing; with one, a save that the server holds for a connected account is offered, to be taken or declined.
class CloudSaveManager
{
public:
    /// Whether cloud saving runs at all: it needs the game server.
    static bool IsEnabled();
    /// Whether a save that was found waits for the player's decision.
    static bool hasSavesForConfirmation() { return IsEnabled() && !forceDisabled && foundSaves.has_value(); }
    /// Asks the server for a save of this player made elsewhere, and keeps one that has come further, to be offered.
    static Routine CheckForSaves();
    /// Is told which parts a save has written, as GameState::SaveChangedFiles.
    static void OnGameSaved(int /*changedFiles*/) {}
    /// Keeps a save that the server found for an account (a found-saves packet, JSON), to be offered; with
    /// `ignoreComparison` even when the local save is further on. Nothing while cloud saving is off, and nothing for a
    /// packet that holds no save.
    static void FindSavesOnResponse(std::string foundSavesPacket, bool ignoreComparison, ImportSource source);
    /// The found save that waits, if any.
    static const std::optional<FindSavesResponse>& FoundSaves() { return foundSaves; }
    /// Opens the window that offers the found save, unless it is open.
    static void ShowConfirmationWindow();
    /// The player takes the found save: reported, imported, confirmed to its account. Declined: reported, and the account
    /// is told so; the local save stays.
    static Routine ConfirmImport();
    static Routine DeclineImport();
    /// What the local save is: the summary shown beside the found one.
    static SaveDescription LocalDescription();

    /// Replaces the local save, its maps too, with a found one, read in the format of the build that wrote it, and
    /// reloads the game from it. A text that cannot be read changes nothing.
    static Routine ImportSave(FindSavesResponse foundSaves, ImportSource importSource);

    /// While set, no cloud save is uploaded, searched for or offered.
    static inline bool forceDisabled = false;
    static inline ImportSource foundSavesSource = ImportSource::None;
    static inline PlayerCloudSave playerCloudSave;

private:
    static inline std::optional<FindSavesResponse> foundSaves;
};

}
