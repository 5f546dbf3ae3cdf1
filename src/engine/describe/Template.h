#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

/// A tree of objects read from content, to be copied with Instantiate. docs/architecture.md gives the format.
class Template : public Asset
{
public:
    static constexpr const char* suffix = ".template.json";
    static AssetRef<Template> Load(const AssetFile& file);

    /// The root, or its component of this class.
    template <class T>
    Ref<T> Get() const
    {
        if constexpr (std::is_same_v<T, SceneObject>)
            return root;
        else
            return root ? root->GetComponent<T>() : nullptr;
    }

    void NameRootIfUnnamed() const;

    /// Empty for an abstract template, which can only be extended.
    Ref<SceneObject> root;
};

/// A template whose root's children are the roots of a scene.
class SceneAsset final : public Template
{
public:
    static constexpr const char* suffix = ".scene.json";
    static AssetRef<SceneAsset> Load(const AssetFile& file);
};

}
