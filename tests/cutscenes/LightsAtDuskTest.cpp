#include "engine/particles/ParticleSystem.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "support/Support.h"

using namespace engine;
using testing::ElementsAre;

TEST(Cutscenes, NightFallsOverTheManorAndTheHallsLampIsLitAgainAfterwards)
{
    const auto map = Instantiate(Assets::Find<SceneObject>("map/Map"));
    const auto director = SceneObject::Create("Cutscene")->AddComponent<PlayableDirector>();
    director->timeline = Assets::Find<TimelineAsset>("map/LightsAtDusk");
    ASSERT_TRUE(director->timeline);
    EXPECT_EQ(director->BindByName(map), 3) << "the stars, the hall's lamp and the smoke; music and markers are its own";
    std::vector<std::string> signals;
    director->signalled.Add([&](const std::string& signal) { signals.push_back(signal); });
    int stops = 0;
    director->stopped.Add([&] { ++stops; });

    const auto hall = map->Find("Lights/Hall");
    const auto smoke = map->Find("Smoke")->GetComponent<ParticleSystem>();
    const auto stars = map->Find("Stars");
    director->Play();
    support::StepSeconds(1);
    EXPECT_TRUE(hall->ActiveSelf());
    support::StepSeconds(2.5f);
    EXPECT_FALSE(hall->ActiveSelf());
    const int puffsWhenStopped = smoke->particleCount();
    support::StepSeconds(1);
    EXPECT_NEAR(stars->LocalPosition().y, 5, 0.01f);
    support::StepSeconds(2.4f);
    EXPECT_LE(smoke->particleCount(), puffsWhenStopped) << "the chimney rests from 3 s to 7 s";
    const int puffsBeforeAgain = smoke->particleCount();
    support::StepSeconds(3.5f);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(hall->ActiveSelf());
    EXPECT_GT(smoke->particleCount(), puffsBeforeAgain);
    EXPECT_THAT(signals, ElementsAre("Shake"));
}
