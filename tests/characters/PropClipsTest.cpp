#include "characters/TestManor.h"
#include "characters/animator/AnimatorProperties.h"
#include "characters/events/ModelEventController.h"
#include "characters/player/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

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

namespace game
{

TEST_F(PropClips, EachKindOfTheHerosSpellShowsItsOwnSignAtHerHandAndNoOther)
{
    // Put on the map as a figure, she finds her event receiver as the map's placing of her does.
    hero->heroEventController = hero->modelEventController.As<HeroEventController>();
    const auto casts = hero->heroEventController;
    ASSERT_TRUE(casts);
    const std::vector<std::string> kinds{"CastEasy", "CastError",   "CastFire", "CastLight",
                                         "CastStar", "RainbowCast", "CastWater"};
    ASSERT_EQ(casts->castAnimators.size(), kinds.size());
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
    {
        SCOPED_TRACE(kinds[kind]);
        hero->PlayAnimation("StartCast_" + kinds[kind] + "_0", false, 0.05f, 0.0f);
        support::StepSeconds(0.8f);
        for (std::size_t other = 0; other < kinds.size(); ++other)
        {
            const auto& spell = casts->castAnimators[other];
            const auto sign = spell->Owner().Find("SpellSign")->GetComponent<SpriteRenderer>();
            EXPECT_EQ(spell->CurrentState().Is("Casting"), other == kind) << kinds[other];
            EXPECT_EQ(sign->color.a > 0.5f, other == kind) << kinds[other];
        }
        hero->PlayAnimation("EndCast_", false, 0.05f, 0.0f);
        support::StepSeconds(5.5f);
        EXPECT_TRUE(casts->castAnimators[kind]->CurrentState().Is("Rest")) << "the spell is over";
        EXPECT_EQ(casts->castType, HeroEventController::CastType::None);
    }
}

}
