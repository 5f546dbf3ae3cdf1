#include "engine/render/Damage.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/backend/GlDeviceParts.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

// A picture that lasts from one frame to the next (the window's, a reading of the screen) is drawn again only in the tiles
// where the new list differs from the one that drew it: there it is put back from a copy of its still first batches (or
// cleared), and every later triangle that reaches into them is drawn anew, the stencil keeping the drawing inside them.
// The pixels are the very ones of drawing the whole picture.

namespace engine
{
namespace
{

/// Beyond this share of the tiles changed, the whole picture is drawn, which costs less than drawing so much in parts.
constexpr float mostRepainted = 0.8f;
/// Pixels round a triangle that filtering and rounding may still touch.
constexpr int triangleReach = 1;
/// A base of fills alone is kept anew once this many triangles after them have stood still.
constexpr std::uint32_t fewestBaseTriangles = 64;

glm::ivec4 PixelsOf(const Vec4& clip, Vec2i size)
{
    const Vec4 scale(size.x, size.y, size.x, size.y);
    return glm::ivec4(glm::round((clip + 1.0f) * 0.5f * scale));
}

}

GlDevice::Survey GlDevice::SurveyOf(const DrawList& list, Vec2i size, unsigned target, const Vec4& ground) const
{
    Survey survey;
    survey.target = target;
    survey.size = size;
    survey.ground = ground;
    survey.batches.reserve(list.batches().size());
    survey.clips.reserve(list.batches().size());
    survey.trianglesBefore.reserve(list.batches().size() + 1);
    survey.triangles.reserve(list.indices().size() / 3);
    survey.boxes.reserve(list.indices().size() / 3);
    survey.trianglesBefore.push_back(0);
    const Vec2 half = Vec2(size) / 2.0f;
    for (const DrawList::Batch& batch : list.batches())
    {
        const DrawList::State& state = batch.state;
        DrawSum sum;
        SumState(sum, state);
        SumPictures(sum, state);
        survey.batches.push_back(sum.value);
        const glm::ivec4 clip = PixelsOf(state.clip, size);
        survey.clips.push_back(clip);

        const auto& points = list.points();
        const auto& indices = list.indices();
        for (std::uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3)
        {
            DrawSum triangle;
            Vec2 lowest(std::numeric_limits<float>::max());
            Vec2 highest(std::numeric_limits<float>::lowest());
            for (std::uint32_t corner = 0; corner < 3; ++corner)
            {
                const DrawList::Point& point = points[indices[i + corner]];
                triangle.Add(&point, sizeof(point));
                lowest = glm::min(lowest, point.position);
                highest = glm::max(highest, point.position);
            }
            const glm::ivec2 from = glm::ivec2(glm::floor((lowest + 1.0f) * half)) - triangleReach;
            const glm::ivec2 to = glm::ivec2(glm::ceil((highest + 1.0f) * half)) + triangleReach;
            survey.triangles.push_back(triangle.value);
            survey.boxes.push_back(Within({from, to}, clip));
        }
        survey.trianglesBefore.push_back(static_cast<std::uint32_t>(survey.triangles.size()));
        DrawSum whole = sum;
        for (std::size_t t = survey.trianglesBefore[survey.trianglesBefore.size() - 2]; t < survey.triangles.size(); ++t)
            whole.Add(survey.triangles[t]);
        survey.wholes.push_back(whole.value);
    }
    return survey;
}

void GlDevice::KeepBase(const DrawList& list, const Survey& now, std::size_t batches)
{
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!base.framebuffer)
        glGenFramebuffers(1, &base.framebuffer);
    if (!base.picture || base.size != now.size)
        Remake(base.picture, now.size);
    base.size = now.size;
    base.ground = now.ground;
    base.wholes.assign(now.wholes.begin(), now.wholes.begin() + static_cast<std::ptrdiff_t>(batches));
    glBindFramebuffer(GL_FRAMEBUFFER, base.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, base.picture, 0);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.points().size() * sizeof(DrawList::Point)), list.points().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(GLuint)), list.indices().data(),
                 GL_STREAM_DRAW);
    DrawStillBatches(list, batches, now.size, now.ground);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

