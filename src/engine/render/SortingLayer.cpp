/*
 * Turns a layer's name into its distance from "Default" in the drawing settings' list, and back.
 * Comparing layers thus compares plain numbers, and a default-constructed layer, at 0, needs no
 * look-up.
 */
#include "engine/render/SortingLayer.h"

#include "engine/base/Console.h"
#include "engine/describe/Data.h"
#include "engine/render/DrawingSettings.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace engine
{
namespace
{

std::optional<int> PlaceOfLayer(std::string_view name)
{
    const auto& names = DrawingSettings::Get().sortingLayers;
    const auto found = std::ranges::find(names, name.empty() ? "Default" : name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

int PlaceOfDefault()
{
    const auto place = PlaceOfLayer("");
    if (!place)
        throw std::runtime_error("there is no \"Default\" sorting layer");
    return *place;
}

}

SortingLayer::SortingLayer(const std::string& name)
{
    // With layers Background, Default and Effects, Effects becomes 2 - 1 = 1 and Background 0 - 1
    // = -1. An unknown name leaves 0.
    if (const auto place = PlaceOfLayer(name))
        placesAfterDefault = *place - PlaceOfDefault();
    else
        Console::Warn("There is no sorting layer \"" + name + "\"");
}

SortingLayer SortingLayer::Read(const Data& data)
{
    if (!PlaceOfLayer(data.String()))
        data.Fail("there is no sorting layer \"" + data.String() + "\"");
    return data.String();
}

const std::string& SortingLayer::name() const
{
    // If the settings' list has since become too short for the distance, at() throws.
    return DrawingSettings::Get().sortingLayers.at(PlaceOfDefault() + placesAfterDefault);
}

}
