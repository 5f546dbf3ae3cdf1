#include "boot/loading/Controllers.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/model/CharacterScriptController.h"
#include "characters/player/PlayerController.h"
#include "cutscenes/dialogs/CharacterDialog.h"
#include "cutscenes/dialogs/Dialog.h"
#include "cutscenes/frames/BlackOutController.h"
#include "cutscenes/tracks/dialog/DialogTrack.h"
#include "cutscenes/tracks/talk/TalkTrack.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/routine/Time.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Text.h"
#include "objects/variants/ChangingVariants.h"
#include "playtest/script/Script.h"
#include "playtest/script/StoryWalk.h"
#include "state/PlayingData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"
#include "story/runner/RewindSettings.h"
#include "support/Support.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// How the story's own scenes play on the map: what the player sees of the people while a lantern flares, when a day's
// opening sends the hero on, when a stage's talk begins, what a task's opening shows while its people come up, how
// the stages' spells go, and that the days' and the tasks' openings are each a scene of its own shape.

using namespace game;

namespace
{

bool TitleShows()
{
    for (const auto& blackOut : engine::FindComponents<BlackOutController>(true))
        if (blackOut->blackOutText && blackOut->blackOutText->Owner().ActiveInHierarchy() &&
            !blackOut->blackOutText->text.empty())
            return true;
    return false;
}

Vec2 Feet(const CharacterBaseScriptController& figure)
{
    return Vec2(figure.Owner().Position());
}

/// The times at which a scene's lines come up, its bubbles and its dialog windows, in tenths of a second, in order.
std::vector<long> LineTimes(const engine::Template& cutscene)
{
    std::vector<long> tenths;
    const auto director = cutscene.Get<engine::PlayableDirector>();
    if (!director || !director->timeline)
        return tenths;
    for (const auto& track : director->timeline->tracks)
        for (const auto& clip : track->clips)
            if (std::dynamic_pointer_cast<TalkClip>(clip) || std::dynamic_pointer_cast<DialogClip>(clip))
                tenths.push_back(std::lround(clip->start * 10.0f));
    std::ranges::sort(tenths);
    return tenths;
}

/// How a stage's spell goes, in tenths of a second from the hero's first cast: the spot's change, the new look's glow
/// and the first words said after the cast. None for a stage that changes no spot with a spell.
std::optional<std::array<long, 3>> SpellOf(const engine::TimelineAsset& timeline)
{
    std::optional<float> cast;
    for (const auto& track : timeline.tracks)
        if (track->Kind() == "CharacterCast" && !track->clips.empty())
            cast = std::min(cast.value_or(track->clips.front()->start), track->clips.front()->start);
    if (!cast)
        return std::nullopt;
    const auto firstFrom = [&](auto&& counts, float from) {
        std::optional<float> first;
        for (const auto& track : timeline.tracks)
            if (counts(*track))
                for (const auto& clip : track->clips)
                    if (clip->start >= from && (!first || clip->start < *first))
                        first = clip->start;
        return first;
    };
    std::string spot;
    const auto change = firstFrom(
        [&](const engine::Track& track) {
            if (track.Kind() != "ChangeObject")
                return false;
            spot = track.name;
            return true;
        },
        *cast);
    if (!change)
        return std::nullopt;
    const auto glow =
        firstFrom([&](const engine::Track& track) { return track.Kind() == "ObjectColor" && track.name == spot; }, *change);
    const auto words =
        firstFrom([](const engine::Track& track) { return track.Kind() == "Talk" || track.Kind() == "Dialog"; }, *cast + 0.01f);
    const auto tenths = [&](std::optional<float> time) { return time ? std::lround((*time - *cast) * 10.0f) : -1L; };
    return std::array{tenths(change), tenths(glow), tenths(words)};
}

}

