#include "playtest/script/Script.h"

#include "cutscenes/timeline/TimelineControllerBase.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/kinds/SignalTrack.h"
#include "maphud/variants/MenuSelect.h"
#include "playtest/script/ChapterTexts.h"
#include "ui/system/WindowManager.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <ostream>

namespace playtest
{
namespace
{

using namespace engine;
using Json = nlohmann::ordered_json;

/// A cutscene and its file as written, whose clips say what each of them names.
struct Cutscene
{
    AssetRef<TimelineAsset> timeline;
    Data file;
};

/// A file of the disk, or else a cutscene of the content: "map/LightsAtDusk".
Cutscene ReadCutscene(const std::string& file)
{
    if (const auto text = Files::Read(file))
    {
        Data data = Data::Parse(*text, file);
        return {TimelineAsset::Read(data, file), data};
    }
    if (auto timeline = Assets::Find<TimelineAsset>(file))
    {
        const auto slash = file.find('/');
        const auto pack = Assets::Pack(file.substr(0, slash));
        const auto source = pack ? pack->ReadFile(TimelineAsset::suffix, file.substr(slash + 1)) : std::nullopt;
        return {timeline, source ? source->Json() : Data::Parse("{}", file)};
    }
    throw CommandFailed("there is no file or cutscene " + file);
}

/// Seconds to the millisecond, so that a line shows 0.017 and not the float's whole expansion.
double Milliseconds(float seconds)
{
    constexpr double perSecond = 1000;
    return std::round(seconds * perSecond) / perSecond;
}

/// The first text that a clip's settings hold, an asset's name as a rule: "chapter1/S102_0_Dialog3".
std::string FirstNameIn(const Data& clip)
{
    for (const auto& [member, value] : clip.IsObject() ? clip.Members() : std::vector<std::pair<std::string, Data>>())
    {
        if (member == "class")
            continue;
        if (value.IsString() && !value.String().empty())
            return value.String();
        if (value.IsArray())
            for (const Data& item : value.Items())
                if (item.IsString() && !item.String().empty())
                    return item.String();
    }
    return {};
}

/// A clip by its kind and what it names: "Dialog chapter1/S102_0_Dialog3", "Animation LampSwell", "Activation" alone for
/// a clip that names nothing but its object, which the line gives beside.
std::string NameOf(const Track& track, const Clip& clip, const Data& file)
{
    std::string named = clip.DisplayName();
    if (named.empty() && file.IsObject())
        for (const Data& written : file["clips"].IsArray() ? file["clips"].Items() : std::vector<Data>())
            if (written["start"].IsNumber() && written["start"].Float() == clip.start && written["end"].IsNumber() &&
                written["end"].Float() == clip.end)
            {
                named = FirstNameIn(written);
                break;
            }
    return named.empty() ? track.Kind() : track.Kind() + " " + named;
}

/// Prints a line for each clip that begins and each marker that fires, as the director's time passes them going forward:
/// once in a pass, however short the clip, and not again where a clip that waits plays a stretch once more.
class Commentator
{
public:
    Commentator(Script& script, PlayableDirector& director, const Data& file) : script(script), director(director)
    {
        const auto tracks = file["tracks"].IsArray() ? file["tracks"].Items() : std::vector<Data>();
        for (std::size_t t = 0; t < director.timeline->tracks.size(); ++t)
            written.push_back(t < tracks.size() ? tracks[t] : Data::Parse("{}", "none"));
    }

    void Evaluated()
    {
        const float now = director.time();
        if (reached && now <= *reached)
            return;
        const auto passed = [&](float time) { return (reached ? time > *reached : time >= 0) && time <= now; };
        const auto& tracks = director.timeline->tracks;
        for (std::size_t t = 0; t < tracks.size(); ++t)
        {
            const Track& track = *tracks[t];
            if (track.muted)
                continue;
            for (const auto& clip : track.clips)
                if (passed(clip->start))
                {
                    Json line = {{"clip", NameOf(track, *clip, written[t])},
                                 {"start", Milliseconds(clip->start)},
                                 {"end", Milliseconds(clip->end)}};
                    if (const auto bound = director.GetBinding(track.name))
                        line["object"] = bound->Path();
                    // Shorter than a step: it began and ended between two evaluations.
                    if (clip->end <= now)
                        line["withinAStep"] = true;
                    Print(track, line);
                }
            if (const auto* signals = dynamic_cast<const tracks::SignalTrack*>(&track))
                for (const auto& marker : signals->markers)
                    if (passed(marker.time))
                        Print(track, {{"marker", marker.signal}});
        }
        reached = now;
        sinceItMoved = 0;
    }

