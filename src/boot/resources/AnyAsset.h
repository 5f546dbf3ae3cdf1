#pragma once

#include "core/Game.h"
#include "engine/assets/AssetPack.h"

namespace game
{
/// Whatever a load can give: a template or one of its components, an asset, or nothing.
struct AnyAsset
{
    Ref<Object> object;
    AssetRef<Asset> asset;

    template <class T>
    static AnyAsset Of(const Loaded<T>& loaded)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            return {loaded, nullptr};
        else
            return {nullptr, loaded};
    }

    explicit operator bool() const { return object || asset; }

    /// Nothing when it is something else. A template also answers for the components of its root.
    template <class T>
    Loaded<T> As() const
    {
        if constexpr (std::is_base_of_v<Component, T>)
        {
            const auto root = object.As<SceneObject>();
            return root ? root->GetComponent<T>() : object.As<T>();
        }
        else if constexpr (std::is_base_of_v<Object, T>)
            return object.As<T>();
        else
            return std::dynamic_pointer_cast<T>(asset);
    }
};
}
