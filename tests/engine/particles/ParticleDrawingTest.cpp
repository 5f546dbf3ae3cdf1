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
