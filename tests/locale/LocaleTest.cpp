/*
 * Checks how the game picks, switches, stores and restores its language, how tagged labels get
 * their text, and how locale XML becomes records. The fixture tests share one LocaleController,
 * the preferences and the global game state, so what one call sets is still there for the next.
 * Labels are instantiated from JSON templates and get their text as the loop steps; direct lookups
 * ask the controller without a step. The last two tests need no fixture and feed XML strings
 * straight to the loaders.
 */
#include "core/xml/XmlScrptLoader.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "level/tutorial/Remark.h"
#include "locale/LocaleController.h"
#include "locale/LocaleTexts.h"
#include "locale/TextFunctions.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "support/Support.h"
#include "ui/widgets/TextWidgets.h"

#include <filesystem>
#include <fmt/format.h>
#include <set>

namespace game
{
namespace
{
using testing::HasSubstr;
using testing::Not;

// Lets the loaders run on a string instead of a file. The name matters as well: the bad-file test
// looks for "Sample" in the logged message.
AssetRef<TextAsset> XmlFile(std::string text)
{
    auto file = std::make_shared<TextAsset>();
    file->name = "Sample";
    file->text = std::move(text);
    return file;
}

class Languages : public testing::Test
{
protected:
    // Runs before each test body, so wherever the choice falls back to the device the expected
    // language is German. This sets the device's answer only; the controller takes it up when it
    // next loads or a new game starts.
    Languages() { Device::overrides().language = SystemLanguage::German; }

