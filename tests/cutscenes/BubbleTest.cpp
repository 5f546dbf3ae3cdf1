/*
 * Measures the speech bubble of the cutscenes: how its box follows the words, how both grow with
 * the camera's zoom, how long a line stays up and where the bubble lies on its canvas. The sizing
 * tests put a line into the Text, call Resize with the same line and compare the box with the
 * layout of the drawn words. They count on a margin of 20 on each side and a font size of 38 at a
 * scale of 1. The scale stays on the bubble between lines, so loops that zoom must set it back to
 * 1 before they measure anew.
 */
#include "core/util/StringFunctions.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Support.h"

using namespace game;

namespace
{

// Makes a bubble from the real template under a canvas of fixed size, so that the numbers expected
// below do not depend on a window.
Ref<TalkWindowController> SpeechBubble()
{
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>()->SetSize(Vec2(1920, 1080));
    return Instantiate(Assets::Find<SceneObject>("resources/UI/Elements/TalkWindow"), canvas)
        ->GetComponent<TalkWindowController>();
}

}

TEST(Bubble, ItsSizeFollowsTheLengthOfItsLine)
{
    const auto bubble = SpeechBubble();
    const auto rect = bubble->GetComponent<RectTransform>();
    const auto text = bubble->Owner().Find("Text")->GetComponent<Text>();

    // An ellipsis has a size and a font of its own. "Hi!" is just as long, with three characters,
    // yet gets the ordinary font of 38 and a width of 150.
    bubble->Resize("...");
    EXPECT_EQ(rect->size(), Vec2(63, 45));
    EXPECT_EQ(text->fontSize, 45);
    bubble->Resize("Hi!");
    EXPECT_EQ(rect->size().x, 150);
    EXPECT_EQ(text->fontSize, 38);
    // Kept as the height of a bubble with one line, against which the cases below are measured.
    const float oneLine = rect->size().y;
    EXPECT_GE(oneLine, 75);

    // Each line as it is drawn in the bubble: its laid-out lines stay inside the margins, a short line keeps a bubble of one
    // line, and longer ones take two or three lines, in languages whose words run long as well.
    struct Case
    {
        std::string line;
        int lines;
    };
    for (const Case& c :
         {Case{"Mind the carpet", 1}, Case{"Leaves, leaves, always more leaves.", 2},
          Case{"Die Gewächshausverglasung braucht Ausbesserung.", 2}, Case{"Оранжерея снова требует внимательного ухода.", 2},
          Case{"Der Fußbodenbelag im Empfangszimmer ist heute schon wieder völlig verstaubt.", 3},
          Case{"Эти бесконечные листья опять засыпали дорожку перед восточным крыльцом.", 3}})
    {
        // The words go into the Text as well as to Resize, because the layout read below is that
        // of the Text.
        text->text = c.line;
        bubble->Resize(c.line);
        const TextLayout& drawn = text->layout();
        // The margin of 20 is taken off both sides, so a bubble 150 wide leaves 110 for its words.
        const Vec2 inside = rect->size() - Vec2(2 * 20.0f);
        EXPECT_EQ(drawn.lineCount(), c.lines) << c.line;
        EXPECT_LE(drawn.size().x, inside.x) << c.line;
        EXPECT_LE(drawn.size().y, inside.y) << c.line;
        // Each further line must add more than half the font size: two lines need over 19 more
        // than the height of one, three lines over 38 more.
        if (c.lines == 1)
            EXPECT_EQ(rect->size().y, oneLine) << c.line;
        else
            EXPECT_GT(rect->size().y, oneLine + 0.5f * 38 * static_cast<float>(c.lines - 1)) << c.line;
    }
}

TEST(Bubble, ItsWordsFitInsideItsMarginsAndNoWordIsBroken)
{
    const auto bubble = SpeechBubble();
    const auto rect = bubble->GetComponent<RectTransform>();
    const auto text = bubble->Owner().Find("Text")->GetComponent<Text>();
    // Thirty of a wide letter make a word that sets the width of the bubble by itself, so a width
    // chosen only by the length of the line would break it.
    const std::string longWord(30, 'w');
    for (const std::string& line : {std::string("Hoo!"), std::string("Mind the carpet"), "a " + longWord + " b c d e f g",
                                    longWord + " " + std::string(30, 'x')})
    {
        text->text = line;
        // Resize comes before the words are measured, so that they are measured at the font size
        // the bubble has settled on.
        bubble->Resize(line);
        float widest = 0;
        for (const std::string& word : StringFunctions::Split(line, ' '))
        {
            text->text = word;
            widest = std::max(widest, text->preferredWidth());
        }
        text->text = line;
        EXPECT_GE(rect->size().x - 2 * 20, widest) << line;
        // Only "Hoo!" and "Mind the carpet" are this short. The other two lines have 44 and 61
        // characters and may wrap, so for them just the widest word has to fit.
        if (line.size() <= 25)
            EXPECT_GE(rect->size().x - 2 * 20, text->preferredWidth()) << line << " fits on one line";
    }
}

