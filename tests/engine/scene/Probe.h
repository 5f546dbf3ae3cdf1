/*
 * Gives tests components to watch: a Probe writes the hooks it overrides as "owner.hook" words
 * into one shared Story, which a test takes and compares as a single string. Host carries routines
 * and references, and Make puts either kind on a new object.
 */
#pragma once

#include "engine/describe/Description.h"
#include "support/Support.h"

namespace probes
{
using namespace engine;

/// What has happened so far, as words; taking it empties it.
struct Story
{
    static void Add(const std::string& word) { text += (text.empty() ? "" : " ") + word; }
    static std::string Take() { return std::exchange(text, ""); }

    static inline std::string text;
};

/// Tells the story of its hooks.
class Probe : public Component
{
public:
    void OnWake() override { Tell("wake"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnFixedUpdate() override { Tell("fixed"); }
    void OnUpdate() override { Tell("update"); }
    void OnAnimate() override { Tell("animate"); }
    void OnLateUpdate() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }

private:
    void Tell(const char* hook) { Story::Add(Owner().Name() + "." + hook); }
};

/// A component that says nothing by itself.
class Host : public Component
{
public:
    ~Host() override { ++freed; }

    Routine CountFor(int frames)
    {
        // The count goes up only after a wait is over, so it equals the frames waited through.
        for (int i = 0; i < frames; ++i, ++count)
            co_await NextFrame();
    }

    // Counts destructor runs, that is memory let go, which comes later than a host's destruction
    // in the scene.
    static inline int freed = 0;
    Ref<Host> other;
    int count = 0;
};

template <class T = Host>
Ref<T> Make(const std::string& name = "Host", const Ref<SceneObject>& parent = nullptr)
{
    return SceneObject::Create(name, parent)->AddComponent<T>();
}

}
