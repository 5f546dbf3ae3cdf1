#include "engine/render/SortingLayer.h"

#include "engine/base/Console.h"
#include "engine/describe/Data.h"
#include "engine/render/DrawingSettings.h"

#include <algorithm>
#include <optional>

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

}

SortingLayer::SortingLayer(const std::string& name)
{
    if (const auto place = PlaceOfLayer(name))
        placesAfterDefault = *place - PlaceOfLayer("").value();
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
    return DrawingSettings::Get().sortingLayers.at(PlaceOfLayer("").value() + placesAfterDefault);
}

}