TEST(Bubble, ItsWordsGrowWithItAtTheCamerasZoomAndBreakWhereTheyWereMeasured)
{
    // A bubble that grew round words of the same size would take a word or two up into its first line and leave the last
    // one alone on the next.
    const auto bubble = SpeechBubble();
    const auto rect = bubble->GetComponent<RectTransform>();
    const auto text = bubble->Owner().Find("Text")->GetComponent<Text>();
    for (const std::string line : {"Da! Die alte Straße erinnert sich.", "Voilà ! La vieille rue se souvient.",
                                   "Sag einem alten Mann noch einmal deinen Namen, meine Liebe.", "..."})
    {
        text->text = line;
        bubble->Resize(line);
        // Taken at a scale of 1, before any zoom, as the measure for all three zooms.
        const Vec2 measured = text->layout().size();
        const int lines = text->layout().lineCount();
        const Vec2 size = rect->size();
        for (const float zoom : {1.25f, 1.6f, 2.0f})
        {
            bubble->SetScale(zoom);
            const TextLayout& drawn = text->layout();
            // The box has to scale exactly, so the 63 by 45 of the ellipsis becomes 126 by 90 at a
            // zoom of 2, while the drawn words may be off by up to 1.
            EXPECT_EQ(rect->size(), size * zoom) << line;
            EXPECT_EQ(drawn.lineCount(), lines) << line << " at " << zoom;
            EXPECT_NEAR(drawn.size().x, measured.x * zoom, 1.0f) << line << " at " << zoom;
            EXPECT_NEAR(drawn.size().y, measured.y * zoom, 1.0f) << line << " at " << zoom;
        }
        // A new line is measured at the bubble's present zoom.
        bubble->Resize(line);
        // The loop ended at 2.0 and the scale was not set back, hence the factor of 2 here.
        EXPECT_EQ(rect->size(), size * 2.0f) << line;
        bubble->SetScale(1.0f);
    }
}

TEST(Bubble, AtTheZoomItsWordsGrowWithItsBoxAndBreakWhereTheyDid)
{
    const auto bubble = SpeechBubble();
    const auto rect = bubble->GetComponent<RectTransform>();
    const auto text = bubble->Owner().Find("Text")->GetComponent<Text>();
    // The margin grows with the font: at a zoom of 1.6 the font is 60.8, and 2 * 20 * 60.8 / 38
    // takes off 64 in place of 40.
    const auto inside = [&] { return rect->size() - Vec2(2 * 20.0f * text->fontSize / 38); };
    // Two lines whose last would be left with one word, and a long one of three, had the box grown round words that did not.
    for (const std::string line : {"Вот и ты! Подросла, а шляпа всё такая же упрямая.",
                                   "¡Ahí estás! Más alta, y con el mismo sombrero testarudo.", "Hoo!"})
    {
        text->text = line;
        // The line before left the bubble at 1.25, and the base size has to be taken at 1.
        bubble->SetScale(1.0f);
        bubble->Resize(line);
        const Vec2 measured = rect->size();
        const int lines = text->layout().lineCount();
        // Width over font size does not change with the zoom as long as the lines break at the
        // same words: 380 at 38 and 608 at 60.8 are both 10. A word that moved to another line
        // would show up here.
        const float widthInEms = text->layout().size().x / text->fontSize;

        // The larger zoom comes first, so the bubble also has to shrink correctly, and 1.25 is the
        // scale that ChangeText finds below.
        for (const float zoom : {1.6f, 1.25f})
        {
            bubble->SetScale(zoom);
            EXPECT_EQ(rect->size(), measured * zoom) << line;
            // An ellipsis has no place among these lines, since its font is 45 and not 38.
            EXPECT_FLOAT_EQ(text->fontSize, 38 * zoom) << line;
            EXPECT_EQ(text->layout().lineCount(), lines) << line << " at " << zoom;
            EXPECT_NEAR(text->layout().size().x / text->fontSize, widthInEms, 0.01f) << line << " at " << zoom;
            EXPECT_LE(text->layout().size().x, inside().x) << line << " at " << zoom;
        }
        // New words at the zoom are measured at the scale of 1 and shown at the zoom's.
        bubble->ChangeText(line);
        EXPECT_EQ(rect->size(), measured * 1.25f) << line;
        EXPECT_EQ(text->layout().lineCount(), lines) << line;
    }
}

TEST(Bubble, ALineIsReadAtSevenCharactersASecondForTwoAndAHalfSecondsAtLeast)
{
    // Seven characters would take one second at this rate, so the minimum of 2.5 decides. Seventy
    // take 70 / 7 = 10 seconds, well above it.
    EXPECT_FLOAT_EQ(TalkWindowController::GetTimeTalk("Welcome"), 2.5f);
    EXPECT_FLOAT_EQ(TalkWindowController::GetTimeTalk(std::string(70, 'a')), 10.0f);
}

TEST(Bubble, ABubbleThatNoBorderPushedHasItsTailAtTheBottomLeft)
{
    const auto bubble = SpeechBubble();
    bubble->Resize("Hello there");
    using Pointer = TalkWindowController::PointerPosition;
    EXPECT_EQ(bubble->GetPositionPointer(Vec2(900, -400), Vec2(0, 0)), Pointer::BottomLeft);
    // The two calls differ only in the width of the panel, 60 against 50, so the width alone turns
    // the answer.
    EXPECT_TRUE(TalkWindowController::CheckInQuad(Vec2(0, 0), Vec2(40, 40), Vec2(60, 60)));
    EXPECT_FALSE(TalkWindowController::CheckInQuad(Vec2(0, 0), Vec2(40, 40), Vec2(50, 60)))
        << "a panel 50 wide or less counts as none";
}

TEST(Bubble, ABubbleLiesUnderWhatElseTheMapsCanvasShows)
{
    const auto bubble = SpeechBubble();
    const auto canvas = bubble->Owner().Parent();
    const auto counters = SceneObject::Create("TopUIButtons", canvas);
    counters->AddComponent<RectTransform>();
    const auto view = SceneObject::Create("FinishDay", canvas);
    view->AddComponent<RectTransform>();

    bubble->Init("I am not crying, madam. It is the pond.", nullptr, false, false);
    // Siblings on the canvas are drawn in the order of their index, so the lower index lies
    // underneath.
    EXPECT_LT(bubble->Owner().SiblingIndex(), counters->SiblingIndex());
    EXPECT_LT(bubble->Owner().SiblingIndex(), view->SiblingIndex());
}
