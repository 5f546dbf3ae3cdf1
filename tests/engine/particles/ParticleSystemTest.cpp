#include "support/Support.h"

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

using namespace engine;

namespace
{

Ref<ParticleSystem> SpawnSystem(const std::string& fields)
{
    return Instantiate(support::LoadTemplate(R"({"components": {"ParticleSystem": {)" + fields + "}}}"))
        ->GetComponent<ParticleSystem>();
}

}

TEST(ParticleSystem, EmitsWhatItsCycleSays)
{
    const std::pair<std::string, int> afterTwoAndAQuarterSeconds[] = {
        {R"("bursts": [[0, 5], [0.5, 2]])", 7},          {R"("bursts": [[0, 5], [0.5, 2]], "loop": true)", 19},
        {R"("bursts": [[0, 5]], "duration": 0)", 5},     {R"("bursts": [[0, 5]], "delay": 3)", 0},
        {R"("bursts": [[0, 5]], "emission": false)", 0}, {R"("rate": 10.5)", 10},
        {R"("rate": 10, "loop": true, "delay": 1)", 12}, {R"("rate": 100, "loop": true, "maxParticles": 30)", 30}};
    const auto playState = Random::Play().GetState();
    for (const auto& [fields, count] : afterTwoAndAQuarterSeconds)
    {
        const auto system = SpawnSystem(fields + R"(, "lifetime": 10)");
        Loop::Step(135);
        EXPECT_EQ(system->particleCount(), count) << fields;
    }
    EXPECT_EQ(Random::Play().GetState(), playState);
}

TEST(ParticleSystem, PlaysUntilItsLastParticleIsGoneAndAgainWhenReused)
{
    const auto system = SpawnSystem(R"("duration": 0.1, "bursts": [[0, 3]], "lifetime": 1)");
    Loop::Step(30);
    system->particles.front().remainingLifetime = 2;
    Loop::Step(60);
    EXPECT_EQ(system->particleCount(), 1);
    EXPECT_TRUE(system->isPlaying());
    Loop::Step(65);
    EXPECT_FALSE(system->isPlaying());

    system->Owner().SetActive(false);
    system->Owner().SetActive(true);
    Loop::Step();
    EXPECT_EQ(system->particleCount(), 3);
}

TEST(ParticleSystem, SimulatingAheadLeavesItPausedUntilPlayed)
{
    const auto system =
        SpawnSystem(R"("bursts": [[0, 1]], "lifetime": 9, "speed": 2, "direction": 0, "spread": 0, "playOnAwake": false)");
    system->Simulate(2);
    Loop::Step(30);
    EXPECT_NEAR(system->particles.at(0).position.x, 4, 0.05f);
    system->Play();
    Loop::Step(30);
    EXPECT_NEAR(system->particles.at(0).position.x, 5, 0.05f);
}

TEST(ParticleSystem, InWorldSpaceParticlesAreLeftAlongTheWay)
{
    const auto system = SpawnSystem(R"("space": "World", "loop": true, "rateOverDistance": 1)");
    system->Owner().SetPosition({10, 0, 0});
    Loop::Step();
    system->Owner().SetPosition({14, 0, 0});
    Loop::Step();
    ASSERT_EQ(system->particleCount(), 4);
    EXPECT_EQ(system->particles.front().position.x, 11);
    EXPECT_EQ(system->particles.back().position.x, 14);
}

TEST(TrailRenderer, FollowsItsObjectAndShrinksAwayWhenItRests)
{
    const auto trail = SceneObject::Create("Comet")->AddComponent<TrailRenderer>();
    for (int i = 0; i < 10; ++i)
    {
        trail->Owner().SetPosition({static_cast<float>(i), 0, 0});
        Loop::Step();
    }
    EXPECT_EQ(trail->positionCount(), 10);
    Loop::Step(30);
    EXPECT_LE(trail->positionCount(), 2);
}
