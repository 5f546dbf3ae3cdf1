#include "engine/particles/ParticleSystem.h"
#include "playtest/script/Script.h"
#include "support/Support.h"

using namespace game;

namespace spot_effects
{

TEST(SpotEffects, TheStreetsLanternsTraceTheirOutlineInSparksThatLeapOffAsTheFlameFlares)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nspot street_lantern_east\nwait 10")) << script.error();
    for (const std::string lantern : {"street_lantern_west", "street_lantern_east"})
    {
        const auto trace = FindObject(lantern + "/Sparks/Trace");
        const auto leap = FindObject(lantern + "/Sparks/Leap");
        ASSERT_TRUE(trace && leap) << lantern;
        const auto tracing = trace->GetComponent<ParticleSystem>();
        const auto leaping = leap->GetComponent<ParticleSystem>();
        ASSERT_TRUE(support::StepUntil([&] { return tracing->emission && !leaping->emission; }, 7.0f)) << lantern;
        EXPECT_EQ(tracing->shape, ParticleSystem::Shape::Mesh);
        ASSERT_TRUE(support::StepUntil([&] { return leaping->emission && !tracing->emission; }, 7.0f)) << "the flare";
        ASSERT_TRUE(support::StepUntil([&] { return tracing->emission && !leaping->emission; }, 2.0f)) << "and back";
    }
}

}
