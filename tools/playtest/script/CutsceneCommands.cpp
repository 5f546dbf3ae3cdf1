#include "playtest/script/Script.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/kinds/SignalTrack.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

namespace playtest
{
namespace
{

using namespace engine;
using Json = nlohmann::ordered_json;

/// A file of the disk, or else a cutscene of the content: "map/LightsAtDusk".
AssetRef<TimelineAsset> ReadCutscene(const std::string& file)
{
    if (const auto text = Files::Read(file))
        return TimelineAsset::Read(Data::Parse(*text, file), file);
    if (auto timeline = Assets::Find<TimelineAsset>(file))
        return timeline;
    throw CommandFailed("there is no file or cutscene " + file);
}

/// Seconds to the millisecond, so that a line shows 0.017 and not the float's whole expansion.
double Milliseconds(float seconds)
{
    constexpr double perSecond = 1000;
    return std::round(seconds * perSecond) / perSecond;
}

std::string NameOf(const Clip& clip, std::size_t index)
{
    const std::string name = clip.DisplayName();
    return name.empty() ? "clip " + std::to_string(index + 1) : name;
}

/// Prints a line for each clip that begins and each marker that fires, as the director evaluates.
class Commentator
{
public:
    Commentator(Script& script, PlayableDirector& director) : script(script), director(director)
    {
        for (const auto& track : director.timeline->tracks)
            inside.emplace_back(track->clips.size(), false);
    }

    void Evaluated()
    {
        const float now = director.time();
        const auto& tracks = director.timeline->tracks;
        for (std::size_t t = 0; t < tracks.size(); ++t)
        {
            const Track& track = *tracks[t];
            if (track.muted)
                continue;
            for (std::size_t c = 0; c < track.clips.size(); ++c)
            {
                const Clip& clip = *track.clips[c];
                const bool isInside = clip.start <= now && now < clip.end;
                if (isInside && !inside[t][c])
                    Print(track, {{"clip", NameOf(clip, c)}});
                inside[t][c] = isInside;
            }
            if (const auto* signals = dynamic_cast<const tracks::SignalTrack*>(&track))
                for (const auto& marker : signals->markers)
                    if ((!last || marker.time > *last) && marker.time <= now && (!last || now > *last))
                        Print(track, {{"marker", marker.signal}});
        }
        last = now;
    }

    std::optional<float> last;

private:
    void Print(const Track& track, const Json& what)
    {
        Json line = {{"time", Milliseconds(director.time())}, {"track", track.name}, {"kind", track.Kind()}};
        line.update(what);
        script.output() << line.dump() << std::endl;
    }

    Script& script;
    PlayableDirector& director;
    std::vector<std::vector<bool>> inside;
};

void PlayCutscene(Script& script, Arguments& arguments)
{
    const std::string file = arguments.Rest();
    const auto timeline = ReadCutscene(file);
    const auto holder = SceneObject::Create("Cutscene");
    const auto director = holder->AddComponent<PlayableDirector>();
    director->timeline = timeline;
    director->BindByName();

    Json unbound = Json::array();
    for (const auto& track : timeline->tracks)
        if (!track->unbound && !track->Target().BindsNothing() && !director->GetBinding(track->name))
            unbound.push_back(track->name);
    script.output() << Json{{"cutscene", file}, {"duration", timeline->duration}, {"unbound", unbound}}.dump() << std::endl;

    Commentator commentator(script, *director);
    const Subscription following = director->evaluated.Subscribe([&] { commentator.Evaluated(); });
    bool stopped = false;
    const Subscription ending = director->stopped.Subscribe([&] { stopped = true; });
    director->Play();
    // Clips that wait for the player may hold it a while beyond its length.
    script.StepUntil([&] { return stopped; }, "the cutscene's end",
                     static_cast<int>(timeline->duration) + Script::patienceSeconds);
    script.output() << Json{{"time", Milliseconds(commentator.last.value_or(0))}, {"stopped", true}}.dump() << std::endl;
    DestroyImmediate(holder);
}

const Commands cutsceneCommands{
    {"cutscene", "FILE",
     "plays a cutscene file (or one of the content, \"map/LightsAtDusk\") on the scene, its tracks bound by name, and prints "
     "a line of JSON as each clip begins, each marker fires and the cutscene stops",
     PlayCutscene},
};

}
}
