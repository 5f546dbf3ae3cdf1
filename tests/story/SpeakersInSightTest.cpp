#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "characters/player/PlayerController.h"
#include "core/services/EventManager.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "cutscenes/dialogs/AvatarController.h"
#include "cutscenes/dialogs/CharacterDialog.h"
#include "debug/bot/BotDebug.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/routine/Time.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "map/LocationMapController.h"
#include "playtest/script/Script.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "support/Support.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <vector>

// Whoever says a line in the story's scenes stands on the screen while it shows, on a wide screen and on a narrow one:
// the scenes are played from a new game to the story's end, and every talk bubble and every line of a dialog window is
// watched frame by frame against the camera's view. No bubble stays up over an open dialog window or over another
// bubble, none stands once the view has left its speaker, and none comes back once the scene's time has passed it. No
// scene of the story keeps the player waiting for its first words: a line or a call-out shows within a few seconds of
// the game's clock from the scene's start, whoever has to walk up to it.

using namespace game;

namespace
{

/// The screenShapes that the camera's view is measured for: its height is the same on each, its width follows.
constexpr struct
{
    const char* name;
    float aspect;
} screenShapes[] = {{"16:9", 16.0f / 9.0f}, {"4:3", 4.0f / 3.0f}};

/// How much of the figure must show for the player to see who speaks: its head point (where the bubble hangs) inside
/// the view by a little, and its feet no further below the bottom edge than a figure is tall.
constexpr float headRoom = 0.3f;
constexpr float bodyHeight = 1.6f;

/// Hears the dialog window's speaker as each line comes up.
class DialogSpeakerEar final : public engine::Component
{
public:
    static void Describe(engine::Description<DialogSpeakerEar>&) {}
    void OnEnable() override { EventManager::AddListenerArgs("Talk", this, &DialogSpeakerEar::Heard); }
    void OnDisable() override { EventManager::RemoveListenerArgs("Talk", this, &DialogSpeakerEar::Heard); }
    void Heard(const EventManager::EventArguments& arguments)
    {
        if (arguments.size() > 1)
            if (const auto* name = std::any_cast<std::string>(&arguments[1]))
            {
                speaker = *name;
                ++line;
            }
    }
    std::string speaker;
    int line = 0;
};

/// One line as the player sees it: in how many frames it showed, and in how many its speaker did, on each screen.
struct WatchedLine
{
    std::string scene;
    std::string speaker;
    std::string words;
    int frames = 0;
    int seen[std::size(screenShapes)] = {};
    /// The game's seconds for which it has shown since its speaker was last in sight, on each screen: at its end, how
    /// long the words stood after the view had left whoever says them.
    float unseenSince[std::size(screenShapes)] = {};
    /// How many times it came back after the scene's time had passed it: a clip that held the time and took it back over
    /// the line played it again.
    int replays = 0;
    long long lastFrame = -2;
    float lastTime = 0.0f;
    /// The scene's times at which it came back, and where it had last shown before.
    std::string times;
    /// Where the speaker's head and the view's middle were when it last showed, or was last missed.
    Vec2 head{0.0f};
    /// Who stood before the speaker, when somebody did.
    std::string coveredBy;
    /// Where the head was as the line came up.
    Vec2 from{0.0f};
    Vec3 view{0.0f};
};

Ref<CharacterBaseScriptController> SpeakerFigure(const std::string& name)
{
    if (name == "Player" || name == "Hero")
        return Controllers::Player;
    return Controllers::stageDirector ? Controllers::stageDirector->GetCharacter(name) : nullptr;
}

bool SpeakerSeen(const Camera& camera, float aspect, const CharacterBaseScriptController& figure)
{
    const Vec3 centre = camera.Owner().Position();
    const float halfHeight = camera.orthographicSize;
    const float halfWidth = halfHeight * aspect;
    const Vec3 feet = figure.Owner().Position();
    const Vec3 head = feet + figure.offsetVector;
    return head.x > centre.x - halfWidth + headRoom && head.x < centre.x + halfWidth - headRoom &&
           head.y < centre.y + halfHeight - headRoom && head.y > centre.y - halfHeight + headRoom &&
           feet.y > centre.y - halfHeight - bodyHeight;
}

/// Whether somebody stands just before the figure, between it and the player, and covers it: one whose feet are nearer
/// the bottom of the screen by less than a figure's height, no further to a side than half a figure's width. The owl
/// and Glimmer, small and flying, cover nobody.
std::string CoveredBy(const CharacterBaseScriptController& figure)
{
    constexpr float halfWidth = 0.5f;
    const Vec3 feet = figure.Owner().Position();
    for (const auto& other : engine::FindComponents<CharacterBaseScriptController>())
    {
        const std::string& name = other->Owner().Name();
        if (other.Get() == &figure || other->isHidden() || other->isFlying || name == "owl" || name == "Glimmer")
            continue;
        const Vec3 before = other->Owner().Position();
        if (std::abs(before.x - feet.x) < halfWidth && before.y < feet.y && feet.y - before.y < bodyHeight)
            return name;
    }
    return {};
}

/// The longest that a scene of the story may show before its first words, in the game's seconds: the walk-ups, a
/// camera's glide, a day's title fading. A call-out said while the walkers come counts as words. The scenes' people
/// come the last steps in some three seconds, and a walk that is held up on the way holds a scene some four at most.
constexpr float longestSilentStart = 4.5f;

/// The scenes that the story plays in its order and that open on people talking: the stages, the days' and the tasks'
/// openings. A purchase scene shows what was bought and may say nothing.
bool OpensOnWords(const std::string& scene)
{
    return scene.starts_with("S1") || scene.starts_with("S2") || scene.starts_with("Open") ||
           (scene.starts_with("Day") && scene.ends_with("Opening"));
}

/// How long a scene showed before its first words.
struct SilentStart
{
    float seconds = 0.0f;
    bool said = false;
};

/// The box that a bubble covers on the screen, its tail included, as the player sees it this frame.
struct Box
{
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    bool Overlaps(const Box& other) const
    {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

Box BoxOf(const TalkWindowController& bubble)
{
    Box box;
    for (const auto& part : bubble.Owner().GetComponentsInChildren<RectTransform>())
    {
        const auto image = part->GetComponent<Image>();
        if (!image || !image->Enabled() || part->size().x <= 0.0f || part->size().y <= 0.0f)
            continue;
        for (const Vec3& corner : part->GetWorldCorners())
        {
            box.low = glm::min(box.low, Vec2(corner));
            box.high = glm::max(box.high, Vec2(corner));
        }
    }
    return box;
}

std::string PlayingSceneName()
{
    const auto cutscene = Controllers::lua ? Controllers::lua->currentInstantiatedCutscene() : nullptr;
    if (!cutscene)
        return "the map";
    std::string name = cutscene->Owner().Name();
    if (name.ends_with("(Clone)"))
        name.resize(name.size() - std::string_view("(Clone)").size());
    return name;
}

/// A rectangle of the screen, in fractions of its width and height from the lower left corner.
struct Area
{
    Vec2 low{0.0f};
    Vec2 high{0.0f};
    bool Holds(Vec2 point) const { return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y; }
};

/// Where a rectangle of the dialog window lies on the screen.
Area OnScreen(const RectTransform& canvas, const RectTransform& rect)
{
    const auto whole = canvas.GetWorldCorners();
    const Vec2 origin(whole[0]);
    const Vec2 size = Vec2(whole[2]) - origin;
    Area area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : rect.GetWorldCorners())
    {
        area.low = glm::min(area.low, (Vec2(corner) - origin) / size);
        area.high = glm::max(area.high, (Vec2(corner) - origin) / size);
    }
    return area;
}

/// What of the screen the open dialog window covers with its portraits: the figures of its speakers, each from its
/// edge of the screen as far in as the figure reaches (the window's own measure, which leaves out the clear margin of
/// the drawing).
std::vector<Area> PortraitAreas(const CharacterDialog& window)
{
    std::vector<Area> areas;
    const auto canvas = window.parent ? window.parent->GetComponent<RectTransform>() : nullptr;
    if (!canvas)
        return areas;
    constexpr float figureReach = 0.7f;
    for (const auto& avatar : window.Owner().GetComponentsInChildren<AvatarController>())
    {
        if (!avatar->Owner().ActiveInHierarchy() || !avatar->body || !avatar->body->Enabled())
            continue;
        Area area = OnScreen(*canvas, *avatar->body->GetComponent<RectTransform>());
        if (avatar->head)
        {
            const Area head = OnScreen(*canvas, *avatar->head->GetComponent<RectTransform>());
            area.high.y = std::max(area.high.y, head.high.y);
        }
        const float reach = (area.high.x - area.low.x) * figureReach;
        if (avatar->isLeft)
            area.high.x = area.low.x + reach;
        else
            area.low.x = area.high.x - reach;
        areas.push_back(area);
    }
    return areas;
}

/// The picture of the place that the window shows between its portraits, once it shows.
std::vector<Area> PictureArea(const CharacterDialog& window)
{
    const auto canvas = window.parent ? window.parent->GetComponent<RectTransform>() : nullptr;
    if (!canvas || !window.useSplitScreen || !window.rectSplitScreen || !window.splitScreenGroup ||
        window.splitScreenGroup->alpha < 0.5f)
        return {};
    return {OnScreen(*canvas, *window.rectSplitScreen)};
}

/// How much of the figure, as a share of the box from its feet to the top of its head, lies under those areas.
float ShareCovered(const Camera& camera, const CharacterBaseScriptController& figure, const std::vector<Area>& areas)
{
    constexpr float figureHalfWidth = 0.4f;
    const Vec3 feet = figure.Owner().Position();
    const Vec3 head = feet + figure.offsetVector;
    const Vec2 screen(Screen::size());
    constexpr int across = 8;
    constexpr int up = 12;
    int covered = 0;
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < up; ++j)
        {
            const Vec3 point(feet.x - figureHalfWidth + 2 * figureHalfWidth * (i + 0.5f) / across,
                             feet.y + (head.y - feet.y) * (j + 0.5f) / up, 0.0f);
            const Vec2 at = Vec2(camera.WorldToScreenPoint(point)) / screen;
            if (std::any_of(areas.begin(), areas.end(), [&](const Area& area) { return area.Holds(at); }))
                ++covered;
        }
    return static_cast<float>(covered) / (across * up);
}

/// Plays the story from the map of a new game to its end: each stage as it comes, paid for, its scene played through by
/// taps and its level won by the bot.
void PlayTheStory(const std::function<void(const std::string&)>& play)
{
    for (int round = 0; round < 200; ++round)
    {
        play("closewindows\nbook\nkey Escape\nwait 60\nclosewindows");
        const auto active = MissionList::GetAllActiveMission();
        if (active.empty())
            break;
        const auto mission = active.front();
        // What the levels pay is the whole story's own test; here each stage is simply paid.
        if (PlayingData::instance().crystals() < mission->currentValue())
            PlayingData::instance().AddCrystals(mission->currentValue() - PlayingData::instance().crystals(), true);
        play("closewindows\ntask " + std::to_string(mission->GetID()));
        ASSERT_TRUE(support::StepUntil([] { return !Controllers::lua->isEnded(); }, 10.0f)) << mission->GetID();
        Time::SetScale(4.0f);
        play("playthrough Hazel");
        Time::SetScale(1.0f);
        if (!Controllers::locationMap())
        {
            BotDebug::isFast = true;
            Time::SetScale(4.0f);
            play("play");
            Time::SetScale(1.0f);
            BotDebug::isFast = false;
        }
    }
    ASSERT_TRUE(MissionList::CheckEndContent()) << "the story has reached its end";
}

}