/// The first lantern's scene flares a burst of light among the hero and those who watch: nobody fades out for it.
TEST(StoryScenes, EveryoneStaysInSightWhileALanternsBurstOfLightPlays)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("size 1280 720\nstart\nwait 60\nscene chapter1/S101_0 01_Street")) << script.error();
    // Those in sight on the frame before the burst are watched while it shows.
    int burstFrames = 0;
    std::vector<Ref<CharacterScriptController>> shown;
    std::vector<std::string> hidden;
    const Subscription watch = engine::Loop::On(engine::Loop::Stage::EndOfStep).Subscribe([&] {
        bool burst = false;
        for (const auto& animator : engine::FindComponents<engine::Animator>())
            burst = burst || animator->Owner().Name().starts_with("LightBurst");
        if (!burst)
        {
            if (burstFrames == 0)
            {
                shown = engine::FindComponents<CharacterScriptController>();
                std::erase_if(shown, [](const auto& figure) { return figure->isHidden(); });
            }
            return;
        }
        ++burstFrames;
        for (const auto& figure : shown)
            if (figure && figure->isHidden())
                hidden.push_back(figure->Owner().Name());
    });
    ASSERT_TRUE(script.Run("playthrough Ada")) << script.error();
    EXPECT_GT(burstFrames, 10) << "the lantern's burst shows";
    EXPECT_GE(shown.size(), 2u) << "the hero and Orrin watch it";
    EXPECT_TRUE(hidden.empty()) << hidden.size() << " frames of a hidden figure, the first "
                                << (hidden.empty() ? "" : hidden.front());
}

/// The passage into the second day cuts to the garden under the day's title; the hero, set down a few steps from her
/// place under it, sets off only once the map shows again, and is on her way a few seconds later.
TEST(StoryScenes, ADaysOpeningSendsTheHeroOnOnlyOnceItsTitleHasGone)
{
    playtest::Script script;
    const auto play = [&](const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); };
    play("size 1280 720\nstart\nwait 30");
    const auto day = MissionList::GetDayMission(1, nullptr);
    const int next = MissionList::GetAllChapters().front()->days.at(1).number;
    auto settings = std::make_shared<RewindSettings>();
    settings->skip = TypesOfSkip::Instantly;
    settings->behaviour = StagesPlayBehaviour::PlayUncompletedStages;
    settings->secondsToWaitAfterRewind = 0.0f;
    ASSERT_TRUE(Controllers::lua->RewindTo(nullptr, day.back(), settings, nullptr));
    ASSERT_TRUE(support::StepUntil([] { return !LuaController::IsRewind() && playtest::StoryIsIdle(); }, 60.0f));
    PlayingData::instance().SetCrystals(10);

    // Frames are counted, not seconds: while the day's title shows, and after it.
    std::optional<Vec2> underTitle;
    // Her steps while it shows, and the times she was set down elsewhere at once, unseen under the black-out.
    float walkedUnderTitle = 0.0f;
    int setDownUnderTitle = 0;
    int framesAfter = 0;
    std::optional<int> setOffAfter;
    const Subscription watch = engine::Loop::On(engine::Loop::Stage::EndOfStep).Subscribe([&] {
        const auto& hero = Controllers::Player;
        if (!hero || MissionList::GetDay() != next)
            return;
        const Vec2 feet = Feet(*hero);
        if (TitleShows() && framesAfter == 0)
        {
            // A walk's step in a frame is a few hundredths of a unit; a figure set down goes more than one at once.
            constexpr float setDown = 0.5f;
            if (underTitle)
            {
                const float moved = glm::distance(feet, *underTitle);
                if (moved > setDown)
                    ++setDownUnderTitle;
                else
                    walkedUnderTitle += moved;
            }
            underTitle = feet;
            return;
        }
        if (!underTitle || setOffAfter)
            return;
        ++framesAfter;
        if (glm::distance(feet, *underTitle) > 0.3f)
            setOffAfter = framesAfter;
    });
    play("wait 30\nclosewindows\ntask " + std::to_string(day.back()->GetID()) + "\nplaythrough Ada\nwait 600");
    ASSERT_EQ(MissionList::GetDay(), next);
    ASSERT_TRUE(underTitle) << "the day opens under its title";
    EXPECT_LT(walkedUnderTitle, 0.05f) << "she does not walk while the title shows";
    EXPECT_LE(setDownUnderTitle, 1) << "she is set down a few steps from her place once at most, unseen";
    ASSERT_TRUE(setOffAfter) << "she never set off";
    EXPECT_LE(*setOffAfter, 10 * engine::Time::stepsPerSecond) << "on her way within ten seconds of the map showing again";
}

