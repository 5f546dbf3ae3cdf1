#pragma once

#include "engine/scene/SceneObject.h"

namespace engine
{

/// The colour of any component that describes a "color", or the opacity of one that describes an "alpha".
class Tint
{
public:
    explicit Tint(const Ref<Component>& component);
    /// That of the object's first component with a colour; for `OfAlpha`, a component with an "alpha" comes first.
    static Tint OfColor(const SceneObject& object);
    static Tint OfAlpha(const SceneObject& object);

    /// Whether the component has either, and is alive. Otherwise it reads as white and writes nothing.
    explicit operator bool() const { return component && field; }

    Color Get() const;
    void Set(Color color) const;
    void SetAlpha(float alpha) const { Set(Get().WithAlpha(alpha)); }

private:
    Ref<Component> component;
    FieldBinding field;
};

}
