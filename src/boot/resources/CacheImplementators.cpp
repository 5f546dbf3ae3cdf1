/*
 * Loads window templates for the object cache through WindowManager, either at once or in a
 * routine that passes the result to a receiver.
 */
#include "boot/resources/CacheImplementators.h"

#include "ui/system/WindowManager.h"

namespace game
{
Routine WindowCacheImplementator::LoadObjectAsync(Receiver callback) const
{
    return Deliver(WindowManager::instance()->LoadUiEntityAsync(bundleName, windowName, false), std::move(callback));
}

AnyAsset WindowCacheImplementator::LoadObject() const
{
    return AnyAsset::Of<SceneObject>(WindowManager::instance()->LoadUiEntity(bundleName, windowName, false));
}
}