/// A stage's people walk up to its spot, and the talk begins as the last of them comes up: nobody stands about first.
TEST(StoryScenes, AStagesTalkBeginsAsTheLastOfItsPeopleComesUp)
{
    playtest::Script script;
    // The hero and Bertram stand a few steps from their places by the garden's lantern, as the hedge's stages leave
    // them.
    ASSERT_TRUE(script.Run("size 1280 720\nstart\nsend Bertram 01_Area -5 -7\nwait 900\nhero 01_Area -4 -8\nwait 30\n"
                           "scene chapter1/S112_0 01_Area"))
        << script.error();
    // They walk up to the lantern: where each stood on every frame until the dialog window opened.
    const Ref<CharacterBaseScriptController> walkers[] = {
        Controllers::Player, Controllers::stageDirector ? Controllers::stageDirector->GetCharacter("Bertram") : nullptr};
    for (const auto& walker : walkers)
        ASSERT_TRUE(walker);
    std::vector<std::vector<Vec2>> steps(std::size(walkers));
    bool talk = false;
    const Subscription watch = engine::Loop::On(engine::Loop::Stage::EndOfStep).Subscribe([&] {
        if (talk)
            return;
        for (std::size_t k = 0; k < std::size(walkers); ++k)
            steps[k].push_back(Feet(*walkers[k]));
        talk = !engine::FindComponents<CharacterDialog>().empty();
    });
    ASSERT_TRUE(script.Run("playthrough Ada")) << script.error();
    ASSERT_TRUE(talk) << "they talk";
    // A walker has come up once it stands within a step's length of where it stands as the talk begins.
    constexpr float step = 0.15f;
    std::size_t cameUp = 0;
    float walked = 0.0f;
    for (const auto& feet : steps)
    {
        walked = std::max(walked, glm::distance(feet.front(), feet.back()));
        for (std::size_t frame = 0; frame < feet.size(); ++frame)
            if (glm::distance(feet[frame], feet.back()) > step)
                cameUp = std::max(cameUp, frame + 1);
    }
    EXPECT_GT(walked, 1.0f) << "they walk up";
    const float waited = static_cast<float>(steps.front().size() - 1 - cameUp) / static_cast<float>(engine::Time::stepsPerSecond);
    std::printf("the talk began %.2f s after the last of them came up\n", waited);
    // A beat: the last walker stands still a moment to count as come, is watched once more where it stands, and the
    // dialog window opens (it used to be some three seconds).
    EXPECT_LE(waited, 1.75f) << "the talk begins a beat after the last of them comes up";
}

/// A task's opening looks at its spot from its first frame, while its people are still on their way to it: the wait for
/// them holds the scene at its start, and the view must not stay where the player left it until they are there.
TEST(StoryScenes, ATasksOpeningShowsItsSpotWhileItsPeopleComeUp)
{
    playtest::Script script;
    // The hero and Bertram stand out in the street, far from the front door that the opening looks at.
    ASSERT_TRUE(script.Run("size 1280 720\nstart\nsend Bertram 01_Street -1 -9\nwait 900\nhero 01_Street -4 -10\nwait 30"))
        << script.error();
    const auto& camera = Controllers::mainCamera;
    ASSERT_TRUE(camera);
    const Vec2 left(camera->Owner().Position());
    // Where the camera looks on every frame of the opening's first seconds, while they walk up.
    std::vector<Vec2> views;
    const Subscription watch =
        engine::Loop::On(engine::Loop::Stage::EndOfStep).Subscribe([&] { views.push_back(Vec2(camera->Owner().Position())); });
    ASSERT_TRUE(script.Run("scene chapter1/Open114 01_Area\nwait 180")) << script.error();
    ASSERT_GT(views.size(), 120u);
    // The opening cuts to its view and stays on it.
    constexpr std::size_t cut = 2;
    constexpr float still = 0.2f;
    EXPECT_GT(glm::distance(views[cut], left), 1.0f) << "the opening looks at the front door, not where the map was";
    std::size_t moved = 0;
    for (std::size_t frame = cut; frame < views.size(); ++frame)
        if (glm::distance(views[frame], views[cut]) > still)
            ++moved;
    EXPECT_EQ(moved, 0u) << "frames of " << views.size() << " whose view is not the opening's";
}

