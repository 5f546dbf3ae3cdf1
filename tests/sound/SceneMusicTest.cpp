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
#include <map>
#include <set>
#include <string>
#include <vector>

// What the player hears while the story's own scenes play on the map.

using namespace game;
using testing::ElementsAre;

namespace
{

bool IsMusic(const engine::AudioClip& clip)
{
    return clip.name.ends_with("_music") || clip.name.starts_with("background_Location");
}

/// Listens, frame by frame, to the source of the map's music and to any other piece that plays beside it.
class Listener
{
public:
    Listener()
    {
        watch = engine::Loop::On(engine::Loop::Stage::EndOfStep).Subscribe([this] {
            const auto music = SoundManager::instantiated() ? SoundManager::instance()->music : nullptr;
            if (!music)
                return;
            if (music->clip)
            {
                Heard& piece = pieces[music->clip->name];
                ++piece.frames;
                piece.silent += !music->isPlaying();
                piece.loudest = std::max(piece.loudest, music->volume());
                if (order.empty() || order.back() != music->clip->name)
                    order.push_back(music->clip->name);
            }
            for (const auto& source : engine::FindComponents<engine::AudioSource>(true))
                if (source != music && source->clip && source->isPlaying() && IsMusic(*source->clip))
                    alongside.insert(source->clip->name);
        });
    }

    struct Heard
    {
        int frames = 0;
        /// Frames in which the source held the piece without playing it.
        int silent = 0;
        float loudest = 0.0f;
    };
    std::map<std::string, Heard> pieces;
    /// The pieces of the music's source as they came, each change once.
    std::vector<std::string> order;
    std::set<std::string> alongside;

private:
    Subscription watch;
};

}

/// A new game opens on the garden's evening: the breeze and the birds take the music's place until the street has been
/// seen, under the first chord of the harp, and then the map's music begins.
TEST(SceneMusic, ANewGameOpensOnTheGardensEveningAndThenOnTheMapsMusic)
{
    Listener listener;
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 120")) << script.error();
    EXPECT_THAT(listener.order, ElementsAre("background_Location", "background_Location_ambient", "background_Location"));
    EXPECT_GT(listener.pieces["background_Location_ambient"].frames, 5 * engine::Time::stepsPerSecond);
    EXPECT_TRUE(listener.alongside.empty()) << *listener.alongside.begin() << " plays beside the music";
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
    Listener listener;
    play("wait 30\nclosewindows\ntask " + std::to_string(day.back()->GetID()) + "\nplaythrough Ada\nwait 300");
    ASSERT_EQ(MissionList::GetDay(), 2);
    EXPECT_THAT(listener.order, ElementsAre("background_Location", "story_scene_music", "background_Location"));
    const auto& opening = listener.pieces["story_scene_music"];
    // The opening's clips last some nine seconds; the title and the walks before them hold it far longer.
    EXPECT_GT(opening.frames, 12 * engine::Time::stepsPerSecond);
    EXPECT_EQ(opening.silent, 0) << "the music falls silent before its scene ends";
    EXPECT_LE(opening.loudest, SoundManager::instance()->musicVolume + 0.01f);
    EXPECT_TRUE(listener.alongside.empty()) << *listener.alongside.begin() << " plays beside the music";
    EXPECT_TRUE(music->isPlaying());
}
