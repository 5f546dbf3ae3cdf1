/*
 * Checks the way between scenes: the loading request and its covers, the hints and tutorials shown
 * meanwhile, the title screen, and the clean-up of assets after a level. Much of what is tested
 * lives in statics, such as the target level and the current tutorial name, so one loader's
 * request affects another's. For that reason tests destroy the first loader before asking again,
 * and game time moves only when a test steps it.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/ClearWhileLoading.h"
#include "boot/loading/LoadingController.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/screens/LoadingHintViewer.h"
#include "boot/screens/LoadingScreenNonProgress.h"
#include "boot/screens/LoadingTexts.h"
#include "boot/screens/LoadingTutorialManager.h"
#include "debug/DebugMode.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "support/Support.h"

#include <set>

using namespace game;

namespace
{
// The bundle manager is made before the controller. Each call gives a loader of its own, which
// lets a test send a second request from another object.
Ref<LoadingController> NewLoader()
{
    AssetBundlesManager::Instantiate();
    return SceneObject::Create("Loader")->AddComponent<LoadingController>();
}
}

// The second request comes from a different loader, so the bar on it is shared between them. It
// must end with the loader that holds it, or no later loading could begin.
TEST(SceneLoading, DropsASecondRequestButNotForEver)
{
    const auto first = NewLoader();
    first->Loading(LevelType::Narrative, 3, "", "", false, false);
    EXPECT_FALSE(NewLoader()->Loading(LevelType::Narrative, 4, "", "", true, false).IsRunning());

    DestroyImmediate(first->OwnerRef());
    NavigationController::lastLevel = 9;
    NavigationController::lastLevelType = LevelType::Narrative;
    // With no type and level -1 the request falls back on the last level played, here Narrative 9.
    NewLoader()->Loading(LevelType::None, -1, "", "", true, false);
    EXPECT_EQ(NavigationController::targetLevel, 9);
    EXPECT_EQ(NavigationController::targetLevelType, LevelType::Narrative);
}

// One level below the minimum there is no tutorial. From the minimum on there are two covers, and
// both have to pick the same one, or the picture would change when one gives way to the other.
TEST(SceneLoading, BothCoversOfALaterLevelShowTheSameTutorial)
{
    const auto early = NewLoader();
    early->Loading(LevelType::Narrative, LoadingTutorialManager::minimalLevel - 1, "", "", false, false);
    EXPECT_FALSE(FindComponent<LoadingTutorialController>());
    DestroyImmediate(early->OwnerRef());

    const auto loader = NewLoader();
    loader->Loading(LevelType::Narrative, LoadingTutorialManager::minimalLevel, "", "", false, false);
    loader->LoadingScreenStart();
    const auto tutorials = FindComponents<LoadingTutorialController>();
    ASSERT_EQ(tutorials.size(), 2U);
    EXPECT_EQ(tutorials[0]->Owner().Name(), tutorials[1]->Owner().Name());

    // No step follows, so the name has to be cleared in the part of the routine that runs as soon
    // as it is started.
    loader->StartCoroutine(loader->Disloading());
    EXPECT_EQ(LoadingTutorialManager::currentName, "");
    // A name in the list without an asset behind it would fail only when its turn came, so each is
    // looked up here.
    for (const std::string name : LoadingTutorialManager::names)
        EXPECT_TRUE(Assets::Find<LoadingTutorialController>("tutorial_loading/" + name)) << name;
}

TEST(SceneLoading, EveryTutorialCaptionKeepsItsSizeInEveryLanguage)
{
    // A caption that shrank to fit one line was hard to read, in Russian and German above all.
    auto& texts = LocaleController::instance();
    for (const Locale language : {Locale::en, Locale::ru, Locale::de, Locale::es, Locale::fr})
    {
        texts.ChangeLanguage(language);
        for (const std::string name : LoadingTutorialManager::names)
        {
            const auto tutorial = Instantiate(Assets::Find<SceneObject>("tutorial_loading/" + name));
            Loop::Step();
            const auto caption = tutorial->Find("Caption")->GetComponent<Text>();
            ASSERT_FALSE(caption->text.empty()) << name;
            // The size the layout ended up with is compared with the size the caption asks for; a
            // smaller one means that the text was shrunk to fit. Wrapping onto a second line is
            // allowed.
            EXPECT_EQ(caption->layout().fontSize(), caption->fontSize) << name << " in " << texts.GetCurrentLocale();
            EXPECT_LE(caption->layout().lineCount(), 2) << name << " in " << texts.GetCurrentLocale();
        }
    }
}

TEST(LoadingHints, ANewScreenGoesOnFromTheLastHintAndRotatesThree)
{
    const auto loader = NewLoader();
    // Looks the screen up on each call, because the test destroys it and has a new one made.
    const auto shownHint = [&] { return loader->loadingScreen->Owner().Find("Hint")->GetComponent<Text>()->text; };
    loader->LoadingScreenStart();
    const std::string first = shownHint();
    EXPECT_NE(first, "");
    DestroyImmediate(loader->loadingScreen->OwnerRef());
    loader->LoadingScreenStart();
    // The new screen starts on the hint the destroyed one was showing, so the place in the
    // rotation is kept outside the screen.
    EXPECT_EQ(shownHint(), first);

    std::set<std::string> shown;
    // Ten looks three seconds apart cover half a minute. Exactly three different hints means that
    // the rotation moves and comes round again.
    for (int look = 0; look < 10; ++look)
    {
        support::StepSeconds(3.0f);
        shown.insert(shownHint());
    }
    EXPECT_EQ(shown.size(), 3U);
}

// The text changes as the dots come, but its measured width must not, or a centred line would
// shift with each dot.
TEST(LoadingHints, TheWordStandsStillWhileItsDotsCome)
{
    const auto line = SceneObject::Create("Dots");
    const auto text = line->AddComponent<Text>();
    line->AddComponent<DottedLoadingText>();

    std::set<std::string> texts;
    std::set<float> widths;
    // Looks at 0, 0.5 and so on up to 3.5 seconds. The widths are compared exactly, so even a
    // slight change would add a second entry to the set.
    for (int look = 0; look < 8; ++look)
    {
        texts.insert(text->text);
        widths.insert(text->preferredWidth());
        support::StepSeconds(0.5f);
    }
    EXPECT_GE(texts.size(), 3U);
    ASSERT_EQ(widths.size(), 1U);
    // A width of zero at each look would also leave one entry, so that case is ruled out here.
    EXPECT_GT(*widths.begin(), 0.0f);
}

TEST(LoadingHints, ADamagedFileKeepsWhatCameBefore)
{
    // The first hint lies deeper than the second and has a condition that is not known, which
    // becomes None. The text breaks off at "<<", and the two hints read before that are kept.
    const auto hints = LoadingHintViewer::ParseHints(R"(<a><b><Hint condition="Odd">One</Hint></b><Hint tag="2">Two</Hint><<)");
    ASSERT_EQ(hints.size(), 2U);
    EXPECT_EQ(hints[0].hintCondition, LoadingHintViewer::HintCondition::None);
    EXPECT_EQ(hints[1].tag, 2);
}

// Changes the language by tapping, as a player does. The button must be relabelled without
// reloading the scene, and the list of languages must close.
TEST(Title, SpeaksTheLanguageThatIsChosenOnIt)
{
    GameState::NewGame("");
    Scenes::Load(SceneNames::title);
    playtest::Script script;
    // A new game's title opens with the intro, which two taps skip.
    ASSERT_TRUE(script.Run("size 1280 720\nwait 90\nclick 640 360\nwait 5\nclick 640 360\nwait 60\n"
                           "tap Language\nwait 60\ntap Languages/fr\nwait 60"))
        << script.error();
    EXPECT_EQ(FindObject("PlayButton/Text")->GetComponent<Text>()->text, "Jouer");
    EXPECT_FALSE(FindObject("Languages"));
}

// Reaching the title ends the main loading and takes its screen away. The Reset button is absent
// until debug mode is switched on.
TEST(Title, EndsTheMainLoadingAndCountsOneSessionForADoubleClick)
{
    GameState::NewGame("");
    Scenes::Load(SceneNames::title);
    support::StepSeconds(1.5f);
    EXPECT_FALSE(NavigationController::mainLoading());
    EXPECT_FALSE(FindComponent<LoadingScreen>());

    EXPECT_FALSE(FindObject("Reset"));
    DebugMode::Switch();
    EXPECT_TRUE(FindObject("Reset"));

    const auto canvas = FindObject("PlayButton")->Root();
    canvas->SendMessage("NewGameButton");
    // Sent again with no step between, like a double click. A second count would have made the
    // session 3.
    canvas->SendMessage("NewGameButton");
    EXPECT_EQ(PlayingData::instance().session(), 2);
    EXPECT_TRUE(support::StepUntil([] { return NavigationController::targetSceneName == SceneNames::map; }));
}

// The two flags of StartsLoading say whether the way leads into a level or to the map. A clean-up
// does its work only if a level was entered since the last one, and it spares assets that somebody
// still holds.
TEST(ClearingWhileLoading, WhatNobodyHoldsGoesOnceTheMapIsBackFromALevelAndNotOnTheWayThere)
{
    const auto pack = support::OpenPack("leftovers", {{"intro.txt", "i"}, {"sound.txt", "s"}, {"held.txt", "h"}});
    // Hands back a weak pointer and lets its own reference go, so expired() tells whether
    // something else still keeps the asset.
    const auto loaded = [&](const char* name) {
        const auto asset = pack->Load<TextAsset>(name);
        EXPECT_TRUE(asset) << name;
        return std::weak_ptr<const TextAsset>(asset);
    };
    // From the title to the map: what the title left stays until the next clean-up.
    const auto intro = loaded("intro.txt");
    ClearWhileLoading::StartsLoading(false, true);
    ClearWhileLoading::ClearWhatTheLevelsLeft();
    EXPECT_FALSE(intro.expired());

    // Into a level, a second one straight after it, and back to the map.
    ClearWhileLoading::StartsLoading(true, false);
    const auto sound = loaded("sound.txt");
    const auto held = pack->Load<TextAsset>("held.txt");
    // The second level comes without a clean-up between, and must not make the loader forget that
    // there is something to clear.
    ClearWhileLoading::StartsLoading(true, false);
    ClearWhileLoading::StartsLoading(false, true);
    ClearWhileLoading::ClearWhatTheLevelsLeft();
    EXPECT_TRUE(sound.expired()) << "the level's sound, which nothing holds, is let go";
    // Left over from the title and spared the first time, it goes with this clean-up too.
    EXPECT_TRUE(intro.expired());
    EXPECT_EQ(pack->Load<TextAsset>("sound.txt")->text, "s") << "and loaded again when asked for";
    EXPECT_EQ(held->text, "h");

    // The map once more without a level between keeps what was loaded meanwhile.
    const auto again = loaded("sound.txt");
    ClearWhileLoading::StartsLoading(false, true);
    ClearWhileLoading::ClearWhatTheLevelsLeft();
    EXPECT_FALSE(again.expired());
    Assets::Close("leftovers");
}
