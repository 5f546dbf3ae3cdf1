/*
 * Checks the building blocks that gem animations share: the Animate wrapper with its finish action
 * and timeout, the stretch of a fall, the landing, the return to rest, and the flash, wobble and
 * shake. Each test starts them on a loose gem, steps to a known moment and reads the sprite's
 * transform or the gem's flags.
 */
#include "board/gems/LooseGem.h"

#include "core/geometry/Functions.h"
#include "effects/gems/GemEffectsDatabase.h"

using namespace game;
using namespace support;

namespace
{
constexpr Vec3 downward{0.0f, -1.0f, 0.0f};

// Outlasts the waits in these tests, so an animation built on it ends by what the test does to it.
Routine Linger()
{
    co_await Seconds(10.0f);
}
}

TEST(GemEffects, AFinishActionRunsOnceHoweverTheAnimationEnds)
{
    const std::map<std::string, std::function<void(GemController&)>> endings{
        {"times out", [](GemController&) { StepSeconds(2.0f); }},
        {"is stopped", [](GemController& gem) { gem.StopAnimation(); }},
        {"is reset", [](GemController& gem) { gem.ResetFlags(); }},
        {"is hidden", [](GemController& gem) { gem.Owner().SetActive(false); }},
        {"is destroyed", [](GemController& gem) { Destroy(gem.OwnerRef()); }},
    };
    for (const auto& [name, end] : endings)
    {
        SCOPED_TRACE(name);
        const auto gem = LooseGem();
        int finished = 0;
        gem->StartCoroutine(GemEffectsDatabase::Animate(gem, Linger(), {.finish = [&] { ++finished; }, .timeout = 1.0f}));
        EXPECT_TRUE(gem->animated());

        end(*gem);
        Loop::Step(3);
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(gem->animated());
    }
}

TEST(GemEffects, AFallingGemStretchesWithItsSpeedAndLeansIntoADiagonal)
{
    const auto gem = LooseGem();
    gem->isMove = true;
    gem->direction = downward;
    gem->DropShrink(0.15f, false);
    EXPECT_THAT(gem->spriteTransform->LocalScale(), IsAbout(0.975f, 1.025f, 1.0f));
    gem->DropShrink(0.3f, true);
    EXPECT_THAT(gem->spriteTransform->LocalScale(), IsAbout(1.1f, 0.9f, 1.0f));

    gem->dropDirection = Direction::DownLeft;
    gem->DropShrink(0.3f, false);
    // Euler angles read from 0 to 360, so a lean of -10 degrees shows as 350.
    EXPECT_NEAR(gem->spriteTransform->LocalEuler().z, 350.0f, 0.01f);
    gem->dropDirection = Direction::Down;
    gem->DropShrink(0.3f, false);
    // One call takes back 10/60 of a degree, about 0.167, so the lean unwinds gradually once the
    // fall is straight again.
    EXPECT_NEAR(gem->spriteTransform->LocalEuler().z, 350.0f + 10.0f / 60.0f, 0.01f);
}

TEST(GemEffects, ALandingFlattensDipsAndComesToRestWithoutHoldingUpASwap)
{
    const auto gem = LooseGem();
    const auto sprite = gem->spriteTransform;
    sprite->SetLocalEuler({0.0f, 0.0f, -10.0f});
    gem->lastSpeed = GemController::maxSpeedOfDrop;
    gem->StartCoroutine(gem->DoStop(downward, false));
    EXPECT_TRUE(gem->isStopping);
    // A landing is tracked by isStopping and does not count as an animation, which is why it does
    // not hold up a swap.
    EXPECT_FALSE(gem->animated());

    Loop::Step(8);
    EXPECT_THAT(sprite->LocalScale(), IsAbout(1.1f, 0.9f, 1.0f));
    EXPECT_THAT(sprite->LocalPosition(), IsAbout(0.0f, -0.1f, 0.0f));

    ASSERT_TRUE(StepUntil([&] { return !gem->isStopping; }, 0.4f));
    EXPECT_THAT(sprite->TransformPoint({1.0f, 1.0f, 0.0f}), IsAbout(1.0f, 1.0f, 0.0f));
}

TEST(GemEffects, ReturningToRestGivesWayToAnAnimationUnlessACrushIsComing)
{
    const auto gem = LooseGem();
    const auto sprite = gem->spriteTransform;
    sprite->SetLocalPosition({0.2f, 0.0f, 0.0f});
    sprite->SetLocalScale({1.2f, 0.8f, 1.0f});
    gem->StartCoroutine(GemEffectsDatabase::Animate(gem, Linger()));

    gem->StartCoroutine(gem->BackToNormalForm(0.0f));
    // The gem is being animated, so the plain return must leave the sprite's offset alone; the
    // variant for a crush overrides the same animation.
    EXPECT_THAT(sprite->LocalPosition(), IsAbout(0.2f, 0.0f, 0.0f));

    gem->StartCoroutine(gem->BackToNormalFormForCrush());
    StepSeconds(0.1f);
    EXPECT_THAT(sprite->TransformPoint({1.0f, 1.0f, 0.0f}), IsAbout(1.0f, 1.0f, 0.0f));
}

TEST(GemEffects, AFlashAWobbleAndAShakePeakOnTimeAndLeaveNoTrace)
{
    const auto gem = LooseGem();
    const auto sprite = gem->spriteTransform;
    gem->StartCoroutine(gem->Flashing(0.4f, Functions::normalColor, Color::White(), 0.5f, true));
    gem->StartCoroutine(gem->Wobble(sprite, 0.4f, {1, 0}, 0.1f, true));
    gem->StartCoroutine(gem->Shaking(0.8f, 3.0f, sprite->LocalRotation()));

    // At 0.2 s the flash and the wobble of 0.4 s are halfway and the shake of 0.8 s is a quarter
    // through, which puts all three at their peak together.
    StepSeconds(0.2f);
    EXPECT_NEAR(gem->GetColor().r, 1.0f, 0.02f);
    EXPECT_THAT(sprite->LocalPosition(), IsAbout(0.1f, 0.0f, 0.0f));
    EXPECT_NEAR(sprite->LocalEuler().z, 3.0f, 0.05f);

    StepSeconds(0.7f);
    EXPECT_EQ(gem->GetColor(), Functions::normalColor);
    EXPECT_EQ(sprite->LocalToWorld(), Mat4(1.0f));
}
