#include "engine/render/backend/GlDevice.h"

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>

namespace engine
{
namespace
{

// The stencil's top bit holds the sprite masks' shape; the others count the nested masks that cover a pixel.
constexpr GLuint spriteMaskBit = 0x80;
constexpr GLuint maskDepthBits = 0x7f;

/// Smaller copies would mix neighbours of an atlas page.
constexpr int lastMipLevel = 2;

const void* BufferOffset(std::size_t bytes)
{
    // The buffer calls take an offset into the bound buffer in the place of a pointer.
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void SetTextureSampling(bool mipmapped)
{
    // Blending two mip levels would double the cost of every pixel on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmapped ? lastMipLevel : 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GLenum FormatOf(const Bitmap& bitmap)
{
    return bitmap.channels == 4 ? GL_RGBA : GL_RED;
}

void UploadBitmap(const Bitmap& bitmap, bool mipmapped)
{
    const bool coloured = bitmap.channels == 4;
    glTexImage2D(GL_TEXTURE_2D, 0, coloured ? GL_RGBA8 : GL_R8, bitmap.width, bitmap.height, 0, FormatOf(bitmap),
                 GL_UNSIGNED_BYTE, bitmap.bytes.data());
    SetTextureSampling(coloured && mipmapped);
    if (coloured && mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void ApplyScissor(const Vec4& clip, const Rect& viewport)
{
    const Vec4 size(viewport.width, viewport.height, viewport.width, viewport.height);
    const glm::ivec4 edges(glm::round((clip + 1.0f) * 0.5f * size));
    glScissor(static_cast<int>(viewport.x) + edges.x, static_cast<int>(viewport.y) + edges.y, edges.z - edges.x,
              edges.w - edges.y);
}

void ApplyStencil(const DrawList::State& state)
{
    using enum DrawList::Action;
    const bool spriteMasked = state.spriteMask != SpriteMaskInteraction::None;
    if (state.action == Draw && state.maskDepth == 0 && !spriteMasked)
    {
        glDisable(GL_STENCIL_TEST);
        return;
    }

    glEnable(GL_STENCIL_TEST);
    if (state.action == WriteSpriteMask)
    {
        glStencilFunc(GL_ALWAYS, spriteMaskBit, spriteMaskBit);
        glStencilMask(spriteMaskBit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        return;
    }

    const GLuint inside = state.spriteMask == SpriteMaskInteraction::VisibleInsideMask ? spriteMaskBit : 0;
    glStencilFunc(GL_EQUAL, static_cast<GLint>(inside | state.maskDepth), maskDepthBits | (spriteMasked ? spriteMaskBit : 0));
    glStencilMask(maskDepthBits);
    glStencilOp(GL_KEEP, GL_KEEP, state.action == PushMask ? GL_INCR : state.action == PopMask ? GL_DECR : GL_KEEP);
}

void ClearStencilBits(GLuint bits)
{
    glStencilMask(bits);
    glClear(GL_STENCIL_BUFFER_BIT);
}

}

class GlDevice::GlTexture final : public DeviceTexture
{
public:
    explicit GlTexture(std::shared_ptr<std::vector<unsigned>> released) : released(std::move(released))
    {
        glGenTextures(1, &name);
    }
    ~GlTexture() override { released->push_back(name); }

    GLuint name = 0;
    Vec2i size{};
    std::uint64_t revision = 0;
    std::shared_ptr<std::vector<unsigned>> released;
};

GlDevice::GlDevice()
{
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

    using Point = DrawList::Point;
    const std::pair<GLint, std::size_t> attributes[] = {{2, offsetof(Point, position)},
                                                        {2, offsetof(Point, uv)},
                                                        {4, offsetof(Point, color)},
                                                        {2, offsetof(Point, extra)},
                                                        {2, offsetof(Point, maskUv)}};
    GLuint location = 0;
    for (const auto& [floats, offset] : attributes)
    {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Point), BufferOffset(offset));
    }

    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &stencilBuffer);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::Show(const DrawList& list, const Rect& viewport)
{
    RealiseTexturesOf(list);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    Play(list, viewport);
}

Bitmap GlDevice::ReadPixels(const Texture& texture)
{
    const auto* known = static_cast<const GlTexture*>(texture.onDevice.get());
    const bool isOnDevice = known && known->released == released && known->size == texture.size;
    if (!isOnDevice && texture.drawing())
        Draw(ReadBackPicture(texture.size), *texture.drawing(), texture.size);
    else
        Attach(Realise(texture, texture.size), texture.size);
    Bitmap bitmap(texture.width(), texture.height());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    return bitmap;
}

unsigned GlDevice::Realise(const Texture& texture)
{
    return Realise(texture, texture.shownSize());
}

unsigned GlDevice::Realise(const Texture& texture, Vec2i size)
{
    auto* known = static_cast<GlTexture*>(texture.onDevice.get());
    if (known && known->released == released && known->size == size)
    {
        // A movie's next picture goes into the storage that its first one made.
        if (known->revision != texture.revision)
        {
            const Bitmap& pixels = texture.streamedPixels;
            glBindTexture(GL_TEXTURE_2D, known->name);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.width, pixels.height, FormatOf(pixels), GL_UNSIGNED_BYTE,
                            pixels.bytes.data());
            known->revision = texture.revision;
        }
        return known->name;
    }

    auto made = std::make_unique<GlTexture>(released);
    made->size = size;
    made->revision = texture.revision;
    const GLuint name = made->name;
    if (texture.drawing())
        DrawInto(name, *texture.drawing(), size);
    else
    {
        glBindTexture(GL_TEXTURE_2D, name);
        // A streamed picture is shown about its own size, and smaller copies of it would be made anew for every frame.
        UploadBitmap(texture.isStreamed ? texture.streamedPixels : texture.LoadBitmap(), !texture.isStreamed);
    }
    texture.onDevice = std::move(made);
    return name;
}

void GlDevice::RealiseTexturesOf(const DrawList& list)
{
    glDeleteTextures(static_cast<GLsizei>(released->size()), released->data());
    released->clear();

    for (const DrawList::Batch& batch : list.batches())
        for (const Texture* texture : {batch.state.texture, batch.state.maskTexture})
            if (texture)
                Realise(*texture);
}

unsigned GlDevice::ReadBackPicture(Vec2i size)
{
    if (readBack && readBackSize == size)
        return readBack;
    if (readBack)
        released->push_back(readBack);
    glGenTextures(1, &readBack);
    readBackSize = size;
    glBindTexture(GL_TEXTURE_2D, readBack);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetTextureSampling(false);
    return readBack;
}

void GlDevice::DrawInto(unsigned name, const DrawList& list, Vec2i size)
{
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetTextureSampling(false);
    Draw(name, list, size);
}

void GlDevice::Draw(unsigned name, const DrawList& list, Vec2i size)
{
    RealiseTexturesOf(list);
    Attach(name, size);
    glClearColor(0, 0, 0, 0);
    Play(list, Rect::Between({}, size));
}

void GlDevice::Attach(unsigned name, Vec2i size)
{
    if (stencilSize != size)
    {
        stencilSize = size;
        glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer);
}

void GlDevice::Play(const DrawList& list, const Rect& viewport)
{
    using enum DrawList::Action;
    glViewport(static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.width),
               static_cast<int>(viewport.height));
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(spriteMaskBit | maskDepthBits);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.points().size() * sizeof(DrawList::Point)), list.points().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(GLuint)), list.indices().data(),
                 GL_STREAM_DRAW);

    for (const auto& [state, firstIndex, indexCount] : list.batches())
    {
        ApplyScissor(state.clip, viewport);
        const GLboolean shows = state.action == Draw || state.action == Fill;
        glColorMask(shows, shows, shows, shows);
        if (state.action == Fill)
        {
            glClearColor(state.parameters.r, state.parameters.g, state.parameters.b, state.parameters.a);
            glClear(GL_COLOR_BUFFER_BIT);
            continue;
        }
        if (state.action == ForgetSpriteMasks)
        {
            ClearStencilBits(spriteMaskBit);
            continue;
        }

        ApplyStencil(state);
        programs.Use(state.program, state.parameters);
        if (state.maskTexture)
        {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, Realise(*state.maskTexture));
            glActiveTexture(GL_TEXTURE0);
        }
        glBindTexture(GL_TEXTURE_2D, Realise(*state.texture));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       BufferOffset(firstIndex * sizeof(GLuint)));
    }
}

}
