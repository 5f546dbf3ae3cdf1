#pragma once

#include "engine/Forward.h"

#include <vector>

namespace engine
{

class Font;

/// "Settings/Drawing" of the resources.
class DrawingSettings final : public SettingsAsset
{
public:
    static void Describe(Description<DrawingSettings>& d);
    /// Throws when the resources have none.
    static const DrawingSettings& Get();

    /// From the back to the front; one of them is "Default".
    std::vector<std::string> sortingLayers;
    AssetRef<Font> defaultFont;
};

}
