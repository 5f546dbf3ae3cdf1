/*
 * Checks the shipped content against what the code demands of it. The first test works from the
 * marker table and the class descriptions alone; the others run a script to the title screen
 * first, then read packs, chapters and locale texts from the running game. The dialog and decor
 * tests walk the same five languages through the one shared LocaleController, switching it before
 * each pass. Loops that might find nothing to check end with a minimum count, so an empty pack or
 * table can't pass for good content.
 */
#include "boot/start/GameConfig.h"
#include "cutscenes/dialogs/Dialog.h"
#include "debug/story/DebugSelectors.h"
#include "debug/tests/Expectations.h"
#include "engine/assets/Assets.h"
#include "engine/describe/ClassInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "objects/variants/ChangingVariants.h"
#include "playtest/script/Script.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"
#include "support/Support.h"

#include <map>
#include <set>

using namespace game;

namespace
{

TEST(ContentExpectations, EveryMarkedMemberOfAClassOfThisBuildIsOneItsContentCanFill)
{
    int checked = 0;
    std::vector<std::string> unknown;
    for (const MarkedMember& marked : MarkedMembers())
    {
        const engine::ClassInfo* info = engine::ClassInfo::ByName(marked.className);
        // A class name without a description is passed over, as is a marker with no member name.
        // Neither counts towards the minimum below.
        if (!info || marked.member.empty())
            continue;
        ++checked;
        // The markers hold member names as text, so renaming a field without its marker shows up
        // here. Mismatches are gathered first, and one failure then lists them together.
        if (std::ranges::none_of(info->fields, [&](const auto& field) { return field.name == marked.member; }))
            unknown.push_back(std::string(marked.className) + "." + std::string(marked.member));
    }
    EXPECT_GE(checked, 30) << "most marked classes are in this build";
    EXPECT_TRUE(unknown.empty()) << "a marker stands on a member that no content can set: " << testing::PrintToString(unknown);

    // typeid compares exact types: a marker class derived from the given one would not be counted.
    const auto count = [](const auto& marker) {
        return std::ranges::count_if(MarkedMembers(),
                                     [&](const MarkedMember& marked) { return typeid(marked.marker) == typeid(marker); });
    };
    // An exact number over the whole table, including markers whose class the loop above passed
    // over. Adding or removing a not-null marker means changing it here.
    EXPECT_EQ(count(ExpectNotNull{}), 39);
    EXPECT_EQ(ExpectIgnore{}.severity, ExpectationSeverity::Off);
    EXPECT_EQ(ExpectValidTagAttribute{}.severity, ExpectationSeverity::Error);
}

TEST(ContentExpectations, TheStorysChaptersHaveDaysAndNoTwoMissionsShareAnId)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("title")) << script.error();
    const auto chapters = MissionList::GetAllChapters();
    ASSERT_GE(chapters.size(), 2u);
    // Counts how many missions carry an id. Two missions with id 12 leave the entry 12 -> 2, which
    // the loop over the map reports by its id.
    std::map<int, int> missionsOfId;
    for (const auto& chapter : chapters)
    {
        EXPECT_FALSE(chapter->days.empty()) << "chapter " << chapter->number;
        for (const Day& day : chapter->days)
            for (const auto& mission : day.GetMissionNodes())
                ++missionsOfId[mission->id];
    }
    for (const auto& [id, missions] : missionsOfId)
        EXPECT_EQ(missions, 1) << "mission id " << id;

    // A mission held by its id names one of the story.
    const auto config = GameConfig::instance();
    ASSERT_TRUE(config);
    for (const auto& held : {config->lastMission, config->lastMissionInDevelopBuild})
        if (held.missionId >= 0)
            EXPECT_TRUE(missionsOfId.contains(held.missionId)) << "the game's last mission " << held.missionId;
}

TEST(ContentExpectations, EveryLineOfTheStorysDialogsHasItsTextInEachLanguage)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("title")) << script.error();
    auto& texts = LocaleController::instance();
    int lines = 0;
    for (const Locale language : {Locale::ru, Locale::en, Locale::de, Locale::es, Locale::fr})
    {
        texts.ChangeLanguage(language);
        for (const int chapter : {1, 2})
        {
            const auto pack = engine::Assets::Pack("chapter" + std::to_string(chapter));
            ASSERT_TRUE(pack) << chapter;
            // The chapter's text is loaded after the language switch and again for each language,
            // so the lookups below run against the language being checked.
            texts.LoadChapterText(chapter);
            for (const auto& dialog : pack->LoadAll<Dialog>())
                for (const Say& say : dialog->says)
                {
                    ++lines;
                    EXPECT_TRUE(texts.GetDialogLocale(say.textTag, chapter))
                        << texts.GetCurrentLocale() << ", chapter " << chapter << ": " << say.textTag;
                }
        }
    }
    // A line counts once per language, so 500 over five languages means just over 100 distinct
    // lines on average.
    EXPECT_GT(lines, 500);
}

TEST(ContentExpectations, EveryLookOfTheDecorHasANameInEachLanguage)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("title")) << script.error();
    auto& texts = LocaleController::instance();
    int looks = 0;
    for (const Locale language : {Locale::ru, Locale::en, Locale::de, Locale::es, Locale::fr})
    {
        texts.ChangeLanguage(language);
        for (const auto& pack : engine::Assets::OpenPacks())
            for (const auto& catalogue : pack->LoadAll<ChangingVariants>())
                for (const ChangingVariant& look : catalogue->Variants)
                    if (!look.Tag.empty())
                    {
                        ++looks;
                        // A lookup that hands back the tag itself is treated as a missing name. A
                        // look whose proper name equals its tag would therefore fail too.
                        EXPECT_NE(texts.GetVariantName(look.Tag), look.Tag) << texts.GetCurrentLocale() << ": " << look.Tag;
                    }
    }
    EXPECT_GT(looks, 50);
}

TEST(ContentExpectations, TheStoryPlayersSelectorHasBothItsTexts)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("title")) << script.error();
    const auto player = engine::Assets::Find<SceneObject>("firstrun_ui/DebugScrollScript");
    ASSERT_TRUE(player);
    const engine::ClassInfo* info = engine::ClassInfo::ByName("DebugChaptersDaysSelector");
    ASSERT_TRUE(info);
    const auto selector = player->Find("Selector");
    ASSERT_TRUE(selector);
    for (const char* text : {"textChapterName", "textDayName"})
    {
        // The field is reached by its name through the class description, which gives an untyped
        // pointer. The cast below is right only while both fields are declared as Ref<Text>;
        // changing their type means changing the cast.
        const auto binding = info->Bind(*selector->GetComponent<DebugChaptersDaysSelector>(), text);
        ASSERT_TRUE(binding) << text;
        EXPECT_TRUE(*static_cast<const Ref<Text>*>(binding.value)) << text << " is set in the content";
    }
}

}
