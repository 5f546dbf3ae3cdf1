/*
 * Opens the character dialog window on dialogs built in the tests and checks its typing, its taps
 * and the layout of its portraits, pictures and shade. A window first takes its dialog through
 * Init and then plays it through Say, run as a coroutine; some layout tests stop after Init and
 * start single movements themselves. The fixture holds the window and the handle of its running
 * talk, and tells typing from a complete line by whether the text has a count of visible
 * characters. Tests that depend on the screen set its size by script before the window is made,
 * then compare rectangles in the canvas's own units.
 */
#include "cutscenes/dialogs/AvatarController.h"
#include "cutscenes/dialogs/CharacterDialog.h"
#include "cutscenes/dialogs/Dialog.h"
#include "cutscenes/frames/BlackLineController.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "support/Support.h"

#include <algorithm>
#include <limits>
#include <utility>

using namespace game;

namespace
{

/// A dialog of the player's lines; a line without a text of the chapter shows its tag, which the tests write out.
AssetRef<Dialog> LinesOfThePlayer(const std::vector<std::string>& lines)
{
    auto dialog = std::make_shared<Dialog>();
    dialog->leftCharactersPriority = {"Player"};
    for (const auto& line : lines)
    {
        game::Say say;
        // The number stands for a character and not for a place in the side lists: a line can name
        // its speaker without its dialog, and 0 comes out as the hero.
        say.characterIndex = 0;
        say.textTag = line;
        dialog->says.push_back(say);
    }
    return dialog;
}

// Holds one open window and its talk. The opening functions leave the talk running, and the tests
// move it on by stepping time and tapping.
class DialogWindow : public testing::Test
{
protected:
    // The callback runs between Init and Say, the one moment when the window has its dialog but no
    // line has begun.
    void Open(const std::vector<std::string>& lines, const std::function<void()>& beforeSay = {})
    {
        const auto source = Assets::Find<SceneObject>("firstrun_ui/CharacterDialog");
        ASSERT_TRUE(source);
        window = Instantiate(source)->GetComponent<CharacterDialog>();
        window->Init(LinesOfThePlayer(lines));
        if (beforeSay)
            beforeSay();
        playing = window->StartCoroutine(window->Say());
    }

    /// A talk of the hero's line and Orrin's answer, Orrin on the right, saying its first line.
    void OpenWithOrrin(const std::string& first, const std::string& answer, const std::string& background = {})
    {
        // The dialog is copied so that the second speaker and line can be added to an object of
        // its own.
        auto dialog = std::make_shared<Dialog>(*LinesOfThePlayer({first}));
        dialog->rightCharactersPriority = {"Orrin"};
        game::Say says;
        // Character 1 is Orrin, whom the right side lists above.
        says.characterIndex = 1;
        says.textTag = answer;
        dialog->says.push_back(says);
        dialog->backgroundName = background;
        window = Instantiate(Assets::Find<SceneObject>("firstrun_ui/CharacterDialog"))->GetComponent<CharacterDialog>();
        window->Init(dialog);
        playing = window->StartCoroutine(window->Say());
    }

    /// Into the first line, or on to Orrin's answer.
    void StepInto(bool orrinTalks)
    {
        // The wait comes first in both cases, because taps made before the line types are ignored.
        // Two taps then leave the first line whether it is still typing or complete, and the
        // second wait lets the answer begin and the window settle.
        support::StepSeconds(1.5f);
        if (orrinTalks)
        {
            window->Tap();
            window->Tap();
            support::StepSeconds(1.5f);
        }
    }

    void Close()
    {
        // The talk is stopped before its window goes, and the window goes at once, so that the
        // next screen size in a loop starts without the old one.
        playing.Stop();
        DestroyImmediate(window->OwnerRef());
        window = nullptr;
    }

    // The whole text of the line, with the characters that are not visible yet and any marks in
    // it.
    std::string Shown() const { return window->text->text; }
    // Empty once the line shows whole; a number while it types. Read the number only after
    // checking for it.
    std::optional<std::size_t> Visible() const { return window->text->visibleCharacters; }
    bool Typing() const { return Visible().has_value(); }

