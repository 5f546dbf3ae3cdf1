/*
 * Finds a component's colour or opacity by field name and reads and writes it as four channels,
 * whichever of the two it is. Writing ends by telling the component that its fields changed.
 */
#include "engine/animation/Tint.h"

namespace engine
{

namespace
{

Ref<Component> FirstWithField(const SceneObject& object, std::string_view field)
{
    for (const auto& component : object.Components())
        if (component->Class().Bind(*component, field))
            return component;
    return nullptr;
}

}

// The channel count must fit as well as the name; a "color" without four channels is passed over
// for an "alpha" with one.
Tint::Tint(const Ref<Component>& component) : component(component)
{
    if (!component)
        return;
    if (const auto color = component->Class().Bind(*component, "color"); color && color.type->channels == 4)
        field = color;
    else if (const auto alpha = component->Class().Bind(*component, "alpha"); alpha && alpha.type->channels == 1)
        field = alpha;
}

Tint Tint::OfColor(const SceneObject& object)
{
    return Tint(FirstWithField(object, "color"));
}

Tint Tint::OfAlpha(const SceneObject& object)
{
    const Tint group(FirstWithField(object, "alpha"));
    return group ? group : OfColor(object);
}

Color Tint::Get() const
{
    Vec4 channels(1);
    // Fields fill the channels from the back: four start at index 0, a single one lands at index
    // 3, the alpha, and leaves red, green and blue at 1.
    if (*this)
        field.type->getChannels(field.value, &channels[4 - field.type->channels]);
    return {channels[0], channels[1], channels[2], channels[3]};
}

void Tint::Set(Color color) const
{
    if (!*this)
        return;
    const Vec4 channels(color.r, color.g, color.b, color.a);
    field.type->setChannels(field.value, &channels[4 - field.type->channels]);
    component->OnFieldsChanged();
}

}
