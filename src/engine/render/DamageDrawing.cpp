#include "engine/render/Damage.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/backend/GlDeviceParts.h"

#include <GLES3/gl3.h>

// A lasting picture drawn again in part is drawn rectangle by rectangle: in each, the base is put back and every triangle
// that reaches into it is drawn in its order, the scissor keeping it inside. A rasteriser on the processor skips whatever
// lies outside the scissor before it touches a pixel, where a stencil would still have it visit every pixel of a triangle
// that reaches in: the background's, across the whole picture.

namespace engine
{

void GlDevice::RepaintWithin(const DrawList& list, const Survey& now, std::size_t restored,
                             const std::vector<glm::ivec4>& rectangles)
{
    using enum DrawList::Action;
    repainted = rectangles;
    const std::size_t batches = list.batches().size();

    // For each rectangle, the triangles of each batch that reach into it.
    std::vector<std::uint32_t> indices;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges(rectangles.size() * batches);
    for (std::size_t r = 0; r < rectangles.size(); ++r)
        for (std::size_t batch = restored; batch < batches; ++batch)
        {
            const auto first = static_cast<std::uint32_t>(indices.size());
            const std::uint32_t firstIndex = list.batches()[batch].firstIndex;
            for (std::uint32_t t = now.trianglesBefore[batch]; t < now.trianglesBefore[batch + 1]; ++t)
                if (!IsEmpty(Within(now.boxes[t], rectangles[r])))
                {
                    const std::uint32_t at = firstIndex + 3 * (t - now.trianglesBefore[batch]);
                    indices.insert(indices.end(), list.indices().begin() + at, list.indices().begin() + at + 3);
                }
            ranges[r * batches + batch] = {first, static_cast<std::uint32_t>(indices.size()) - first};
        }

    // Each rectangle's corners, for putting the base back in it.
    std::vector<DrawList::Point> points = list.points();
    const auto restoring = static_cast<std::uint32_t>(indices.size());
    const Vec2 toPicture = 2.0f / Vec2(now.size);
    for (const glm::ivec4& r : rectangles)
    {
        const auto first = static_cast<std::uint32_t>(points.size());
        for (const Vec2& corner : {Vec2(r.x, r.y), Vec2(r.z, r.y), Vec2(r.z, r.w), Vec2(r.x, r.w)})
            points.push_back({.position = corner * toPicture - 1.0f});
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(first + corner);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(points.size() * sizeof(DrawList::Point)), points.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STREAM_DRAW);

    glViewport(0, 0, now.size.x, now.size.y);
    glEnable(GL_SCISSOR_TEST);
    glClearStencil(0);
    for (std::size_t r = 0; r < rectangles.size(); ++r)
    {
        const glm::ivec4& rectangle = rectangles[r];
        glScissor(rectangle.x, rectangle.y, rectangle.z - rectangle.x, rectangle.w - rectangle.y);
        // The masks start afresh, as in a picture drawn whole.
        glStencilMask(0xff);
        glClear(GL_STENCIL_BUFFER_BIT);
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_BLEND);
        programs.Use(DrawList::Program::Copy, {});
        glBindTexture(GL_TEXTURE_2D, base.picture);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, BufferOffset((restoring + 6 * r) * sizeof(GLuint)));
        glEnable(GL_BLEND);

        for (std::size_t batch = restored; batch < batches; ++batch)
        {
            const DrawList::State& state = list.batches()[batch].state;
            const glm::ivec4 clip = Within(now.clips[batch], rectangle);
            if (IsEmpty(clip))
                continue;
            const auto [first, count] = ranges[r * batches + batch];
            if (count == 0 && state.action != Fill && state.action != ForgetSpriteMasks)
                continue;
            glScissor(clip.x, clip.y, clip.z - clip.x, clip.w - clip.y);
            if (state.action == Fill)
            {
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glClearColor(state.parameters.r, state.parameters.g, state.parameters.b, state.parameters.a);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            else if (state.action == ForgetSpriteMasks)
            {
                glStencilMask(spriteMaskBit);
                glClear(GL_STENCIL_BUFFER_BIT);
            }
            else
                DrawBatch(state, first, count);
        }
    }
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}
