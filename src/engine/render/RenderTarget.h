#pragma once

#include "engine/render/Texture.h"

#include <optional>

namespace engine
{

/// What a camera can render into instead of the screen. It starts transparent.
class RenderTarget
{
public:
    RenderTarget(int width, int height);

    int width() const { return picture->width(); }
    int height() const { return picture->height(); }

    /// The last rendering as a texture of its own, which later ones don't change. It costs no pixels until it is seen or read.
    const AssetRef<Texture>& Snapshot() const { return picture; }
    Bitmap ReadPixels() const { return picture->ReadPixels(); }
    /// Where the last rendering may show anything, from -1 to 1 across it; outside it is transparent. None when it drew nothing.
    const std::optional<Rect>& shownPart() const { return extent; }

    void Replace(std::shared_ptr<const DrawList> drawing);

private:
    AssetRef<Texture> picture;
    std::optional<Rect> extent;
};

}
