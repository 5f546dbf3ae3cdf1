#include "engine/render/backend/GraphicsDevice.h"

#include "engine/render/backend/GlContext.h"
#include "engine/render/backend/GlDevice.h"

namespace engine
{
namespace
{

/// Shows nothing, and so decodes and uploads nothing. Asked for a picture, it opens OpenGL off screen.
class SilentDevice final : public GraphicsDevice
{
public:
    void Show(const DrawList&, const Rect&) override {}

    using GraphicsDevice::ReadPixels;
    void ReadPixels(const Texture& texture, Bitmap& picture) override
    {
        Offscreen& drawing = Opened();
        // A window may have come and gone since, with its own context.
        drawing.context.MakeCurrent();
        drawing.device.ReadPixels(texture, picture);
    }
    void SetReadingsDrawnWhole(bool whole) override { Opened().device.SetReadingsDrawnWhole(whole); }

private:
    struct Offscreen
    {
        GlContext context = GlContext::OpenOffscreen();
        GlDevice device;
    };
    static Offscreen& Opened()
    {
        // Left open to the end: by the time statics are destroyed, the driver may have been unloaded.
        static auto* const offscreen = new Offscreen;
        return *offscreen;
    }
};

GraphicsDevice* chosenDevice = nullptr;

}

GraphicsDevice& GraphicsDevice::current()
{
    static SilentDevice silent;
    return chosenDevice ? *chosenDevice : silent;
}

void GraphicsDevice::SetCurrent(GraphicsDevice* device)
{
    chosenDevice = device;
}

}
