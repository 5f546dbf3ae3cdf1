#pragma once

#include "core/Game.h"

namespace game
{
/// The content's reference to an asset.
struct AssetHolder
{
    static void Describe(Description<AssetHolder>& d);

    std::int64_t localId = 0;
    std::string guid;
};

/// Points at an object template in a bundle.
struct SceneObjectHolder : AssetHolder
{
    static void Describe(Description<SceneObjectHolder>& d);

    std::string name;
    std::string bundle;
};

/// Points at a sprite in a bundle.
struct SpriteHolder : SceneObjectHolder
{
    static void Describe(Description<SpriteHolder>& d);
};
}
