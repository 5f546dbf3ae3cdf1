#include "engine/render/Damage.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/backend/GlDeviceParts.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <tuple>
#include <utility>

// A lasting picture drawn again in part is drawn in rectangles: in each, what stood still is put back and every later
// triangle that reaches into it is drawn in its order, the scissor keeping it inside. A rasteriser on the processor
// skips whatever lies outside the scissor before it touches a pixel, where a stencil would still have it visit every pixel
// of a triangle that reaches in: the background's, across the whole picture. The batches go in their order, each over the
// rectangles in turn, so that the driver keeps a batch's state while only the scissor changes; and a batch of small
// triangles over many rectangles (the gems of a board) is one drawing through the stencil, which the put-backs mark.
//
// What is put back comes from the base (the first batches that stood still across the picture) or, deeper, from a copy that
// holds in each rectangle every batch before the first that changed there: under a cloud of fog that drifts over the
// manor, the floors, walls and furniture beneath it come back in one copy, and only the cloud and what lies over it is drawn.
// A rectangle is taken into that copy only where some of its tiles stood still as deep when they were last drawn again: the
// copy costs a drawing of its own, which gems falling through the board's layers, changing at another depth each frame,
// would pay every frame and never use.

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

    // The deep copy holds what it did only for the picture drawn last, and a tile of it only as deep as the batches are
    // the same ones: where batches come or go (gems that pop), the tiles below them keep what they hold.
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
    const bool deepHolds = mayDeepen && deep.picture && deep.size == size && deep.drawnFor == SumOf(was);
    const auto sameBatches =
        static_cast<std::uint32_t>(std::ranges::mismatch(now.batches, was.batches).in1 - now.batches.begin());
    const std::size_t tileCount = std::size_t(tiles.x) * std::size_t(tiles.y);
    // Each tile as deep as the copy holds it, and as deep as it stood still the last time it was drawn again.
    const bool stillKnown = mayDeepen && deep.stillBefore.size() == tileCount && deep.stillFor == SumOf(was);
    for (auto [known, depths] : {std::pair(deepHolds, &deep.depth), std::pair(stillKnown, &deep.stillBefore)})
        if (!known)
            depths->assign(tileCount, 0);
        else
            for (std::uint32_t& tile : *depths)
                tile = tile <= sameBatches ? tile : 0;
    const auto tilesOf = [&](const glm::ivec4& r, auto&& each) {
        for (int y = r.y / Damage::tileSide; y <= (r.w - 1) / Damage::tileSide; ++y)
            for (int x = r.x / Damage::tileSide; x <= (r.z - 1) / Damage::tileSide; ++x)
            {
                const std::size_t tile = std::size_t(y * tiles.x + x);
                each(deep.depth[tile], deep.stillBefore[tile]);
            }
    };
    // Only batches that leave nothing but colours go into a copy: the masks start afresh after it.
    std::size_t colours = restored;
    while (colours < batches && KeepsToColours(list.batches()[colours].state))
        ++colours;

    // Where each rectangle starts: from the deep copy where it holds what stood still there, else from the base, and then
    // the deep copy takes what stands still there once it is drawn. The rectangles share no tile.
    struct Start
    {
        std::size_t batch = 0;
        bool deep = false;
        /// The batch before which the deep copy takes the rectangle; none when it does not.
        std::size_t keptBefore = std::numeric_limits<std::size_t>::max();
    };
    std::vector<Start> starts(rectangles.size());
    bool deepens = false;
    for (std::size_t r = 0; r < rectangles.size(); ++r)
    {
        const std::size_t depth = std::min<std::size_t>(damage.FirstChangeWithin(rectangles[r]), colours);
        const bool deeper = mayDeepen && depth > restored;
        bool holds = deeper;
        // Only what stood still as deep in some of its tiles the time before goes into the copy.
        bool stoodStill = false;
        tilesOf(rectangles[r], [&](std::uint32_t& tile, std::uint32_t& before) {
            holds = holds && tile == depth;
            stoodStill = stoodStill || before == depth;
            before = static_cast<std::uint32_t>(depth);
            // A tile that the copy holds deeper than what stood still here holds nothing known from now on.
            if (tile > depth || !deeper)
                tile = 0;
        });
        if (deeper && holds)
        {
            starts[r] = {.batch = depth, .deep = true};
            ++deepPutBacks;
            continue;
        }
        starts[r].batch = restored;
        if (deeper && stoodStill)
        {
            starts[r].keptBefore = depth;
            deepens = true;
            ++deepCopiesTaken;
            tilesOf(rectangles[r], [&](std::uint32_t& tile, std::uint32_t&) { tile = static_cast<std::uint32_t>(depth); });
        }
    }
    // Into a picture of the same kind as the copy, what the copy is to hold in a rectangle is drawn there first, all
    // rectangles in one go, and the rectangle then starts from the copy as where it holds already: one change of pictures
    // a frame rather than two for each depth kept, each of which has the driver hand its drawing over to its threads.
    // The window's own picture is of another kind, for which the driver would make its shaders again: it keeps the copy
    // as it stands, part way through.
    const bool drawsDeepFirst = deepens && now.target != windowPicture;
    std::vector<std::size_t> deepFirst(rectangles.size(), restored);
    if (drawsDeepFirst)
        for (std::size_t r = 0; r < rectangles.size(); ++r)
            if (starts[r].keptBefore != std::numeric_limits<std::size_t>::max())
            {
                deepFirst[r] = starts[r].keptBefore;
                starts[r] = {.batch = starts[r].keptBefore, .deep = true};
            }

    // A batch whose triangles reach several rectangles is drawn once over them all where the stencil marks them, when
    // its triangles waste few pixels outside them: every drawing costs the driver as much as thousands of pixels. Those
    // triangles must reach only rectangles that draw the batch, and each is drawn once.
    // Which rectangles each triangle reaches, found once for all the passes below.
    static_assert(Damage::mostRectangles <= 64);
    const auto areaOf = [](const glm::ivec4& box) { return std::int64_t(box.z - box.x) * std::int64_t(box.w - box.y); };
    std::vector<std::uint64_t> reaches(now.boxes.size());
    for (std::size_t t = now.trianglesBefore[restored]; t < now.boxes.size(); ++t)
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
        bool fits = true;
        for (std::uint32_t t = now.trianglesBefore[batch]; fits && t < now.trianglesBefore[batch + 1]; ++t)
            for (std::size_t r = 0; reaches[t] != 0 && r < rectangles.size(); ++r)
                if (reachesRectangle(t, r))
                {
                    fits = fits && batch >= starts[r].batch;
                    reached |= std::uint64_t{1} << r;
                    inside += areaOf(Within(now.boxes[t], rectangles[r]));
                }
        const auto reaching = static_cast<std::int64_t>(std::popcount(reached));
        if (!fits || reaching < 2)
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

    // The triangles of a batch that reach into a rectangle, added to the indices: where they start and how many.
    const auto gatherWithin = [&](std::size_t batch, std::size_t r) {
        const auto first = static_cast<std::uint32_t>(indices.size());
        const std::uint32_t firstIndex = list.batches()[batch].firstIndex;
        for (std::uint32_t t = now.trianglesBefore[batch]; t < now.trianglesBefore[batch + 1]; ++t)
            if (reachesRectangle(t, r))
            {
                const std::uint32_t at = firstIndex + 3 * (t - now.trianglesBefore[batch]);
                indices.insert(indices.end(), list.indices().begin() + at, list.indices().begin() + at + 3);
            }
        return std::pair(first, static_cast<std::uint32_t>(indices.size()) - first);
    };

    // For each rectangle, the triangles of each other batch that reach into it.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges(rectangles.size() * batches);
    for (std::size_t r = 0; r < rectangles.size(); ++r)
        for (std::size_t batch = starts[r].batch; batch < batches; ++batch)
            if (once[batch].second == 0)
                ranges[r * batches + batch] = gatherWithin(batch, r);

    // The triangles that reach each rectangle drawn into the copy first, batch by batch: the batch, the rectangle, where.
    struct IntoDeep
    {
        std::size_t batch;
        std::size_t rectangle;
        std::uint32_t first;
        std::uint32_t count;
    };
    std::vector<IntoDeep> intoDeep;
    std::size_t deepestFirst = restored;
    for (const std::size_t depth : deepFirst)
        deepestFirst = std::max(deepestFirst, depth);
    for (std::size_t batch = restored; batch < deepestFirst; ++batch)
        for (std::size_t r = 0; r < rectangles.size(); ++r)
        {
            if (batch >= deepFirst[r])
                continue;
            const auto [first, count] = gatherWithin(batch, r);
            intoDeep.push_back({batch, r, first, count});
        }

    // The rectangles' corners, for putting back what stood still in them: those put back from the base into the deep copy
    // first, then those from the deep copy, then those from the base, each set one drawing. A quad on whole pixels covers
    // just its pixels, so no scissor is needed. They follow the list's points in the buffer, which go there as they stand.
    std::vector<DrawList::Point> corners;
    const auto firstPutBack = static_cast<std::uint32_t>(indices.size());
    const Vec2 toPicture = 2.0f / Vec2(size);
    std::uint32_t fromDeep = 0;
    std::uint32_t intoDeepFirst = 0;
    const auto addCorners = [&](const glm::ivec4& box) {
        const auto first = static_cast<std::uint32_t>(list.points().size() + corners.size());
        for (const Vec2& corner : {Vec2(box.x, box.y), Vec2(box.z, box.y), Vec2(box.z, box.w), Vec2(box.x, box.w)})
            corners.push_back({.position = corner * toPicture - 1.0f});
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(first + corner);
    };
    for (std::size_t r = 0; r < rectangles.size(); ++r)
        if (deepFirst[r] > restored)
        {
            addCorners(rectangles[r]);
            ++intoDeepFirst;
        }
    for (const bool fromTheCopy : {true, false})
        for (std::size_t r = 0; r < rectangles.size(); ++r)
        {
            if (starts[r].deep != fromTheCopy)
                continue;
            addCorners(rectangles[r]);
            fromDeep += fromTheCopy ? 1 : 0;
        }
    const auto listBytes = static_cast<GLsizeiptr>(list.points().size() * sizeof(DrawList::Point));
    const auto cornerBytes = static_cast<GLsizeiptr>(corners.size() * sizeof(DrawList::Point));
    glBufferData(GL_ARRAY_BUFFER, listBytes + cornerBytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, listBytes, list.points().data());
    glBufferSubData(GL_ARRAY_BUFFER, listBytes, cornerBytes, corners.data());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STREAM_DRAW);

    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (deepens && !(deep.picture && deep.size == size))
    {
        if (!deep.framebuffer)
            glGenFramebuffers(1, &deep.framebuffer);
        Remake(deep.picture, size);
        deep.size = size;
        glBindFramebuffer(GL_FRAMEBUFFER, deep.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, deep.picture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    }

    glViewport(0, 0, size.x, size.y);
    if (intoDeepFirst != 0)
    {
        // The base put back, and the batches drawn over it in order within each rectangle, as they are in place.
        glBindFramebuffer(GL_FRAMEBUFFER, deep.framebuffer);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_BLEND);
        programs.Use(DrawList::Program::Copy, {});
        glBindTexture(GL_TEXTURE_2D, base.picture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * intoDeepFirst), GL_UNSIGNED_INT,
                       BufferOffset(firstPutBack * sizeof(GLuint)));
        glEnable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        for (const auto& [batch, r, first, count] : intoDeep)
        {
            const DrawList::State& state = list.batches()[batch].state;
            const glm::ivec4 clip = Within(now.clips[batch], rectangles[r]);
            if (IsEmpty(clip) || (count == 0 && state.action != Fill))
                continue;
            glScissor(clip.x, clip.y, clip.z - clip.x, clip.w - clip.y);
            if (state.action == Fill)
            {
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glClearColor(state.parameters.r, state.parameters.g, state.parameters.b, state.parameters.a);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            else
                DrawBatch(list.batches()[batch], first, count);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    }
    // The masks start afresh, as in a picture drawn whole, and no mark of the rectangles is left from another picture
    // where a batch is drawn once over them: within the box round them all, for outside it nothing reads the stencil.
    glm::ivec4 reach(size.x, size.y, 0, 0);
    for (const glm::ivec4& r : rectangles)
        reach = {std::min(reach.x, r.x), std::min(reach.y, r.y), std::max(reach.z, r.z), std::max(reach.w, r.w)};
    glEnable(GL_SCISSOR_TEST);
    glScissor(reach.x, reach.y, std::max(reach.z - reach.x, 0), std::max(reach.w - reach.y, 0));
    glClearStencil(0);
    glStencilMask(0xff);
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // The put-backs mark the rectangles in the stencil, for the batches drawn once over them all.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, static_cast<GLint>(repaintTileBit), repaintTileBit);
    glStencilMask(repaintTileBit);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
    programs.Use(DrawList::Program::Copy, {});
    const auto rectanglesCount = static_cast<std::uint32_t>(rectangles.size());
    for (const auto& [picture, first, count] : {std::tuple(deep.picture, intoDeepFirst, fromDeep),
                                                std::tuple(base.picture, intoDeepFirst + fromDeep, rectanglesCount - fromDeep)})
    {
        if (count == 0)
            continue;
        glBindTexture(GL_TEXTURE_2D, picture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(6 * count), GL_UNSIGNED_INT,
                       BufferOffset((firstPutBack + 6 * first) * sizeof(GLuint)));
    }
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);

    // Batch by batch, and within each rectangle by rectangle: each pixel still sees the batches in their order, and the
    // driver keeps a batch's state over its rectangles, the scissor alone changing.
    const auto keepDeep = [&](std::size_t before) {
        bool bound = false;
        for (std::size_t r = 0; r < rectangles.size(); ++r)
        {
            if (starts[r].keptBefore != before)
                continue;
            // What stood still there is drawn in place and copied as it stands: drawing it into the copy instead would
            // have the driver make its shaders again for a picture of another kind.
            if (!std::exchange(bound, true))
                glBindFramebuffer(GL_DRAW_FRAMEBUFFER, deep.framebuffer);
            const glm::ivec4& box = rectangles[r];
            glScissor(box.x, box.y, box.z - box.x, box.w - box.y);
            glBlitFramebuffer(box.x, box.y, box.z, box.w, box.x, box.y, box.z, box.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        if (bound)
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    };
    for (std::size_t batch = restored; batch <= batches; ++batch)
    {
        if (deepens)
            keepDeep(batch);
        if (batch == batches)
            break;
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
            if (batch < starts[r].batch)
                continue;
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
    if (mayDeepen)
    {
        deep.drawnFor = SumOf(now);
        deep.stillFor = deep.drawnFor;
    }
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}
