/*
 * Plays one cutscene over an instance of the manor and looks at the lamps, the fireflies and the
 * signals at chosen moments. The manor has to exist before the binder looks for the outputs, and
 * the listeners are added before Play. The steps add up on a single clock, so changing one of them
 * moves the checks after it to another moment of the cutscene.
 */
#include "cutscenes/timeline/TimelineControllerBase.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "support/Support.h"

using namespace engine;
using testing::ElementsAre;

// The testers' sample cutscene, which no task of the game plays, on the manor that the game shows: the game's binder
// finds the house's lamps and the garden's fireflies among the objects of its areas.
TEST(Cutscenes, NightFallsOverTheManorAndTheParloursLampIsLitAgainAfterwards)
{
    const auto manor = Instantiate(Assets::Find<SceneObject>("map/Manor"));
    const auto holder = SceneObject::Create("Cutscene");
    const auto director = holder->AddComponent<PlayableDirector>();
    director->timeline = Assets::Find<TimelineAsset>("map/LightsAtDusk");
    ASSERT_TRUE(director->timeline);
    const auto binder = holder->AddComponent<game::TimelineControllerBase>();
    binder->director = director;
    // Comes after the timeline and the director are set, since the outputs to bind are those of
    // that timeline.
    binder->RebindOutputs();
    const auto parlour = manor->Find("01_Area/HouseLights/Parlour");
    const auto heart = manor->Find("01_Area/HouseLights/Study/Heart");
    const auto fireflies = manor->Find("01_Area/Fireflies");
    ASSERT_TRUE(parlour && heart && fireflies);
    // Names with dots stand for paths in the manor. The two lamps are found without their area in
    // the name, the fireflies with it.
    EXPECT_EQ(director->GetBinding("HouseLights.Parlour"), parlour);
    EXPECT_EQ(director->GetBinding("HouseLights.Study.Heart"), heart);
    EXPECT_EQ(director->GetBinding("01_Area.Fireflies"), fireflies);
    EXPECT_TRUE(binder->AreAllOutputsBinded()) << "music and markers are the cutscene's own";

    std::vector<std::string> signals;
    director->signalled.Add([&](const std::string& signal) { signals.push_back(signal); });
    int stops = 0;
    director->stopped.Add([&] { ++stops; });
    const auto swarm = fireflies->GetComponent<ParticleSystem>();
    // Read before Play, as the swelling is measured against it.
    const float heartAtRest = heart->LocalScale().x;
    director->Play();
    support::StepSeconds(1);
    EXPECT_TRUE(parlour->ActiveSelf());
    support::StepSeconds(1.5f);
    EXPECT_FALSE(parlour->ActiveSelf());
    EXPECT_GT(heart->LocalScale().x, heartAtRest * 1.3f) << "the study's lamp swells toward its height at 2.5 s";
    support::StepSeconds(1);
    // The clock stands at 3.5 s here, half a second into the rest, and at 6.9 s for the next
    // count, just before the rest ends.
    const int firefliesWhenStopped = swarm->particleCount();
    support::StepSeconds(3.4f);
    EXPECT_LE(swarm->particleCount(), firefliesWhenStopped) << "the fireflies rest from 3 s to 7 s";
    const int firefliesBeforeAgain = swarm->particleCount();
    // Brings the clock to 10.4 s, by when the cutscene must have stopped once.
    support::StepSeconds(3.5f);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(parlour->ActiveSelf());
    EXPECT_GT(swarm->particleCount(), firefliesBeforeAgain);
    EXPECT_THAT(signals, ElementsAre("Shake"));
}
