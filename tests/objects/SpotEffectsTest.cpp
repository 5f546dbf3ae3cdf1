/*
 * Plays the game through scripts and checks the sparks and the ember that hang below the lanterns,
 * reading their components while time is stepped. Both tests first start the game, go to a spot
 * and wait, and only then look up the effects by their path under the spot's object. One follows
 * two emitters that take turns; the other sends a click at the lantern's picture and watches what
 * it sets off.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/changing/ChangingObjectScriptController.h"

#include "playtest/script/Script.h"
#include "support/Support.h"
#include <fmt/format.h>

using namespace game;

namespace spot_effects
{

TEST(SpotEffects, TheStreetsLanternsTraceTheirOutlineInSparksThatLeapOffAsTheFlameFlares)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nspot street_lantern_east\nwait 10")) << script.error();
    for (const std::string lantern : {"street_lantern_west", "street_lantern_east"})
    {
        const auto trace = FindObject(lantern + "/LampSparks/Trace");
        const auto leap = FindObject(lantern + "/LampSparks/Leap");
        ASSERT_TRUE(trace && leap) << lantern;
        const auto tracing = trace->GetComponent<ParticleSystem>();
        const auto leaping = leap->GetComponent<ParticleSystem>();
        // Both emitters are read together, so a moment when both run or both rest does not end the
        // wait. The three waits go trace, leap, trace, which takes in one whole turn whatever the
        // phase at the start.
        ASSERT_TRUE(support::StepUntil([&] { return tracing->emission && !leaping->emission; }, 7.0f)) << lantern;
        EXPECT_EQ(tracing->shape, ParticleSystem::Shape::Mesh);
        ASSERT_TRUE(support::StepUntil([&] { return leaping->emission && !tracing->emission; }, 7.0f)) << "the flare";
        ASSERT_TRUE(support::StepUntil([&] { return tracing->emission && !leaping->emission; }, 2.0f)) << "and back";
    }
}

TEST(SpotEffects, ATappedLanternThrowsOffSparksFromItsLampAndItsLastEmberSputtersUpAndDies)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nspot garden_lantern_gate\nwait 30")) << script.error();
    const auto object = FindObject("garden_lantern_gate");
    ASSERT_TRUE(object);
    const auto lantern = object->GetComponent<ChangingObjectScriptController>();
    const auto burst = FindObject("garden_lantern_gate/TapSparks/Burst");
    ASSERT_TRUE(lantern && lantern->sprite && burst);
    const auto sparks = burst->GetComponent<ParticleSystem>();
    // Read before the click, so the sparks counted later can only come from the tap.
    EXPECT_TRUE(sparks->particles.empty());
    const auto ember = FindObject("garden_lantern_gate/LampEmber");
    ASSERT_TRUE(ember);
    const auto glow = ember->GetComponent<SpriteRenderer>();
    EXPECT_EQ(ember->LocalScale().x, 0.0f) << "out of sight at rest";
    const Rect bounds = lantern->sprite->bounds();
    const Vec2 at(Camera::main()->WorldToScreenPoint(Vec3(bounds.Center(), 0.0f)));
    // The height is flipped for the click: on a screen 720 high, a point at y 200 is clicked at
    // 520.
    ASSERT_TRUE(script.Run(fmt::format("click {} {}\nwait 3", static_cast<int>(at.x), static_cast<int>(Screen::size().y - at.y))))
        << script.error();
    EXPECT_GT(sparks->particles.size(), 10u);
    // The tap's clip wakes the ember's parameter animation as the lantern hops.
    float brightest = 0.0f;
    float largest = 0.0f;
    // The ember flares and fades, so its peaks are gathered frame by frame over half a second; one
    // reading could miss them.
    for (int frame = 0; frame < 30; ++frame)
    {
        support::StepSeconds(1.0f / 60.0f);
        brightest = std::max(brightest, glow->color.a);
        largest = std::max(largest, ember->LocalScale().x);
    }
    EXPECT_GT(brightest, 0.8f);
    EXPECT_GT(largest, 0.9f);
    support::StepSeconds(1.5f);
    EXPECT_LT(ember->LocalScale().x, 0.05f) << "and goes out";
    EXPECT_LT(glow->color.a, 0.05f);
}

}
