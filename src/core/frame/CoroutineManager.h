#pragma once

#include "core/frame/TrackedCoroutine.h"
#include "core/frame/UniqueAutoDestroyedSceneBehaviour.h"

namespace game
{

/// Starts tracked routines, knows those of each host, and hosts the routines that belong to no object.
class CoroutineManager final : public UniqueAutoDestroyedSceneBehaviour
{
public:
    static Ref<CoroutineManager> instance();

    static TrackedCoroutine StartRoutine(Routine routine, std::string tag = "");
    static TrackedCoroutine StartRoutine(const Ref<Component>& host, Routine routine, std::string tag = "");
    static void OnSceneObjectDestroy(const Ref<Component>& host);

    static inline std::map<Ref<Component>, std::vector<TrackedCoroutine>> SceneObjectsCoroutines;
    static inline Signal<const Ref<Component>&, const TrackedCoroutine&> RunningCoroutinesAdded;
    static inline Signal<const Ref<Component>&, const TrackedCoroutine&> RunningCoroutinesRemoved;
    /// Tags the untagged routines with their function's name.
    static inline bool FullNames = false;

private:
    static Routine Watch(Ref<Component> host, TrackedCoroutine routine);

    bool conditionForDestroying() const override { return IsThisImplementationExtra(current); }

    static inline Ref<CoroutineManager> current;
};

}
