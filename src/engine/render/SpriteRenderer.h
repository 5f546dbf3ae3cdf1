#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteMesh.h"

namespace engine
{

/// Shows a sprite in the world.
class SpriteRenderer final : public Renderer
{
public:
    static void Describe(Description<SpriteRenderer>& d);

    void Draw(DrawList& list) override;
    Rect bounds() const override;

    AssetRef<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// In world units, when sliced or tiled.
    Vec2 size{1};

private:
    Rect LocalArea() const;
    Mat4 ToWorld() const;
};

}
