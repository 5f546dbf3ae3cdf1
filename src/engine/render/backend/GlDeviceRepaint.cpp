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

/// A base with more than this share of its tiles stale is kept anew.
constexpr std::size_t mostStale = 8;

/// Where something changed, and in which batch.
struct Change
{
    glm::ivec4 box;
    std::size_t batch = 0;
};

/// How many of the first batches a base may hold beyond the `still` ones, leaving out a few small changes (figures
/// standing idle) and the sprite masks before the first large change (the fog drifting over the manor): so the large one
/// is drawn again over a copy of all that lies under it, and only the tiles of the small ones from beneath them. None
/// when there is no such change.
std::size_t DeeperBase(const DrawList& list, const std::vector<Change>& changes, Vec2i size, std::size_t tiles, std::size_t still)
{
    const std::size_t batches = list.batches().size();
    // Each batch's changes, by the tiles that they reach together: the parts of a figure lie over one another, and a
    // figure is as small as the few tiles that it covers.
    std::vector<std::vector<glm::ivec4>> boxes(batches);
    for (const auto& [box, batch] : changes)
        if (batch < batches)
            boxes[batch].push_back(box);
    // A large change covers a hundred-and-twenty-eighth of the picture; what changed before it, a sixteenth at most. So
    // the base stops before the fog's first clouds even where few of them drift past the figures at the moment it is
    // kept: they change in every frame, and held in the base they would leave their tiles stale, drawn again from beneath
    // the figures.
    constexpr std::size_t largeShare = 128;
    constexpr std::size_t mostSmallShare = 16;
    ChangedTiles before(size);
    for (std::size_t batch = 0; batch < batches; ++batch)
    {
        if (!boxes[batch].empty())
        {
            ChangedTiles reached(size);
            for (const glm::ivec4& box : boxes[batch])
                reached.Mark(box);
            if (batch > still && reached.Marked() * largeShare >= tiles)
                return batch;
            for (const glm::ivec4& box : boxes[batch])
                before.Mark(box);
        }
        if (!MayBeInBase(list.batches()[batch].state))
            return 0;
        if (before.Marked() * mostSmallShare > tiles)
            return 0;
    }
    return 0;
}

/// A picture's batches summed up, with what it was drawn into.
std::uint64_t SumOf(unsigned target, Vec2i size, const Vec4& ground, const std::vector<std::uint64_t>& wholes)
{
    DrawSum sum;
    sum.Add(target);
    sum.Add(&size, sizeof(size));
    sum.Add(&ground, sizeof(ground));
    sum.Add(wholes.data(), wholes.size() * sizeof(std::uint64_t));
    return sum.value;
}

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
    // The tiles that the sprite masks written so far reach: a sprite seen only inside them touches no pixel beyond, so
    // a cloud of fog that drifts past the edge of its area changes nothing there.
    ChangedTiles masks(size);
    for (const DrawList::Batch& batch : list.batches())
    {
        const DrawList::State& state = batch.state;
        if (state.action == DrawList::Action::ForgetSpriteMasks && state.clip == Vec4(-1, -1, 1, 1))
            masks = ChangedTiles(size);
        const bool writesMask = state.action == DrawList::Action::WriteSpriteMask;
        const bool insideMasks =
            state.action == DrawList::Action::Draw && state.spriteMask == SpriteMaskInteraction::VisibleInsideMask;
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
            const glm::ivec4 box = Within({from, to}, clip);
            if (writesMask)
                masks.Mark(box);
            survey.boxes.push_back(insideMasks ? masks.MarkedWithin(box) : box);
        }
        survey.trianglesBefore.push_back(static_cast<std::uint32_t>(survey.triangles.size()));
        DrawSum whole = sum;
        for (std::size_t t = survey.trianglesBefore[survey.trianglesBefore.size() - 2]; t < survey.triangles.size(); ++t)
            whole.Add(survey.triangles[t]);
        survey.wholes.push_back(whole.value);
    }
    return survey;
}

