/*
 * Loads, replaces and searches scenes. Requests queue up in the world, and AdvanceLoads works on
 * the front one at the start of a step; once that is ready, ReplaceActive unloads the old scene,
 * copies the new contents in and wakes them. A scratch scene diverts `current`, and with it new
 * objects and the searches, while `active` stays as it is.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "engine/base/Console.h"
#include "engine/routine/RoutineState.h"
#include "engine/routine/Time.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace engine
{
namespace
{

constexpr float loadProgressPerStep = 0.3f;

Ref<SceneObject> LoadSceneContents(const std::string& name)
{
    // The resources win over the packs, and the first pack that yields the scene wins over later
    // ones. The result is null when none does.
    auto scene = Assets::Find<SceneAsset>("resources/Scenes/" + name);
    for (const auto& pack : Assets::OpenPacks())
        if (!scene)
            scene = pack->Load<SceneAsset>(name);
    return scene ? scene->root : nullptr;
}

template <class Visitor>
void VisitActive(const std::vector<Ref<SceneObject>>& objects, const Visitor& visit)
{
    for (const auto& object : objects)
        if (object->ActiveSelf())
        {
            visit(object);
            VisitActive(object->ChildList(), visit);
        }
}

// Matches names from the last one upward. For "Bar/Moves", an object named Moves takes its name
// off and leaves "Bar/", so its parent is tested against "Bar". A lone "/" left over asks for a
// root. "OldMoves" leaves "Old" at an object named Moves and fails, since names must match whole.
bool PathEndsWith(const SceneObject& object, std::string_view path)
{
    if (!path.ends_with(object.Name()))
        return false;
    path.remove_suffix(object.Name().size());
    if (path.empty() || path == "/")
        return path.empty() || !object.Parent();
    return path.ends_with('/') && object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

}

void Scene::Adopt(Object& object)
{
    if (object.homeScene)
        object.homeScene->Release(object);
    object.homeScene = this;
    object.placeInScene = members.size();
    members.push_back(&object);
}

void Scene::Release(Object& object)
{
    // The last member fills the gap, which takes constant time but means that members keeps no
    // order. Its stored place must change along with it, or its own release would later remove the
    // wrong entry.
    members.back()->placeInScene = object.placeInScene;
    members[object.placeInScene] = members.back();
    members.pop_back();
    object.homeScene = nullptr;
}

// `scene` is declared before `previous`, so it is already built when its address becomes the
// current scene.
ScratchScene::ScratchScene() : previous(std::exchange(detail::World::Get().current, &scene))
{
    detail::World::Get().routinesBeforeScratch = detail::RoutineState::StartedCount();
}

ScratchScene::~ScratchScene()
{
    auto& world = detail::World::Get();
    // A destructor never throws: a fault here is logged, and the real scene is current again all the same.
    Guarded("unloading a scratch scene", [&] {
        world.Unload(scene);
        // Those that it started on hosts outside would go on to act on the active scene.
        detail::RoutineState::StopStartedSince(world.routinesBeforeScratch);
    });
    world.current = previous;
}

void detail::World::AdvanceLoads()
{
    if (loads.empty())
        return;
    // A copy of the shared pointer, which keeps the load alive after it has left the queue.
    const auto load = loads.front();
    // From 0 the progress reaches 0.3, 0.6 and 0.9 in three steps, and the fourth activates the
    // scene. Only the front load moves, so one whose activation is held back also holds up those
    // behind it.
    if (load->progress < SceneLoad::readyProgress)
    {
        load->progress = std::min(load->progress + loadProgressPerStep, SceneLoad::readyProgress);
        return;
    }
    if (!load->allowActivation)
        return;

    loads.pop_front();
    if (const auto contents = LoadSceneContents(load->sceneName))
        ReplaceActive(load->sceneName, contents);
    else
        Console::Error(fmt::format("The scene \"{}\" cannot be loaded", load->sceneName));
    // A failed load is marked done too, since a routine awaiting it would otherwise never go on.
    load->progress = 1.0f;
    load->isDone = true;
}

void detail::World::ReplaceActive(std::string name, const Ref<SceneObject>& contents)
{
    Unload(*active);
    sceneLeft = true;
    active = std::make_unique<Scene>(std::move(name));
    current = active.get();
    // Reset before the contents wake, so that their hooks already count from the new scene. Step
    // and now run on across the change.
    Clock::Get().frame = 0;
    Clock::Get().sinceSceneLoad = 0.0;

    if (contents)
    {
        // Copied as one tree, so that references between the scene's roots are remapped.
        SceneObject& holder = CopyTree(*contents, nullptr);
        for (const auto& root : holder.Children())
            Reparent(*root, nullptr, *active);
        // The holder only carried the copy, and goes before its former children are woken. They
        // wake together, when all of them are roots of the active scene.
        DestroyNow(holder);
        RefreshActivity(active->roots);
    }
    Guarded("a listener of the scene change", [] { Scenes::OnActiveChanged()(); });
}

const Scene& Scenes::Active()
{
    return *detail::World::Get().active;
}

void Scenes::HandBackFreedMemory()
{
    detail::World::Get().sceneLeft = true;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name)
{
    return detail::World::Get().loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name)}));
}

void Scenes::Load(std::string name)
{
    // Starting at readyProgress skips the counting steps, but loads queued earlier still go first.
    LoadAsync(std::move(name))->progress = SceneLoad::readyProgress;
}

void Scenes::LoadEmpty(std::string name)
{
    detail::World::Get().ReplaceActive(std::move(name), nullptr);
}

Signal<>& Scenes::OnActiveChanged()
{
    static auto& signal = *new Signal<>;
    return signal;
}

std::vector<Ref<SceneObject>> Scenes::Roots()
{
    const detail::World& world = detail::World::Get();
    auto roots = world.current->Roots();
    roots.insert(roots.end(), world.persistent.Roots().begin(), world.persistent.Roots().end());
    return roots;
}

std::size_t Scenes::ObjectCount()
{
    return detail::World::Get().objectCount;
}

Ref<SceneObject> FindObject(std::string_view path)
{
    Ref<SceneObject> found;
    VisitActive(Scenes::Roots(), [&](const Ref<SceneObject>& object) {
        // The walk doesn't stop at a match; testing `found` keeps the first one.
        if (!found && PathEndsWith(*object, path))
            found = object;
    });
    return found;
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag)
{
    std::vector<Ref<SceneObject>> found;
    VisitActive(Scenes::Roots(), [&](const Ref<SceneObject>& object) {
        if (object->Tag() == tag)
            found.push_back(object);
    });
    return found;
}

Ref<SceneObject> FindObjectWithTag(std::string_view tag)
{
    const auto found = FindObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

}
