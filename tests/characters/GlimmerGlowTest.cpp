#include "boot/loading/Controllers.h"
#include "characters/appearance/CharacterAppearancesController.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/sprite/ManorGlow.h"
#include "engine/describe/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "map/LocationMapController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "support/Support.h"

// Glimmer grows brighter with every room: her glow follows the areas that the story has opened, swells as one opens, and
// keeps its step through her costumes and a restart. The light of her own room reaches her as it opens.

namespace game
{
namespace
{

/// The manor's areas closed in a new game, in the order that the story opens them.
constexpr std::array closedAtStart{"05_pond", "06_laboratory", "02_hall", "03_directors_office", "07_Secret_room"};

Ref<ManorGlow> GlimmersGlow()
{
    const auto glimmer = Controllers::stageDirector ? Controllers::stageDirector->GetCharacter("Glimmer") : nullptr;
    return glimmer ? glimmer->GetComponent<ManorGlow>() : nullptr;
}

/// What the glow shows that does not hang on the figure's fade: the halo's size and the embers' rate.
struct Shown
{
    float halo;
    float embers;
};

Shown ShownBy(const ManorGlow& glow)
{
    return {glow.halo->Owner().LocalScale().x, glow.embers->rate};
}

TEST(GlimmersGlow, ANewGameShowsAFaintFlickerAndEachAreaTheStoryOpensSwellsItAStepBrighter)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    const auto glow = GlimmersGlow();
    ASSERT_TRUE(glow && glow->halo && glow->light && glow->embers);
    EXPECT_EQ(glow->Step(), 0.0f);
    EXPECT_EQ(glow->Brightness(), 0.0f) << "faint in a new game";
    const auto glimmer = Controllers::stageDirector->GetCharacter("Glimmer");
    EXPECT_LT(glimmer->startColor.r, 1.0f) << "greyed with her closed greenhouse";
    Shown before = ShownBy(*glow);
    EXPECT_FLOAT_EQ(before.halo, glow->faint.haloScale);
    EXPECT_FLOAT_EQ(before.embers, glow->faint.emberRate);

    float previous = 0.0f;
    for (std::size_t opened = 1; opened <= closedAtStart.size(); ++opened)
    {
        const std::string area = closedAtStart[opened - 1];
        ASSERT_TRUE(script.Run("open " + area)) << script.error();
        const float step = static_cast<float>(opened) / static_cast<float>(closedAtStart.size());
        EXPECT_FLOAT_EQ(glow->Step(), step) << area;
        // It swells: barely on its way a frame after the area opened, past the new step halfway through, and settled on
        // it once the swell is over.
        EXPECT_LT(glow->Brightness(), previous + (step - previous) / 4.0f) << area << ": no jump";
        float highest = 0.0f;
        for (float waited = 0.0f; waited < glow->swellSeconds + 0.2f; waited += 1.0f / 60.0f)
        {
            engine::Loop::Step();
            highest = std::max(highest, glow->Brightness());
        }
        EXPECT_GT(highest, step) << area << ": a swell that flares";
        EXPECT_FLOAT_EQ(glow->Brightness(), step) << area;
        const Shown now = ShownBy(*glow);
        EXPECT_GT(now.halo, before.halo) << area << ": a wider halo";
        EXPECT_GT(now.embers, before.embers) << area << ": more embers";
        before = now;
        previous = step;
    }
    EXPECT_EQ(glimmer->startColor, Color::White()) << "her greenhouse's light reached her as it opened";
    EXPECT_FLOAT_EQ(before.halo, glow->full.haloScale) << "full once every area is open";
    EXPECT_FLOAT_EQ(before.embers, glow->full.emberRate);
}

/// A new game with the story's first three areas opened, saved, as a player leaves it.
bool ThreeAreasOpenedAndSaved()
{
    playtest::Script script;
    if (!script.Run("start"))
        return false;
    for (const std::string area : {"05_pond", "06_laboratory", "02_hall"})
        if (!script.Run("open " + area))
            return false;
    return support::StepUntil([] { return GameState::saved(); }) && script.Run("save\nwait 30");
}

TEST(GlimmersGlow, HerAmbientScenesCostumesAndARestartLeaveHerGlowWhereTheStoryBroughtIt)
{
    ASSERT_TRUE(support::LivesInAProcessOfItsOwn(ThreeAreasOpenedAndSaved)) << "the first run failed";

    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    const auto glow = GlimmersGlow();
    ASSERT_TRUE(glow);
    EXPECT_FLOAT_EQ(glow->Step(), 0.6f) << "the saved areas, after a restart";
    EXPECT_FLOAT_EQ(glow->Brightness(), 0.6f);
    const Shown kept = ShownBy(*glow);

    // Her scene in the secret room kindles her and puts her own flame back on at its end, which takes off any costume.
    const auto glimmer = Controllers::stageDirector->GetCharacter("Glimmer");
    for (const auto& other : Controllers::stageDirector->characterList)
        if (other && other->currentMapName == glimmer->currentMapName)
        {
            other->StopAllBehaviours();
            other->StopAllAction(false, true, "Idle");
        }
    auto scene = std::make_shared<TimelineBehaviour>();
    scene->timelinePrefab = Assets::Find<Template>("figures/GlimmerLightsTheCorners");
    ASSERT_TRUE(scene->timelinePrefab);
    scene->EnqueueForCharacter(glimmer);
    ASSERT_TRUE(support::StepUntil([&] { return scene->IsPlaying(); }, 10));
    ASSERT_TRUE(support::StepUntil([&] { return !scene->IsPlaying(); }, 60));
    const auto wardrobe = glimmer->GetComponent<BaseAppearancesController>();
    ASSERT_EQ(wardrobe->currentAppearanceName(), "Everyday") << "the scene took its costume off";
    engine::Loop::Step();
    EXPECT_FLOAT_EQ(glow->Brightness(), 0.6f);
    EXPECT_FLOAT_EQ(ShownBy(*glow).halo, kept.halo);
    EXPECT_FLOAT_EQ(ShownBy(*glow).embers, kept.embers);

    // And so does every costume of hers, put on and taken off.
    for (const std::string costume : {"Moonfire", "Kindled", ""})
    {
        wardrobe->ChangeCharacterAppearanceIfNeed(costume);
        engine::Loop::Step();
        EXPECT_FLOAT_EQ(ShownBy(*glow).halo, kept.halo) << costume;
    }
}

}
}
