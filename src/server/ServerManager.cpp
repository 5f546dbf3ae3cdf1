#include "server/ServerManager.h"

#include "core/log/Logger.h"
#include "core/settings/Definitions.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/describe/Description.h"

namespace game
{
void ServerManagerSettings::Describe(Description<ServerManagerSettings>& d)
{
    d.Field("timeoutSeconds", &ServerManagerSettings::timeoutSeconds);
}

ServerManager& ServerManager::instance()
{
    static ServerManager manager;
    return manager;
}

Routine ServerManager::Initialize()
{
    Initialized = true;
    return Routine::Done();
}

void ServerManager::LoadFromBundles()
{
    settings = std::dynamic_pointer_cast<ServerManagerSettings>(ExternalSettingsDefinition::instance()->serverManagerSettings);
}

int ServerManager::GetTimeoutSeconds() const
{
    constexpr int tooShortSeconds = 3;
    if (settings && settings->timeoutSeconds > tooShortSeconds)
        return settings->timeoutSeconds;
    if (settings)
        Logger::LogError("ServerManagerSettings has timeoutSeconds " + std::to_string(settings->timeoutSeconds));
    return (Definitions::instance() ? Definitions::instance()->Urls : UrlsDefinition()).DefaultTimeoutSeconds;
}
}

template class engine::Registered<game::ServerManagerSettings>;
