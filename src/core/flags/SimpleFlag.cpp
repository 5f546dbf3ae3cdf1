/*
 * Builds log texts for the flag templates, keeping the logger and fmt out of their header.
 */
#include "core/flags/SimpleFlag.h"

#include "core/log/Logger.h"

#include <fmt/format.h>

namespace game::flags
{

void LogFlagError(const std::string& flagName, const char* problem)
{
    Logger::LogError(flagName + problem);
}

std::string ItemText(bool hostIsNotSpecified, const Ref<Component>& host, float elapsedTime, bool ignoreInGet)
{
    // A host that was given but is gone reads "null".
    const std::string hostText = hostIsNotSpecified ? "Not Specified" : host ? host->Owner().Name() : "null";
    return fmt::format("Host: {}, Elapsed: {}, Ignore: {}", hostText, elapsedTime, ignoreInGet);
}

}
