#pragma once

#include <optional>
#include <string>

namespace engine
{
enum class SystemLanguage
{
    English,
    Russian,
    German,
    Spanish,
    French,
    Other
};

/// What the game may know of the machine it runs on.
class Device
{
public:
    /// 32 hexadecimal digits drawn once for this installation; it says nothing of the hardware or its owner.
    static std::string uniqueIdentifier();
    static std::string model();
    static std::string name();
    static std::string operatingSystem();
    static int memoryMegabytes();
    static int processorCount();
    /// 0 when the system does not tell.
    static int processorMegahertz();
    /// 0 when there is no display or it does not tell.
    static float screenDpi();
    static SystemLanguage language();

    /// Answers in place of the machine's, so that a test does not depend on where it runs.
    struct Overrides
    {
        std::optional<int> memoryMegabytes;
        std::optional<int> processorCount;
        std::optional<int> processorMegahertz;
        std::optional<SystemLanguage> language;
    };
    static Overrides& overrides();
};
}
