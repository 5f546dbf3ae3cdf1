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
                piece.unmuted += !music->mute();
                piece.loudest = std::max(piece.loudest, music->volume());
                if (order.empty() || order.back() != music->clip->name)
                {
                    order.push_back(music->clip->name);
                    entering.push_back(music->volume());
                }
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
        /// Frames in which the source was not muted by the music's switch.
        int unmuted = 0;
        float loudest = 0.0f;
    };
    std::map<std::string, Heard> pieces;
    /// The pieces of the music's source as they came, each change once, and the volume of each in its first frame.
    std::vector<std::string> order;
    std::vector<float> entering;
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
    // The day's last stage has a piece of its own, and the map's music comes back between it and the opening.
    EXPECT_THAT(listener.order, ElementsAre("background_Location", "story_tender_music", "background_Location",
                                            "story_scene_music", "background_Location"));
    const auto& opening = listener.pieces["story_scene_music"];
    // The opening's clips last some nine seconds; the title and the walks before them hold it far longer.
    EXPECT_GT(opening.frames, 12 * engine::Time::stepsPerSecond);
    EXPECT_EQ(opening.silent, 0) << "the music falls silent before its scene ends";
    EXPECT_LE(opening.loudest, SoundManager::instance()->musicVolume + 0.01f);
    EXPECT_TRUE(listener.alongside.empty()) << *listener.alongside.begin() << " plays beside the music";
    EXPECT_TRUE(music->isPlaying());
}

namespace
{

/// A new game, rewound to the story's mission of that id with enough crystals to play it.
void RewindToMission(playtest::Script& script, int id)
{
    ASSERT_TRUE(script.Run("start\nwait 30")) << script.error();
    auto settings = std::make_shared<RewindSettings>();
    settings->skip = TypesOfSkip::Instantly;
    settings->behaviour = StagesPlayBehaviour::PlayUncompletedStages;
    settings->secondsToWaitAfterRewind = 0.0f;
    ASSERT_TRUE(Controllers::lua->RewindTo(nullptr, MissionList::FindMissionById(id), settings, nullptr));
    ASSERT_TRUE(support::StepUntil([] { return !LuaController::IsRewind() && playtest::StoryIsIdle(); }, 60.0f));
    PlayingData::instance().SetCrystals(10);
}

}

/// A stage that plays as a scene of its own has its piece in the map's place: it fades in, plays alone, and hands the
/// source back to the map's music, which rises again from silence rather than cutting in; with the music switched off
/// in the options, nothing of either is heard.
TEST(SceneMusic, AStagesPieceHandsTheMusicBackToTheMap)
{
    struct Case
    {
        int mission;
        std::string piece;
        bool musicOn;
    };
    for (const auto& [mission, piece, musicOn] : {Case{106, "story_comic_music", true}, Case{111, "story_bustle_music", false}})
    {
        SCOPED_TRACE(piece + (musicOn ? ", music on" : ", music off"));
        playtest::Script script;
        RewindToMission(script, mission);
        if (HasFatalFailure())
            return;
        const auto sound = SoundManager::instance();
        sound->SetMusic(musicOn);
        Listener listener;
        ASSERT_TRUE(script.Run("wait 30\nclosewindows\ntask " + std::to_string(mission) + "\nplaythrough Ada\nwait 120"))
            << script.error();
        // The map plays its music or, some evenings, the garden's breeze in its place.
        const auto map = testing::StartsWith("background_Location");
        ASSERT_THAT(listener.order, ElementsAre(map, piece, map));
        const auto& heard = listener.pieces[piece];
        // The stage's clips last over twenty seconds.
        EXPECT_GT(heard.frames, 20 * engine::Time::stepsPerSecond);
        EXPECT_EQ(heard.silent, 0) << "the piece falls silent before its scene ends";
        EXPECT_LE(heard.loudest, sound->musicVolume + 0.01f);
        EXPECT_LT(listener.entering[1], 0.1f) << "the piece cuts in";
        EXPECT_LT(listener.entering[2], 0.1f) << "the map's music cuts in after the scene";
        EXPECT_TRUE(listener.alongside.empty()) << *listener.alongside.begin() << " plays beside the music";
        EXPECT_TRUE(sound->music->isPlaying());
        EXPECT_NEAR(sound->music->volume(), sound->musicVolume, 0.01f);
        EXPECT_EQ(sound->music->mute(), !musicOn);
        if (!musicOn)
            EXPECT_EQ(heard.unmuted, 0) << "the piece is heard with the music switched off";
        sound->SetMusic(true);
    }
}

