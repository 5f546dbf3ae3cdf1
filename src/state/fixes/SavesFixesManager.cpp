/*
 * Picks the fixes that suit the save's version from two lists, one from the resources and one from
 * the bundles, and runs those of the requested moment one after another. Loading fills
 * loadedGameCommands; running works on a copy of it and records a fix once its Run has ended
 * without an exception.
 */
#include "state/fixes/SavesFixesManager.h"

#include "boot/bundles/AssetBundlesLoader.h"
#include "engine/base/Console.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"

namespace game
{
namespace
{

bool WasWrittenWithTheseBundles(const SaveData& save)
{
    // A missing loader or a bundle version of 0 or less gives false, so the fixes are then judged
    // and not skipped.
    const auto loader = AssetBundlesManager::isInstantiated() ? AssetBundlesManager::instance()->loader : nullptr;
    return loader && loader->currentBundleVersion > 0 && loader->currentBundleVersion == save.currentAssetBundlesVersion;
}

}

SavesFixesManager& SavesFixesManager::instance()
{
    static const auto manager = std::make_shared<SavesFixesManager>();
    return *manager;
}

void SavesFixesManager::LoadFromResources()
{
    if (!std::exchange(loadedFromResources, true))
        LoadCommands(SavesFixes::GetFixesFromResources());
}

void SavesFixesManager::LoadFromBundles()
{
    if (!std::exchange(loadedFromBundles, true))
        LoadCommands(SavesFixes::GetFixesFromBundle());
}

void SavesFixesManager::ReloadAll()
{
    if (isRunning)
        return;
    // The flags and the remembered version must be cleared first, or the loads would do nothing or
    // judge by the old version.
    loadedFromResources = loadedFromBundles = false;
    SavesFixes::initialSaveVersionBeforeFix.reset();
    LoadFromResources();
    LoadFromBundles();
}

void SavesFixesManager::LoadCommands(const AssetRef<SavesFixes>& savesFixes)
{
    const SaveData& save = GameState::saveData();
    const GameVersion& currentVersion = GameVersion::GetCurrentVersion(true);
    auto& initialVersion = SavesFixes::initialSaveVersionBeforeFix;
    // If the first list was judged at version 1.4 and its fixes then saved as 1.5, the second list
    // is still judged at 1.4.
    const std::optional<GameVersion> previousVersion = initialVersion ? initialVersion : save.gameVersion;
    if (!savesFixes || (WasWrittenWithTheseBundles(save) && currentVersion.CompareWith(previousVersion, true)))
        return;

    for (const auto& fix : savesFixes->fixes)
        if (fix && fix->CanBeFixed(previousVersion, currentVersion))
            loadedGameCommands.push_back(fix);
    initialVersion = previousVersion;
}

Routine SavesFixesManager::RunCommandsForMoment(RemoteCommandMoment moment)
{
    if (std::exchange(isRunning, true))
        co_return;
    // Also when the routine is stopped with its host.
    const std::shared_ptr<void> running(nullptr, [this](void*) { isRunning = false; });

    // The copy keeps the loop valid if more fixes are loaded while one is awaited.
    for (const auto& fix : std::vector(loadedGameCommands))
    {
        if (!fix->CanBeRun(moment) || std::ranges::count(alreadyExecutedFixesInSession, fix) > 0)
            continue;
        try
        {
            co_await fix->Run();
            fix->SetFixed();
            alreadyExecutedFixesInSession.push_back(fix);
        }
        catch (...)
        {
            Console::ReportException("the save fix " + fix->name);
        }
    }
}

}