    Ref<CharacterDialog> window;
    RoutineHandle playing;
};

}

TEST_F(DialogWindow, TheFirstLineTypesAFewCharactersAStepWithoutMovingAWordAndTapsCompleteThenAdvance)
{
    Open({"The lanterns of the hall have been dark for years.", "Shall we light them?"});
    // The check for typing stands first, since there is no count to read before the line begins.
    ASSERT_TRUE(support::StepUntil([&] { return Typing() && *Visible() > 0; }, 2));
    const std::string line = Shown();
    EXPECT_EQ(line, "The lanterns of the hall have been dark for years.") << "the whole line is laid out from the start";
    const std::size_t first = *Visible();
    // The count grows every 0.07 s, so 0.2 s is enough to see the next step. At five a step this
    // line of 50 characters is still far from its end, and the count is still there to read.
    ASSERT_TRUE(support::StepUntil([&] { return *Visible() != first; }, 0.2f));
    EXPECT_EQ(*Visible(), first + 5);
    EXPECT_EQ(Shown(), line);

    window->Tap();
    support::StepSeconds(0.1f);
    EXPECT_FALSE(Typing()) << "one tap shows the rest of the line at the next step";
    EXPECT_EQ(Shown(), line);
    window->Tap();
    ASSERT_TRUE(support::StepUntil([&] { return Shown() == "Shall we light them?"; }, 1));
    // The second line is cut short in the same two steps: this tap completes it and the next one
    // goes on, which here means the end.
    window->Tap();
    support::StepSeconds(0.1f);
    window->Tap();
    ASSERT_TRUE(support::StepUntil([&] { return !playing.IsRunning(); }, 1)) << "the last tap ends the dialog";
}

TEST_F(DialogWindow, TheFirstLineTypesOnlyOnceItsTableHasFadedIn)
{
    Open({"The lanterns of the hall have been dark for years."});
    // Stops at the first sight of a visible character, the earliest moment at which an unfinished
    // fade or growth would show.
    ASSERT_TRUE(support::StepUntil([&] { return Typing() && *Visible() > 0; }, 2));
    EXPECT_FLOAT_EQ(window->dialogBackground->alpha, 1.0f) << "the first characters show on a table still fading in";
    EXPECT_FLOAT_EQ(window->rectDialog->Owner().LocalScale().x, 1.0f) << "and still growing";
}

TEST_F(DialogWindow, ATapBeforeTheLineTypesIsIgnored)
{
    // If these taps were kept for later, they would complete "One" and pass it as soon as it
    // began.
    Open({"One", "Two"}, [&] {
        window->Tap();
        window->Tap();
    });
    // "One" is shorter than a single typing step, so its text counts as well as its typing. Had it
    // been skipped, the typing of "Two" would end the wait and the check below would fail.
    ASSERT_TRUE(support::StepUntil([&] { return Typing() || Shown() == "One"; }, 2));
    EXPECT_EQ(Shown(), "One") << "the first line was not skipped unread";
}

TEST_F(DialogWindow, ALineLeftInItsLastTypingStepShowsNoMarkerOverTheNextOne)
{
    Open({"Twelve chars", "The next line types for a good while yet."});
    // Every character is out, but the typing has not yet ended: a tap now goes on to the next line.
    ASSERT_TRUE(support::StepUntil([&] { return Typing() && *Visible() == Shown().size(); }, 2));
    window->Tap();
    // Both conditions are needed: the old line may still count as typing just after the tap.
    ASSERT_TRUE(support::StepUntil([&] { return Shown() != "Twelve chars" && Typing(); }, 1));
    int frames = 0;
    for (; Typing(); ++frames)
    {
        EXPECT_FALSE(window->triangle->Enabled()) << "the marker of a complete line shows while the next one types";
        support::StepSeconds(1.0f / 60);
    }
    // 41 characters, five every 0.07 s: the old line's typing does not join in and type it twice as fast.
    EXPECT_GE(frames, 30);
    support::StepSeconds(0.1f);
    EXPECT_TRUE(window->triangle->Enabled()) << "and once it is complete, it shows";
}

