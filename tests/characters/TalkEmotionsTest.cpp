#include "characters/TestManor.h"
#include "characters/player/PlayerController.h"
#include "core/services/EventManager.h"
#include "engine/animation/Animator.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureRig.h"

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

// The brows say the feeling before the words do: a cross talk draws them down and in, a stern one sets them low and
// nearly level, a surprised one lifts them, and a plain one leaves them near rest. Every face of the cast wears them,
// drawn where it looks at the player, and the students too, who talk in pictures.
TEST(TalkEmotions, TheBrowsOfEveryFaceMoveWithTheFeelingOfItsTalk)
{
    TestManor manor;
    manor.Area("02_hall", {0.0f, 0.0f, 0.0f}, 9, 4);
    struct Brows
    {
        int emojiId;
        /// Degrees that the brow on the left of the picture turns, its inner end down; the other mirrors it.
        float leastTurn, mostTurn;
        /// How far both move up, in units of the figure.
        float lowest, highest;
    };
    const Brows feelings[] = {{4, 15.0f, 30.0f, -0.03f, -0.005f},
                              {5, 2.0f, 10.0f, -0.03f, -0.008f},
                              {3, -10.0f, -2.0f, 0.015f, 0.04f},
                              {0, -0.5f, 0.5f, 0.0f, 0.012f}};
    for (const auto* rig : {"hero/Hero", "orrin/Orrin", "bertram/Bertram", "wren/Wren", "tilly/Tilly", "students/Boy1",
                            "students/Boy2", "students/Boy3", "students/Girl1", "students/Girl2", "students/Girl3"})
    {
        const auto drawing = Assets::Find<FigureRig>(rig);
        ASSERT_TRUE(drawing) << rig;
        for (const auto facing : {Facing::S, Facing::SE})
        {
            int brows = 0;
            for (const auto& part : drawing->ViewOf(facing).parts)
                brows += part.bone == "BrowL" || part.bone == "BrowR";
            EXPECT_EQ(brows, 2) << rig << " in " << FigureRig::NameOf(facing);
        }
    }
    int column = 1;
    for (const auto& [address, name] : {std::pair{"hero/Hero", "Hero"},
                                        {"orrin/Orrin", "Orrin"},
                                        {"bertram/Bertram", "Bertram"},
                                        {"wren/Wren", "Wren"},
                                        {"tilly/Tilly", "Tilly"},
                                        {"students/Student", "Student"}})
    {
        const auto figure = manor.Put(address, name, "02_hall", {column++, 2});
        const auto drawing = figure->GetComponentInChildren<Figure>();
        ASSERT_TRUE(drawing) << address;
        const auto left = drawing->Owner().Find("Hips/Body/Head/BrowL");
        const auto right = drawing->Owner().Find("Hips/Body/Head/BrowR");
        ASSERT_TRUE(left && right) << address;
        const auto rest = left->LocalPosition().y;
        for (const auto& [emojiId, leastTurn, mostTurn, lowest, highest] : feelings)
        {
            const auto said = ::testing::Message() << address << " talks with feeling " << emojiId;
            figure->SetAnimation("Talk", emojiId, true);
            // Well into the talk, where its face is held.
            ASSERT_TRUE(support::StepUntil([&] { return !figure->animator->CurrentState().Is("Idle"); }, 1)) << said;
            support::StepSeconds(0.6f);
            const float turn = DeltaAngle(0, left->LocalEuler().z);
            EXPECT_GE(turn, leastTurn) << said;
            EXPECT_LE(turn, mostTurn) << said;
            EXPECT_NEAR(DeltaAngle(0, right->LocalEuler().z), -turn, 0.01f) << said;
            const float rise = left->LocalPosition().y - rest;
            EXPECT_GE(rise, lowest) << said;
            EXPECT_LE(rise, highest) << said;
            EXPECT_FLOAT_EQ(right->LocalPosition().y - rest, rise) << said;
            ASSERT_TRUE(support::StepUntil([&] { return figure->animator->CurrentState().Is("Idle"); }, 4)) << said;
            support::StepSeconds(0.5f);
            EXPECT_NEAR(DeltaAngle(0, left->LocalEuler().z), 0.0f, 0.01f) << said << ": the brows come back to rest";
            EXPECT_NEAR(left->LocalPosition().y, rest, 1e-4f) << said << ": the brows come back to rest";
        }
    }
}
}
}
