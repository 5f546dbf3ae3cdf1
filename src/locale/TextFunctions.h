#pragma once

#include <string>
#include <vector>

/// What turns the game's data into text for the player.
namespace game::Functions
{

inline constexpr const char* MarkOpenTag = "[M]";
inline constexpr const char* MarkCloseTag = "[/M]";
inline constexpr const char* clearColor = "<color=#00000000>";
inline constexpr const char* markColor = "<color=#2A88D0FF>";
inline constexpr const char* endColor = "</color>";

/// Expands the macros of a localised text: names, the build, marks, italics and line breaks.
std::string Replace(std::string text);
/// The hero's name in the player's language ("heroDefaultName"), which "[Player]" gives while the player has given none.
std::string DefaultPlayerName();
/// Ties "!", "?", ";" and ":" to the word before them, as French needs.
std::string ReplaceWithNonBreakingSpace(std::string text);

/// "1 h 30 m" in the player's language; empty under a minute.
std::string GetTime(float hours);
/// With Russian unit letters; empty for a negative time.
std::string GetTime(int seconds, bool fullTime);
/// Hours, minutes and seconds with `fullTime`; otherwise the two largest units that matter.
std::vector<std::string> GetTimeParts(int seconds, bool fullTime);
/// The time to the next life, or what is left of infinite lives; empty when no timer runs.
std::string GetHeartTime(bool infinityTime, bool fullTime);
std::vector<std::string> GetHeartTimeParts(bool infinityTime, bool fullTime);

}
