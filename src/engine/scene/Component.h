#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <string>
#include <variant>
#include <vector>

namespace engine
{

class SceneObject;
struct ClassInfo;
template <class T>
class Description;

/// What a button or a clip event hands to the operation that it names.
using Argument = std::variant<std::monostate, bool, float, std::string>;

/// A behaviour of a scene object. The engine calls the hooks that a class overrides, and catches what they throw.
class Component : public Object
{
public:
    /// Within a phase of the step, classes with a lower priority come first. A class sets its own by redeclaring it.
    static constexpr int executionPriority = 0;

    /// Once, inside the call that first makes its object active; also when the component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, at the beginning of the first step in which it is enabled. No update comes before it.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    /// The animation phase, after the routines. It doesn't wait for OnStart, so nothing is drawn unposed.
    virtual void OnAnimate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken. It and its object are still alive.
    virtual void OnDestroy() {}
    /// Its object has a new parent.
    virtual void OnParentChanged() {}
    /// A clip has written a described field.
    virtual void OnFieldsChanged() {}
    /// Runs on a template once all of it is read; throws a ContentError for what the fields alone cannot show.
    virtual void CheckContent() const {}

    /// The object that carries it.
    SceneObject& Owner() const { return *ownerObject; }
    const Ref<SceneObject>& OwnerRef() const { return ownerObject; }
    const ClassInfo& Class() const { return *classInfo; }

    bool Enabled() const { return enabledSelf; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enableHookRan; }

    // Shorthands for the same calls on its object; defined in SceneObject.h.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// Runs the routine to its first wait. It ends when this component is destroyed or its object deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines();

    /// Calls a described operation by name; false when the class has none of that name.
    bool CallOperation(std::string_view operation, const Argument& argument = {});

private:
    friend class SceneObject;
    friend struct detail::RoutineState;
    friend struct detail::World;

    Ref<SceneObject> ownerObject;
    const ClassInfo* classInfo = nullptr;
    std::vector<std::shared_ptr<detail::RoutineState>> hostedRoutines;
    std::uint32_t timesEnabled = 0;
    bool enabledSelf = true;
    bool wakeHookRan = false;
    bool enableHookRan = false;
    bool startHookRan = false;
    bool beingDestroyed = false;
};

}
