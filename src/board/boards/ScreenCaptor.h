#pragma once

#include "core/Game.h"

namespace game
{

/// Photographs objects as the main camera would see them if they were alone.
class ScreenCaptor final : public Component
{
public:
    static void Describe(Description<ScreenCaptor>& d);
    static int screenshotLayer() { return LayerByName("Screenshot"); }
    static void SetLayerWithChildren(SceneObject& object, int layer);

    /// A picture of what is on the screenshot layer. Shown at the camera's place, it covers the screen.
    AssetRef<Sprite> GetCurrentSprite() const;
    /// The same for one object with its children.
    AssetRef<Sprite> Photograph(SceneObject& object) const;

private:
    Ref<Camera> camera;
};

}
