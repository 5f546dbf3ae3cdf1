#include "support/Support.h"

#include "engine/animation/Animator.h"
#include "engine/figure/Figure.h"

using namespace engine;

namespace
{

struct Hero
{
    Hero() : object(Instantiate(Assets::Find<SceneObject>("hero/Hero"))) {}

    bool Reaches(NameHash state)
    {
        return support::StepUntil([&] { return animator->CurrentState().Is(state) && !animator->IsInTransition(); }, 3);
    }

    Ref<SceneObject> object;
    Ref<Animator> animator = object->GetComponent<Animator>();
    Ref<Figure> figure = object->GetComponent<Figure>();
};

}

TEST(HeroFigure, AnswersTheStoryThroughTheGraphThatAllFiguresShare)
{
    Hero hero;
    ASSERT_TRUE(hero.Reaches("Idle"));

    hero.animator->SetTrigger("isRun");
    hero.animator->SetTrigger("isMove");
    EXPECT_TRUE(hero.Reaches("Run"));
    EXPECT_TRUE(hero.animator->CurrentState().Is("Move")) << "running counts as moving";
    hero.animator->SetTrigger("isTalk");
    support::StepSeconds(0.5f);
    EXPECT_TRUE(hero.animator->CurrentState().Is("Move")) << "no talking on the way";
    hero.animator->ResetTrigger("isTalk");
    hero.animator->SetTrigger("isIdle");
    EXPECT_TRUE(hero.Reaches("Idle"));

    const std::pair<int, const char*> emotions[] = {{0, "Talk"}, {1, "TalkJoy"}, {2, "TalkSad"}, {7, "Talk"}};
    for (const auto& [emoji, state] : emotions)
    {
        hero.animator->SetInteger("EmojiId", emoji);
        hero.animator->SetTrigger("isTalk");
        EXPECT_TRUE(hero.Reaches(state)) << emoji;
        EXPECT_TRUE(hero.Reaches("Idle")) << "a talk ends by itself";
    }
    for (int idle = 0; idle < 4; ++idle)
    {
        hero.animator->SetInteger("IdleId", idle);
        hero.animator->SetTrigger("isIdleOther");
        EXPECT_TRUE(hero.Reaches("Idle" + std::to_string(idle + 1)));
        hero.animator->SetTrigger("isIdle");
        EXPECT_TRUE(hero.Reaches("Idle"));
    }

    // Seated, she talks without getting up, and stands once the bool is off.
    hero.animator->SetBool("Sit", true);
    EXPECT_TRUE(hero.Reaches("SitIdle"));
    const float seated = hero.figure->JointPosition("Hips").y;
    hero.animator->SetTrigger("isTalk");
    EXPECT_TRUE(hero.Reaches("SitTalk"));
    EXPECT_TRUE(hero.Reaches("SitIdle"));
    hero.animator->SetBool("Sit", false);
    EXPECT_TRUE(hero.Reaches("Idle"));
    EXPECT_GT(hero.figure->JointPosition("Hips").y, seated + 0.05f);

    for (const char* bool_ : {"CastStand", "CastLong", "CastLong2", "Wind", "Spoon", "Lie"})
    {
        hero.animator->SetBool(bool_, true);
        EXPECT_TRUE(hero.Reaches(std::string(bool_) == "Lie" ? "LieIdle" : bool_)) << bool_;
        hero.animator->SetBool(bool_, false);
        EXPECT_TRUE(hero.Reaches("Idle")) << bool_;
    }
}

TEST(HeroFigure, AppearsAndVanishesWithAPirouetteThroughHerFacings)
{
    Hero hero;
    hero.figure->SetYaw(315);
    hero.animator->CrossFadeInFixedTime("MagicDisappear", 0.1f);
    std::set<Facing> seen;
    ASSERT_TRUE(support::StepUntil(
        [&] {
            seen.insert(hero.figure->facing());
            return hero.animator->CurrentState().Is("MagicDisappear") && hero.animator->CurrentState().normalizedTime >= 1;
        },
        2));
    EXPECT_EQ(seen.size(), 8u);
    support::StepSeconds(1);
    EXPECT_TRUE(hero.animator->CurrentState().Is("MagicDisappear")) << "she stays gone";

    hero.animator->CrossFadeInFixedTime("MagicAppear", 0.1f);
    EXPECT_TRUE(hero.Reaches("Idle"));
    EXPECT_EQ(hero.figure->facing(), Facing::SE) << "the pirouette ends where she faced";
}
