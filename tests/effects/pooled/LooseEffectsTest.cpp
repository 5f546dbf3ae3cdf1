/*
 * Checks effects that manage without a level: clips that end by themselves, players that cover an
 * object's look, released particles, and flights to a target. Most of what can go wrong here is
 * lifetime, so the tests step past the moment when an effect should end and see whether its handle
 * still holds. Small templates written in the tests fix the lengths, so the expected times can be
 * worked out by hand.
 */
#include "board/gems/LooseGem.h"

#include "boot/loading/NavigationController.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/AnimationObjectPlayer.h"
#include "effects/pooled/GemColourChargeEffectController.h"
#include "effects/pooled/GemToGemEffectController.h"
#include "effects/pooled/ParticleController.h"
#include "effects/pooled/flights/LightBallController.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"

using namespace game;
using namespace support;

namespace
{
// Builds an effect whose clip moves x from 0 to 1 in one second, so its position tells how far it
// has played. The fields are spliced as JSON into the effect's own component.
Ref<AnimatedEffectController> EffectOfOneSecond(const std::string& fields = "")
{
    return Instantiate(LoadTemplate(R"({"components": {"AnimatedEffectController": {)" + fields +
                                    R"(}, "Animation": {"clip": {"length": 1, "tracks": {"x": [0, 1]}}}}})"))
        ->GetComponent<AnimatedEffectController>();
}

// A target that stands still at x 4 and merely counts: expected goes up when a gem is announced,
// arrived when it is delivered.
class Jar final : public Component, public IFlyingGemTarget
{
public:
    void IncreaseCounter() override { ++expected; }
    void DecreaseCounter() override { ++arrived; }
    Vec3 GetPositionToCollect() const override { return {4.0f, 0.0f, 0.0f}; }
    Vec3 GetPosition() const override { return GetPositionToCollect(); }
    bool IsNotNull() const override { return IsAlive(); }

    int expected = 0;
    int arrived = 0;
};
}

TEST(Effects, AnEffectEndsWithItsClipOrItsTimeLimitAndALaunchStartsItOver)
{
    const auto plain = EffectOfOneSecond();
    const auto limited = EffectOfOneSecond(R"("destroyTimer": 0.3)");
    const auto relaunched = EffectOfOneSecond();
    const auto kept = EffectOfOneSecond(R"("autoDestroy": false)");
    StepSeconds(0.6f);
    EXPECT_FALSE(limited);
    EXPECT_TRUE(plain->isPlaying());

    // Relaunched at 0.6 s and looked at 0.5 s later: without a fresh start it would have ended at
    // 1.0 s like plain, but it is alive and halfway, at x 0.5.
    relaunched->Launch();
    StepSeconds(0.5f);
    EXPECT_FALSE(plain);
    EXPECT_TRUE(kept && !kept->isPlaying());
    ASSERT_TRUE(relaunched);
    EXPECT_NEAR(relaunched->Owner().Position().x, 0.5f, 0.05f);
}

