/*
 * Finds the drawing settings on the first call of `Get` and hands every later caller the same
 * object.
 */
#include "engine/render/DrawingSettings.h"

#include "engine/describe/Description.h"
#include "engine/render/text/Font.h"

namespace engine
{

void DrawingSettings::Describe(Description<DrawingSettings>& d)
{
    d.Field("sortingLayers", &DrawingSettings::sortingLayers);
    d.Field("defaultFont", &DrawingSettings::defaultFont);
}

const DrawingSettings& DrawingSettings::Get()
{
    // A throw leaves the static unset, so the next call searches again; once found, the asset is
    // held until the program ends.
    static const auto settings = [] {
        const std::string address = "resources/Settings/Drawing";
        auto found = Assets::Find<DrawingSettings>(address);
        if (!found)
            throw ContentError(address + " is missing or damaged");
        return found;
    }();
    return *settings;
}

}

template class engine::Registered<engine::DrawingSettings>;
