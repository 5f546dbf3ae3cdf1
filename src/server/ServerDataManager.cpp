#include "server/ServerDataManager.h"

#include "core/log/Logger.h"
#include "server/ServerManager.h"
#include "services/signin/AppleAPIController.h"
#include "services/social/FacebookAPIController.h"
#include "state/PlayingData.h"

#include <nlohmann/json.hpp>

namespace game
{
namespace
{
template <class T>
void Take(const nlohmann::json& from, const char* key, T& to)
{
    if (const auto found = from.find(key); found != from.end() && !found->is_null())
        to = found->get<T>();
}
}

bool ServerDataManager::SetData(const std::string& json)
{
    const nlohmann::json answer = nlohmann::json::parse(json, nullptr, false);
    if (answer.is_discarded() || !answer.is_object())
        return false;
    try
    {
        SavedServerData received;
        if (const auto config = answer.find("config"); config != answer.end() && config->is_object())
        {
            Take(*config, "useOneStreamIndex", received.config.useOneStreamIndex);
            Take(*config, "disableBundlesScreenDisload", received.config.disableBundlesScreenDisload);
            Take(*config, "makeSavesBackup", received.config.makeSavesBackup);
            if (const auto number = config->find("assetBundlesVersionNumber"); number != config->end() && number->is_number())
                received.config.assetBundlesVersionNumber = number->get<int>();
        }
        if (const auto info = answer.find("playerInfo"); info != answer.end() && info->is_object())
        {
            PlayerInfo player;
            Take(*info, "playerId", player.playerId);
            Take(*info, "connectedFacebook", player.connectedFacebook);
            Take(*info, "connectedApple", player.connectedApple);
            if (const auto letters = info->find("letters"); letters != info->end() && letters->is_array())
                for (const nlohmann::json& element : *letters)
                    if (auto letter = InGameSystemLetter::FromJson(element.dump()))
                        player.letters.push_back(std::move(*letter));
            received.playerInfo = std::move(player);
        }
        std::optional<DateTime> serverTime;
        if (const auto time = answer.find("serverTime"); time != answer.end() && time->is_string())
            serverTime = DateTime::Parse(time->get<std::string>());
        data = std::move(received);
        ServerManager::LastServerTime = serverTime;
    }
    catch (const nlohmann::json::exception& error)
    {
        Logger::LogError(std::string("The server's data cannot be read: ") + error.what());
        return false;
    }
    if (!data.playerInfo)
        return true;
    if (data.playerInfo->playerId > 0)
        PlayingData::instance().SetPlayerId(data.playerInfo->playerId);
    // The server knows best which accounts still hold the player's saves.
    if (!data.playerInfo->connectedFacebook)
        FacebookAPIController::instance().Logout();
    if (!data.playerInfo->connectedApple)
        AppleAPIController::instance().Logout();
    return true;
}
}
