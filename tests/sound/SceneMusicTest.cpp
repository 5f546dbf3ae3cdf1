#include "boot/loading/Controllers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/routine/Time.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "playtest/script/Script.h"
#include "playtest/script/StoryWalk.h"
#include "sound/SoundManager.h"
#include "state/PlayingData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "story/runner/RewindSettings.h"
#include "support/Support.h"

#include <algorithm>
#include <set>

// What the player hears while the story's own scenes play on the map.

using namespace game;

namespace
{

bool IsMusic(const engine::AudioClip& clip)
{
    return clip.name.ends_with("_music") || clip.name.starts_with("background_Location");
}

}

/// A day's opening waits for its walkers and for the day's title, far longer than its clips say: its music goes on in
/// the map's place all that time, alone, as loud as the map's music, and the map's comes back once it has ended.
TEST(SceneMusic, ADaysOpeningPlaysItsMusicInTheMapsPlaceUntilItEnds)
{
    playtest::Script script;
    const auto play = [&](const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); };
    play("start\nwait 30");
    const auto day = MissionList::GetDayMission(1, nullptr);
    auto settings = std::make_shared<RewindSettings>();
    settings->skip = TypesOfSkip::Instantly;
    settings->behaviour = StagesPlayBehaviour::PlayUncompletedStages;
    settings->secondsToWaitAfterRewind = 0.0f;
    ASSERT_TRUE(Controllers::lua->RewindTo(nullptr, day.back(), settings, nullptr));
    ASSERT_TRUE(support::StepUntil([] { return !LuaController::IsRewind() && playtest::StoryIsIdle(); }, 60.0f));
    PlayingData::instance().SetCrystals(10);

    const auto music = SoundManager::instance()->music;
    ASSERT_TRUE(music && music->clip && IsMusic(*music->clip));
    const float mapVolume = music->volume();
    int framesOfOpening = 0;
    int framesSilent = 0;
    bool ended = false;
    float loudest = 0.0f;
    std::set<std::string> alongside;
    const Subscription watch = engine::Loop::On(engine::Loop::Stage::EndOfStep).Subscribe([&] {
        const bool opening = music->clip && music->clip->name == "story_scene_music";
        if (opening && !ended)
        {
            ++framesOfOpening;
            framesSilent += !music->isPlaying();
            loudest = std::max(loudest, music->volume());
        }
        else if (framesOfOpening > 0)
            ended = true;
        for (const auto& source : engine::FindComponents<engine::AudioSource>(true))
            if (source != music && source->clip && source->isPlaying() && IsMusic(*source->clip))
                alongside.insert(source->clip->name);
    });
    play("wait 30\nclosewindows\ntask " + std::to_string(day.back()->GetID()) + "\nplaythrough Ada\nwait 300");
    ASSERT_EQ(MissionList::GetDay(), 2);
    // The opening's clips last some nine seconds; the title and the walks before them hold it far longer.
    EXPECT_GT(framesOfOpening, 12 * engine::Time::stepsPerSecond) << "the opening's music plays";
    EXPECT_TRUE(ended) << "the opening's music hands the source back";
    EXPECT_EQ(framesSilent, 0) << "the music falls silent before its scene ends";
    EXPECT_LE(loudest, mapVolume + 0.01f);
    EXPECT_TRUE(alongside.empty()) << *alongside.begin() << " plays beside the music";
    ASSERT_TRUE(music->clip);
    EXPECT_TRUE(music->clip->name.starts_with("background_Location")) << music->clip->name;
    EXPECT_TRUE(music->isPlaying());
}
