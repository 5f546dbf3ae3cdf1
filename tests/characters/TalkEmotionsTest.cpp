#include "characters/TestManor.h"
#include "characters/player/PlayerController.h"
#include "core/services/EventManager.h"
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

bool Reaches(const Ref<Animator>& animator, const std::string& state, float seconds = 4)
{
    return support::StepUntil([&] { return animator->CurrentState().Is(state) && !animator->IsInTransition(); }, seconds);
}

TEST(TalkEmotions, ALineSaidWhileTheFigureStillTalksTheLineBeforeTakesItsOwnEmotion)
{
    // As in a dialog, where one speaker's lines follow each other faster than a talk plays out.
    TestManor manor;
    manor.Area("02_hall", {0.0f, 0.0f, 0.0f}, 8, 4);
    for (const auto& [address, name] : {std::pair{"orrin/Orrin", "Orrin"}, {"hero/Hero", "Hero"}})
    {
        const auto figure = manor.Put(address, name, "02_hall", {name == std::string("Hero") ? 2 : 5, 2});
        const auto animator = figure->animator;
        figure->Talk("A plain line", "Talk", false, false);
        ASSERT_TRUE(Reaches(animator, "Talk")) << name;
        figure->Talk("A surprised one", "Surprise", false, false);
        EXPECT_TRUE(Reaches(animator, "TalkSurprise", 1)) << name;
        figure->Talk("And a stern one", "_Stern", false, false);
        EXPECT_TRUE(Reaches(animator, "TalkStern", 1)) << name;
    }
}

TEST(TalkEmotions, TheHeroSpeakingAsSheWalksTalksWithTheLinesEmotionOnceSheStands)
{
    TestManor manor;
    manor.Area("02_hall", {0.0f, 0.0f, 0.0f}, 8, 4);
    const auto hero = manor.Put<PlayerController>("hero/Hero", "Player", "02_hall", {1, 2});
    EventManager::Invoke("MoveToPoint", ScriptsPriority::Main, std::string("Player"), PointInArray{4, 2});
    ASSERT_TRUE(support::StepUntil([&] { return hero->isAction; }, 2)) << "she sets off";
    hero->Talk("Oh!", "Surprise", false, false);
    ASSERT_TRUE(support::StepUntil([&] { return !hero->isAction && !hero->IsPathNotEmpty(); }, 10)) << "she arrives";
    EXPECT_TRUE(Reaches(hero->animator, "TalkSurprise", 1));
}

}
}
