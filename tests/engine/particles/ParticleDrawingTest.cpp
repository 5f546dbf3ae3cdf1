/*
 * Draws particles and trails on the Stage fixture and compares the colours of single points in the
 * picture. The fixture's alias gives these tests a suite name of their own. A test sets up a
 * system or a trail, steps the loop where time has to pass, and looks with At.
 */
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
    // Two tiles side by side, so a particle shows one stripe at a time: red early in its life,
    // green later.
    system->tiles = {2, 1};
    system->flipbook = 1;
    system->Emit(1);
    EXPECT_THAT(At(0.5f, 0.25f), Shows(red));
    // One tile is narrower than it is high: the picture reaches 0.25 up from the centre, but not
    // 0.25 to the left.
    EXPECT_THAT(At(0.25f, 0), Shows(black));
    Loop::Step(40);
    EXPECT_THAT(At(0.5f, 0), Shows(green));
}

TEST_F(ParticleDrawing, ParticlesSortedByDepthGoBehindAndBeforeWhatStandsBetweenThem)
{
    // The square stands at depth 0.5, between the particles at 1 and at 0 of a single system, so
    // that system cannot be drawn wholly before or wholly behind it.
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

TEST_F(ParticleDrawing, AHeldParticleStaysWhereItWasDrawnUntilItHasMovedAPixelOrAPictureComesAfterAPause)
{
    // A pixel is a hundredth of a unit here; the particle's right edge lies at 0.2, the pixel's centre beside it at 0.205.
    const auto system = Add<ParticleSystem>();
    system->sprite = plain;
    system->space = ParticleSystem::Space::World;
    system->holdsUnderAPixel = true;
    Particle emitted = system->NewParticle();
    emitted.position = Vec3(0);
    emitted.velocity = Vec3(0);
    emitted.size = 0.4f;
    emitted.color = red;
    emitted.startLifetime = emitted.remainingLifetime = 10;
    system->Emit(emitted);
    // The reference stays good because nothing more is emitted or removed while it is used.
    Particle& particle = system->particles.front();
    const auto moveAndLook = [&](float by, int steps) {
        particle.position.x += by;
        Loop::Step(steps);
        return At(0.205f, 0);
    };
    // This first picture also sets the place from which the moves below are measured.
    EXPECT_THAT(At(0.205f, 0), Shows(black));
    EXPECT_THAT(moveAndLook(0.007f, 1), Shows(black)) << "less than a pixel: held";
    // 0.007 + 0.005 = 0.012 is over a pixel, so the edge is drawn at 0.212, beyond the point
    // looked at.
    EXPECT_THAT(moveAndLook(0.005f, 1), Shows(red)) << "a pixel and more in all since it was drawn";
    // The true edge is back at 0.203, short of the point, but the picture keeps the one at 0.212.
    EXPECT_THAT(moveAndLook(-0.009f, 1), Shows(red)) << "held again, at its new place";
    EXPECT_THAT(moveAndLook(0, 10), Shows(black)) << "after a pause, drawn where it is";
    particle.color = blue;
    EXPECT_THAT(At(0.195f, 0), Shows(blue)) << "its colour changed: drawn anew at once";
}

TEST_F(ParticleDrawing, ATrailNarrowsFromItsHeadToItsTail)
{
    const auto trail = Add<TrailRenderer>();
    trail->startColor = trail->endColor = blue;
    trail->widthMultiplier = 1;
    for (const float x : {-0.8f, 0.0f, 0.8f})
    {
        trail->Owner().SetPosition({x, 0, 0});
        // The trail takes up its object's place during a step, so each move needs its own.
        Loop::Step();
    }
    // At full width the trail would reach 0.5 to either side and cover a height of 0.3 everywhere.
    // It does so near the head at 0.8, but no longer at -0.5, near the tail.
    EXPECT_THAT(At(0.7f, 0.3f), Shows(blue));
    EXPECT_THAT(At(-0.5f, 0), Shows(blue));
    EXPECT_THAT(At(-0.5f, 0.3f), Shows(black));
}

}