TEST(Effects, AnObjectsLookComesBackOnlyAfterTheLastEffectInItsPlace)
{
    const auto player = SceneObject::Create("Box")->AddComponent<AnimationObjectPlayer>();
    const auto look = player->turnedOffObject = SceneObject::Create("Look", player->OwnerRef());
    const auto first = EffectOfOneSecond();
    player->PlayAnimation(first);
    StepSeconds(0.5f);
    // The second effect begins at 0.5 s and runs to 1.5 s. At 1.3 s the first has been gone since
    // 1.0 s, and its end must not bring the look back under the second; at 1.6 s the look is due.
    player->PlayAnimation(EffectOfOneSecond());
    StepSeconds(0.8f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(look->ActiveSelf());
    StepSeconds(0.3f);
    EXPECT_TRUE(look->ActiveSelf() && !player->animated);

    player->PlayAnimationAndHide(EffectOfOneSecond());
    StepSeconds(1.2f);
    // After PlayAnimationAndHide the look stays off and the player still counts as animated,
    // although the clip is over.
    EXPECT_TRUE(!look->ActiveSelf() && player->animated);
    player->PlayAnimationAndDestroy(EffectOfOneSecond());
    StepSeconds(1.2f);
    EXPECT_FALSE(player);
}

TEST(Effects, ReleasedParticlesOutliveTheirOwnerAndThenRemoveThemselves)
{
    const auto owner = SceneObject::Create("Owner");
    const auto dust = Instantiate(Assets::Find<ParticleController>("gems/StarDustParticle"), owner);
    StepSeconds(1.0f);
    // The dust was created under owner, so it has to let go before owner is destroyed, or it would
    // go along with it.
    dust->ActivateOrDisactivateAndLoseParent();
    DebrisController::Init(owner, "Nothing", 2, 2);
    Destroy(owner);
    StepSeconds(0.1f);
    ASSERT_TRUE(dust);
    EXPECT_GT(dust->system->particleCount(), 0);
    EXPECT_TRUE(StepUntil([&] { return !dust; }, 0.8f));
}

TEST(Effects, TheChargeGlowGoesWhenItsGemMoves)
{
    const auto gem = LooseGem();
    const auto glow = SceneObject::Create("Glow")->AddComponent<GemColourChargeEffectController>();
    glow->SetGem(gem);
    StepSeconds(1.0f);
    ASSERT_TRUE(glow);
    // A full second of standing still left the glow alone; new coordinates are what ends it,
    // within two steps.
    gem->SetCoordinates(Vec2i(3, 3));
    Loop::Step(2);
    EXPECT_FALSE(glow);
}

TEST(Effects, AFlyingGemSwingsAwayFirstAndCountsOnArrivalIfItsTargetIsStillThere)
{
    for (const bool targetStays : {true, false})
    {
        const auto jar = SceneObject::Create("Jar")->AddComponent<Jar>();
        const auto flight = Instantiate(LoadTemplate(R"({"components": {"GemToGemEffectController": {}},
                                                         "children": {"Picture": {"components": {"SpriteRenderer": {}}}}})"))
                                ->GetComponent<GemToGemEffectController>();
        flight->Init(jar.As<IFlyingGemTarget>(), nullptr).Activate();
        StepSeconds(0.35f);
        EXPECT_EQ(jar->expected - jar->arrived, 1);
        // The target is at x 4, so a negative x shows the gem swinging away before it turns
        // towards the jar.
        EXPECT_LT(flight->Owner().Position().x, 0.0f);
        if (!targetStays)
            Destroy(jar->OwnerRef());

        StepSeconds(2.0f);
        // A jar destroyed in mid-flight gets no delivery, yet the flight still lands where the jar
        // stood and fades its picture out.
        EXPECT_EQ(jar->arrived, targetStays ? 1 : 0);
        EXPECT_THAT(flight->Owner().Position(), IsAbout(4.0f, 0.0f, -1.2f));
        EXPECT_EQ(flight->GetComponentInChildren<SpriteRenderer>()->color.a, 0.0f);
    }
}

TEST(Effects, ALightBallFliesItsParabolaAndLeavesNothingBehind)
{
    NavigationController::isBarVertical = true;
    const auto ball = Instantiate(Assets::Find<LightBallController>("hero_bombs/LightballBar"));
    const auto halo = ball->Owner().Find("Halo");
    ball->Init({-8.0f, -4.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    ball->StartCoroutine(ball->Action());
    ASSERT_TRUE(StepUntil([&] { return ball->Owner().Position().x > -4.0f; }, 1.0f));
    const Vec3 midway = ball->Owner().Position();
    // The path has its top at the target: y = -x*x/16 gives -4 at the start, where x is -8, about
    // -1 at x -4, and 0 at the end.
    EXPECT_NEAR(midway.y, -midway.x * midway.x / 16.0f, 0.01f);

    ASSERT_TRUE(StepUntil([&] { return !ball; }, 1.5f));
    EXPECT_THAT(ball->Owner().Position(), IsAbout(0.0f, 0.0f, -2.0f));
    // The halo is waited for separately, since it may last for up to a second after the ball
    // itself is gone.
    EXPECT_TRUE(StepUntil([&] { return !halo; }, 1.0f));
}

TEST(Effects, AHiderKillsTheYoungParticlesThatEnterItsArea)
{
    const auto system = Instantiate(LoadTemplate(R"({"position": [5, 0],
        "components": {"ParticlesHider": {"triggers": ["Roof"]},
                       "ParticleSystem": {"bursts": [[0, 2]], "even": true, "direction": 0, "speed": 4, "lifetime": 9}},
        "children": {"Roof": {"position": [0, 2], "scale": [9, 3, 1]}}})"))
                            ->GetComponent<ParticleSystem>();
    Loop::Step(2);
    ASSERT_EQ(system->particleCount(), 2);
    // The burst's own velocities are replaced to send one particle up and one down. In half a
    // second they would cover two units, the first to y 2, the centre of Roof, the second to -2,
    // well clear of it.
    system->particles[0].velocity = {0.0f, 4.0f, 0.0f};
    system->particles[1].velocity = {0.0f, -4.0f, 0.0f};
    StepSeconds(0.5f);
    ASSERT_EQ(system->particleCount(), 1);
    // Once the upper particle is removed, the survivor is the one found at index 0.
    EXPECT_LT(system->particles[0].position.y, 0.0f);
}
