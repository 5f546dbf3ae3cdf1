#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/backend/GlPrograms.h"
#include "engine/render/backend/GraphicsDevice.h"

namespace engine
{

/// Draws with the current OpenGL ES 3 context, which must outlive it. A texture is uploaded when it is first drawn.
class GlDevice final : public GraphicsDevice
{
public:
    GlDevice();

    void Show(const DrawList& list, const Rect& viewport) override;
    Bitmap ReadPixels(const Texture& texture) override;

private:
    class GlTexture;

    /// The texture's name in the context, once it is up to date there.
    unsigned Realise(const Texture& texture);
    unsigned Realise(const Texture& texture, Vec2i size);
    void RealiseTexturesOf(const DrawList& list);
    void DrawInto(unsigned name, const DrawList& list, Vec2i size);
    void Draw(unsigned name, const DrawList& list, Vec2i size);
    /// A picture of this size kept for reading drawings back, so that each reading doesn't make and free one.
    unsigned ReadBackPicture(Vec2i size);
    void Attach(unsigned name, Vec2i size);
    void Play(const DrawList& list, const Rect& viewport);

    GlPrograms programs;
    unsigned framebuffer = 0;
    unsigned stencilBuffer = 0;
    Vec2i stencilSize{};
    unsigned readBack = 0;
    Vec2i readBackSize{};
    /// Names of textures that have gone, deleted at the next drawing. Shared, for textures may outlive the device.
    std::shared_ptr<std::vector<unsigned>> released = std::make_shared<std::vector<unsigned>>();
};

}
