#include "characters/TestManor.h"
#include "engine/animation/Animator.h"

// A line said on the map with an emotion, as the bubbles and dialogs of the story name them, plays the talk of that
// emotion, with its face and its gestures, on every figure of the cast.

namespace game
{
namespace
{

TEST(TalkEmotions, EachFigureTalksWithTheEmotionThatItsLineNames)
{
    TestManor manor;
    manor.Area("02_hall", {0.0f, 0.0f, 0.0f}, 8, 4);
    struct Emotion
    {
        const char* emoji;
        const char* state;
    };
    // Spelt as the story writes them, and as the figures' own tables have them.
    const Emotion emotions[] = {{"Talk", "Talk"},
                                {"Joy", "TalkJoy"},
                                {"Sad", "TalkSad"},
                                {"Surprise", "TalkSurprise"},
                                {"surprised", "TalkSurprise"},
                                {"Angry", "TalkAngry"},
                                {"stern", "TalkStern"},
                                {"", "Talk"}};
    int column = 1;
    for (const auto& [address, name] : {std::pair{"bertram/Bertram", "Bertram"},
                                        {"orrin/Orrin", "Orrin"},
                                        {"wren/Wren", "Wren"},
                                        {"tilly/Tilly", "Tilly"},
                                        {"hero/Hero", "Hero"}})
    {
        const auto figure = manor.Put(address, name, "02_hall", {column++, 2});
        const auto animator = figure->animator;
        ASSERT_TRUE(animator) << name;
        const auto reaches = [&animator](const std::string& state) {
            return support::StepUntil([&] { return animator->CurrentState().Is(state) && !animator->IsInTransition(); }, 4);
        };
        for (const auto& [emoji, state] : emotions)
        {
            figure->Talk("A line", emoji, true, false);
            EXPECT_TRUE(reaches(state)) << name << " says a line " << emoji;
            EXPECT_TRUE(reaches("Idle")) << name << ": a talk ends by itself";
        }
    }
    // What a figure says in words of its own comes to the same faces.
    const auto bertram = manor.Put("bertram/Bertram", "Bertram", "02_hall", {7, 2});
    EXPECT_EQ(bertram->GetEmojiId("indignant"), bertram->GetEmojiId("Angry"));
    EXPECT_EQ(bertram->GetEmojiId("fussy"), bertram->GetEmojiId("stern"));
}

}
}
