#pragma once

#include "board/boards/BackgroundController.h"

namespace game
{

/// A background whose parts are laid out for the screen, photographed once and then destroyed. Every part is optional, and
/// its children are named by their place: "Up", "Left", "DownRight" and so on.
class CompositeBackgroundController final : public BackgroundController
{
public:
    static void Describe(Description<CompositeBackgroundController>& d);

    Routine Init() override;

private:
    void LayOut(Vec2 view) const;

    /// A tiled or sliced picture is sized to the screen, and a plain one scaled until it covers it.
    Ref<SceneObject> background;
    /// Strips along the edges; the shadows leave the corners free.
    Ref<SceneObject> shadow;
    Ref<SceneObject> haze;
    /// Stand at the middle of a side, or in a corner.
    Ref<SceneObject> items;
    /// Are pushed to an edge, and keep their place along it.
    Ref<SceneObject> details;
};

}