TEST_F(DialogWindow, TypingCountsCharactersInEveryLanguage)
{
    // Cyrillic letters, umlauts, the dash and the inverted mark take more than one byte each in
    // UTF-8, so a count of bytes would run past the length or stop inside a letter.
    const std::vector<std::string> lines = {"Welcome home, little witch!", "Добро пожаловать домой, юная ведьма!",
                                            "Willkommen daheim, kleine Hexe – schön, dass du da bist!",
                                            "¡Bienvenida a casa, pequeña bruja!", "Bienvenue chez toi, petite sorcière !"};
    Open(lines);
    for (const std::string& written : lines)
    {
        // French ties its "!" to the word before it.
        const std::string line = CharacterDialog::MarkText(written);
        ASSERT_TRUE(support::StepUntil([&] { return Shown() == line && Typing(); }, 3)) << line;
        // Counted in characters, the same measure as the visible count, where the string's own
        // size would give bytes.
        const auto length = RichText::Length(line);
        std::size_t last = 0;
        while (Typing())
        {
            EXPECT_LE(*Visible(), length) << line;
            EXPECT_GE(*Visible(), last);
            last = *Visible();
            EXPECT_EQ(Shown(), line) << "the text itself never changes while it types";
            // One typing step at a time, so that the last count seen before the line is complete
            // is close to the true last one.
            support::StepSeconds(0.07f);
        }
        // For the 27 characters of the first line the last count has to be at least 23; in fives,
        // 25 passes and 20 fails.
        EXPECT_GT(last + 5, length) << "the last step before the whole line shows is within five characters of its end";
        // The line is complete here, so a single tap brings the next one.
        window->Tap();
        support::StepSeconds(0.05f);
    }
}

TEST_F(DialogWindow, TheSkipButtonSaysItsWordWholeAndAtItsOwnSizeInEveryLanguage)
{
    auto& texts = LocaleController::instance();
    // The locale belongs to a shared instance, so it is put back at the end for the tests that
    // follow.
    const Locale before = texts.locale;
    for (const Locale language : {Locale::ru, Locale::en, Locale::de, Locale::es, Locale::fr})
    {
        // Changed before the window is made, so the button is built with the new language in
        // force.
        texts.ChangeLanguage(language);
        Open({"line"});
        support::StepSeconds(0.1f);
        const Text& label = *window->buttonText;
        EXPECT_EQ(label.layout().lineCount(), 1) << label.text;
        // The layout's size is the one really used, the label's own the one asked for. They differ
        // when the text has been fitted to its box by shrinking.
        EXPECT_EQ(label.layout().fontSize(), label.fontSize) << label.text << " is shrunk to fit its button";
    }
    texts.ChangeLanguage(before);
}

TEST(DialogRecords, SidesReadFromTheirLastEntryAndThePlayerIsTheHero)
{
    Dialog dialog;
    dialog.leftCharactersPriority = {"Orrin", "Player", "Wren"};
    // The order is reversed, so the last entry, Wren, comes first, and "Player" is given out as
    // "Hero".
    EXPECT_EQ(dialog.GetLeftCharacters(), (std::vector<std::string>{"Wren", "Hero", "Orrin"}));
    EXPECT_EQ(dialog.leftCharactersPriority.front(), "Orrin") << "the stored list is left as it was";

    // Both entries are for character 0, the hero, and differ only in the pose, so the pose shows
    // which one was kept.
    dialog.initialDialogCharacterBodies = {{0, "HeroPose02", 0}, {0, "HeroPose03", 0}};
    EXPECT_EQ(dialog.GetInitialDialogCharacterBodies().at("Hero"), "HeroPose02") << "the first entry for a name wins";

    game::Say say;
    // A number out of range falls back to 0, and asking for the character also writes the 0 into
    // the line. The check of the field therefore has to follow the call.
    say.characterIndex = -1;
    EXPECT_EQ(say.GetCharacter(), "Hero");
    EXPECT_EQ(say.characterIndex, 0) << "the corrected index stays, so the error is logged once";
}