    /// Counts the steps in which the time stood or went back: a clip that waits for the player holds it so.
    bool Waits()
    {
        constexpr int stepsOfAWait = 20;
        if (++sinceItMoved <= stepsOfAWait)
            return false;
        sinceItMoved = 0;
        return true;
    }

    std::optional<float> reached;

private:
    void Print(const Track& track, const Json& what)
    {
        Json line = {{"time", Milliseconds(director.time())}, {"track", track.name}, {"kind", track.Kind()}};
        line.update(what);
        script.output() << line.dump() << std::endl;
    }

    Script& script;
    PlayableDirector& director;
    std::vector<Data> written;
    int sinceItMoved = 0;
};

/// Answers what the cutscene waits for as a player would: the first look a menu offers, a name typed and sent, a window's
/// button, or else a tap on the middle of the screen for a line or a letter.
void AnswerAsAPlayer(Script& script)
{
    const auto& windows = game::WindowManager::existing();
    if (const auto menu = windows ? windows->selectWindow.As<game::MenuSelect>() : nullptr)
        return menu->Select();
    if (const auto field = FindObject("WindowEnterName(Clone)/Window/Field"))
    {
        script.Click(script.ScreenPointOf(*field));
        Input::QueueText("Hazel");
        script.DeliverInput();
        if (const auto button = FindObject("WindowEnterName(Clone)/Window/Button"))
            script.Click(script.ScreenPointOf(*button));
        return;
    }
    if (const auto button = FindObject("Window/Button"))
        return script.Click(script.ScreenPointOf(*button));
    script.Click(Screen::size() / 2.0f);
}

void PlayCutscene(Script& script, Arguments& arguments)
{
    const std::string file = arguments.Rest();
    const auto [timeline, written] = ReadCutscene(file);
    const ChapterTexts texts(file);
    const auto holder = SceneObject::Create("Cutscene");
    const auto director = holder->AddComponent<PlayableDirector>();
    director->timeline = timeline;
    // As the game binds a cutscene on the map: by the names and ids of its figures and objects; what they do not name
    // (the cutscene's own objects) by name in the scene.
    const auto binder = holder->AddComponent<game::TimelineControllerBase>();
    binder->director = director;
    binder->RebindOutputs();
    director->BindByName();

    Json unbound = Json::array();
    for (const auto& track : timeline->tracks)
        if (!track->unbound && !track->Target().BindsNothing() && !director->GetBinding(track->name))
            unbound.push_back(track->name);
    script.output() << Json{{"cutscene", file}, {"duration", Milliseconds(timeline->duration)}, {"unbound", unbound}}.dump()
                    << std::endl;

    Commentator commentator(script, *director, written);
    const Subscription following = director->evaluated.Subscribe([&] { commentator.Evaluated(); });
    auto stopped = std::make_shared<bool>(false);
    const Subscription ending = director->stopped.Subscribe([stopped] { *stopped = true; });
    director->Play();
    // Clips that wait for the player hold it beyond its length until they are answered.
    const int patienceSteps = (static_cast<int>(timeline->duration) + Script::patienceSeconds) * Time::stepsPerSecond;
    for (int step = 0; !*stopped; ++step)
    {
        if (step > patienceSteps)
            throw CommandFailed(fmt::format("the cutscene did not end in {} s, at {} s of it",
                                            patienceSteps / Time::stepsPerSecond, Milliseconds(director->time())));
        if (commentator.Waits())
            AnswerAsAPlayer(script);
        script.Step();
    }
    script.output() << Json{{"time", Milliseconds(commentator.reached.value_or(0))}, {"stopped", true}}.dump() << std::endl;
    DestroyImmediate(holder);
}

const Commands cutsceneCommands{
    {"cutscene", "FILE",
     "plays a cutscene file (or one of the content, \"map/LightsAtDusk\") on the scene, its tracks bound by name as the "
     "map binds them, answers "
     "what it waits for as a player would, and prints a line of JSON as each clip begins (its kind and what it names), each "
     "marker fires and the cutscene stops",
     PlayCutscene},
};

}
}
