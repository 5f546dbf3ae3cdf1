#include "engine/render/Damage.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/backend/GlDeviceParts.h"

#include <GLES3/gl3.h>

#include <algorithm>

// A lasting picture drawn again in part is drawn rectangle by rectangle: in each, what stood still is put back and every
// later triangle that reaches into it is drawn in its order, the scissor keeping it inside. A rasteriser on the processor
// skips whatever lies outside the scissor before it touches a pixel, where a stencil would still have it visit every pixel
// of a triangle that reaches in: the background's, across the whole picture.
//
// What is put back comes from the base (the first batches that stood still across the picture) or, deeper, from a copy that
// holds in each rectangle every batch before the first that changed there: under a cloud of fog that drifts over the
// manor, the floors, walls and furniture beneath it come back in one copy, and only the cloud and what lies over it is drawn.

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

void GlDevice::RepaintWithin(const DrawList& list, const Survey& now, const Survey& was, std::size_t restored,
                             const Damage& damage)
{
    using enum DrawList::Action;
    const std::vector<glm::ivec4> rectangles = damage.Rectangles();
    repainted = rectangles;
    const std::size_t batches = list.batches().size();
    const Vec2i size = now.size;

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

    // Each rectangle's corners, for putting back what stood still in it.
    std::vector<DrawList::Point> points = list.points();
    const auto restoring = static_cast<std::uint32_t>(indices.size());
    const Vec2 toPicture = 2.0f / Vec2(size);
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

    // The deep copy holds what it did only for the picture drawn last, and only while the batches are the same ones.
    const auto SumOf = [](const Survey& survey) {
        DrawSum sum;
        sum.Add(survey.target);
        sum.Add(&survey.size, sizeof(survey.size));
        sum.Add(&survey.ground, sizeof(survey.ground));
        sum.Add(survey.wholes.data(), survey.wholes.size() * sizeof(std::uint64_t));
        return sum.value;
    };
    // One is kept, of the window's size once the window has been drawn in part: a reading of the screen at another size
    // now and then would only make and drop a picture of its own. It is made once a rectangle first has more to hold
    // than the base.
    const Vec2i tiles = (size + Damage::tileSide - 1) / Damage::tileSide;
    const bool mayDeepen = now.target == windowPicture || now.target == shown || !deep.picture || deep.size == size;
    const bool deepHolds = mayDeepen && deep.picture && deep.size == size && deep.drawnFor == SumOf(was) &&
                           std::ranges::equal(now.batches, was.batches);
    if (!deepHolds)
        deep.depth.assign(std::size_t(tiles.x) * std::size_t(tiles.y), 0);
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    const auto makeDeep = [&] {
        if (deep.picture && deep.size == size)
            return;
        if (!deep.framebuffer)
            glGenFramebuffers(1, &deep.framebuffer);
        Remake(deep.picture, size);
        deep.size = size;
        glBindFramebuffer(GL_FRAMEBUFFER, deep.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, deep.picture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    };
    const auto tilesOf = [&](const glm::ivec4& r, auto&& each) {
        for (int y = r.y / Damage::tileSide; y <= (r.w - 1) / Damage::tileSide; ++y)
            for (int x = r.x / Damage::tileSide; x <= (r.z - 1) / Damage::tileSide; ++x)
                each(deep.depth[std::size_t(y * tiles.x + x)]);
    };
    // Only batches that leave nothing but colours go into a copy: the masks start afresh after it.
    std::size_t colours = restored;
    while (colours < batches && KeepsToColours(list.batches()[colours].state))
        ++colours;

    const auto drawBatches = [&](std::size_t r, std::size_t from, std::size_t to) {
        for (std::size_t batch = from; batch < to; ++batch)
        {
            const DrawList::State& state = list.batches()[batch].state;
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
    };
    const auto putBack = [&](std::size_t r, unsigned picture) {
        const glm::ivec4& rectangle = rectangles[r];
        glScissor(rectangle.x, rectangle.y, rectangle.z - rectangle.x, rectangle.w - rectangle.y);
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_BLEND);
        programs.Use(DrawList::Program::Copy, {});
        glBindTexture(GL_TEXTURE_2D, picture);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, BufferOffset((restoring + 6 * r) * sizeof(GLuint)));
        glEnable(GL_BLEND);
    };

    glViewport(0, 0, size.x, size.y);
    glEnable(GL_SCISSOR_TEST);
    glClearStencil(0);
    for (std::size_t r = 0; r < rectangles.size(); ++r)
    {
        const glm::ivec4& rectangle = rectangles[r];
        const std::size_t depth = std::min<std::size_t>(damage.FirstChangeWithin(rectangle), colours);
        const bool deepens = mayDeepen && depth > restored;
        bool holds = deepens;
        tilesOf(rectangle, [&](std::uint32_t& tile) {
            holds = holds && tile == depth;
            // A tile that the copy does not hold as deep as it is drawn here holds nothing known from now on.
            if (!deepens)
                tile = 0;
        });
        glScissor(rectangle.x, rectangle.y, rectangle.z - rectangle.x, rectangle.w - rectangle.y);
        // The masks start afresh, as in a picture drawn whole.
        glStencilMask(0xff);
        glClear(GL_STENCIL_BUFFER_BIT);
        if (deepens && holds)
        {
            putBack(r, deep.picture);
            ++deepPutBacks;
            drawBatches(r, depth, batches);
            continue;
        }
        putBack(r, base.picture);
        if (deepens)
        {
            // What stood still there is drawn in place and copied as it stands: drawing it into the copy instead would have
            // the driver make its shaders again for a picture of another kind.
            drawBatches(r, restored, depth);
            makeDeep();
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, deep.framebuffer);
            glScissor(rectangle.x, rectangle.y, rectangle.z - rectangle.x, rectangle.w - rectangle.y);
            glBlitFramebuffer(rectangle.x, rectangle.y, rectangle.z, rectangle.w, rectangle.x, rectangle.y, rectangle.z,
                              rectangle.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
            tilesOf(rectangle, [&](std::uint32_t& tile) { tile = static_cast<std::uint32_t>(depth); });
        }
        drawBatches(r, deepens ? depth : restored, batches);
    }
    if (mayDeepen)
        deep.drawnFor = SumOf(now);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}