TEST_F(DialogWindow, ThePlayersNameShowsAsTypedOnTheNamePlateAndInTheLine)
{
    GameState::NewGame("");
    // The angle brackets make part of the name look like a rich text mark. It is set before the
    // window opens, so the plate and the line are both filled from it.
    GameState::SetPlayerName("Mi<ra>", false);
    Open({"Welcome, [Player]!"});
    ASSERT_TRUE(support::StepUntil([&] { return Typing(); }, 2));
    const auto plate = window->nickName->text;
    // Compared after stripping, since what counts is what the player reads; the raw text may hold
    // marks of its own.
    EXPECT_EQ(RichText::Strip(plate), "Mi<ra>") << plate;
    EXPECT_EQ(RichText::Strip(Shown()), "Welcome, Mi<ra>!") << "the name opens no mark, and the line types as it stands";
}

TEST(DialogAvatar, AFaceAskedForDuringACrossFadeIsTheOneShownOnceItEnds)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    const auto avatar = Instantiate(Assets::Find<SceneObject>("orrin/OrrinAvatar"))->GetComponent<AvatarController>();
    ASSERT_TRUE(avatar);
    avatar->Init(true, "Orrin", 0);
    avatar->StartCoroutine(avatar->SetEmoji("Joy", false));
    // A short step, to land inside the cross-fade to Joy and not after it.
    support::StepSeconds(0.05f);
    // While Joy fades in, the line asks for surprise and then, at once, for sadness.
    avatar->StartCoroutine(avatar->SetEmoji("Surprise", false));
    avatar->StartCoroutine(avatar->SetEmoji("Sad", false));
    // A change of body at the same moment must not lose the face that is waiting.
    avatar->StartCoroutine(avatar->SetBody("OrrinPose00", false));
    support::StepSeconds(1.5f);
    ASSERT_TRUE(avatar->head->sprite);
    EXPECT_EQ(avatar->head->sprite->name, "OrrinEmotionSad") << "the latest face, not the first nor none";
    // After the fade the front picture is off and the face stands on the head picture at full
    // opacity, so no half-finished fade is left behind.
    EXPECT_FALSE(avatar->headFront->Enabled());
    EXPECT_FLOAT_EQ(avatar->head->color.a, 1.0f);

    // Two faces asked for in one frame, the second while the first is still being fetched.
    avatar->StartCoroutine(avatar->SetEmoji("Joy", false));
    avatar->StartCoroutine(avatar->SetEmoji("Angry", false));
    support::StepSeconds(1.5f);
    EXPECT_EQ(avatar->head->sprite->name, "OrrinEmotionAngry");

    // The starting face is the body's own: asking for it hides the face picture, and looking for one is no error.
    support::LogWatch log;
    avatar->SetStartEmoji(AvatarController::startEmotion);
    avatar->StartCoroutine(avatar->SetEmoji(AvatarController::startEmotion, false));
    support::StepSeconds(0.5f);
    EXPECT_FALSE(avatar->head->Enabled());
    EXPECT_THAT(log.text, testing::Not(testing::HasSubstr("Emotion00")));
}

TEST_F(DialogWindow, TheSplitPictureKeepsItsProportionsOnAVeryWideScreen)
{
    playtest::Script script;
    // The first screen, 16:9, gives the measure against which the two wider ones are held.
    std::vector<float> proportions;
    for (const char* screen : {"size 1280 720", "size 2520 1080", "size 3440 1080"})
    {
        // The wait lets the new size take effect before the window is made and measured.
        ASSERT_TRUE(script.Run(std::string(screen) + "\nwait 2")) << script.error();
        auto dialog = std::make_shared<Dialog>(*LinesOfThePlayer({"The split screen shows the manor."}));
        dialog->backgroundName = "split_manor";
        const auto source = Assets::Find<SceneObject>("firstrun_ui/CharacterDialog");
        ASSERT_TRUE(source);
        const auto copy = Instantiate(source);
        ASSERT_TRUE(script.Run("wait 2")) << script.error();
        // Init alone lays the picture out; the talk is not started, as only the size is of
        // interest.
        copy->GetComponent<CharacterDialog>()->Init(dialog);
        const auto picture = copy->GetComponent<CharacterDialog>()->background->GetComponent<RectTransform>();
        proportions.push_back(picture->size().x / picture->size().y);
        DestroyImmediate(copy);
    }
    EXPECT_NEAR(proportions[1], proportions[0], 0.01f) << "at 21:9";
    EXPECT_NEAR(proportions[2], proportions[0], 0.01f) << "at 32:9";
}

