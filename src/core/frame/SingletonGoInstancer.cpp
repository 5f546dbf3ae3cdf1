/*
 * Finds the template that a single instance is copied from, in the resources or, when a bundle is
 * named, through the installed loader. A null template isn't final, as instance() then builds the
 * object from nothing.
 */
#include "core/frame/SingletonGoInstancer.h"

#include "core/log/Logger.h"
#include "engine/assets/Assets.h"

namespace game
{
namespace
{
Ref<SceneObject> (*bundleLoader)(const std::string& path, const std::string& bundle) = nullptr;
}

SingletonSource::SingletonSource(std::string path, std::string name, std::string bundle)
    : path(std::move(path)), name(std::move(name)), bundle(std::move(bundle))
{
    // "Common/Prefabs/GameController" gives "GameController". Without a slash, npos + 1 wraps to 0
    // and the whole path becomes the name.
    if (this->name.empty())
        this->name = this->path.substr(this->path.rfind('/') + 1);
}

Ref<SceneObject> SingletonSource::LoadTemplate() const
{
    if (path.empty())
        return nullptr;
    if (bundle.empty())
        return Assets::Find<SceneObject>(std::string(Assets::resources) + "/" + path);
    return bundleLoader ? bundleLoader(path, bundle) : nullptr;
}

void SingletonSource::SetBundleLoader(Ref<SceneObject> (*load)(const std::string& path, const std::string& bundle))
{
    bundleLoader = load;
}

void SingletonSource::LogMissing() const
{
    Logger::LogError(name + " is absolutely null!");
}

}
