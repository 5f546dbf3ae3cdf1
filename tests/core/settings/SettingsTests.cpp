/*
 * Checks the values that settings have before any bundle is loaded, how a settings asset is laid
 * over the defaults, and how the character list accepts new names.
 */
#include "core/settings/Definitions.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "support/Support.h"

using namespace game;

TEST(Settings, TheDefaultsHoldUntilTheBundlesArrive)
{
    EXPECT_EQ(ExternalSettingsDefinition::instance()->framesBeforeFlagsUpdate, 30);
    EXPECT_FALSE(ExternalSettingsDefinition::loadedFromBundles);
}

TEST(Settings, AnAssetOverridesOnlyWhatItNames)
{
    // The asset gives one field only; usePathwayBarriersFix is absent and must keep its default of
    // true.
    const auto pack = support::OpenPack(
        "tuning",
        {{"ExternalSettings.settings.json", R"({"class": "ExternalSettingsDefinition", "enableMatch3FastClose": false})"}});
    const auto settings = pack->Load<ExternalSettingsDefinition>("ExternalSettings");
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->enableMatch3FastClose);
    EXPECT_TRUE(settings->usePathwayBarriersFix);
}

TEST(Settings, TheBuildCarriesItsDefinitionsAndNamesNoServer)
{
    ASSERT_TRUE(Definitions::instance());
    EXPECT_GE(Definitions::instance()->Chapters.chaptersCount, 1);
    // An empty remote path means that the build itself names no place to fetch bundles from.
    EXPECT_EQ(Definitions::instance()->Urls.BundlesRemotePath, "");
}

TEST(Settings, TheContentEditorListsEachNewCharacterOnceAtTheEnd)
{
    CharactersDefinition cast;
    cast.AddCharacter("Player", true);
    cast.AddCharacter("Steward", true);
    // The second argument says whether the call comes from the editor. It is true here, so these
    // names are turned down for what they are, unlike "Pupil" below.
    for (const char* refused : {"", "  ", "Player"})
        cast.AddCharacter(refused, true);
    cast.AddCharacter("Pupil", false);
    EXPECT_EQ(cast.Characters(), (std::vector<std::string>{"Player", "Steward"}))
        << "blank and listed names are refused, and outside the editor the list stays as it is";
}