bool GlDevice::Repaint(const DrawList& list, const Survey& now)
{
    const Survey& was = PaintedFor(now.target);
    if (!was.target || was.target != now.target || was.size != now.size || was.ground != now.ground)
        return false;

    // The tiles tell how much has changed; the damage, where exactly.
    ChangedTiles tiles(now.size);
    Damage damage(now.size);
    const auto mark = [&](const glm::ivec4& box, std::size_t) {
        tiles.Mark(box);
        damage.Add(box);
    };
    const auto markTriangles = [&mark](const Survey& survey, std::size_t batch, std::size_t from, std::size_t to) {
        const std::size_t first = survey.trianglesBefore[batch];
        for (std::size_t t = first + from; t < first + to; ++t)
            mark(survey.boxes[t], batch);
    };
    const auto trianglesOf = [](const Survey& survey, std::size_t batch) {
        return std::span(survey.triangles)
            .subspan(survey.trianglesBefore[batch], survey.trianglesBefore[batch + 1] - survey.trianglesBefore[batch]);
    };
    const auto markWhole = [&](const Survey& survey, std::size_t batch) {
        // A fill or a forgetting of masks draws no triangle, and reaches its whole clip.
        if (trianglesOf(survey, batch).empty())
            mark(survey.clips[batch], batch);
        markTriangles(survey, batch, 0, trianglesOf(survey, batch).size());
    };
    // Two batches alike but for their triangles differ where those differ. With as many triangles, that is where they
    // differ one by one (the gems of a board falling): where no triangle at its place changed, a pixel sees the same ones
    // in the same order. Else it is between the triangles that begin and end both.
    const auto compare = [&](std::size_t batch, std::size_t before) {
        const auto ours = trianglesOf(now, batch);
        const auto theirs = trianglesOf(was, before);
        if (ours.size() == theirs.size())
        {
            const std::size_t first = now.trianglesBefore[batch];
            const std::size_t firstBefore = was.trianglesBefore[before];
            for (std::size_t t = 0; t < ours.size(); ++t)
                if (ours[t] != theirs[t] || now.boxes[first + t] != was.boxes[firstBefore + t])
                {
                    mark(now.boxes[first + t], batch);
                    mark(was.boxes[firstBefore + t], batch);
                }
            return;
        }
        const std::size_t head = static_cast<std::size_t>(std::ranges::mismatch(ours, theirs).in1 - ours.begin());
        std::size_t tail = 0;
        while (tail < ours.size() - head && tail < theirs.size() - head &&
               ours[ours.size() - 1 - tail] == theirs[theirs.size() - 1 - tail])
            ++tail;
        markTriangles(now, batch, head, ours.size() - tail);
        markTriangles(was, before, head, theirs.size() - tail);
    };

    const std::size_t batches = now.batches.size();
    const std::size_t batchesBefore = was.batches.size();
    const std::size_t head = static_cast<std::size_t>(std::ranges::mismatch(now.batches, was.batches).in1 - now.batches.begin());
    std::size_t tail = 0;
    while (tail < batches - head && tail < batchesBefore - head &&
           now.batches[batches - 1 - tail] == was.batches[batchesBefore - 1 - tail])
        ++tail;
    // As soon as too much differs, the whole picture is drawn: a camera's glide moves everything.
    const auto most = static_cast<std::size_t>(mostRepainted * static_cast<float>(tiles.All()));
    for (std::size_t batch = 0; batch < head && tiles.Marked() <= most; ++batch)
        compare(batch, batch);
    for (std::size_t k = 0; k < tail && tiles.Marked() <= most; ++k)
        compare(batches - 1 - k, batchesBefore - 1 - k);
    for (std::size_t batch = head; batch < batches - tail && tiles.Marked() <= most; ++batch)
        markWhole(now, batch);
    for (std::size_t batch = head; batch < batchesBefore - tail && tiles.Marked() <= most; ++batch)
        markWhole(was, batch);

    const std::size_t marked = tiles.Marked();
    if (marked > most)
        return false;
    // The picture already shows what the list draws.
    if (marked == 0)
    {
        repainted.clear();
        return true;
    }

    const Vec2i size = now.size;

    // The first batches that stood still since the last picture, and leave nothing behind but colours, come from the base.
    std::size_t still = 0;
    while (still < std::min(batches, batchesBefore) && now.wholes[still] == was.wholes[still] &&
           KeepsToColours(list.batches()[still].state))
        ++still;
    const bool baseFits = base.picture && base.size == size && base.ground == now.ground && base.wholes.size() <= batches &&
                          std::ranges::equal(base.wholes, std::span(now.wholes).first(base.wholes.size()));
    // A base of fills alone grows once the triangles after them stand still too; any other is kept until it no longer fits,
    // so that a prefix that comes and goes does not keep one anew each frame.
    const bool baseGrows =
        baseFits && now.trianglesBefore[base.wholes.size()] == 0 && now.trianglesBefore[still] >= fewestBaseTriangles;
    if (!baseFits || baseGrows)
        KeepBase(list, now, still);
    RepaintWithin(list, now, base.wholes.size(), damage);
    return true;
}

}
