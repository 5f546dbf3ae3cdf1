/*
 * Runs particle systems and a trail through the loop without drawing them, and checks how many
 * particles there are, where they are and what colour they have. SpawnSystem makes a system from a
 * template, so the JSON fields are read along the way. Sixty steps make a second, which turns the
 * step counts into the times in the fields.
 */
#include "support/Support.h"

#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

using namespace engine;

namespace
{

// The fields are pasted in as the inside of a JSON object: pairs parted by commas, with none at
// the end. What is left out keeps its default.
Ref<ParticleSystem> SpawnSystem(const std::string& fields)
{
    return Instantiate(support::LoadTemplate(R"({"components": {"ParticleSystem": {)" + fields + "}}}"))
        ->GetComponent<ParticleSystem>();
}

}

TEST(ParticleSystem, EmitsWhatItsCycleSays)
{
    // A burst is a time and a count, and a cycle lasts one second by default. Looping, the second
    // row gives 7 in the first cycle, 7 in the second and 5 at the start of the third, whose burst
    // at 2.5 is still to come: 19. With a delay of 1, a rate of 10 has 1.25 seconds and gives 12.
    const std::pair<std::string, int> afterTwoAndAQuarterSeconds[] = {
        {R"("bursts": [[0, 5], [0.5, 2]])", 7},          {R"("bursts": [[0, 5], [0.5, 2]], "loop": true)", 19},
        {R"("bursts": [[0, 5]], "duration": 0)", 5},     {R"("bursts": [[0, 5]], "delay": 3)", 0},
        {R"("bursts": [[0, 5]], "emission": false)", 0}, {R"("rate": 10.5)", 10},
        {R"("rate": 10, "loop": true, "delay": 1)", 12}, {R"("rate": 100, "loop": true, "maxParticles": 30)", 30}};
    const auto playState = Random::Play().GetState();
    for (const auto& [fields, count] : afterTwoAndAQuarterSeconds)
    {
        // A lifetime of 10 outlasts the 2.25 seconds, so no particle is gone before it is counted.
        const auto system = SpawnSystem(fields + R"(, "lifetime": 10)");
        Loop::Step(135);
        EXPECT_EQ(system->particleCount(), count) << fields;
    }
    // Emitting must not draw from the random numbers of play, or a mere effect would change what
    // they yield next.
    EXPECT_EQ(Random::Play().GetState(), playState);
}

TEST(ParticleSystem, PlaysUntilItsLastParticleIsGoneAndAgainWhenReused)
{
    const auto system = SpawnSystem(R"("duration": 0.1, "bursts": [[0, 3]], "lifetime": 1)");
    Loop::Step(30);
    // Half a second in, one particle is given two more seconds. The other two die at about one
    // second, and this one alone keeps the system playing long after its 0.1 seconds of emission.
    system->particles.front().remainingLifetime = 2;
    Loop::Step(60);
    EXPECT_EQ(system->particleCount(), 1);
    EXPECT_TRUE(system->isPlaying());
    Loop::Step(65);
    EXPECT_FALSE(system->isPlaying());

    system->Owner().SetActive(false);
    // Switching the object off and on starts the cycle afresh, so the burst at 0 comes again.
    system->Owner().SetActive(true);
    Loop::Step();
    EXPECT_EQ(system->particleCount(), 3);
}

TEST(ParticleSystem, SimulatingAheadLeavesItPausedUntilPlayed)
{
    const auto system =
        SpawnSystem(R"("bursts": [[0, 1]], "lifetime": 9, "speed": 2, "direction": 0, "spread": 0, "playOnAwake": false)");
    // Two seconds at speed 2 put the particle at 4. The 30 steps after it add nothing, and half a
    // second of play adds 1.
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
    // The first step only takes note of the place: the way from the origin to 10 yields no
    // particles. The next 4 units yield one each, at 11, 12, 13 and 14, the oldest in front.
    Loop::Step();
    system->Owner().SetPosition({14, 0, 0});
    Loop::Step();
    ASSERT_EQ(system->particleCount(), 4);
    EXPECT_EQ(system->particles.front().position.x, 11);
    EXPECT_EQ(system->particles.back().position.x, 14);
}

