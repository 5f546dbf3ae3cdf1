/*
 * Plays one real swap on a small board and follows what it sets off: first the trail behind the
 * moved gem, then a flash for each gem that matched, then a board at rest and, some seconds later,
 * a hint that brightens a gem.
 */
#include "support/TestLevel.h"

#include "core/geometry/Functions.h"
#include "effects/pooled/GemMatchEffectController.h"
#include "effects/pooled/WindController.h"
#include "engine/particles/TrailRenderer.h"

using namespace game;
using namespace support;

TEST(PlayedEffects, AMoveTrailsWindFlashesEachMatchedGemAndLeavesTheBoardAtRest)
{
    TestLevel level({"w g b r y", "g p p b p", "b r y w g"});
    const auto moved = level.At({4, 1}).gem;
    // The middle row is g p p b p, so swapping its last two gems gives g p p p b, a match of
    // three, hence the three flashes.
    level.Swap({4, 1}, {3, 1});
    EXPECT_TRUE(StepUntil([&] { return moved->wind->GetComponent<TrailRenderer>()->positionCount() > 2; }, 0.3f));
    ASSERT_TRUE(StepUntil([&] { return moved->destroyed(); }, 0.5f));
    Loop::Step(2);
    EXPECT_EQ(FindComponents<GemMatchEffectController>().size(), 3U);

    level.Settle();
    const auto gems = level.board()->gemsContainer()->GetComponentsInChildren<GemController>();
    const auto isAtRest = [](const auto& gem) {
        return gem->GetColor() == Functions::normalColor && Approximately(gem->spriteTransform->WorldScale(), Vec3(1.0f)) &&
               gem->IsInRadiusOfCell(0.01f);
    };
    EXPECT_TRUE(StepUntil([&] { return std::ranges::all_of(gems, isAtRest); }, 1.0f));
    EXPECT_TRUE(StepUntil([] { return FindComponents<GemMatchEffectController>().empty(); }, 2.5f));
    EXPECT_TRUE(
        StepUntil([&] { return std::ranges::any_of(gems, [](const auto& gem) { return gem->GetColor().r > 0.55f; }); }, 10.0f))
        << "no hint has brightened a gem";
}
