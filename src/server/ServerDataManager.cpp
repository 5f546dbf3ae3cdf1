/*
 * Turns the server's JSON answer into typed data and shares it with the rest of the game. A fresh
 * answer goes through SetData, which parses it, replaces the data and the clock, writes the raw
 * text to disk and applies the player's number and account links. At the next start the first use
 * of the instance reads that text back through the same parser, but without touching the player's
 * number or the accounts.
 */
#include "server/ServerDataManager.h"

#include "core/log/Logger.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "server/ServerManager.h"
#include "services/signin/AppleAPIController.h"
#include "services/social/FacebookAPIController.h"
#include "state/PlayingData.h"

#include <nlohmann/json.hpp>

namespace game
{
namespace
{
// Leaves the target at its default when the key is absent or null. A value of another type makes
// the JSON library throw, which Parse turns into a refusal of the whole answer.
template <class T>
void Take(const nlohmann::json& from, const char* key, T& to)
{
    if (const auto found = from.find(key); found != from.end() && !found->is_null())
        to = found->get<T>();
}
}

ServerDataManager& ServerDataManager::instance()
{
    // The kept answer is restored inside the static's initializer, so no caller sees the instance
    // before that has been tried.
    static ServerDataManager manager = [] {
        ServerDataManager made;
        made.Restore();
        return made;
    }();
    return manager;
}

std::filesystem::path ServerDataManager::SavedFile()
{
    return Application::persistentDataPath() / "ServerData.json";
}

std::optional<ServerDataManager::Received> ServerDataManager::Parse(const std::string& json)
{
    // The false argument makes broken JSON come back as a discarded value instead of an exception.
    const nlohmann::json answer = nlohmann::json::parse(json, nullptr, false);
    if (answer.is_discarded() || !answer.is_object())
        return std::nullopt;
    try
    {
        // Filled apart from the live data, so an answer that fails halfway changes nothing.
        Received received;
        if (const auto config = answer.find("config"); config != answer.end() && config->is_object())
        {
            Take(*config, "useOneStreamIndex", received.data.config.useOneStreamIndex);
            Take(*config, "disableBundlesScreenDisload", received.data.config.disableBundlesScreenDisload);
            Take(*config, "makeSavesBackup", received.data.config.makeSavesBackup);
            // Unlike the switches above, a version number that is not numeric is skipped and does
            // not spoil the rest of the answer.
            if (const auto number = config->find("assetBundlesVersionNumber"); number != config->end() && number->is_number())
                received.data.config.assetBundlesVersionNumber = number->get<int>();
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
            // Set even when the object is empty, since the presence of the player's information
            // decides whether GetData gives the server's data or the local defaults.
            received.data.playerInfo = std::move(player);
        }
        if (const auto time = answer.find("serverTime"); time != answer.end() && time->is_string())
            received.serverTime = DateTime::Parse(time->get<std::string>());
        return received;
    }
    catch (const nlohmann::json::exception& error)
    {
        Logger::LogError(std::string("The server's data cannot be read: ") + error.what());
        return std::nullopt;
    }
}

bool ServerDataManager::SetData(const std::string& json)
{
    auto received = Parse(json);
    if (!received)
        return false;
    // Config and player information are replaced together, not merged: a switch that this answer
    // omits goes back to its default.
    data = std::move(received->data);
    // An answer without a "serverTime" string clears the clock.
    ServerManager::LastServerTime = received->serverTime;
    try
    {
        // Kept as the server wrote it, so that the next start reads it as this one did.
        Files::WriteAtomically(SavedFile(), json, Files::Durability::Lazy);
    }
    catch (const std::system_error& error)
    {
        // A failed write costs the next start its copy, but this start still uses the new data and
        // SetData still returns true.
        Logger::LogError(std::string("The server's data cannot be kept: ") + error.what());
    }
    if (!data.playerInfo)
        return true;
    // 0 means that the server gave no number, so the player's present one stays.
    if (data.playerInfo->playerId > 0)
        PlayingData::instance().SetPlayerId(data.playerInfo->playerId);
    // The server knows best which accounts still hold the player's saves.
    if (!data.playerInfo->connectedFacebook)
        FacebookAPIController::instance().Logout();
    // A flag missing from the player's information counts as false and logs the account out as
    // well.
    if (!data.playerInfo->connectedApple)
        AppleAPIController::instance().Logout();
    return true;
}

bool ServerDataManager::Restore()
{
    // An absent file and an unreadable answer end alike: nothing is changed and the defaults
    // stand.
    const auto kept = Files::Read(SavedFile());
    auto received = kept ? Parse(*kept) : std::nullopt;
    if (!received)
        return false;
    data = std::move(received->data);
    ServerManager::LastServerTime = received->serverTime;
    return true;
}
}
