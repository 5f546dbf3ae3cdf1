#include "core/util/StringFunctions.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/Support.h"

using namespace game;

namespace
{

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

    bubble->Resize("...");
    EXPECT_EQ(rect->size(), Vec2(63, 45));
    EXPECT_EQ(text->fontSize, 45);
    bubble->Resize("Hi!");
    EXPECT_EQ(rect->size(), Vec2(150, 75));
    EXPECT_EQ(text->fontSize, 38);

    struct Case
    {
        int length;
        float lines;
    };
    for (const Case c : {Case{25, 1}, Case{26, 2}, Case{50, 2}, Case{51, 3}})
    {
        const std::string line(static_cast<std::size_t>(c.length), 'a');
        text->text = line;
        bubble->Resize(line);
        EXPECT_FLOAT_EQ(rect->size().y, 2 * 20 + c.lines * 38) << c.length << " characters";
    }
}

TEST(Bubble, ItsWordsFitInsideItsMarginsAndNoWordIsBroken)
{
    const auto bubble = SpeechBubble();
    const auto rect = bubble->GetComponent<RectTransform>();
    const auto text = bubble->Owner().Find("Text")->GetComponent<Text>();
    const std::string longWord(30, 'w');
    for (const std::string& line : {std::string("Hoo!"), std::string("Mind the carpet"), "a " + longWord + " b c d e f g",
                                    longWord + " " + std::string(30, 'x')})
    {
        text->text = line;
        bubble->Resize(line);
        float widest = 0;
        for (const std::string& word : StringFunctions::Split(line, ' '))
        {
            text->text = word;
            widest = std::max(widest, text->preferredWidth());
        }
        text->text = line;
        EXPECT_GE(rect->size().x - 2 * 20, widest) << line;
        if (line.size() <= 25)
            EXPECT_GE(rect->size().x - 2 * 20, text->preferredWidth()) << line << " fits on one line";
    }
}

TEST(Bubble, ALineIsReadAtSevenCharactersASecondForTwoAndAHalfSecondsAtLeast)
{
    EXPECT_FLOAT_EQ(TalkWindowController::GetTimeTalk("Welcome"), 2.5f);
    EXPECT_FLOAT_EQ(TalkWindowController::GetTimeTalk(std::string(70, 'a')), 10.0f);
}

TEST(Bubble, ABubbleThatNoBorderPushedHasItsTailAtTheBottomLeft)
{
    const auto bubble = SpeechBubble();
    bubble->Resize("Hello there");
    using Pointer = TalkWindowController::PointerPosition;
    EXPECT_EQ(bubble->GetPositionPointer(Vec2(900, -400), Vec2(0, 0)), Pointer::BottomLeft);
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
    EXPECT_LT(bubble->Owner().SiblingIndex(), counters->SiblingIndex());
    EXPECT_LT(bubble->Owner().SiblingIndex(), view->SiblingIndex());
}
