#include "server/CloudSaveManager.h"

#include "boot/loading/Controllers.h"
#include "core/log/Logger.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"

namespace game
{

Routine CloudSaveManager::ImportSave(FindSavesResponse foundSaves, ImportSource importSource)
{
    if (foundSaves.saveData.empty())
    {
        Logger::LogError("saveData is null or Length is 0", "CloudSaveManager");
        co_return;
    }
    const auto format = PlayerCloudSave::FormatOf(foundSaves.saveDescription.platform, foundSaves.saveDescription.buildNumber);
    auto imported = PlayerCloudSave::Read(foundSaves.saveData, format);
    if (!imported)
        co_return;

    foundSavesSource = importSource;
    imported->SetNewGame(false);
    // The maps of the old save must not outlive it: those of the text replace them all.
    GameState::DeleteLocationsFiles();
    GameState::saveData() = std::move(*imported);
    GameState::SaveSync(true);
    // No account is connected in this build, so there is nobody to confirm the import to, whatever its source.
    if (const auto& story = Controllers::lua)
        co_await story->ReloadFromSave(false, false, false);
}

}
