#pragma once

#include "core/Game.h"
#include "engine/scene/Scene.h"

namespace game
{

/// Where a single instance comes from; the part of SingletonGoInstancer that doesn't depend on its class.
class SingletonSource
{
public:
    /// Without a name, the object is called after the end of the template's path. Without a bundle, the path is in the resources.
    SingletonSource(std::string path, std::string name = "", std::string bundle = "");

    /// How a template is taken from a bundle: the game's loader installs itself, and without it such a template is missing.
    static void SetBundleLoader(Ref<SceneObject> (*load)(const std::string& path, const std::string& bundle));

protected:
    Ref<SceneObject> LoadTemplate() const;
    void LogMissing() const;

    std::string path;
    std::string name;
    std::string bundle;
};

/// Finds a manager in the loaded scenes, or copies it from its template, or makes it on an empty object.
template <class T>
class SingletonGoInstancer : SingletonSource
{
public:
    using SingletonSource::SingletonSource;

    Ref<T> instance() const
    {
        if (const Ref<T> found = FindComponent<T>())
            return found;

        Ref<T> made;
        if (const auto source = LoadTemplate(); source && source->template GetComponent<T>())
        {
            made = Instantiate(source)->template GetComponent<T>();
            made->Owner().SetName(source->Name());
        }
        else
            made = SceneObject::Create(name)->template AddComponent<T>();
        if (!made)
            LogMissing();
        return made;
    }

    /// The living `instance`, obtained first and kept across scenes when there is none.
    static const Ref<T>& Lasting(Ref<T>& instance, const char* path, const char* name = "", const char* bundle = "")
    {
        if (!instance)
        {
            instance = SingletonGoInstancer(path, name, bundle).instance();
            KeepAcrossScenes(instance->OwnerRef());
        }
        return instance;
    }
};

}