/// A chapter's window (and, after the last, the black-out on which the story ends) has a piece of its own, which takes the
/// map's music's place after the day's view and gives it back before the new day's opening takes the source, so that the
/// opening gives back the map's music and not the chapter's.
TEST(SceneMusic, AChaptersEndPlaysItsPieceAndThenTheMapsMusic)
{
    const auto map = testing::StartsWith("background_Location");
    struct Case
    {
        int mission;
        int stages;
        std::vector<testing::Matcher<std::string>> after;
    };
    for (const auto& [mission, stages, after] :
         {Case{114, 1, {"chapter_window_music", map, "story_scene_music", map}}, Case{217, 3, {"chapter_window_music", map}}})
    {
        SCOPED_TRACE("the chapter that ends with the mission " + std::to_string(mission));
        playtest::Script script;
        RewindToMission(script, mission);
        if (HasFatalFailure())
            return;
        const int chapter = MissionList::GetChapter();
        Listener listener;
        std::string lines = "wait 30\nclosewindows\n";
        for (int stage = 0; stage < stages; ++stage)
            lines += "task " + std::to_string(mission) + "\nplaythrough Ada\nwait 60\n";
        ASSERT_TRUE(script.Run(lines + "closewindows\nwait 120\nclosewindows\nwait 1200")) << script.error();
        ASSERT_TRUE(MissionList::StoryIsOver() || MissionList::GetChapter() == chapter + 1);
        const auto window = std::ranges::find(listener.order, "chapter_window_music");
        ASSERT_NE(window, listener.order.end());
        EXPECT_THAT(std::vector(window, listener.order.end()), testing::ElementsAreArray(after));
        const auto at = window - listener.order.begin();
        EXPECT_LT(listener.entering[at], 0.1f) << "the chapter's piece cuts in";
        EXPECT_LT(listener.entering[at + 1], 0.1f) << "the map's music cuts in after the chapter's piece";
        // The window stays until it is closed, and the story's last card for some seconds more.
        EXPECT_GT(listener.pieces["chapter_window_music"].frames, 2 * engine::Time::stepsPerSecond);
        EXPECT_EQ(listener.pieces["chapter_window_music"].silent, 0);
        EXPECT_TRUE(listener.alongside.empty()) << *listener.alongside.begin() << " plays beside the music";
        const auto sound = SoundManager::instance();
        EXPECT_TRUE(sound->music->isPlaying());
        EXPECT_NEAR(sound->music->volume(), sound->musicVolume, 0.01f);
    }
}

/// An area's fog parting is heard once, at the moment it parts: the stage that opens the secret room plays the sound of
/// it, and no second copy of the same sound doubles it.
TEST(SceneMusic, AnAreasFogPartsWithOneSoundOfIt)
{
    playtest::Script script;
    RewindToMission(script, 216);
    if (HasFatalFailure())
        return;
    int mostAtOnce = 0;
    int framesHeard = 0;
    const Subscription watch = engine::Loop::On(engine::Loop::Stage::EndOfStep).Subscribe([&] {
        int playing = 0;
        for (const auto& source : engine::FindComponents<engine::AudioSource>(true))
            playing += source->CopiesPlaying("fog_dispel");
        mostAtOnce = std::max(mostAtOnce, playing);
        framesHeard += playing > 0;
    });
    ASSERT_TRUE(script.Run("wait 30\nclosewindows\ntask 216\nplaythrough Ada\nwait 60")) << script.error();
    EXPECT_GT(framesHeard, engine::Time::stepsPerSecond) << "the fog parts in silence";
    EXPECT_EQ(mostAtOnce, 1) << "the fog's sound plays twice over itself";
}
