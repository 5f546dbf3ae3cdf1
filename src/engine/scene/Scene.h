#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <typeinfo>

namespace engine
{

/// Owns a forest of objects, and frees all of them when it unloads, whoever still refers to them.
class Scene
{
public:
    explicit Scene(std::string name) : name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    const std::vector<Ref<SceneObject>>& Roots() const { return roots; }

private:
    friend struct detail::World;

    void Adopt(Object& object);
    void Release(Object& object);

    std::string name;
    std::vector<Ref<SceneObject>> roots;
    std::vector<Object*> members; ///< The living, and the destroyed that are not freed yet.
};

/// A scene on its way in. A routine can await the shared pointer.
struct SceneLoad
{
    /// Where the progress stands when only the activation is left.
    static constexpr float readyProgress = 0.9f;

    std::string sceneName;
    float progress = 0.0f;
    bool allowActivation = true;
    bool isDone = false;

    bool keepWaiting() const { return !isDone; }
};

/// While it exists, new objects go into a scene of their own and searches don't see the active one.
/// At its end everything in it is destroyed, and the hooks have run before the active scene is current again.
class ScratchScene
{
public:
    ScratchScene();
    ~ScratchScene();

private:
    Scene scene{"Scratch"};
    Scene* previous;
};

namespace Scenes
{

const Scene& Active();
/// Loads "Scenes/<name>" of the resources, or <name> of an open bundle, in a fixed number of steps.
/// It replaces the active scene at the beginning of a step. A scene that cannot be loaded is logged, and the old one stays.
std::shared_ptr<SceneLoad> LoadAsync(std::string name);
/// Replaces the active scene at the beginning of the next step.
void Load(std::string name);
/// Replaces the active scene by an empty one, at once. For tests and tools, between steps.
void LoadEmpty(std::string name);
/// Raised when the new scene has woken.
Signal<>& OnActiveChanged();

/// The roots of the current scene, then those that outlive scenes.
std::vector<Ref<SceneObject>> Roots();
/// How many objects and components hold memory.
std::size_t ObjectCount();
/// Once what is destroyed now has been freed, the heap hands its empty pages back to the system: for a tool that makes and
/// destroys whole copies of a scene, whose memory would otherwise stay the process's.
void HandBackFreedMemory();

}

/// The first active object with this name, or whose path ends so ("Bar/Moves"); a leading "/" ties it to a root.
Ref<SceneObject> FindObject(std::string_view path);
Ref<SceneObject> FindObjectWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);

/// The first T on an active object.
template <class T>
Ref<T> FindComponent(bool includeInactive = false)
{
    for (const auto& root : Scenes::Roots())
        if (auto found = includeInactive || root->ActiveSelf() ? root->GetComponentInChildren<T>(includeInactive) : nullptr)
            return found;
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false)
{
    std::vector<Ref<T>> found;
    for (const auto& root : Scenes::Roots())
        if (includeInactive || root->ActiveSelf())
            root->AppendComponentsInChildren(found, includeInactive);
    return found;
}

/// Leaves out the classes derived from T.
template <class T>
std::vector<Ref<T>> FindComponentsOfExactClass(bool includeInactive = false)
{
    auto found = FindComponents<T>(includeInactive);
    std::erase_if(found, [](const Ref<T>& component) { return component->Class().type != typeid(T); });
    return found;
}

}
