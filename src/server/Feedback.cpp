/*
 * Builds a mailto link and hands it to the platform to open, with a draft body of two empty lines
 * followed by the caller's stats and then the build, device and player data, one "title: value"
 * line each.
 */
#include "server/Feedback.h"

#include "core/settings/Definitions.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "state/PlayingData.h"
#include "state/files/GameVersion.h"

#include <cctype>
#include <fmt/format.h>

namespace game
{
namespace
{
// Percent-encodes each byte that is not an ASCII letter or digit, so that an "&", "%" or line
// break in a value cannot cut the body short or start another link parameter. "a b" becomes
// "a%20b", and a two-byte UTF-8 letter becomes two escapes.
std::string EscapedForLink(std::string_view text)
{
    std::string escaped;
    // The unsigned type matters: a negative char would be an invalid argument for isalnum and
    // would not print as two hex digits.
    for (const unsigned char letter : text)
        escaped +=
            letter < 0x80 && std::isalnum(letter) ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    return escaped;
}
}

void Feedback::SendFeedbackWithEmailApp(std::vector<Stat> stats)
{
    stats.insert(stats.end(), {{"Version", GameVersion::GetCurrentVersion().BuildVersion},
                               {"Device", Device::model()},
                               {"System", Device::operatingSystem()},
                               {"DeviceId", Device::uniqueIdentifier()},
                               {"PlayerId", std::to_string(PlayingData::instance().GetPlayerId())},
                               {"Level", std::to_string(PlayingData::instance().currentLevel())}});
    // The first lines are the player's own.
    std::string body = "\r\n\r\n";
    for (const Stat& stat : stats)
        body += fmt::format("{}: {}\r\n", stat.title, stat.value);
    Application::OpenURL(
        fmt::format("mailto:{}?subject=Lumenfold&body={}", Definitions::instance()->Urls.SupportEmail, EscapedForLink(body)));
}
}
