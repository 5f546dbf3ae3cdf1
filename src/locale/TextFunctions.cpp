/*
 * Builds the strings that the player reads from localised texts, names and durations, and keeps no
 * state of its own. Replace expands macros and hands its result to ReplaceWithNonBreakingSpace on
 * either of its paths. The functions that take whole seconds split them through Duration, and the
 * heart functions first fetch their seconds from GameState. A negative number of seconds means
 * that there is nothing to show, and is dealt with before the split.
 */
#include "locale/TextFunctions.h"

#include "core/util/StringFunctions.h"
#include "engine/render/text/RichText.h"
#include "locale/LocaleController.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"

#include <fmt/format.h>

namespace game::Functions
{
namespace
{

// 3725 seconds give 1 hour, 2 minutes and 5 seconds. Hours are not wrapped into days, so 90000
// gives 25. A negative total would give negative parts, so callers turn it away first.
struct Duration
{
    explicit Duration(int total) : hours(total / 3600), minutes(total / 60 % 60), seconds(total % 60) {}

    int hours;
    int minutes;
    int seconds;
};

int HeartSeconds(bool infinityTime)
{
    return infinityTime ? GameState::CheckInfinityLivesTime() : GameState::CheckLivesTime();
}

std::string TwoDigits(int number)
{
    return fmt::format("{:02}", number);
}

}

std::string DefaultPlayerName()
{
    // The hero has a name of her own, in the player's language, until the player gives her another.
    std::string name = LocaleController::instance().GetLabel("heroDefaultName");
    return name.empty() ? GameState::GetPlayerName(false) : name;
}

std::string Replace(std::string text)
{
    // Each macro begins with a bracket, so a text without one skips the lookups of the version and
    // the names below.
    if (text.find('[') == std::string::npos)
        return ReplaceWithNonBreakingSpace(std::move(text));
    const std::pair<const char*, std::string> macros[] = {
        {"[Build]", GameVersion::GetCurrentVersion(true).ToString()},
        {MarkOpenTag, markColor},
        {MarkCloseTag, endColor},
        {"[i]", "<i>"},
        {"[/i]", "</i>"},
        {"[I]", "<i>"},
        {"[/I]", "</i>"},
        {"[br]", "\n"},
    };
    // The macros are replaced in the order of the list, before any name is put in. The tags they
    // bring are meant to work as markup, so unlike the names they are not escaped.
    for (const auto& [macro, value] : macros)
        text = StringFunctions::ReplaceAll(std::move(text), macro, value);
    // Names that the player typed go in last and escaped, so that a "<" or a "[M]" in one shows as typed.
    const std::pair<const char*, std::string> names[] = {
        {"[Player]", GameState::IsPlayerNameSet() ? GameState::GetPlayerName(false) : DefaultPlayerName()},
        {"[Owl]", GameState::GetStringGlobalVariable("Owl")},
        {"[PetName]", DictionarySaveData::petName()},
    };
    // All the names were fetched when the list was built, so DefaultPlayerName may run even for a
    // text that has no "[Player]" in it.
    for (const auto& [macro, name] : names)
        text = StringFunctions::ReplaceAll(std::move(text), macro, engine::RichText::Escape(name));
    return ReplaceWithNonBreakingSpace(std::move(text));
}

// The current language is not checked, so a text in any language that has a plain space before
// such a mark is changed. A second pass changes nothing, because the plain spaces it looks for are
// already replaced.
std::string ReplaceWithNonBreakingSpace(std::string text)
{
    // French sets a thin space before "!", "?" and ";" and a full one before ":" and inside its quotation marks; no line
    // may start with the mark, nor a quotation end with its opening mark.
    for (const auto& [spaced, bound] :
         {std::pair(" !", "\u202f!"), std::pair(" ?", "\u202f?"), std::pair(" ;", "\u202f;"), std::pair(" :", "\u00a0:"),
          std::pair("\u00ab ", "\u00ab\u00a0"), std::pair(" \u00bb", "\u00a0\u00bb")})
        text = StringFunctions::ReplaceAll(std::move(text), spaced, bound);
    return text;
}

// The fraction of an hour is cut down to whole minutes, not rounded: 1.5 gives 1 and 30, while
// 1.999 gives 1 and 59. A part below one is left out, so 2.0 shows hours alone and a negative time
// shows nothing.
std::string GetTime(float hours)
{
    const int wholeHours = static_cast<int>(hours);
    const int minutes = static_cast<int>((hours - static_cast<float>(wholeHours)) * 60.0f);
    std::vector<std::string> parts;
    for (const auto& [amount, unit] : {std::pair(wholeHours, "h"), std::pair(minutes, "m")})
        if (amount >= 1)
            parts.push_back(fmt::format("{} {}", amount, LocaleController::instance().GetLabel(unit)));
    return fmt::format("{}", fmt::join(parts, " "));
}

// Under an hour the seconds are shown whatever fullTime says: 65 gives 1 minute and 05 seconds.
// From an hour up they appear only with fullTime, so 3725 gives 1 hour and 02 minutes, or those
// and 05 seconds.
std::string GetTime(int seconds, bool fullTime)
{
    if (seconds < 0)
        return "";
    const Duration time(seconds);
    if (time.hours == 0)
        return fmt::format("{} м {:02} с", time.minutes, time.seconds);
    return fmt::format("{} ч {:02} м", time.hours, time.minutes) + (fullTime ? fmt::format(" {:02} с", time.seconds) : "");
}

// The number of parts varies: 3725 gives "1", "02", "05" with fullTime and "01", "02" without, and
// 125 without it gives "02", "05". A negative time gives two empty strings, with fullTime too.
std::vector<std::string> GetTimeParts(int seconds, bool fullTime)
{
    if (seconds < 0)
        return std::vector<std::string>(2);
    const Duration time(seconds);
    if (fullTime)
        return {std::to_string(time.hours), TwoDigits(time.minutes), TwoDigits(time.seconds)};
    if (time.hours > 0)
        return {TwoDigits(time.hours), TwoDigits(time.minutes)};
    return {TwoDigits(time.minutes), TwoDigits(time.seconds)};
}

// 125 seconds read "2 : 05" with or without fullTime; 3725 read "1 : 02", or "1 : 02 : 05" with
// it. The first number is not padded, unlike in GetHeartTimeParts without fullTime.
std::string GetHeartTime(bool infinityTime, bool fullTime)
{
    const int seconds = HeartSeconds(infinityTime);
    if (seconds < 0)
        return "";
    const Duration time(seconds);
    if (time.hours == 0)
        return fmt::format("{} : {:02}", time.minutes, time.seconds);
    return fmt::format("{} : {:02}", time.hours, time.minutes) + (fullTime ? fmt::format(" : {:02}", time.seconds) : "");
}

std::vector<std::string> GetHeartTimeParts(bool infinityTime, bool fullTime)
{
    return GetTimeParts(HeartSeconds(infinityTime), fullTime);
}

}
