#include "server/CloudSaveManager.h"

#include "boot/loading/Controllers.h"
#include "core/log/Logger.h"
#include "services/UniversalAnalyticsController.h"
#include "services/signin/AppleAPIController.h"
#include "services/social/FacebookAPIController.h"
#include "services/statistics/AnalyticsTutorialController.h"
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
    AnalyticsTutorialController::OnSaveImport();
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
    // The account that held the save is told it was taken; an account of another source lets go of the player. A save
    // of no source (the testers') is confirmed to nobody.
    if (importSource != ImportSource::None)
    {
        co_await FacebookAPIController::instance().ImportSave(foundSaves.saveData, importSource);
        co_await AppleAPIController::instance().ImportSave(foundSaves.saveData, importSource);
    }
    if (const auto& story = Controllers::lua)
        co_await story->ReloadFromSave(false, false, false);
}

Routine CloudSaveManager::ConfirmImport()
{
    if (!foundSaves)
        co_return;
    FindSavesResponse found = std::move(*foundSaves);
    foundSaves.reset();
    UniversalAnalyticsController::instance().ImportSaveConfirm(&found.saveDescription);
    co_await ImportSave(std::move(found), foundSavesSource);
}

Routine CloudSaveManager::DeclineImport()
{
    if (!foundSaves)
        co_return;
    const SaveDescription description = foundSaves->saveDescription;
    foundSaves.reset();
    UniversalAnalyticsController::instance().ImportSaveCancel(&description);
    if (foundSavesSource == ImportSource::Facebook)
    {
        if (const auto request = FacebookAPIController::instance().SendConnectFacebookRequest(OpCode::CancelSavesImport))
            co_await Until([request] { return !request->IsRunning(); });
    }
    else if (foundSavesSource == ImportSource::Apple)
        co_await AppleAPIController::instance().CancelSavesImport();
}

}
