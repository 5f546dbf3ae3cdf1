#include "Cutscenes.h"

#include "engine/assets/Assets.h"
#include "engine/base/Fault.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackNames.h"

#include <set>

namespace packer
{
namespace
{
/// An asset that does not load has been reported by the pack's own check.
template <class T>
engine::Loaded<T> LoadQuietly(engine::AssetPack& pack, const std::string& path)
{
    try
    {
        return pack.LoadOrThrow<T>(path);
    }
    catch (const engine::ContentError&)
    {
        return nullptr;
    }
}

void Collect(std::vector<std::string>& problems, std::vector<std::string> found)
{
    problems.insert(problems.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}
}

std::vector<std::string> CutsceneProblems(const std::vector<std::string>& packNames)
{
    using namespace engine;
    std::vector<std::string> problems;
    // A timeline that a template's director holds may bind the objects of that template, and is checked there.
    std::set<const TimelineAsset*> held;
    for (const std::string& name : packNames)
    {
        const auto pack = Assets::Pack(name);
        for (const std::string& path : pack ? pack->Names(Template::suffix) : std::vector<std::string>())
        {
            const auto root = LoadQuietly<SceneObject>(*pack, path);
            if (!root)
                continue;
            const std::string label = pack->ReadFile(Template::suffix, path)->label;
            for (const auto& director : root->GetComponentsInChildren<PlayableDirector>(true))
                if (director->timeline && held.insert(director->timeline.get()).second)
                    Collect(problems, TrackNames::Check(*director->timeline, label, director.Get()));
        }
    }
    for (const std::string& name : packNames)
    {
        const auto pack = Assets::Pack(name);
        for (const std::string& path : pack ? pack->Names(TimelineAsset::suffix) : std::vector<std::string>())
            if (const auto timeline = LoadQuietly<TimelineAsset>(*pack, path); timeline && !held.contains(timeline.get()))
                Collect(problems, TrackNames::Check(*timeline, pack->ReadFile(TimelineAsset::suffix, path)->label));
    }
    return problems;
}
}