    LocaleController& texts = LocaleController::instance();
};

TEST_F(Languages, TheStoredLanguageComesBeforeTheDevices)
{
    // -1, 5 and 7 give no usable language, so the device's German decides. 0 is Russian and 4 is
    // French, and both win over the device.
    const std::pair<int, Locale> cases[] = {{-1, Locale::de}, {7, Locale::de}, {5, Locale::de}, {0, Locale::ru}, {4, Locale::fr}};
    for (const auto& [stored, expected] : cases)
    {
        Preferences::SetInt("Locale", stored);
        texts.LoadInBuildLocalization();
        EXPECT_EQ(texts.locale, expected) << stored;
    }
    // The last case left 4 stored. With the key removed and a device language of Other, the choice
    // ends at English.
    Preferences::DeleteKey("Locale");
    Device::overrides().language = SystemLanguage::Other;
    texts.InitLanguageFromDevice();
    EXPECT_EQ(texts.locale, Locale::en);
}

TEST_F(Languages, AChangeShowsAtOnceIsStoredAndEndsWithANewGame)
{
    // Watches from before the first new game, so the check at the end covers each text load of
    // this test.
    const support::LogWatch log;
    GameState::NewGame("");
    const auto label =
        Instantiate(support::LoadTemplate(R"({"components": {"Text": {}, "TextLocale": {"tag": "dontChangeLabel"}}})"));
    // The label has no text of its own; one step is enough for its tag to be looked up and shown.
    Loop::Step(1);
    EXPECT_EQ(label->GetComponent<Text>()->text, "Das lässt sich nicht ändern");

    std::vector<Locale> told;
    // The handler writes to told by reference. Locals are destroyed in reverse order, so told must
    // stay declared before the subscription to outlive it.
    const auto subscription = LocaleController::localeChanged.Subscribe([&](Locale from, Locale to) { told = {from, to}; });
    texts.ChangeLanguage(Locale::ru);
    Loop::Step(1);
    EXPECT_EQ(label->GetComponent<Text>()->text, "Это нельзя изменить");
    EXPECT_THAT(told, testing::ElementsAre(Locale::de, Locale::ru));
    // Russian has the value 0, so the fallback of -1 tells a stored choice from a missing one,
    // both in the preferences and in the game's own variables.
    EXPECT_EQ(Preferences::GetInt("Locale", -1), 0);
    EXPECT_EQ(GameState::GetIntGlobalVariable("Locale", -1), 0);

    // Russian was chosen just before, yet a new game goes back to the device's German.
    GameState::NewGame("");
    EXPECT_EQ(texts.GetLabel("dontChangeLabel"), "Das lässt sich nicht ändern");
    EXPECT_THAT(log.text, Not(HasSubstr("Can't load")));
}

TEST_F(Languages, AChosenLanguageOutlivesARestartOnceSaved)
{
    GameState::NewGame("");
    texts.ChangeLanguage(Locale::ru);
    GameState::SaveSync();

    // Without the device's own note of it, so that only the save can bring it back.
    Preferences::DeleteKey("Locale");
    // Imitates a fresh process: empty save data, the save not yet read and the texts not yet
    // loaded. Clearing only some of these could let the old choice survive in memory and make the
    // test pass without the save.
    GameState::saveData() = SaveData();
    GameState::saveIsLoaded = false;
    texts.isLoadedFromBundles = false;
    texts.LoadInBuildLocalization();
    // German has to be back first, otherwise finding Russian after the load would prove nothing.
    ASSERT_EQ(texts.locale, Locale::de);
    ASSERT_TRUE(GameState::Load(LoadType::FromRecAndBackups));
    EXPECT_EQ(texts.locale, Locale::ru);
    const auto label =
        Instantiate(support::LoadTemplate(R"({"components": {"Text": {}, "TextLocale": {"tag": "dontChangeLabel"}}})"));
    Loop::Step(1);
    EXPECT_EQ(label->GetComponent<Text>()->text, "Это нельзя изменить");
}

// Picks no language itself: it expects the controller to hold English already, since the fixture
// changes only the device's language.
TEST_F(Languages, OnlyWholePlaceholdersOfKnownTagsAreFilled)
{
    const auto window = Instantiate(support::LoadTemplate(R"({"children": {
        "Hidden": {"active": false, "components": {"Text": {"text": "@ dontChangeLabel@\n"}}},
        "Unknown": {"components": {"Text": {"text": "@noSuchTag@"}}},
        "Inside": {"components": {"Text": {"text": "see @dontChangeLabel@"}}},
        "Bare": {"components": {"Text": {"text": "@"}}},
        "Plain": {"components": {"Text": {"text": "dontChangeLabel"}}}}})"));
    // Works in one call, with no loop step. An inactive object is filled too, and the blank and
    // line break around its tag do no harm. An unknown tag empties the text, while a text that
    // doesn't begin with "@", or is a lone "@", stays as it is.
    texts.InitAllLabels(window);
    std::vector<std::string> shown;
    // Passing true takes in the inactive "Hidden" text. The comparison is ordered, so the children
    // must come in the order of the template.
    for (const auto& text : window->GetComponentsInChildren<Text>(true))
        shown.push_back(text->text);
    EXPECT_THAT(shown, testing::ElementsAre("This can't be changed", "", "see @dontChangeLabel@", "@", "dontChangeLabel"));
}

TEST_F(Languages, AnUnknownTagIsLoggedAndNeverShown)
{
    const support::LogWatch log;
    EXPECT_EQ(texts.GetLabel("nothing"), "");
    EXPECT_THAT(log.text, HasSubstr("Не найден tag :nothing"));
    for (const char* category : {"Label", "Tooltip", "Letters"})
    {
        // The doubled braces are fmt's escape for single ones; only the category is filled in. The
        // text begins as "old", so an empty result shows that the component really overwrote it.
        const auto label = Instantiate(support::LoadTemplate(fmt::format(
            R"({{"components": {{"Text": {{"text": "old"}}, "TextLocale": {{"tag": "noSuchTag", "category": "{}"}}}}}})",
            category)));
        Loop::Step(1);
        EXPECT_EQ(label->GetComponent<Text>()->text, "") << category;
    }
    // A mission name falls back to the tag it was asked for, unlike labels and letters, which come
    // back empty.
    EXPECT_EQ(texts.GetMissionName("nothing"), "nothing");
    EXPECT_EQ(texts.GetVariantName(""), "");
    EXPECT_EQ(texts.GetText("nothing", LocaleCategory::Letters, 0), "");
}

TEST_F(Languages, EveryTextThatATemplateNamesIsWrittenInEveryLanguage)
{
    // Tags made up when a template is placed ("${...}") are filled in there.
    const auto isTag = [](const std::string& tag) { return !tag.empty() && tag.find_first_of(" \n${") == std::string::npos; };
    // Collects the tags of all bundles once, without duplicates, and then tries the whole set in
    // each language. Directory entries with an extension are skipped, as are those that give no
    // pack.
    std::set<std::string> named;
    for (const auto& bundle : std::filesystem::directory_iterator(Application::dataPath() / "bundles"))
        if (const auto pack = bundle.path().has_extension() ? nullptr : Assets::Pack(bundle.path().filename().string()))
            for (const Ref<SceneObject>& object : pack->LoadAll<SceneObject>())
            {
                // A text counts only if it starts with "@"; the tag is what follows. Inactive
                // objects are searched as well, because their texts may be shown later.
                for (const auto& text : object->GetComponentsInChildren<Text>(true))
                    if (text->text.starts_with('@') && isTag(text->text.substr(1)))
                        named.insert(text->text.substr(1));
                for (const auto& tagged : object->GetComponentsInChildren<LocaleTagController>(true))
                    if (isTag(tagged->tag))
                        named.insert(tagged->tag);
                // Only the Label category is taken, since the check below asks GetLabel.
                for (const auto& tagged : object->GetComponentsInChildren<TextLocale>(true))
                    if (tagged->category == LocaleCategory::Label && isTag(tagged->tag))
                        named.insert(tagged->tag);
            }
    // Without a lower bound, an empty or misplaced bundle folder would let the test pass having
    // checked nothing.
    ASSERT_GT(named.size(), 30u);
    for (const Locale language : {Locale::ru, Locale::en, Locale::de, Locale::es, Locale::fr})
    {
        texts.ChangeLanguage(language);
        for (const std::string& tag : named)
            EXPECT_NE(texts.GetLabel(tag), "") << tag << " in " << texts.GetCurrentLocale();
    }
}

TEST_F(Languages, DaysLeftTakeTheRussianWordForTheirLastDigits)
{
    texts.ChangeLanguage(Locale::ru);
    const auto countdown = Instantiate(support::LoadTemplate(R"({"components": {"Text": {}, "TimeShow": {}}})"));
    // Endings 11 to 14 take "дней" whatever their last digit, so 114 differs from 22 though both
    // end in 2 to 4. Otherwise a last 1 gives "день" (21, 101), 2 to 4 give "дня", and the rest
    // "дней".
    const std::pair<int, const char*> cases[] = {{2, "2 дня"},    {5, "5 дней"},  {11, "11 дней"},   {12, "12 дней"},
                                                 {21, "21 день"}, {22, "22 дня"}, {101, "101 день"}, {114, "114 дней"}};
    for (const auto& [days, shown] : cases)
    {
        // The time is in seconds. Even 114 days, 9849600 seconds, is a whole number that a float
        // holds exactly, so rounding can't lose a day.
        countdown->GetComponent<TimeShow>()->time = days * 86400.0f;
        Loop::Step(6);
        EXPECT_EQ(countdown->GetComponent<Text>()->text, shown);
    }
    // The time stays at 114 days, so the same widget has to change its wording for the language
    // alone.
    texts.ChangeLanguage(Locale::de);
    Loop::Step(6);
    EXPECT_EQ(countdown->GetComponent<Text>()->text, "114 Tage");
}

TEST_F(Languages, EveryTapToGoOnReadsAlikeInEachLanguage)
{
    // The level's end, the lessons and the vault all wait for a tap: a player should meet one phrasing for it.
    for (const Locale language : {Locale::ru, Locale::en, Locale::de, Locale::es, Locale::fr})
    {
        texts.ChangeLanguage(language);
        const std::string finish = texts.GetLabel("finishContinue");
        // An unknown tag reads as an empty string, so three missing labels would otherwise count
        // as alike.
        ASSERT_NE(finish, "") << texts.GetCurrentLocale();
        EXPECT_EQ(texts.GetLabel("tutorial_continue"), finish) << texts.GetCurrentLocale();
        EXPECT_EQ(texts.GetLabel("vaultInfoTap"), finish) << texts.GetCurrentLocale();
    }
    texts.ChangeLanguage(Locale::de);
    // Pins one real wording, as the loop only compares the labels with each other.
    EXPECT_EQ(texts.GetLabel("tutorial_continue"), "Tippe, um fortzufahren");
}

TEST_F(Languages, TheLessonsNameWhatTheGameShows)
{
    // Running out is told in the word of the moves counter beside the board, and the first lesson welcomes the player to
    // the manor spelt as the story spells it.
    struct Case
    {
        Locale language;
        const char* counter;
        // Matched inside a sentence and with case, hence the small letters; the German noun keeps
        // its capital.
        const char* moves;
        const char* manor;
    };
    const Case cases[] = {{Locale::en, "Moves", "moves", "Lumenfold"},
                          {Locale::ru, "Ходы", "ходы", "Люменфолд"},
                          {Locale::de, "Züge", "Züge", "Lumenfold"},
                          {Locale::es, "Jugadas", "jugadas", "Lumenfold"},
                          {Locale::fr, "Coups", "coups", "Lumenfold"}};
    for (const Case& sample : cases)
    {
        texts.ChangeLanguage(sample.language);
        EXPECT_EQ(texts.GetLabel("hud_moves"), sample.counter) << texts.GetCurrentLocale();
        EXPECT_THAT(Remark::GetTextByTextTag("NoMoves_1"), HasSubstr(sample.moves)) << texts.GetCurrentLocale();
        EXPECT_THAT(Remark::GetTextByTextTag("Level1_Match"), HasSubstr(sample.manor)) << texts.GetCurrentLocale();
        EXPECT_THAT(texts.GetLabel("storyEndTitle"), HasSubstr(sample.manor)) << texts.GetCurrentLocale();
    }
}

TEST_F(Languages, FrenchPunctuationKeepsToItsWord)
{
    texts.ChangeLanguage(Locale::fr);
    // A narrow no-break space (U+202F) goes before "?", "!" and ";", while the colon and the inner
    // sides of the guillemets take the full no-break space (U+00A0).
    EXPECT_EQ(texts.GetLabel("endGameTitle"), "Abandonner\u202f?");
    EXPECT_EQ(Functions::ReplaceWithNonBreakingSpace("Astuce : oui ; non !"), "Astuce\u00a0: oui\u202f; non\u202f!");
    EXPECT_EQ(Functions::ReplaceWithNonBreakingSpace("« Trop délicat », disaient-ils."),
              "«\u00a0Trop délicat\u00a0», disaient-ils.");
    // Blanks are replaced, not added: Russian quotes written without them come back unchanged.
    EXPECT_EQ(Functions::ReplaceWithNonBreakingSpace("«Лес»"), "«Лес»");
}

TEST_F(Languages, TheHeroIsEllieInEveryLanguageUntilThePlayerNamesHer)
{
    GameState::NewGame("");
    const std::pair<Locale, const char*> cases[] = {
        {Locale::en, "Ellie"}, {Locale::ru, "Элли"}, {Locale::de, "Ellie"}, {Locale::es, "Ellie"}, {Locale::fr, "Ellie"}};
    for (const auto& [language, name] : cases)
    {
        texts.ChangeLanguage(language);
        EXPECT_EQ(Functions::Replace("[Player]!"), std::string(name) + "!") << texts.GetCurrentLocale();
    }
    // The language is still French here, and the chosen name takes the place of its default.
    GameState::SetPlayerName("Ada", false);
    EXPECT_EQ(Functions::Replace("[Player]"), "Ada");
}

TEST_F(Languages, TheNoticeGoesByItself)
{
    const auto notice = Instantiate(Assets::Find<SceneObject>("ui/DontChangeLabel"));
    // The times add up: fully opaque at 1.0 s, below 0.6 alpha at 1.8 s, and gone by 2.05 s, when
    // the reference to the destroyed object tests false.
    support::StepSeconds(1.0f);
    EXPECT_EQ(notice->GetComponent<Text>()->color.a, 1.0f);
    support::StepSeconds(0.8f);
    EXPECT_LT(notice->GetComponent<Text>()->color.a, 0.6f);
    support::StepSeconds(0.25f);
    EXPECT_FALSE(notice);
}

TEST(TextRecords, OnlyTaggedRecordsDirectlyUnderTheRootCount)
{
    // Four labels give two entries: "a" with its entity decoded and "c" with an empty text. The
    // untagged one is dropped, and "b" is passed over because it sits inside a Group.
    const auto labels = LocaleController::GetLabelsDictionary(XmlFile(
        R"(<LabelData><Label tag="a">A &amp; B</Label><Label>lost</Label><Group><Label tag="b"/></Group><Label tag="c"/></LabelData>)"));
    EXPECT_EQ(labels, (LocaleController::Texts{{"a", "A & B"}, {"c", ""}}));

    const auto letters = XmlScrptLoader::LoadLocale<LettersLocale>(
        XmlFile(R"(<LettersLocale><Letter tag="t" label="Dear" sign="Me">Hi</Letter></LettersLocale>)"));
    ASSERT_TRUE(letters);
    const LetterLocale& letter = letters->letters.at(0);
    // Joined in a fixed order, so one comparison also notices two fields swapped.
    EXPECT_EQ(letter.label + letter.text + letter.sign, "DearHiMe");
}

TEST(TextRecords, ABadFileIsLoggedAndGivesNoRecord)
{
    // An empty file, one cut off inside an element, and well-formed XML with the wrong root: all
    // three must give no record.
    for (const char* text : {"", "<BubblesLocale><BubbleLocale tag='a'>cut", "<Other/>"})
    {
        // A new watch for each text, so the message of an earlier one can't satisfy the check.
        const support::LogWatch log;
        EXPECT_FALSE(XmlScrptLoader::LoadLocale<BubblesLocale>(XmlFile(text))) << text;
        EXPECT_THAT(log.text, HasSubstr("Ошибка в файле Sample "));
    }
    const support::LogWatch log;
    // With no asset there is no file name to report, so the message names the record type instead.
    EXPECT_FALSE(XmlScrptLoader::LoadLocale<BubblesLocale>(nullptr));
    EXPECT_THAT(log.text, HasSubstr("Не удалось загрузить BubblesLocale"));
}
}
}
