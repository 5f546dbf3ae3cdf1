#include "characters/TestManor.h"
#include "characters/animator/AnimatorProperties.h"
#include "characters/events/ModelEventController.h"
#include "characters/player/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace game
{
namespace
{

/// The shared clips reach the figure's event receiver: what a state takes out fades in and out as the state comes and goes.
class PropClips : public testing::Test
{
protected:
    void SetUp() override
    {
        manor.Area("01_Area", {0.0f, 0.0f, 0.0f}, 4, 4);
        hero = manor.Put<PlayerController>("hero/Hero", "Player", "01_Area", {2, 2});
        orrin = manor.Put("orrin/Orrin", "Orrin", "01_Area", {3, 3});
        figure = orrin->GetComponent<Figure>();
        sparks = orrin->Owner().Find("CastSparks")->GetComponent<ParticleSystem>();
        ASSERT_TRUE(figure && sparks);
        support::StepSeconds(0.6f);
    }

    static bool Reaches(const Ref<CharacterScriptController>& who, const char* state)
    {
        return support::StepUntil([who, state] { return who->animator->CurrentState().Is(state); }, 3);
    }

    TestManor manor;
    Ref<PlayerController> hero;
    Ref<CharacterScriptController> orrin;
    Ref<Figure> figure;
    Ref<ParticleSystem> sparks;
};

TEST_F(PropClips, ACastFadesTheStaffInAndStreamsSparksUntilItEndsAndTheStaffFadesAway)
{
    ASSERT_FALSE(figure->IsPartShown("Staff"));
    orrin->PlayAnimation("StartCastStand", false, 0.05f, 0.0f);
    ASSERT_TRUE(Reaches(orrin, "CastStand"));
    support::StepSeconds(0.2f);
    EXPECT_TRUE(figure->IsPartShown("Staff"));
    EXPECT_LT(figure->PartAlpha("Staff"), 0.8f) << "it fades in over half a second, not at once";
    EXPECT_TRUE(orrin->animator->GetBool(AnimatorProperties::Staff));
    support::StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(figure->PartAlpha("Staff"), 1.0f);
    EXPECT_TRUE(sparks->emission);
    EXPECT_GT(sparks->particleCount(), 3) << "the cast's sparks stream for as long as it lasts";

    orrin->PlayAnimation("EndCastStand", false, 0.05f, 0.0f);
    ASSERT_TRUE(Reaches(orrin, "Idle"));
    support::StepSeconds(0.2f);
    EXPECT_TRUE(figure->IsPartShown("Staff")) << "put away, it fades before it goes";
    EXPECT_FALSE(sparks->emission);
    support::StepSeconds(0.5f);
    EXPECT_FALSE(figure->IsPartShown("Staff"));
    EXPECT_FALSE(orrin->animator->GetBool(AnimatorProperties::Staff));
}

TEST_F(PropClips, TheHeroLooksIntoHerMirrorAndPutsItAwayAgain)
{
    hero->PlayAnimation("StartMirror", false, 0.05f, 0.0f);
    ASSERT_TRUE(Reaches(hero, "ShowMirror"));
    support::StepSeconds(0.6f);
    EXPECT_TRUE(hero->GetComponent<Figure>()->IsPartShown("Mirror"));
    EXPECT_TRUE(hero->animator->GetBool(AnimatorProperties::Mirror));

    hero->PlayAnimation("EndMirror", false, 0.05f, 0.0f);
    ASSERT_TRUE(Reaches(hero, "HideMirror"));
    support::StepSeconds(0.6f);
    EXPECT_FALSE(hero->GetComponent<Figure>()->IsPartShown("Mirror"));
    EXPECT_FALSE(hero->animator->GetBool(AnimatorProperties::Mirror));
    EXPECT_TRUE(Reaches(hero, "Idle"));
}

TEST_F(PropClips, AReaderTakesOutHerBookAndPutsItAwayAtTheEnd)
{
    orrin->PlayAnimation("ReadBook", false, 0.05f, 0.0f);
    ASSERT_TRUE(Reaches(orrin, "Read"));
    support::StepSeconds(1.0f);
    EXPECT_TRUE(figure->IsPartShown("Book"));
    ASSERT_TRUE(Reaches(orrin, "Idle"));
    support::StepSeconds(0.3f);
    EXPECT_FALSE(figure->IsPartShown("Book"));
}

}
}
