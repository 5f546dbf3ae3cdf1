/*
 * Builds the bundle names that depend on a character, chapter, locale or event, by joining fixed
 * parts or choosing from a list. Defaults are filled from GameState and LocaleController at the
 * time of the call, so the same call can give another name later. The results are only names;
 * whether such a bundle exists is not tested here.
 */
#include "boot/bundles/Bundles.h"

#include "core/Game.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Strings.h"
#include "events/GameEvent.h"
#include "locale/LocaleController.h"
#include "state/GameState.h"

#include <fmt/format.h>

namespace game
{
std::string Bundles::character(const std::string& characterName)
{
    if (characterName == "Player")
        return "hero";
    // The search respects case and matches anywhere in the name: TallGirl gives students, but
    // tallgirl stays tallgirl.
    const bool isStudent = characterName.find("Boy") != std::string::npos || characterName.find("Girl") != std::string::npos ||
                           characterName == "Student";
    return isStudent ? "students" : ToLower(characterName);
}

std::string Bundles::GetCharacterBundleFullName(const std::string& characterName)
{
    // Does not map names as character does: Player gives characters/player, not hero.
    return "characters/" + ToLower(characterName);
}

std::string Bundles::Data::Chapters::chapter_prefabs()
{
    return currentChapter() + "_prefabs";
}

std::vector<std::string> Bundles::Data::Chapters::GetChapterBundlesNames()
{
    return {chapter1(), chapter2(), chapter3(), chapter4(), chapter5(), chapter6(), chapter7()};
}

std::string Bundles::Data::Chapters::GetChapterBundleName(int chapter)
{
    // Chapter 3 gives chapter3, and -1 takes the number from GameState; 0 is not negative, so it
    // gives chapter0.
    return fmt::format("chapter{}", chapter < 0 ? GameState::GetCurrentChapter() : chapter);
}

std::string Bundles::Data::Chapters::GetChapterTextsBundleName(int chapter, const std::string& locale)
{
    return GetChapterBundleName(chapter) + "_" + (locale.empty() ? Other::GetLocaleBundle() : locale);
}

std::string Bundles::Data::Chapters::GetChapterAssetName(int chapter)
{
    return fmt::format("Chapter{}", chapter < 0 ? 1 : chapter);
}

std::string Bundles::Data::Chapters::GetChapterBundleFullName(const std::string& chapterName)
{
    return "data/chapters/" + ToLower(chapterName);
}

std::string Bundles::Data::Other::FindPrefab(const std::string& folder)
{
    // Only the comparison ignores case: Other gives prefabs, while Park keeps its capital in
    // Park_prefabs.
    return folder.empty() || ToLower(folder) == "other" ? prefabs() : folder + "_prefabs";
}

std::string Bundles::Data::Other::GetLocaleBundle()
{
    return LocaleController::instance().GetCurrentLocale();
}

std::string Bundles::Data::Other::GetLocaleBundle(Locale locale)
{
    return locale == Locale::notSet ? GetLocaleBundle() : EnumName(locale);
}

std::string Bundles::Events::GetBundleNameByEventName(GameEvent gameEvent)
{
    switch (gameEvent)
    {
    case GameEvent::MagicForBeginners:
        return magic_for_beginners();
    case GameEvent::HolidayOfLight:
        return holiday_of_light();
    case GameEvent::MagicAssistant:
        return magic_assistant();
    case GameEvent::SpecialOffer:
        return special_offer();
    case GameEvent::Halloween:
        return halloween();
    case GameEvent::NewYear:
        return new_year();
    case GameEvent::Genie:
        return genie();
    case GameEvent::ValentinesDay:
        return valentines_day();
    }
    // A value without a case above ends here; the manager's CheckBundle turns an empty name down
    // when an object is asked for.
    return "";
}
}
