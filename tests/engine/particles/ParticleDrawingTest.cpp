#include "../render/Stage.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"

namespace engine
{

using ParticleDrawing = Stage;

TEST_F(ParticleDrawing, AFlipbookPlaysThroughItsTilesOverTheParticlesLife)
{
    const auto system = Add<ParticleSystem>({0.5f, 0, 0});
    system->sprite = Stripes({red, green});
    system->tiles = {2, 1};
    system->flipbook = 1;
    system->Emit(1);
    EXPECT_THAT(At(0.5f, 0.25f), Shows(red));
    EXPECT_THAT(At(0.25f, 0), Shows(black));
    Loop::Step(40);
    EXPECT_THAT(At(0.5f, 0), Shows(green));
}

TEST_F(ParticleDrawing, ParticlesSortedByDepthGoBehindAndBeforeWhatStandsBetweenThem)
{
    Square(green, {0, 0, 0.5f});
    const auto system = Add<ParticleSystem>();
    system->sprite = plain;
    system->space = ParticleSystem::Space::World;
    system->sortsEachDepth = true;
    const auto emit = [&](Vec3 at, Color color) {
        Particle particle = system->NewParticle();
        particle.position = at;
        particle.velocity = Vec3(0);
        particle.size = 0.4f;
        particle.color = color;
        particle.startLifetime = particle.remainingLifetime = 10;
        system->Emit(particle);
    };
    emit({-0.4f, 0, 1}, red);
    emit({0.4f, 0, 0}, blue);
    emit({0.4f, 0.6f, 1}, red);
    EXPECT_THAT(At(-0.3f, 0), Shows(green));
    EXPECT_THAT(At(0.3f, 0), Shows(blue));
    // One beyond the square, where nothing hides it.
    EXPECT_THAT(At(0.4f, 0.7f), Shows(red));
}

TEST_F(ParticleDrawing, ATrailNarrowsFromItsHeadToItsTail)
{
    const auto trail = Add<TrailRenderer>();
    trail->startColor = trail->endColor = blue;
    trail->widthMultiplier = 1;
    for (const float x : {-0.8f, 0.0f, 0.8f})
    {
        trail->Owner().SetPosition({x, 0, 0});
        Loop::Step();
    }
    EXPECT_THAT(At(0.7f, 0.3f), Shows(blue));
    EXPECT_THAT(At(-0.5f, 0), Shows(blue));
    EXPECT_THAT(At(-0.5f, 0.3f), Shows(black));
}

}
