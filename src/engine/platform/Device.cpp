/*
 * Describes the machine through uname, the /sys and /proc files, SDL and the environment. Memory,
 * processor count, processor speed and language give way to one shared set of overrides. The
 * identifier is the exception: it is drawn at random and kept in Preferences.
 */
#include "engine/platform/Device.h"

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

#include <SDL.h>
#include <cstdlib>
#include <fmt/format.h>
#include <random>
#include <sys/utsname.h>

namespace engine
{
namespace
{
utsname SystemNames()
{
    // Zeroed first, so that a failed call leaves empty names.
    utsname names{};
    uname(&names);
    return names;
}

std::string FirstLineOf(const char* file)
{
    const std::string text = Files::Read(file).value_or("");
    return text.substr(0, text.find('\n'));
}

int MeasureMegahertz()
{
    // A missing file or one without a number reads as 0 and leads on to /proc/cpuinfo. The value
    // is in kilohertz: 3600000 gives 3600.
    if (const int kilohertz = std::atoi(FirstLineOf("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str()))
        return kilohertz / 1000;
    const std::string processors = Files::Read("/proc/cpuinfo").value_or("");
    // If the label is missing, the inner search returns the end-of-search value, from which the
    // outer one finds no colon either, and the answer is 0. Decimals after the megahertz are
    // dropped.
    const auto colon = processors.find(':', processors.find("cpu MHz"));
    return colon == std::string::npos ? 0 : std::atoi(processors.c_str() + colon + 1);
}

std::string_view MessagesLocale()
{
    // The first variable that is set and not empty wins, so the order is the precedence.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "en";
}
}

std::string Device::uniqueIdentifier()
{
    const std::string key = "DeviceIdentifier";
    // An empty stored value counts as no identifier and has a new one drawn.
    if (Preferences::GetString(key).empty())
    {
        std::random_device entropy;
        Preferences::SetString(key, fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
    }
    return Preferences::GetString(key);
}

std::string Device::model()
{
    const std::string product = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    return product.empty() ? fmt::format("PC ({})", SystemNames().machine) : product;
}

std::string Device::name()
{
    return SystemNames().nodename;
}

std::string Device::operatingSystem()
{
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

int Device::memoryMegabytes()
{
    return overrides().memoryMegabytes.value_or(SDL_GetSystemRAM());
}

int Device::processorCount()
{
    return overrides().processorCount.value_or(SDL_GetCPUCount());
}

int Device::processorMegahertz()
{
    // Measured once, at the first call, even when an override is set. The override itself is
    // looked up at each call.
    static const int measured = MeasureMegahertz();
    return overrides().processorMegahertz.value_or(measured);
}

float Device::screenDpi()
{
    float dpi = 0.0f;
    // SDL is asked only once its video part is running, and only about the first display.
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 ? dpi : 0.0f;
}

SystemLanguage Device::language()
{
    if (const auto& language = overrides().language)
        return *language;
    constexpr std::pair<std::string_view, SystemLanguage> codes[] = {{"en", SystemLanguage::English},
                                                                     {"ru", SystemLanguage::Russian},
                                                                     {"de", SystemLanguage::German},
                                                                     {"es", SystemLanguage::Spanish},
                                                                     {"fr", SystemLanguage::French}};
    const std::string_view locale = MessagesLocale();
    for (const auto& [code, language] : codes)
        if (locale.substr(0, locale.find_first_of("_.:@")) == code)
            return language;
    return SystemLanguage::Other;
}

Device::Overrides& Device::overrides()
{
    // One object for the whole process, so an override stays in force until it is reset.
    static Overrides answers;
    return answers;
}
}
