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

    enum class Framing
    {
        WholeScreen,
        /// Only the part that shows something: the rest would cost a blend for every pixel of it each frame, to add nothing.
        ShownPart
    };

    /// A picture of what is on the screenshot layer. Shown at the camera's place, it lies where the camera saw it.
    AssetRef<Sprite> GetCurrentSprite(Framing framing = Framing::WholeScreen) const;
    /// The same for one object with its children.
    AssetRef<Sprite> Photograph(SceneObject& object, Framing framing = Framing::WholeScreen) const;

private:
    Ref<Camera> camera;
};

}