void GlDevice::KeepBase(Base& into, const DrawList& list, const Survey& now, std::size_t batches)
{
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!into.framebuffer)
        glGenFramebuffers(1, &into.framebuffer);
    if (!into.picture || into.size != now.size)
        Remake(into.picture, now.size);
    into.size = now.size;
    into.ground = now.ground;
    into.wholes.assign(now.wholes.begin(), now.wholes.begin() + static_cast<std::ptrdiff_t>(batches));
    into.states.assign(now.batches.begin(), now.batches.begin() + static_cast<std::ptrdiff_t>(batches));
    into.stale.clear();
    into.target = now.target;
    into.keptAt = listsRealised;
    into.firstStale = batches;
    glBindFramebuffer(GL_FRAMEBUFFER, into.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, into.picture, 0);
    // A stencil only for batches that write sprite masks or are drawn through them.
    const auto held = std::span(list.batches()).first(batches);
    const bool masked = std::ranges::any_of(held, [](const DrawList::Batch& batch) {
        return TouchesSpriteMasksAlone(batch.state) || batch.state.spriteMask != SpriteMaskInteraction::None;
    });
    if (masked)
    {
        if (!into.stencil)
            glGenRenderbuffers(1, &into.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, into.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, now.size.x, now.size.y);
    }
    else if (into.stencil)
    {
        glDeleteRenderbuffers(1, &into.stencil);
        into.stencil = 0;
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, into.stencil);
    if (masked)
    {
        glDisable(GL_SCISSOR_TEST);
        glStencilMask(0xff);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.points().size() * sizeof(DrawList::Point)), list.points().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(GLuint)), list.indices().data(),
                 GL_STREAM_DRAW);
    DrawStillBatches(list, batches, now.size, now.ground);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

void GlDevice::LetGoOf(Base& copy)
{
    if (copy.picture)
        released->push_back(copy.picture);
    if (copy.framebuffer)
        glDeleteFramebuffers(1, &copy.framebuffer);
    if (copy.stencil)
        glDeleteRenderbuffers(1, &copy.stencil);
    copy = Base{};
}