/// Each day's opening is a small scene of its own, and so is each task's: no two of a kind say their lines on the same
/// seconds, which a player who has seen a few of them would take for one scene with other words.
TEST(StoryScenes, NoTwoOpeningsOfAKindSayTheirLinesOnTheSameSeconds)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("title")) << script.error();
    // The openings of each kind by the times of their lines.
    std::map<std::vector<long>, std::string> days;
    std::map<std::vector<long>, std::string> tasks;
    const auto note = [](std::map<std::vector<long>, std::string>& kind, const engine::Template& opening) {
        const auto times = LineTimes(opening);
        EXPECT_FALSE(times.empty()) << opening.name << " says nothing";
        const auto [same, fresh] = kind.emplace(times, opening.name);
        EXPECT_TRUE(fresh) << opening.name << " says its lines on the seconds of " << same->second;
    };
    for (const auto& chapter : MissionList::GetAllChapters())
        for (const auto& day : chapter->days)
        {
            if (day.transitionInfo && day.transitionInfo->cutsceneToTransition)
                note(days, *day.transitionInfo->cutsceneToTransition);
            for (const auto& mission : day.GetMissionNodes())
                if (mission->openningCutscenePrefab)
                    note(tasks, *mission->openningCutscenePrefab);
        }
    EXPECT_GE(days.size(), 6u) << "the days from the second on open with a scene";
    EXPECT_GE(tasks.size(), 7u) << "the tasks that join two others open with a scene";
}

/// The scenes of the story that the manor's people play by themselves come round again and again on the map: each goes
/// to a beat of its own, so that no two say their first line on the same second, and no line is said in two of them.
TEST(StoryScenes, NoTwoAmbientScenesOfTheStoryStartOnOneSecondOrShareALine)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("title")) << script.error();
    std::map<std::string, const engine::Template*> scenes;
    for (const char* area :
         {"01_Street", "01_Area", "05_pond", "06_laboratory", "02_hall", "03_directors_office", "07_Secret_room"})
    {
        const auto container = engine::Assets::Find<BehavioursContainer>(std::string(StageDirector::ambientBundle) + "/" +
                                                                         StageDirector::ambientPrefix + area);
        ASSERT_TRUE(container) << area;
        for (const auto& scene : container->timelineBehaviours)
            if (const auto name = scene->GetTimelinePrefabName(); name && name->starts_with("Amb"))
                scenes.emplace(*name, &*scene->timelinePrefab);
    }
    EXPECT_GE(scenes.size(), 18u) << "the story's own scenes of the areas";
    std::map<long, std::string> firsts;
    std::map<std::string, std::string> lines;
    for (const auto& [name, scene] : scenes)
    {
        const auto times = LineTimes(*scene);
        ASSERT_FALSE(times.empty()) << name << " says nothing";
        const auto [same, fresh] = firsts.emplace(times.front(), name);
        EXPECT_TRUE(fresh) << name << " says its first line at " << times.front() / 10.0 << " s, as " << same->second << " does";
        for (const auto& track : scene->Get<engine::PlayableDirector>()->timeline->tracks)
            for (const auto& clip : track->clips)
                if (const auto talk = std::dynamic_pointer_cast<TalkClip>(clip))
                {
                    auto said = talk->randomBubbles;
                    if (talk->bubble)
                        said.push_back(talk->bubble);
                    for (const auto& bubble : said)
                    {
                        const std::string text = bubble->GetLocalizedText();
                        ASSERT_NE(text, bubble->textTag) << name << "'s line has no words";
                        const auto [other, first] = lines.emplace(text, name);
                        EXPECT_TRUE(first) << name << " says \"" << text << "\", as " << other->second << " does";
                    }
                }
    }
}

/// A spell has a signature, not a metronome: what is mended and who is there give each stage's spell its own pace (a
/// flick, a build, a second try, a reaction before the glow or once it has spread), so that no one timing of its change,
/// its glow and the first words after it is shared by more than a few of the story's stages.
TEST(StoryScenes, NoOneTimingOfASpellIsSharedByMoreThanAFewStages)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start")) << script.error();
    std::map<std::array<long, 3>, std::vector<std::string>> byTiming;
    int spells = 0;
    for (const auto& chapter : MissionList::GetAllChapters())
        for (const auto& day : chapter->days)
            for (const auto& mission : day.GetMissionNodes())
                for (const auto& stage : mission->stages)
                {
                    ASSERT_TRUE(stage.cutscenePrefab);
                    const std::string name = "chapter" + std::to_string(chapter->number) + "/" + stage.cutscenePrefab->name;
                    const auto timeline = engine::Assets::Find<engine::TimelineAsset>(name);
                    ASSERT_TRUE(timeline) << name;
                    if (const auto spell = SpellOf(*timeline))
                    {
                        byTiming[*spell].push_back(stage.cutscenePrefab->name);
                        ++spells;
                    }
                }
    EXPECT_GT(spells, 40) << "the story's stages renovate with a spell";
    constexpr std::size_t few = 3;
    for (const auto& [timing, stages] : byTiming)
    {
        std::string names;
        for (const auto& name : stages)
            names += " " + name;
        EXPECT_LE(stages.size(), few) << fmt::format("change {:.1f} s, glow {:.1f} s, first words {:.1f} s after the cast in",
                                                     timing[0] / 10.0, timing[1] / 10.0, timing[2] / 10.0)
                                      << names;
    }
}