namespace
{

/// Where a rectangle of the dialog lies on its canvas, as its lower left and upper right corners.
std::pair<Vec2, Vec2> OnCanvas(const CharacterDialog& window, const RectTransform& rect)
{
    // Corners are brought from the world into the canvas's own space, so distances do not depend
    // on how the canvas is scaled to the screen. Its origin is taken as the middle: the edges lie
    // at plus and minus half its size.
    const auto& canvas = window.parent->Owner();
    // The two start inside out, so the first corner replaces both. The high one starts from
    // lowest(), since min() of a float is the smallest positive number and would hide negative
    // coordinates.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& corner : rect.GetWorldCorners())
    {
        // Every corner counts towards both ends, so the result is the enclosing box in whatever
        // order the corners come.
        const Vec2 point(canvas.InverseTransformPoint(corner));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high};
}

}

TEST_F(DialogWindow, TheSplitPictureShowsWholeBetweenTheBarAndTheTableOnEveryScreen)
{
    playtest::Script script;
    for (const char* screen : {"size 1024 768", "size 1280 720", "size 1280 800", "size 2520 1080"})
    {
        ASSERT_TRUE(script.Run(std::string(screen) + "\nwait 2")) << script.error();
        auto dialog = std::make_shared<Dialog>(*LinesOfThePlayer({"The split screen shows the manor."}));
        dialog->backgroundName = "split_manor";
        const auto copy = Instantiate(Assets::Find<SceneObject>("firstrun_ui/CharacterDialog"));
        ASSERT_TRUE(script.Run("wait 2")) << script.error();
        const auto shown = copy->GetComponent<CharacterDialog>();
        shown->Init(dialog);
        const Vec2 canvas = shown->parent->GetComponent<RectTransform>()->size();
        // The bar's target position is used because the talk has not begun, so the bar itself need
        // not be in place. On a canvas 720 high the top edge is at 360, and a target of 60 would
        // put the bar's foot at 300.
        const float barFoot = canvas.y / 2 - shown->blackLines->targetBlackTopLineVector.y;
        const auto [tableLow, tableHigh] = OnCanvas(*shown, *shown->rectDialog);
        const auto picture = shown->background->GetComponent<RectTransform>();
        // At rest, and shifted aside while a speaker on the right talks.
        for (const bool aside : {false, true})
        {
            // The two movements are started by hand with a short 0.05 s, so the step of 0.2 s that
            // follows sees them finished.
            shown->StartCoroutine(aside ? shown->OnSayStartSplitScreen(0.05f) : shown->AppearSplitScreen(0.05f));
            support::StepSeconds(0.2f);
            const auto [low, high] = OnCanvas(*shown, *picture);
            EXPECT_GE(low.x, -canvas.x / 2) << screen << (aside ? ", aside" : "");
            EXPECT_LE(high.x, canvas.x / 2) << screen << ": inside the right edge";
            EXPECT_LE(high.y, barFoot) << screen << ": under the top bar";
            EXPECT_GE(low.y, tableHigh.y) << screen << ": over the table";
            // Without a least width, a picture shrunk to almost nothing would pass all the edge
            // checks above.
            EXPECT_GT(high.x - low.x, canvas.x / 3) << screen << ": large beside the talk";
        }
        // Removed at once, so the next size is measured with no older window on the screen.
        DestroyImmediate(copy);
    }
}

