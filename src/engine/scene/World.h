#pragma once

#include "engine/scene/Scene.h"

#include <array>
#include <deque>

namespace engine::detail
{

/// The scenes and the life of everything in them. For the engine only.
struct World
{
    /// Enabled components with one hook, by class priority and then in order of enabling.
    struct HookList
    {
        struct Entry
        {
            Ref<Component> component;
            std::uint32_t timesEnabled;
        };

        std::vector<Entry> entries;
        std::vector<Entry> arrivals;
    };

    struct Doomed
    {
        Ref<Object> target;
        double time;
    };

    static World& Get();

    // Building. A new object is not active until Activate has looked at it.
    SceneObject& NewObject(std::string name, SceneObject* parent, Scene& sceneOfRoot);
    Component& NewComponent(SceneObject& owner, const ClassInfo& componentClass);
    SceneObject& CopyTree(const SceneObject& source, SceneObject* parent);
    void Reparent(SceneObject& object, SceneObject* parent, Scene& sceneOfRoot);
    static std::vector<Ref<SceneObject>>& SiblingsOf(const SceneObject& object);
    static Scene& SceneOf(const Object& object);

    // Hooks.
    void RefreshActivity(SceneObject& object);
    void RefreshActivity(const std::vector<Ref<SceneObject>>& objects);
    void RefreshHooks(Component& component);
    void RunStarts();
    void RunPhase(Hook hook);
    static void Call(Component& component, void (Component::*hook)());

    // Destruction.
    void DestroyNow(Object& target);
    void DestroyDoomed();
    void Unload(Scene& scene);
    void FreeMemory();

    // Scene changes.
    void AdvanceLoads();
    void ReplaceActive(std::string name, const Ref<SceneObject>& contents);

    Scene persistent{"Persistent"};
    Scene templates{"Templates"};
    std::unique_ptr<Scene> active = std::make_unique<Scene>("");
    Scene* current = active.get();
    std::deque<std::shared_ptr<SceneLoad>> loads;
    std::vector<Doomed> doomed;
    std::size_t objectCount = 0;
    std::size_t routinesBeforeScratch = 0;
    /// The active scene was replaced, or a copy of one let go: once what it held has been freed, the heap hands its empty
    /// pages back, so that a long play of scene after scene does not keep the high water of every one.
    bool sceneLeft = false;

private:
    void CollectActivityChanges(SceneObject& object, std::vector<Ref<Component>>& changed);
    SceneObject& CopyShape(const SceneObject& source, SceneObject* parent, std::vector<const Object*>& originals);
    void MoveToScene(SceneObject& object, Scene& scene);
    void RunDestroyHooks(SceneObject& object);
    void RunDestroyHooks(Component& component);
    void Bury(SceneObject& object);
    void MarkDestroyed(Object& object);

    std::array<HookList, hookCount> hookLists;
    std::vector<Object*> destroyed;
};

}
