#include "engine/render/Damage.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/backend/GlDeviceParts.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <utility>

// A lasting picture drawn again in part is drawn in rectangles: in each, what stood still is put back and every later
// triangle that reaches into it is drawn in its order, the scissor keeping it inside. A rasteriser on the processor
// skips whatever lies outside the scissor before it touches a pixel, where a stencil would still have it visit every pixel
// of a triangle that reaches in: the background's, across the whole picture. The batches go in their order, each over the
// rectangles in turn, so that the driver keeps a batch's state while only the scissor changes; and a batch of small
// triangles over many rectangles (the gems of a board) is one drawing through the stencil, which the put-backs mark.
//
// What is put back comes from the base: the first batches of the picture, kept in a copy of their own once, and kept
// again only when it no longer fits (GlDeviceRepaint.cpp). Rectangles that reach its stale tiles start from a shallower copy, of
// the batches before the first that went stale, or from the ground. A copy of every batch before the first that changed in each
// rectangle, drawn anew as the rectangles are, was tried and dropped: on this software rasteriser its own drawing each frame cost
// more than it saved.

namespace engine
{

glm::ivec4 GlDevice::MaskedWithin(const DrawList& list, const Survey& now, std::size_t mask, const glm::ivec4& rectangle)
{
    glm::ivec4 reach(rectangle.z, rectangle.w, rectangle.x, rectangle.y);
    for (std::size_t batch = mask + 1;
         batch < list.batches().size() && list.batches()[batch].state.action != DrawList::Action::ForgetSpriteMasks; ++batch)
    {
        if (list.batches()[batch].state.spriteMask == SpriteMaskInteraction::None)
            continue;
        for (std::uint32_t t = now.trianglesBefore[batch]; t < now.trianglesBefore[batch + 1]; ++t)
            if (const glm::ivec4 cut = Within(now.boxes[t], rectangle); !IsEmpty(cut))
                reach = {std::min(reach.x, cut.x), std::min(reach.y, cut.y), std::max(reach.z, cut.z), std::max(reach.w, cut.w)};
    }
    return reach;
}

void GlDevice::RepaintWithin(const DrawList& list, const Survey& now, std::size_t restored,
                             const std::vector<glm::ivec4>& rectangles, const Base* from)
{
    using enum DrawList::Action;
    const std::size_t batches = list.batches().size();
    const Vec2i size = now.size;
    // The copy's own batches are put back as it holds them, with the sprite masks that they write: the picture is one of
    // the device's own, whose stencil is of the copy's format and takes them by a copy too.
    const bool masksPutBack = from && from->stencil;
    const auto drawn = [&](std::size_t batch) {
        return batch >= restored || (!masksPutBack && TouchesSpriteMasksAlone(list.batches()[batch].state));
    };

    // A batch whose triangles reach several rectangles is drawn once over them all where the stencil marks them, when
    // its triangles waste few pixels outside them: every drawing costs the driver as much as thousands of pixels. Each
    // triangle is drawn once.
    // Which rectangles each triangle reaches, found once for all the passes below.
    static_assert(Damage::mostRectangles <= 64);
    const auto areaOf = [](const glm::ivec4& box) { return std::int64_t(box.z - box.x) * std::int64_t(box.w - box.y); };
    std::vector<std::uint64_t> reaches(now.boxes.size());
    for (std::size_t batch = 0; batch < batches; ++batch)
        if (drawn(batch))
            for (std::size_t t = now.trianglesBefore[batch]; t < now.trianglesBefore[batch + 1]; ++t)
                for (std::size_t r = 0; r < rectangles.size(); ++r)
                    reaches[t] |= IsEmpty(Within(now.boxes[t], rectangles[r])) ? 0 : std::uint64_t{1} << r;
    const auto reachesRectangle = [&reaches](std::size_t t, std::size_t r) { return (reaches[t] >> r & 1) != 0; };

    std::vector<std::uint32_t> indices;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> once(batches);
    std::vector<glm::ivec4> onceWithin(batches);
    for (std::size_t batch = restored; batch < batches; ++batch)
    {
        const DrawList::State& state = list.batches()[batch].state;
        if (state.action != Draw || state.program == DrawList::Program::Cutout)
            continue;
        std::uint64_t reached = 0;
        std::int64_t inside = 0;
        for (std::uint32_t t = now.trianglesBefore[batch]; t < now.trianglesBefore[batch + 1]; ++t)
            for (std::size_t r = 0; reaches[t] != 0 && r < rectangles.size(); ++r)
                if (reachesRectangle(t, r))
                {
                    reached |= std::uint64_t{1} << r;
                    inside += areaOf(Within(now.boxes[t], rectangles[r]));
                }
        const auto reaching = static_cast<std::int64_t>(std::popcount(reached));
        if (reaching < 2)
            continue;
        glm::ivec4 within(size.x, size.y, 0, 0);
        for (std::size_t r = 0; r < rectangles.size(); ++r)
            if ((reached >> r & 1) != 0)
                within = {std::min(within.x, rectangles[r].x), std::min(within.y, rectangles[r].y),
                          std::max(within.z, rectangles[r].z), std::max(within.w, rectangles[r].w)};
        within = Within(within, now.clips[batch]);
        // Only the triangles that reach a rectangle are drawn, and the rasteriser visits their pixels within the scissor.
        const auto first = static_cast<std::uint32_t>(indices.size());
        const std::uint32_t firstIndex = list.batches()[batch].firstIndex;
        std::int64_t visited = 0;
        for (std::uint32_t t = now.trianglesBefore[batch]; t < now.trianglesBefore[batch + 1]; ++t)
            if (reaches[t] != 0)
            {
                visited += areaOf(Within(now.boxes[t], within));
                const std::uint32_t at = firstIndex + 3 * (t - now.trianglesBefore[batch]);
                indices.insert(indices.end(), list.indices().begin() + at, list.indices().begin() + at + 3);
            }
        if (visited - inside > (reaching - 1) * Damage::rectangleCost)
        {
            indices.resize(first);
            continue;
        }
        once[batch] = {first, static_cast<std::uint32_t>(indices.size()) - first};
        onceWithin[batch] = within;
    }

    // For each rectangle, the triangles of each other batch that reach into it.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges(rectangles.size() * batches);
    for (std::size_t r = 0; r < rectangles.size(); ++r)
        for (std::size_t batch = 0; batch < batches; ++batch)
            if (drawn(batch) && once[batch].second == 0)
            {
                const auto first = static_cast<std::uint32_t>(indices.size());
                const std::uint32_t firstIndex = list.batches()[batch].firstIndex;
                for (std::uint32_t t = now.trianglesBefore[batch]; t < now.trianglesBefore[batch + 1]; ++t)
                    if (reachesRectangle(t, r))
                    {
                        const std::uint32_t at = firstIndex + 3 * (t - now.trianglesBefore[batch]);
                        indices.insert(indices.end(), list.indices().begin() + at, list.indices().begin() + at + 3);
                    }
                ranges[r * batches + batch] = {first, static_cast<std::uint32_t>(indices.size()) - first};
            }

    // Where the rectangles are put back from a copy, they are marked in the stencil by one drawing of their corners after
    // the list's points: a clear of a part of the picture costs the driver as much as a drawing.
    std::vector<DrawList::Point> corners;
    const auto marksFirst = static_cast<std::uint32_t>(indices.size());
    if (from)
    {
        const Vec2 toPicture = 2.0f / Vec2(size);
        const auto pointsBefore = static_cast<std::uint32_t>(list.points().size());
        for (const glm::ivec4& r : rectangles)
        {
            const auto first = pointsBefore + static_cast<std::uint32_t>(corners.size());
            for (const Vec2& corner : {Vec2(r.x, r.y), Vec2(r.z, r.y), Vec2(r.z, r.w), Vec2(r.x, r.w)})
                corners.push_back({.position = corner * toPicture - 1.0f});
            for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
                indices.push_back(first + corner);
        }
    }
    const auto pointBytes = static_cast<GLsizeiptr>(list.points().size() * sizeof(DrawList::Point));
    glBufferData(GL_ARRAY_BUFFER, pointBytes + static_cast<GLsizeiptr>(corners.size() * sizeof(DrawList::Point)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, pointBytes, list.points().data());
    if (!corners.empty())
        glBufferSubData(GL_ARRAY_BUFFER, pointBytes, static_cast<GLsizeiptr>(corners.size() * sizeof(DrawList::Point)),
                        corners.data());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STREAM_DRAW);

    // What stood still is put back first by copies of the rows of each rectangle, which wait for nothing, for nothing has
    // been drawn into the picture since it was shown: drawing them through a program costs the rasteriser as much as a
    // layer of sprites over them.
    glViewport(0, 0, size.x, size.y);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (from)
    {
        GLint target = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from->framebuffer);
        const GLbitfield buffers = GL_COLOR_BUFFER_BIT | (masksPutBack ? GL_STENCIL_BUFFER_BIT : 0);
        for (const glm::ivec4& r : rectangles)
            glBlitFramebuffer(r.x, r.y, r.z, r.w, r.x, r.y, r.z, r.w, buffers, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
    }
    // The masks start afresh, as in a picture drawn whole (or as the copy holds them, put back with its colours), and no
    // mark of the rectangles is left from another picture where a batch is drawn once over them. Where the copy put the
    // masks back, only the mark is cleared, in the rectangles of the last picture drawn in part that these do not cover:
    // a clear of some bits alone costs the driver a drawing over every pixel, and the box round the rectangles is most of
    // the picture where they lie apart (the fog's clouds over areas at either side). Otherwise within the box round them
    // all, for outside it nothing reads the stencil.
    glm::ivec4 reach(size.x, size.y, 0, 0);
    for (const glm::ivec4& r : rectangles)
        reach = {std::min(reach.x, r.x), std::min(reach.y, r.y), std::max(reach.z, r.z), std::max(reach.w, r.w)};
    glEnable(GL_SCISSOR_TEST);
    glClearStencil(0);
    if (masksPutBack)
    {
        glStencilMask(repaintTileBit);
        const auto covered = [&rectangles](const glm::ivec4& marked) {
            return std::ranges::any_of(rectangles, [&marked](const glm::ivec4& r) {
                return r.x <= marked.x && r.y <= marked.y && r.z >= marked.z && r.w >= marked.w;
            });
        };
        if (!tilesMarked)
        {
            glScissor(0, 0, size.x, size.y);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        else
            for (const glm::ivec4& marked : *tilesMarked)
                if (!covered(marked))
                {
                    glScissor(marked.x, marked.y, marked.z - marked.x, marked.w - marked.y);
                    glClear(GL_STENCIL_BUFFER_BIT);
                }
    }
    else
    {
        glScissor(reach.x, reach.y, std::max(reach.z - reach.x, 0), std::max(reach.w - reach.y, 0));
        glStencilMask(0xff);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    // The rectangles are marked in the stencil, for the batches drawn once over them all: by the drawing of their corners
    // where they were put back, else by clearing them to the ground.
    glEnable(GL_SCISSOR_TEST);
    glClearColor(now.ground.r, now.ground.g, now.ground.b, now.ground.a);
    glStencilMask(repaintTileBit);
    glEnable(GL_STENCIL_TEST);
    if (from)
    {
        glScissor(reach.x, reach.y, std::max(reach.z - reach.x, 0), std::max(reach.w - reach.y, 0));
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_ALWAYS, static_cast<GLint>(repaintTileBit), repaintTileBit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        programs.Use(DrawList::Program::Copy, Vec4(0));
        glBindTexture(GL_TEXTURE_2D, from->picture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size() - marksFirst), GL_UNSIGNED_INT,
                       BufferOffset(marksFirst * sizeof(GLuint)));
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    else
    {
        glClearStencil(static_cast<GLint>(repaintTileBit));
        for (const glm::ivec4& r : rectangles)
        {
            glScissor(r.x, r.y, r.z - r.x, r.w - r.y);
            glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        }
        glClearStencil(0);
    }
    // Where the stencil was cleared within the box round the rectangles alone, marks may be left outside it.
    tilesMarked = masksPutBack ? std::optional(rectangles) : std::nullopt;

    // Batch by batch, and within each rectangle by rectangle: each pixel still sees the batches in their order, and the
    // driver keeps a batch's state over its rectangles, the scissor alone changing.
    for (std::size_t batch = 0; batch < batches; ++batch)
    {
        if (!drawn(batch))
            continue;
        const DrawList::State& state = list.batches()[batch].state;
        if (const auto [first, count] = once[batch]; count != 0)
        {
            const glm::ivec4& within = onceWithin[batch];
            glScissor(within.x, within.y, within.z - within.x, within.w - within.y);
            DrawBatch(list.batches()[batch], first, count, repaintTileBit);
            ++batchesAcross;
            continue;
        }
        for (std::size_t r = 0; r < rectangles.size(); ++r)
        {
            glm::ivec4 clip = Within(now.clips[batch], rectangles[r]);
            // A sprite mask is read only where the sprites that it masks are drawn, up to the next forgetting of masks.
            if (state.action == WriteSpriteMask)
                clip = Within(clip, MaskedWithin(list, now, batch, rectangles[r]));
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
                DrawBatch(list.batches()[batch], first, count);
        }
    }
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}