/// A look bought may go on at any point of the story, wherever its people stand: its scene holds all of the manor's
/// people, so that its end sends none of them off to another area of the map, away from where the story left them.
TEST(StoryScenes, APurchaseSceneLeavesTheCastWhereTheStoryHasThem)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("title")) << script.error();
    int scenes = 0;
    for (const auto& pack : engine::Assets::OpenPacks())
        for (const auto& catalogue : pack->LoadAll<ChangingVariants>())
            for (const ChangingVariant& look : catalogue->Variants)
            {
                const auto cutscene = look.GetCutscene();
                if (!cutscene)
                    continue;
                const auto director = cutscene->Get<engine::PlayableDirector>();
                ASSERT_TRUE(director && director->timeline) << look.VariantName;
                ++scenes;
                std::set<std::string> bound;
                for (const auto& track : director->timeline->tracks)
                    bound.insert(track->name.substr(0, track->name.find_first_of("#.")));
                for (const char* who : {"Orrin", "Bertram", "Wren", "Tilly", "owl"})
                    EXPECT_TRUE(bound.contains(who)) << cutscene->name << " leaves " << who << " to be sent away";
            }
    EXPECT_GE(scenes, 9) << "each look sold has its scene";
}

/// Two people never talk over each other in bubbles: one who is cut in on stops as the other begins, so that no bubble
/// is drawn over another's words. Every scene that the story plays in its order is looked at: the days' and the
/// tasks' openings and the stages.
TEST(StoryScenes, NoTwoSpeakersBubblesAreUpAtOnce)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("title")) << script.error();
    int scenes = 0;
    const auto look = [&](const engine::TimelineAsset& timeline, const std::string& name) {
        ++scenes;
        std::vector<std::pair<const engine::Track*, const engine::Clip*>> bubbles;
        for (const auto& track : timeline.tracks)
            if (track->Kind() == "Talk")
                for (const auto& clip : track->clips)
                    bubbles.emplace_back(track.get(), clip.get());
        for (const auto& [track, clip] : bubbles)
            for (const auto& [otherTrack, other] : bubbles)
                if (track != otherTrack && clip->start <= other->start && other->start < clip->end - 0.01f)
                    ADD_FAILURE() << fmt::format("{}: {} begins at {:.1f} s while {}'s bubble of {:.1f}-{:.1f} s is up", name,
                                                 otherTrack->name, other->start, track->name, clip->start, clip->end);
    };
    const auto lookAt = [&](const engine::Template& cutscene) {
        const auto director = cutscene.Get<engine::PlayableDirector>();
        ASSERT_TRUE(director && director->timeline) << cutscene.name;
        look(*director->timeline, cutscene.name);
    };
    for (const auto& chapter : MissionList::GetAllChapters())
        for (const auto& day : chapter->days)
        {
            if (day.transitionInfo && day.transitionInfo->cutsceneToTransition)
                lookAt(*day.transitionInfo->cutsceneToTransition);
            for (const auto& mission : day.GetMissionNodes())
            {
                if (mission->openningCutscenePrefab)
                    lookAt(*mission->openningCutscenePrefab);
                for (const auto& stage : mission->stages)
                {
                    ASSERT_TRUE(stage.cutscenePrefab);
                    const std::string name = "chapter" + std::to_string(chapter->number) + "/" + stage.cutscenePrefab->name;
                    const auto timeline = engine::Assets::Find<engine::TimelineAsset>(name);
                    ASSERT_TRUE(timeline) << name;
                    look(*timeline, name);
                }
            }
        }
    EXPECT_GT(scenes, 60) << "the story's days, tasks and stages open with scenes";
}
