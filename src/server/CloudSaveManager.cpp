/*
 * Finds a save on the game server and keeps it until the player decides about it. CheckForSaves
 * sends the device and player ids and passes a good answer to FindSavesOnResponse, which parses
 * the packet, compares its summary with the local progress and stores it in foundSaves.
 * ShowConfirmationWindow then offers what is stored there. Each of these steps does nothing while
 * cloud saving is off or forceDisabled is set.
 */
#include "server/CloudSaveManager.h"

#include "core/log/Logger.h"
#include "debug/EditorSettings.h"
#include "server/ServerManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "ui/system/WindowManager.h"

#include <nlohmann/json.hpp>

namespace game
{
namespace
{
// An absent or null member leaves the target at its default. A member of the wrong type throws,
// which FindSavesOnResponse catches.
template <class T>
void Read(const nlohmann::json& from, const char* key, T& to)
{
    if (const auto found = from.find(key); found != from.end() && !found->is_null())
        to = found->get<T>();
}

/// Whether the local save has come further than the summary tells of the other.
bool IsFurther(const SaveDescription& local, const SaveDescription& other)
{
    // Completed stages decide, and the last level only breaks a tie: with 12 stages on both sides,
    // local level 30 against 31 is not further. Equal progress is not further either, so an equal
    // save is still offered.
    if (local.completedStagesCount != other.completedStagesCount)
        return local.completedStagesCount > other.completedStagesCount;
    return local.lastLevel > other.lastLevel;
}
}

bool CloudSaveManager::IsEnabled()
{
    return EditorSettings::EnableCloudSaving && ServerManager::HasServer();
}

SaveDescription CloudSaveManager::LocalDescription()
{
    SaveDescription local = SaveDescriptionOfThisBuild();
    const auto& player = PlayingData::instance();
    local.coins = player.coins();
    local.crystals = player.crystals();
    local.lastLevel = player.currentLevel();
    local.lastMission = GameState::GetLastMission();
    local.completedStagesCount = GameState::saveData().missionsSaveData().GetCompletedStagesCount();
    return local;
}

void CloudSaveManager::FindSavesOnResponse(std::string foundSavesPacket, bool ignoreComparison, ImportSource source)
{
    if (!IsEnabled() || forceDisabled || foundSavesPacket.empty())
        return;
    // With exceptions turned off, a broken text gives a discarded value, which fails the object
    // test below just as an array or a number would.
    const nlohmann::json packet = nlohmann::json::parse(foundSavesPacket, nullptr, false);
    if (!packet.is_object())
    {
        Logger::LogError("The found save is no packet", "CloudSaveManager");
        return;
    }
    FindSavesResponse found;
    try
    {
        Read(packet, "fromSupport", found.fromSupport);
        Read(packet, "saveData", found.saveData);
        if (const auto description = packet.find("saveDescription"); description != packet.end() && description->is_object())
        {
            SaveDescription& summary = found.saveDescription;
            Read(*description, "coins", summary.coins);
            Read(*description, "crystals", summary.crystals);
            Read(*description, "lastLevel", summary.lastLevel);
            Read(*description, "lastMission", summary.lastMission);
            Read(*description, "completedStagesCount", summary.completedStagesCount);
            Read(*description, "buildNumber", summary.buildNumber);
            // Read as a number and cast back. It starts from the summary's default, so a packet
            // without a platform keeps that of this build.
            int platform = static_cast<int>(summary.platform);
            Read(*description, "platform", platform);
            summary.platform = static_cast<RemotePlatform>(platform);
        }
    }
    catch (const nlohmann::json::exception& error)
    {
        Logger::LogError(std::string("The found save cannot be read: ") + error.what(), "CloudSaveManager");
        // Leaving here keeps a save that was found earlier, because foundSaves is assigned only at
        // the very end.
        return;
    }
    if (found.saveData.empty())
        return;
    if (!ignoreComparison && IsFurther(LocalDescription(), found.saveDescription))
        return;
    // Replaces a save that was still waiting. The source is kept beside it because confirming or
    // declining needs to know which account to answer.
    foundSaves = std::move(found);
    foundSavesSource = source;
}

Routine CloudSaveManager::CheckForSaves()
{
    if (!IsEnabled() || forceDisabled)
        co_return;
    const nlohmann::json packet{{"deviceId", PlayingData::instance().deviceId()},
                                {"playerId", PlayingData::instance().GetPlayerId()}};
    co_await ServerManager::instance().SendRequest(
        OpCode::FindSaves, packet.dump(), [](ResponseStatus status, const Message& answer) {
            // Both the status of the request and the one inside the answer must be a success
            // before the payload is read.
            if (status == ResponseStatus::Success && answer.status == ResponseStatus::Success &&
                answer.opCode == OpCode::FindSaves && answer.HasData())
                FindSavesOnResponse(answer.payload, false, ImportSource::CurrentDevice);
        });
}

void CloudSaveManager::ShowConfirmationWindow()
{
    const auto windows = WindowManager::instance();
    // This check also guarantees that foundSaves holds a value when it is dereferenced below.
    if (!hasSavesForConfirmation() || windows->IsThereSuchEntity("WindowFoundSaves"))
        return;
    windows->LaunchFoundSaves(foundSaves->saveDescription);
}

}