template class engine::Registered<DialogSpeakerEar>;

TEST(SpeakersInSight, EveryLineOfTheStoryIsSaidBySomebodyOnTheScreen)
{
    std::ostringstream output;
    playtest::Script script(output);
    const auto play = [&](const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); };
    play("size 1280 720\nstart");

    const auto ear = engine::SceneObject::Create("DialogSpeakerEar");
    const auto listener = ear->AddComponent<DialogSpeakerEar>();
    engine::KeepAcrossScenes(ear);

    // Each line by its scene, its speaker and its words (a dialog's by its scene and its number there).
    std::map<std::string, WatchedLine> lines;
    // The seconds for which a bubble showed while a dialog window was open, by the bubble's key among the lines.
    std::map<std::string, float> overTheWindow;
    // The game's seconds from each scene's start to its first words, by the scene.
    std::map<std::string, SilentStart> silentStarts;
    // The seconds for which two bubbles lay one over the other, by the pair of their keys among the lines.
    std::map<std::pair<std::string, std::string>, float> overEachOther;
    long long frame = 0;
    const Subscription watch = engine::Loop::On(engine::Loop::Stage::EndOfStep).Subscribe([&] {
        const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
        if (!camera || !Controllers::locationMap())
            return;
        // The figures' own chatter on the map, under the player's camera, is not a scene's.
        const auto cutscene = Controllers::lua ? Controllers::lua->currentInstantiatedCutscene() : nullptr;
        if (!cutscene)
            return;
        const std::string scene = PlayingSceneName();
        ++frame;
        auto& silentStart = silentStarts[scene];
        if (!silentStart.said)
            silentStart.seconds += Time::Delta();
        const auto note = [&](const std::string& key, const std::string& speaker, const std::string& words) {
            const auto figure = SpeakerFigure(speaker);
            silentStart.said = true;
            auto& line = lines[key];
            const float now = cutscene->time();
            if (line.lastFrame >= 0 && line.lastFrame != frame - 1 && now < line.lastTime)
            {
                ++line.replays;
                line.times += fmt::format("{}{:.1f} s after {:.1f} s", line.times.empty() ? "" : ", ", now, line.lastTime);
            }
            line.lastFrame = frame;
            line.lastTime = now;
            line.scene = scene;
            line.speaker = speaker;
            line.words = words;
            ++line.frames;
            if (figure)
            {
                line.head = Vec2(figure->Owner().Position() + figure->offsetVector);
                if (line.frames == 1)
                    line.from = line.head;
            }
            line.view = Vec3(Vec2(camera->Owner().Position()), camera->orthographicSize);
            for (std::size_t k = 0; k < std::size(screenShapes); ++k)
            {
                const bool inView = figure && !figure->isHidden() && SpeakerSeen(*camera, screenShapes[k].aspect, *figure);
                line.unseenSince[k] = inView ? 0.0f : line.unseenSince[k] + Time::Delta();
                if (!inView)
                    continue;
                if (const std::string cover = CoveredBy(*figure); !cover.empty())
                    line.coveredBy = cover;
                else
                    ++line.seen[k];
            }
        };
        const auto dialogs = engine::FindComponents<CharacterDialog>();
        std::vector<std::pair<std::string, Box>> shown;
        for (const auto& bubble : engine::FindComponents<TalkWindowController>())
            // The dots over one who speaks in the dialog window go with the window's line.
            if (bubble->speaker() && bubble->Owner().ActiveInHierarchy() && !bubble->line().empty() && bubble->line() != "...")
            {
                const std::string key = scene + " / " + bubble->speaker()->Owner().Name() + " / " + bubble->line();
                note(key, bubble->speaker()->Owner().Name(), bubble->line());
                if (!dialogs.empty())
                    overTheWindow[key] += Time::Delta();
                const Box box = BoxOf(*bubble);
                for (const auto& [other, otherBox] : shown)
                    if (box.Overlaps(otherBox))
                        overEachOther[std::minmax(key, other)] += Time::Delta();
                shown.emplace_back(key, box);
            }
        if (dialogs.empty())
            listener->speaker.clear();
        else if (!listener->speaker.empty())
            note(scene + " / dialog line " + std::to_string(listener->line), listener->speaker,
                 dialogs.front()->text ? dialogs.front()->text->text : "");
    });

    ASSERT_NO_FATAL_FAILURE(PlayTheStory(play));
    engine::DestroyImmediate(ear);

    const auto dialogLines = std::count_if(
        lines.begin(), lines.end(), [](const auto& line) { return line.first.find(" / dialog line ") != std::string::npos; });
    std::printf("lines watched: %zu, of them in dialog windows %td\n", lines.size(), dialogLines);
    EXPECT_GT(dialogLines, 50) << "the dialog windows' lines were watched";
    EXPECT_GT(lines.size(), 200u) << "the story's lines were watched";
    // Two texts at once are read as neither: a bubble goes as the window opens (its shrinking takes a moment).
    constexpr float bubbleGoing = 0.3f;
    for (const auto& [key, seconds] : overTheWindow)
        EXPECT_LE(seconds, bubbleGoing) << key << " showed for " << seconds << " s over a dialog window";
    // Nor are two bubbles, one over the other: one that is cut short goes as the next comes.
    for (const auto& [pair, seconds] : overEachOther)
        EXPECT_LE(seconds, bubbleGoing) << pair.first << " and " << pair.second << " lay one over the other for " << seconds
                                        << " s";
    for (const auto& [scene, start] : silentStarts)
    {
        std::printf("first words of %s after %.1f s%s\n", scene.c_str(), start.seconds, start.said ? "" : " (none)");
        if (OpensOnWords(scene))
            EXPECT_LE(start.seconds, longestSilentStart)
                << scene << " shows " << start.seconds << " s of the game's clock before anybody says a word"
                << (start.said ? "" : " (and nobody ever does)");
    }
    // A line may fade while its speaker walks off, but the view does not glide away from one whose words still stand.
    constexpr float wordsLeftBehind = 0.2f;
    for (const auto& [key, line] : lines)
    {
        for (std::size_t k = 0; k < std::size(screenShapes); ++k)
            EXPECT_LE(line.unseenSince[k], wordsLeftBehind)
                << line.scene << ": " << line.speaker << "'s \"" << line.words << "\" still shows at " << screenShapes[k].name
                << " for " << line.unseenSince[k] << " s after the speaker has left the view";
        EXPECT_EQ(line.replays, 0) << line.scene << ": " << line.speaker << "'s \"" << line.words
                                   << "\" came back when the time was taken back over it, at " << line.times;
        for (std::size_t k = 0; k < std::size(screenShapes); ++k)
            EXPECT_GE(2 * line.seen[k], line.frames)
                << line.scene << ": " << line.speaker << " is out of sight at " << screenShapes[k].name << " for "
                << line.frames - line.seen[k] << " of the " << line.frames << " frames of \"" << line.words
                << "\" (the head from " << line.from.x << ", " << line.from.y << " to " << line.head.x << ", " << line.head.y
                << "; the view about " << line.view.x << ", " << line.view.y << ", half its height " << line.view.z << ")"
                << (line.coveredBy.empty() ? "" : "; " + line.coveredBy + " stood before the speaker");
    }
}