TEST(ParticleSystem, AMeshShapeStrewsParticlesOverItsTrianglesByTheirArea)
{
    // A large triangle, one a quarter of its size, and one with no area at all.
    const std::array<std::array<Vec2, 3>, 2> triangles = {{{{{0, 0}, {2, 0}, {0, 2}}}, {{{5, 0}, {6, 0}, {5, 1}}}}};
    support::OpenPack("meshes",
                      {{"Pair.mesh.json", R"({"vertices": [[0, 0], [2, 0], [0, 2], [5, 0], [6, 0], [5, 1], [9, 9], [9, 8]],
        "triangles": [[0, 1, 2], [6, 7, 6], [3, 4, 5]]})"}});
    const auto onTriangle = [&](Vec2 point) -> int {
        for (std::size_t i = 0; i < triangles.size(); ++i)
        {
            // Counter-clockwise, so inside is to the left of every side.
            const auto& [a, b, c] = triangles[i];
            // The cross product of the side and the way to the point is positive on the left. The
            // small negative bound lets in points on a side that rounding has pushed just over it.
            const auto leftOf = [&](Vec2 from, Vec2 to) {
                return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x) > -1e-4f;
            };
            if (leftOf(a, b) && leftOf(b, c) && leftOf(c, a))
                return static_cast<int>(i);
        }
        return -1;
    };

    for (const char* space : {"Local", "World"})
    {
        const auto system = SpawnSystem(std::string(R"("shape": "Mesh", "mesh": "meshes/Pair", "playOnAwake": false,
            "maxParticles": 1000, "space": ")") +
                                        space + '"');
        system->Owner().SetPosition({3, 1, 0});
        system->Owner().SetLocalScale(Vec3(2));
        system->Emit(1000);

        std::array<int, 2> counts{};
        for (const Particle& particle : system->particles)
        {
            // Undoes the object's place and scale, so that a particle at (7, 1) in the world is
            // tested as (2, 0) in the mesh.
            const int triangle = onTriangle((Vec2(system->WorldPositionOf(particle)) - Vec2(3, 1)) / 2.0f);
            // Also catches a particle on the triangle without area, since that one is not in the
            // list. It has to end the test here, as -1 would be no index for the counts below.
            ASSERT_GE(triangle, 0) << space << ": a particle at " << particle.position.x << ", " << particle.position.y;
            ++counts.at(static_cast<std::size_t>(triangle));
        }
        // The areas are 2 and 0.5, so the small triangle gets a fifth: about 200 of 1000. The
        // margin of 40 is some three standard deviations.
        EXPECT_NEAR(counts[1], 200, 40) << space;
    }
}

TEST(ParticleSystem, EachParticleTakesItsStartColourFromAPointOfTheGradient)
{
    const auto system = SpawnSystem(R"("playOnAwake": false, "maxParticles": 100,
        "startColor": {"gradient": {"colors": ["#ff0000", "#0000ff"], "alphas": [[0, 1], [1, 0]]}})");
    system->Emit(100);
    float bluest = 0;
    float reddest = 0;
    for (const Particle& particle : system->particles)
    {
        // Between pure red and pure blue the two parts add up to 1, wherever on the gradient the
        // colour was taken.
        EXPECT_NEAR(particle.color.r + particle.color.b, 1, 1e-5f);
        EXPECT_NEAR(particle.color.a, particle.color.r, 1e-5f) << "the alpha keys fade it as it turns blue";
        bluest = std::max(bluest, particle.color.b);
        reddest = std::max(reddest, particle.color.r);
    }
    // Were all particles given the same point, or points from one end only, one of these two would
    // fail.
    EXPECT_GT(bluest, 0.9f);
    EXPECT_GT(reddest, 0.9f);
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
    // At rest no new points replace the old ones as they run out, so the trail dwindles.
    Loop::Step(30);
    EXPECT_LE(trail->positionCount(), 2);
}