TEST_F(DialogWindow, TheSplitPictureKeepsOffTheFacesOfTheSpeakersOnBothSides)
{
    playtest::Script script;
    for (const char* screen : {"size 1024 768", "size 1280 720"})
    {
        ASSERT_TRUE(script.Run(std::string(screen) + "\nwait 2")) << script.error();
        OpenWithOrrin("Master Orrin! Your letter said the light was fading.", "It is, my dear. Look at the manor.",
                      "split_manor");
        const Vec2 canvas = window->parent->GetComponent<RectTransform>()->size();
        const auto picture = window->background->GetComponent<RectTransform>();
        const auto avatars = window->Owner().GetComponentsInChildren<AvatarController>();
        // One portrait for each side; with one absent, the loop below would pass without checking
        // that side.
        ASSERT_EQ(avatars.size(), 2u) << screen;
        // Through the first line, and again once Orrin, on the right, has the word.
        for (const bool orrinTalks : {false, true})
        {
            // The false round comes first and leaves the talk in its first line; the true round
            // then goes on from there in the same window.
            StepInto(orrinTalks);
            const auto [low, high] = OnCanvas(*window, *picture);
            for (const auto& avatar : avatars)
            {
                // A portrait's face is drawn about the middle of its frame.
                const auto [frameLow, frameHigh] = OnCanvas(*window, *avatar->rect);
                const float face = (frameLow.x + frameHigh.x) / 2;
                // On the left the picture's left edge must not pass the middle of the portrait, on
                // the right its right edge must not. It may cover the inner half of a frame, but
                // not reach beyond the face.
                if (avatar->isLeft)
                    EXPECT_GE(low.x, face) << screen << ": clear of the hero's face";
                else
                    EXPECT_LE(high.x, face) << screen << (orrinTalks ? ", Orrin talking" : "") << ": clear of Orrin's face";
            }
            // A quarter here and not a third, as the picture shares the width with two portraits:
            // at least 320 on a canvas 1280 wide.
            EXPECT_GT(high.x - low.x, canvas.x / 4) << screen << ": still large between them";
        }
        Close();
    }
}

TEST_F(DialogWindow, TheNamePlatesPointHangsUnderItOverTheFaceOfItsSpeaker)
{
    playtest::Script script;
    for (const char* screen : {"size 1024 768", "size 1280 720"})
    {
        ASSERT_TRUE(script.Run(std::string(screen) + "\nwait 2")) << script.error();
        OpenWithOrrin("Master Orrin!", "My dear.");
        const auto avatars = window->Owner().GetComponentsInChildren<AvatarController>();
        ASSERT_EQ(avatars.size(), 2u) << screen;
        for (const bool orrinTalks : {false, true})
        {
            StepInto(orrinTalks);
            const auto [plateLow, plateHigh] = OnCanvas(*window, *window->rectNickName);
            const auto [pointLow, pointHigh] = OnCanvas(*window, *window->rectTarget);
            // The plate's drawn body ends a little above the foot of its rectangle.
            const float plateFoot = plateLow.y + (plateHigh.y - plateLow.y) * 0.1f;
            EXPECT_LT(pointLow.y, plateFoot - 10) << screen << ": the point hangs below the plate, not on it";
            for (const auto& avatar : avatars)
                if (avatar->isLeft != orrinTalks)
                {
                    const auto [frameLow, frameHigh] = OnCanvas(*window, *avatar->rect);
                    const float face = (frameLow.x + frameHigh.x) / 2;
                    const float point = (pointLow.x + pointHigh.x) / 2;
                    // The middle of the point may stray from the face by a quarter of the frame's
                    // width to either side, so it stays within the middle half of the portrait.
                    EXPECT_LT(std::abs(point - face), (frameHigh.x - frameLow.x) / 4) << screen << ": over the speaker";
                }
        }
        Close();
    }
}