/// Who says a line in the dialog window stands clear of its portraits, on a wide screen and on a narrow one: the
/// portraits cover a good part of the screen's sides, and a speaker under them is seen only as a hat and a beard over
/// one. Nor does a speaker show as a sliver at the edge of the picture of the place that the window may show between
/// them. The story is played at each size, with the window laid out for it.
class SpeakersClearOfTheWindow : public testing::TestWithParam<const char*>
{
};

TEST_P(SpeakersClearOfTheWindow, NoSpeakerStandsUnderThePortraitsOrThePicture)
{
    std::ostringstream output;
    playtest::Script script(output);
    const auto play = [&](const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); };
    play(std::string("size ") + GetParam() + "\nstart");

    const auto ear = engine::SceneObject::Create("DialogSpeakerEar");
    const auto listener = ear->AddComponent<DialogSpeakerEar>();
    engine::KeepAcrossScenes(ear);

    struct Watched
    {
        std::string speaker;
        int frames = 0;
        int under = 0;
        float most = 0.0f;
        /// Where on the screen its feet stood when most of it was covered.
        Vec2 feet{0.0f};
    };
    std::map<std::string, Watched> lines;
    const Subscription watch = engine::Loop::On(engine::Loop::Stage::EndOfStep).Subscribe([&] {
        const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
        const auto cutscene = Controllers::lua ? Controllers::lua->currentInstantiatedCutscene() : nullptr;
        const auto dialogs = engine::FindComponents<CharacterDialog>();
        if (!camera || !Controllers::locationMap() || !cutscene || dialogs.empty())
        {
            listener->speaker.clear();
            return;
        }
        const auto figure = listener->speaker.empty() ? nullptr : SpeakerFigure(listener->speaker);
        if (!figure || figure->isHidden())
            return;
        auto& line = lines[PlayingSceneName() + " / dialog line " + std::to_string(listener->line)];
        line.speaker = listener->speaker;
        ++line.frames;
        const auto picture = PictureArea(*dialogs.front());
        auto covering = PortraitAreas(*dialogs.front());
        covering.insert(covering.end(), picture.begin(), picture.end());
        const float share = ShareCovered(*camera, *figure, covering);
        if (share >= line.most)
        {
            line.most = share;
            line.feet = Vec2(camera->WorldToScreenPoint(figure->Owner().Position())) / Vec2(Screen::size());
        }
        // Mostly under them, a head over a portrait's shoulder or a sliver at the picture's edge is all that shows of
        // the speaker. One wholly behind the picture of the place is not seen at all: the picture stands for it.
        if (share > 0.5f && ShareCovered(*camera, *figure, picture) < 0.9f)
            ++line.under;
    });
    ASSERT_NO_FATAL_FAILURE(PlayTheStory(play));
    engine::DestroyImmediate(ear);

    EXPECT_GT(lines.size(), 50u) << "the dialog windows' lines were watched";
    for (const auto& [key, line] : lines)
        EXPECT_LE(2 * line.under, line.frames)
            << key << ": " << line.speaker << " stands under the dialog window's pictures at " << GetParam() << " for "
            << line.under << " of its " << line.frames << " frames (at most " << line.most * 100
            << "% of the figure, its feet at " << line.feet.x << ", " << line.feet.y << " of the screen's width and height)";
}

INSTANTIATE_TEST_SUITE_P(SpeakersInSight, SpeakersClearOfTheWindow, testing::Values("1280 720", "1024 768"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).replace(std::string(info.param).find(' '), 1, "x");
                         });
