#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/describe/ClassInfo.h"

namespace engine
{

/// Something of one object that clips drive: up to four numbers, or a described field that can only be switched.
struct ClipProperty
{
    enum class Kind
    {
        Position,
        Rotation,
        Scale,
        Active,
        Enabled,
        Field
    };

    bool exists() const { return kind == Kind::Field || kind == Kind::Enabled ? bool(component) : bool(object); }
    bool isSwitched() const { return kind == Kind::Field && field.type->channels == 0; }
    bool operator==(const ClipProperty& other) const
    {
        return kind == other.kind && object == other.object && component == other.component && field.value == other.field.value;
    }

    Vec4 Get() const;
    void Set(Vec4 value) const;

    Kind kind = Kind::Field;
    Ref<SceneObject> object;
    Ref<Component> component;
    FieldBinding field;
};

/// The numbers of a property that one track drives.
struct TrackTarget
{
    /// Nothing when the object has no such property.
    static std::optional<TrackTarget> Find(const Ref<SceneObject>& object, const ClipTrack& track);

    ClipProperty property;
    int first = 0;
    int count = 1;
};

}