TEST_F(DialogWindow, AThoughtCloudKeepsUnderTheTopBarBesideItsSpeaker)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("size 1280 720\nwait 2")) << script.error();
    auto thinking = std::make_shared<Dialog>(*LinesOfThePlayer({"Where is the key?"}));
    // The thought belongs to the line, so it is set on the one line this dialog has.
    thinking->says.front().thought = "thought_key";
    window = Instantiate(Assets::Find<SceneObject>("firstrun_ui/CharacterDialog"))->GetComponent<CharacterDialog>();
    window->Init(thinking);
    playing = window->StartCoroutine(window->Say());
    const auto avatars = window->Owner().GetComponentsInChildren<AvatarController>();
    ASSERT_FALSE(avatars.empty());
    const auto avatar = avatars.front();
    ASSERT_TRUE(avatar->thought);
    // The portrait refers to the picture inside the cloud; the cloud itself, which grows and is
    // measured here, is that picture's parent.
    const auto cloud = avatar->thought->Owner().Parent()->GetComponent<RectTransform>();
    // Once the cloud has puffed up and the bars have slid in.
    support::StepSeconds(1.5f);
    // The cloud grows by its scale. Measured while still small it would fit under the bar in any
    // position, so the check of its size comes first.
    ASSERT_GT(cloud->Owner().LocalScale().x, 0.9f) << "the cloud shows";
    const auto [low, high] = OnCanvas(*window, *cloud);
    const auto [barLow, barHigh] = OnCanvas(*window, *window->blackLines->blackTop->GetComponent<RectTransform>());
    EXPECT_LE(high.y, barLow.y) << "the cloud lies under the top bar";
    const auto [headLow, headHigh] = OnCanvas(*window, *avatar->rect);
    // Keeps the cloud from passing by sinking too far: its top may lie below the top of the
    // portrait's frame, but by less than two cloud heights.
    EXPECT_GT(high.y, headHigh.y - cloud->size().y * 2) << "beside the speaker's head still";
    // The cloud's left edge has to lie left of the frame's right edge, so the cloud cannot drift
    // off sideways from its speaker.
    EXPECT_LT(low.x, headHigh.x) << "over the speaker still";
}

TEST_F(DialogWindow, TheMapDimsBehindThePortraitsWhileTheWindowStandsOpenFadingInAndOutWithThem)
{
    OpenWithOrrin("Master Orrin! Your letter said", "The manor's light is the valley's light.");
    const auto shade = window->shade;
    ASSERT_TRUE(shade);
    const float full = window->shadeColor.a;
    EXPECT_GE(full, 0.25f) << "too light to hold the map back";
    EXPECT_LE(full, 0.6f) << "so dark that the map no longer shows";
    // Siblings are drawn in their order, the later ones on top, so the shade needs a lower index
    // than both groups of portraits.
    for (const auto& side : {window->leftAvatars, window->rightAvatars})
        EXPECT_LT(shade->Owner().SiblingIndex(), side->SiblingIndex()) << "the portraits stand over it";

    // The extremes start the wrong way round, so the first sample sets both.
    float lowest = 1.0f;
    float highest = 0.0f;
    // Six samples over 0.3 s from the opening; a shade that stood at once would give the same
    // value each time.
    for (int step = 0; step < 6; ++step)
    {
        support::StepSeconds(0.05f);
        lowest = std::min(lowest, shade->color.a);
        highest = std::max(highest, shade->color.a);
    }
    EXPECT_GT(highest, lowest) << "it fades in rather than standing at once";
    EXPECT_LT(lowest, full);
    // By now the fade has to be finished, and the value it reaches is where the fade out starts.
    StepInto(false);
    EXPECT_FLOAT_EQ(shade->color.a, full);

    window->Disppear();
    float last = full;
    bool rose = false;
    // Up to two seconds, one frame at a time. The window and its shade may be destroyed on the
    // way, which ends the loop.
    for (int step = 0; step < 120 && window && shade; ++step)
    {
        support::StepSeconds(1.0f / 60);
        // Asked again after the step, since the shade may have gone during it and its colour could
        // no longer be read.
        if (!shade)
            break;
        // The small margin keeps rounding from counting as a rise.
        rose = rose || shade->color.a > last + 1e-4f;
        last = shade->color.a;
    }
    EXPECT_FALSE(rose) << "it only fades as the window goes";
    // The last value read while the shade still existed, so one removed while still visible fails
    // here.
    EXPECT_LT(last, 0.01f) << "gone before the window is";
}