bool GlDevice::Repaint(const DrawList& list, const Survey& now)
{
    if (beneathStale.picture && listsRealised - beneathStaleDrawnAt > listsBeforeStillCopiesGo)
        LetGoOf(beneathStale);
    const Survey& was = PaintedFor(now.target);
    if (!was.target || was.target != now.target || was.size != now.size || was.ground != now.ground)
        return false;

    // The tiles tell how much has changed; the boxes, where exactly, and in which batch.
    ChangedTiles tiles(now.size);
    std::vector<Change> changes;
    // A batch of the last picture is counted at its place in this one's order, or at its end.
    const std::size_t batchCount = now.batches.size();
    const auto mark = [&](const glm::ivec4& box, std::size_t batch) {
        tiles.Mark(box);
        changes.push_back({box, batchCount > 0 ? std::min(batch, batchCount - 1) : 0});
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
        const std::size_t first = was.trianglesBefore[before];
        for (std::size_t t = first + head; t < first + theirs.size() - tail; ++t)
            mark(was.boxes[t], batch);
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
    const Vec2i size = now.size;
    const std::size_t held = base.wholes.size();
    const bool sameGround = base.picture && base.size == size && base.ground == now.ground && held <= batches;
    // The base holds just what the list draws first; or it follows on from the last picture, which it was found against,
    // and the tiles where the batches that it holds changed since are stale.
    const bool exact = sameGround && std::ranges::equal(base.wholes, std::span(now.wholes).first(held));
    const bool follows = sameGround && !exact && base.target == now.target && held <= head &&
                         base.followed == SumOf(was.target, was.size, was.ground, was.wholes) &&
                         std::ranges::equal(base.states, std::span(now.batches).first(held));
    ChangedTiles stale(size, follows ? base.stale : std::vector<std::uint8_t>{});
    if (follows)
        for (const auto& [box, batch] : changes)
            if (batch < held)
            {
                stale.Mark(box);
                base.firstStale = std::min(base.firstStale, batch);
            }
    // The picture already shows what the list draws.
    if (marked == 0)
    {
        repainted.clear();
        if (exact)
            base.stale.clear();
        if (exact || follows)
            base.followed = SumOf(now.target, now.size, now.ground, now.wholes);
        return true;
    }

    // The first batches that stood still since the last picture, and leave nothing behind but colours, come from the base.
    std::size_t still = 0;
    while (still < std::min(batches, batchesBefore) && now.wholes[still] == was.wholes[still] &&
           KeepsToColours(list.batches()[still].state))
        ++still;
    const bool fits = exact || follows;
    // A base of fills alone grows once the triangles after them stand still too; any other is kept until it no longer fits,
    // so that a prefix that comes and goes does not keep one anew each frame. Now and then it is kept deeper, past a few
    // small changes, under a large one; and again once too much of it has gone stale.
    const bool baseGrows =
        fits && stale.Marked() == 0 && now.trianglesBefore[held] == 0 && now.trianglesBefore[still] >= fewestBaseTriangles;
    // One that no longer fits is kept anew anyway, and as deep as it may be.
    const bool mayDeepen = !fits || listsRealised - base.keptAt >= listsBetweenDeeperBases;
    const std::size_t deeper = mayDeepen ? std::max(still, DeeperBase(list, changes, size, tiles.All(), still)) : still;
    const bool muchStale = stale.Marked() * mostStale > stale.All();
    if (!fits || baseGrows || (mayDeepen && (deeper > held || muchStale)))
    {
        KeepBase(base, list, now, deeper);
        stale = ChangedTiles(size);
    }
    base.followed = SumOf(now.target, now.size, now.ground, now.wholes);
    base.target = now.target;
    base.stale = stale.Marked() > 0 ? stale.Tiles() : std::vector<std::uint8_t>{};

    // The stale tiles that changed are drawn from beneath what went stale; the rest from the base, the tiles of a change
    // that reaches a stale one among them: a cloud that drifts over a figure idling is not drawn from deeper down over all
    // its breadth.
    stale.Summarise();
    const bool anyStale = stale.Marked() > 0;
    Damage onBase(size);
    Damage onGround(size);
    if (!anyStale)
        for (const auto& [box, batch] : changes)
            onBase.Add(box);
    else
    {
        ChangedTiles reached(size);
        for (const auto& [box, batch] : changes)
            reached.Mark(box);
        const int side = Damage::tileSide;
        const int columns = (size.x + side - 1) / side;
        for (std::size_t tile = 0; tile < reached.Tiles().size(); ++tile)
            if (reached.Tiles()[tile])
            {
                const int x = static_cast<int>(tile) % columns * side;
                const int y = static_cast<int>(tile) / columns * side;
                (stale.Tiles()[tile] ? onGround : onBase).Add({x, y, x + side, y + side});
            }
    }
    std::vector<glm::ivec4> fromBase;
    for (const glm::ivec4& rectangle : onBase.Rectangles())
        if (anyStale && stale.Reaches(rectangle))
            onGround.Add(rectangle);
        else
            fromBase.push_back(rectangle);
    const std::vector<glm::ivec4> fromGround = onGround.Rectangles();
    // Those on stale tiles go last: where the two overlap, both give the same pixels.
    if (!fromBase.empty())
        RepaintWithin(list, now, base.wholes.size(), fromBase, &base);
    if (!fromGround.empty())
    {
        // The stale tiles start from the copy of what lies before the first batch that went stale, kept once it no longer
        // holds just what the list draws first.
        const std::size_t beneath = std::min(base.firstStale, base.wholes.size());
        const std::size_t kept = beneathStale.wholes.size();
        const bool beneathFits = beneathStale.picture && beneathStale.size == size && beneathStale.ground == now.ground &&
                                 kept > 0 && kept <= beneath &&
                                 std::ranges::equal(beneathStale.wholes, std::span(now.wholes).first(kept));
        if (!beneathFits && beneath > 0)
            KeepBase(beneathStale, list, now, beneath);
        if (beneathStale.picture && !beneathStale.wholes.empty() && beneathStale.wholes.size() <= beneath)
        {
            RepaintWithin(list, now, beneathStale.wholes.size(), fromGround, &beneathStale);
            beneathStaleDrawnAt = listsRealised;
        }
        else
            RepaintWithin(list, now, 0, fromGround, nullptr);
    }
    repainted = fromBase;
    repainted.insert(repainted.end(), fromGround.begin(), fromGround.end());
    return true;
}

}
