/*
 * Finds what a clip's track names on an object, and reads or writes it as up to four numbers. The
 * search tries the built-in pose names first, then described fields of the components, then a
 * single channel of such a field. The result pairs a property with the range of channels that the
 * track drives, so several tracks can share one property. Get and Set then hide whether the
 * numbers live in a transform, a switch or a field.
 */
#include "engine/animation/ClipProperty.h"

#include "engine/ui/RectTransform.h"

#include <map>

namespace engine
{

namespace
{

/// "field" of the first component that has it, or "Class.field".
std::optional<ClipProperty> FindDescribedField(const Ref<SceneObject>& object, std::string_view name)
{
    // Without a dot, npos + 1 wraps to 0 and the field name is the whole text.
    const size_t dot = name.find('.');
    const bool namesClass = dot != std::string_view::npos;
    const std::string_view fieldName = name.substr(dot + 1);
    for (const auto& component : object->Components())
    {
        if (namesClass && component->Class().name != name.substr(0, dot))
            continue;
        // "enabled" needs the class in front, as in "Image.enabled", because a bare name wouldn't
        // say which component is meant.
        if (namesClass && fieldName == "enabled")
            return ClipProperty{ClipProperty::Kind::Enabled, object, component};
        if (const FieldBinding field = component->Class().Bind(*component, fieldName))
            return ClipProperty{ClipProperty::Kind::Field, object, component, field};
    }
    return std::nullopt;
}

std::optional<TrackTarget> FindPoseTarget(const Ref<SceneObject>& object, const ClipTrack& track)
{
    using enum ClipProperty::Kind;
    struct Numbers
    {
        ClipProperty::Kind kind;
        int first;
        int count = 1;
    };
    // Each entry gives the first channel and how many follow. "rotation" is channel 2 alone, the
    // turn about z, while "position" and "scale" are x and y.
    static const std::map<std::string_view, Numbers> byName{
        {"position", {Position, 0, 2}}, {"x", {Position, 0}},         {"y", {Position, 1}},         {"z", {Position, 2}},
        {"rotation", {Rotation, 2}},    {"rotationX", {Rotation, 0}}, {"rotationY", {Rotation, 1}}, {"scale", {Scale, 0, 2}},
        {"scaleX", {Scale, 0}},         {"scaleY", {Scale, 1}},       {"active", {Active, 0}}};

    const auto found = byName.find(track.property);
    if (found == byName.end())
        return std::nullopt;
    const auto [kind, first, count] = found->second;
    // Only a position depends on the RectTransform; the other kinds leave the component empty.
    const Ref<Component> rect = kind == Position ? object->GetComponent<RectTransform>() : nullptr;
    // Three numbers for "position" or "scale" take in z as well.
    return TrackTarget{{kind, object, rect}, first, count == 2 && track.width == 3 ? 3 : count};
}

}

Vec4 ClipProperty::Get() const
{
    // Zeroes stand in the channels that a narrower field doesn't fill.
    Vec4 value(0);
    switch (kind)
    {
    case Kind::Position:
        if (component)
            return {static_cast<const RectTransform&>(*component).anchoredPosition(), object->LocalPosition().z, 0};
        return {object->LocalPosition(), 0};
    case Kind::Rotation:
        // Signed, so that a fade from rest at -2 degrees doesn't come the long way round from 358.
        for (int axis = 0; axis < 3; ++axis)
            value[axis] = DeltaAngle(0, object->LocalEuler()[axis]);
        break;
    case Kind::Scale:
        return {object->LocalScale(), 0};
    case Kind::Active:
        return Vec4(object->ActiveSelf());
    case Kind::Enabled:
        return Vec4(component->Enabled());
    case Kind::Field:
        field.type->getChannels(field.value, &value[0]);
        break;
    }
    return value;
}

void ClipProperty::Set(Vec4 value) const
{
    switch (kind)
    {
    case Kind::Position:
        if (!component)
            return object->SetLocalPosition(Vec3(value));
        static_cast<RectTransform&>(*component).SetAnchoredPosition(Vec2(value));
        // The local position is read after the anchored one is set, so x and y keep what that call
        // made of them and only z changes.
        return object->SetLocalPosition({Vec2(object->LocalPosition()), value.z});
    case Kind::Rotation:
        return object->SetLocalEuler(Vec3(value));
    case Kind::Scale:
        return object->SetLocalScale(Vec3(value));
    case Kind::Active:
        // A blended switch flips halfway: 0.4 is off, 0.5 is on.
        return object->SetActive(value.x >= 0.5f);
    case Kind::Enabled:
        return component->SetEnabled(value.x >= 0.5f);
    case Kind::Field:
        field.type->setChannels(field.value, &value[0]);
        // The numbers went straight into the field's memory, so the component has to be told.
        return component->OnFieldsChanged();
    }
}

std::optional<TrackTarget> TrackTarget::Find(const Ref<SceneObject>& object, const ClipTrack& track)
{
    if (auto pose = FindPoseTarget(object, track))
        return pose;

    std::string_view name = track.property;
    // "alpha" means the colour's alpha only where no component has a field of that name.
    if (name == "alpha" && !FindDescribedField(object, name))
        name = "color.a";
    if (const auto whole = FindDescribedField(object, name))
    {
        const int channels = whole->field ? whole->field.type->channels : 1;
        // A track one number wide is given all channels of the field; a wider one is limited to
        // the smaller of the two widths. "enabled" has no field and counts as one channel.
        return TrackTarget{*whole, 0, track.width == 1 ? channels : std::min(channels, track.width)};
    }

    // One number of a vector or a colour: "size.x", "Image.color.a".
    const size_t letter =
        name.size() > 2 && name[name.size() - 2] == '.' ? std::string_view("xyzwrgba").find(name.back()) : name.npos;
    const auto whole = letter == name.npos ? std::nullopt : FindDescribedField(object, name.substr(0, name.size() - 2));
    // Both spellings share an index: "g" is found at 5, and 5 % 4 is 1, the same as "y". For npos
    // the result means nothing, but whole is then empty and is tested first.
    const int index = static_cast<int>(letter % 4);
    // Refuses a channel that the type lacks, such as "size.z" on a field of two numbers.
    if (!whole || !whole->field || index >= whole->field.type->channels)
        return std::nullopt;
    return TrackTarget{*whole, index};
}

}
