#include "engine/render/Texture.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/backend/GlDeviceParts.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>

// What stands still in a picture that lasts (the window's, a reading of the screen) is kept in a copy and put back while it
// stays the same; while it moves as one, as the world does under a camera's glide, the copy is moved by whole pixels and
// only what comes into view at its edges is drawn. What moves otherwise (a figure walking among the furniture) is left out
// of the copy; where it lies, the picture is put back from a second copy of what comes before it, and all that comes after
// is drawn anew there, in its order. A tile that comes into view or leaves it at the edge spoils nothing.

namespace engine
{
namespace
{

using Box = glm::ivec4;

/// A still part of fewer triangles than this is drawn again rather than copied: the copy costs a whole screen.
constexpr std::size_t fewestStillTriangles = 64;
/// Within this, in the picture's units from -1 to 1 (a hundredth of a pixel), two points have moved alike.
constexpr float sameMove = 2e-5f;
/// Pixels round a triangle that filtering, rounding and a copy put in place to the nearest pixel may still touch.
constexpr int stillReach = 2;
/// Beyond this share of the picture uncovered, the kept copy is scrolled for good rather than patched anew each frame.
constexpr float mostUncovered = 0.1f;
/// Beyond this share of the picture under what is left out of the copy, what follows the first of it is drawn whole.
constexpr float mostLeftOut = 0.6f;
/// The share of the picture that what lies over the last figures left out of a kept copy may cover, drawn anew with them.
constexpr double mostDrawnOver = 0.05;
/// What is drawn anew where left-out elements lie is drawn within so many boxes at most.
constexpr std::size_t mostBoxesDrawnIn = 4;
/// The moves tried for what was kept: the shortest of those that its first triangles found again among those of now give.
constexpr std::size_t movesTried = 6;
constexpr std::size_t trianglesFoundAgain = 8;
/// How far ahead an element that is not where it was is looked for, and how often within a run of changes.
constexpr std::size_t lookAhead = 64;
constexpr std::size_t changesBetweenLooks = 16;
/// While the copy scrolls, it is kept anew only when this many more triangles would come from it.
constexpr std::size_t keptAnewMargin = 64;

bool Meets(const Box& a, const Box& b)
{
    return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

/// The pixels that an element may touch with its points moved by `move`: a fill its clip, a triangle its box within it.
Box BoxOf(const Strokes& strokes, std::size_t element, Vec2 move)
{
    if (move == Vec2() && element < strokes.boxes.size())
        return strokes.boxes[element];
    const std::uint32_t batch = strokes.batchOf[element];
    if (strokes.fills[batch])
        return strokes.clips[batch];
    const auto& corners = strokes.corners[element];
    const Vec2 lowest = glm::min(glm::min(corners[0], corners[1]), corners[2]) + move;
    const Vec2 highest = glm::max(glm::max(corners[0], corners[1]), corners[2]) + move;
    const Vec2 half = Vec2(strokes.size) / 2.0f;
    const glm::ivec2 from = glm::ivec2(glm::floor((lowest + 1.0f) * half)) - stillReach;
    const glm::ivec2 to = glm::ivec2(glm::ceil((highest + 1.0f) * half)) + stillReach;
    return Within(Box(from, to), strokes.clips[batch]);
}

void KnowBoxes(Strokes& strokes)
{
    strokes.boxes.clear();
    strokes.boxes.reserve(strokes.Elements());
    for (std::size_t e = 0; e < strokes.Elements(); ++e)
        strokes.boxes.push_back(BoxOf(strokes, e, {}));
}

/// Whether an element with its points moved by `move` lies in the picture, within its clip: as the list tells what it leaves
/// out, to the fraction of a pixel.
bool InView(const Strokes& strokes, std::size_t element, Vec2 move)
{
    const std::uint32_t batch = strokes.batchOf[element];
    const Box& clip = strokes.clips[batch];
    const Box seen = Within(clip, {0, 0, strokes.size.x, strokes.size.y});
    if (IsEmpty(seen))
        return false;
    if (strokes.fills[batch])
        return true;
    const auto& corners = strokes.corners[element];
    const Vec2 half = Vec2(strokes.size) / 2.0f;
    const Vec2 low = (glm::min(glm::min(corners[0], corners[1]), corners[2]) + move + 1.0f) * half;
    const Vec2 high = (glm::max(glm::max(corners[0], corners[1]), corners[2]) + move + 1.0f) * half;
    return high.x > static_cast<float>(seen.x) && high.y > static_cast<float>(seen.y) && low.x < static_cast<float>(seen.z) &&
           low.y < static_cast<float>(seen.w);
}

/// Whether an element of `now` draws what one of `was` drew, its points moved by `move`; a clip stays where it is, so
/// only what lies within the whole picture can have moved.
bool Same(const Strokes& was, std::size_t i, const Strokes& now, std::size_t j, Vec2 move, bool exact)
{
    const std::uint32_t batch = now.batchOf[j];
    if (was.states[was.batchOf[i]] != now.states[batch])
        return false;
    if (exact)
        return was.wholes[i] == now.wholes[j];
    if (!now.wholeClips[batch])
        return false;
    if (now.fills[batch])
        return true;
    if (was.shapes[i] != now.shapes[j])
        return false;
    for (int corner = 0; corner < 3; ++corner)
        if (glm::any(glm::greaterThan(glm::abs(now.corners[j][corner] - was.corners[i][corner] - move), Vec2(sameMove))))
            return false;
    return true;
}

/// Lines the elements of `now` up with those of `was`, whose points have moved by `move` since (and, unless `exact`, may
/// differ by that alone). An element of now comes from `was` when it is found there in order, or lay wholly outside what
/// `was` showed, so that only the edges that come into view show it; else it is left out. With `strict`, every element of
/// `was` still in view must be found, and nothing may be left out before the last found of its first `wasBeneath`: else
/// there is no alignment.
std::optional<StillAlignment> Align(const Strokes& now, const Strokes& was, std::size_t wasBeneath, Vec2 move, bool exact,
                                    bool strict)
{
    const Box picture(0, 0, now.size.x, now.size.y);
    StillAlignment alignment;
    alignment.move = move;
    alignment.source.assign(now.Elements(), StillAlignment::leftOut);
    const auto take = [&](std::size_t j, std::int32_t source) {
        alignment.source[j] = source;
        // What lies outside the picture costs nothing to draw, and counts for nothing.
        alignment.triangles += now.IsTriangle(j) && Meets(BoxOf(now, j, {}), picture) ? 1 : 0;
    };
    const auto same = [&](std::size_t i, std::size_t j) { return Same(was, i, now, j, move, exact); };
    const auto inViewNow = [&](std::size_t i) { return InView(was, i, move); };
    const auto wasOutside = [&](std::size_t j) { return !InView(now, j, -move); };

    // A kept element no longer drawn leaves its pixels in the copy: they are drawn anew, unless they lie beneath.
    const auto gone = [&](std::size_t i) {
        if (!inViewNow(i))
            return true;
        if (i < wasBeneath)
            return false;
        alignment.stale.push_back(BoxOf(was, i, move));
        return true;
    };
    const std::size_t wasCount = was.Elements();
    const std::size_t nowCount = now.Elements();
    std::size_t i = 0;
    std::size_t j = 0;
    std::size_t changes = 0;
    while (j < nowCount)
    {
        if (i < wasCount && same(i, j))
        {
            take(j++, static_cast<std::int32_t>(i++));
            changes = 0;
            continue;
        }
        if (i < wasCount && !inViewNow(i))
        {
            ++i;
            continue;
        }
        if (wasOutside(j))
        {
            take(j++, StillAlignment::fresh);
            continue;
        }
        if (i < wasCount && strict && was.states[was.batchOf[i]] != now.states[now.batchOf[j]])
        {
            // What comes now belongs to another batch: it is left out, unless the rest of this batch of what was has gone.
            const std::size_t next = was.before[was.batchOf[i] + 1];
            if (next < wasCount && same(next, j))
            {
                while (i < next)
                    if (!gone(i++))
                        return std::nullopt;
                continue;
            }
            ++j;
            continue;
        }
        if (i < wasCount && (strict || changes++ % changesBetweenLooks == 0))
        {
            // Something came in between, and what was is found a little further on; or it has gone, and what comes now is.
            std::size_t ahead = 1;
            while (ahead <= lookAhead && j + ahead < nowCount && !same(i, j + ahead))
                ++ahead;
            if (ahead <= lookAhead && j + ahead < nowCount)
            {
                // Left out one by one, so that what lay outside the copy among them still comes from it.
                j += strict ? 1 : ahead;
                continue;
            }
            std::size_t further = 1;
            while (further <= lookAhead && i + further < wasCount && !same(i + further, j))
                ++further;
            if (further <= lookAhead && i + further < wasCount)
            {
                for (; further > 0; --further)
                    if (!(strict ? gone(i++) : ++i))
                        return std::nullopt;
                continue;
            }
        }
        // Without a strict count, what was and what comes in its place have both changed.
        if (!strict && i < wasCount)
            ++i;
        ++j;
    }
    if (!strict)
    {
        alignment.beneath =
            static_cast<std::size_t>(std::ranges::find(alignment.source, StillAlignment::leftOut) - alignment.source.begin());
        return alignment;
    }
    for (; i < wasCount; ++i)
        if (!gone(i))
            return std::nullopt;
    for (std::size_t e = 0; e < nowCount; ++e)
        if (alignment.source[e] >= 0 && static_cast<std::size_t>(alignment.source[e]) < wasBeneath)
            alignment.beneath = e + 1;
    if (std::ranges::count(std::span(alignment.source).first(alignment.beneath), StillAlignment::leftOut) > 0)
        return std::nullopt;
    return alignment;
}

/// The moves that would bring triangles of `was` well within view onto triangles of now that draw the same, those nearest
/// to `expected` or to `stopped` first: a camera's glide moves everything alike, and about as much as it did the frame
/// before, unless it has stopped. A pattern that repeats (a floor of one tile) gives other moves too, which would show the
/// picture off by the fraction of a pixel.
std::vector<Vec2> MovesOf(const Strokes& now, const Strokes& was, Vec2 expected, Vec2 stopped)
{
    const Box picture(0, 0, was.size.x, was.size.y);
    const Box within = picture + Box(was.size.x / 4, was.size.y / 4, -was.size.x / 4, -was.size.y / 4);
    std::vector<std::size_t> samples;
    for (std::size_t i = 0; i < was.Elements(); ++i)
        if (was.IsTriangle(i) && Meets(BoxOf(was, i, {}), within))
            samples.push_back(i);
    std::vector<Vec2> moves;
    for (std::size_t sample = 0; sample < std::min(samples.size(), trianglesFoundAgain); ++sample)
    {
        // Spread over the picture's order, which goes from the back to the front.
        const std::size_t i = samples[sample * samples.size() / trianglesFoundAgain];
        const std::uint64_t state = was.states[was.batchOf[i]];
        for (std::size_t j = 0; j < now.Elements(); ++j)
            if (now.shapes[j] == was.shapes[i] && now.states[now.batchOf[j]] == state && now.IsTriangle(j))
            {
                const Vec2 move = now.corners[j][0] - was.corners[i][0];
                const auto alike = [&](Vec2 other) {
                    return glm::all(glm::lessThanEqual(glm::abs(other - move), Vec2(sameMove)));
                };
                if (std::ranges::none_of(moves, alike))
                    moves.push_back(move);
            }
    }
    // Whether it goes on as it went, or has stopped where it was.
    std::ranges::stable_sort(moves, {}, [&](Vec2 move) {
        return std::min(glm::dot(move - expected, move - expected), glm::dot(move - stopped, move - stopped));
    });
    if (moves.size() > movesTried)
        moves.resize(movesTried);
    return moves;
}

/// The elements of `now` that the alignment takes from the copy, their points moved by `offset`.
Strokes KeptOf(const Strokes& now, const StillAlignment& alignment, Vec2 offset)
{
    Strokes kept;
    kept.size = now.size;
    kept.textures = now.textures;
    kept.writesMasks = now.writesMasks;
    for (std::size_t batch = 0; batch < now.Batches(); ++batch)
    {
        const std::size_t elements = kept.Elements();
        for (std::size_t e = now.before[batch]; e < now.before[batch + 1]; ++e)
            if (alignment.Kept(e))
            {
                kept.batchOf.push_back(static_cast<std::uint32_t>(kept.Batches()));
                kept.shapes.push_back(now.shapes[e]);
                kept.wholes.push_back(now.wholes[e]);
                auto corners = now.corners[e];
                for (Vec2& corner : corners)
                    corner += offset;
                kept.corners.push_back(corners);
                kept.firstIndex.push_back(now.firstIndex[e]);
            }
        if (kept.Elements() == elements)
            continue;
        kept.states.push_back(now.states[batch]);
        kept.clips.push_back(now.clips[batch]);
        kept.wholeClips.push_back(now.wholeClips[batch]);
        kept.fills.push_back(now.fills[batch]);
        kept.before.push_back(static_cast<std::uint32_t>(kept.Elements()));
    }
    KnowBoxes(kept);
    return kept;
}

/// How many of the elements before `end` the alignment takes from the copy.
std::size_t KeptBefore(const StillAlignment& alignment, std::size_t end)
{
    return static_cast<std::size_t>(std::ranges::count_if(std::span(alignment.source).first(end),
                                                          [](std::int32_t source) { return source != StillAlignment::leftOut; }));
}

/// The triangles that show in the picture.
std::size_t TrianglesOf(const Strokes& strokes)
{
    const Box picture(0, 0, strokes.size.x, strokes.size.y);
    std::size_t triangles = 0;
    for (std::size_t e = 0; e < strokes.Elements(); ++e)
        triangles += strokes.IsTriangle(e) && Meets(BoxOf(strokes, e, {}), picture) ? 1 : 0;
    return triangles;
}

/// Leaves out of a copy about to be kept what follows the last runs of elements left out and lies over them, as long as
/// drawing it anew each frame costs no more than `budget` pixels: what lies over a figure among the last of the picture
/// (the lights and sparks over the walkers) is drawn with it, while what lies over one among the furniture stays in the
/// copy and is drawn anew only where that figure is.
void LeaveOutWhatLiesOver(const Strokes& now, StillAlignment& alignment, double budget)
{
    const Box picture(0, 0, now.size.x, now.size.y);
    const Vec2i squares = (now.size + ChangedTiles::tileSide - 1) / ChangedTiles::tileSide;
    const auto under = [&](const Box& box, std::vector<std::uint8_t>& marked, bool mark) {
        const Box cut = Within(box, picture);
        bool any = false;
        if (IsEmpty(cut))
            return any;
        for (int y = cut.y / ChangedTiles::tileSide; y <= (cut.w - 1) / ChangedTiles::tileSide; ++y)
            for (int x = cut.x / ChangedTiles::tileSide; x <= (cut.z - 1) / ChangedTiles::tileSide; ++x)
            {
                std::uint8_t& square = marked[std::size_t(y * squares.x + x)];
                any = any || square != 0;
                square = square != 0 || mark ? 1 : 0;
            }
        return any;
    };
    const std::size_t count = now.Elements();
    double spent = 0;
    std::size_t end = count;
    while (end > 0)
    {
        // The last run of elements left out before `end`.
        std::size_t last = end;
        while (last > 0 && alignment.Kept(last - 1))
            --last;
        std::size_t first = last;
        while (first > 0 && !alignment.Kept(first - 1))
            --first;
        if (first == last)
            break;
        std::vector<std::uint8_t> marked(std::size_t(squares.x * squares.y));
        std::vector<std::size_t> over;
        double pixels = 0;
        for (std::size_t e = first; e < count; ++e)
        {
            const Box box = BoxOf(now, e, {});
            if (!alignment.Kept(e))
                under(box, marked, true);
            else if (under(box, marked, false))
            {
                under(box, marked, true);
                over.push_back(e);
                const Box seen = Within(box, picture);
                pixels += IsEmpty(seen) ? 0.0 : static_cast<double>(seen.z - seen.x) * (seen.w - seen.y);
            }
        }
        if (spent + pixels > budget)
            break;
        spent += pixels;
        for (const std::size_t e : over)
        {
            alignment.source[e] = StillAlignment::leftOut;
            alignment.triangles -= now.IsTriangle(e) && Meets(BoxOf(now, e, {}), picture) ? 1 : 0;
        }
        end = first;
    }
    alignment.beneath =
        static_cast<std::size_t>(std::ranges::find(alignment.source, StillAlignment::leftOut) - alignment.source.begin());
}

/// Where the elements left out of a copy lie under something that it holds: there the picture is put back from beneath
/// them, and all that follows is drawn anew.
struct Overlay
{
    /// The elements left out that something kept after them lies over.
    std::vector<std::uint8_t> overlain;
    /// Where those lie, and what the copy holds that is no longer drawn.
    ChangedTiles leftOut;
    /// Whether so much is left out under what the copy holds (or a fill comes after it) that all that follows the first
    /// element left out is drawn whole: then the copy gives no more than what lies beneath it.
    bool drawsAfterWhole = false;
};

Overlay OverlayOf(const Strokes& now, const StillAlignment& chosen)
{
    const Vec2i size = now.size;
    const std::size_t beneath = chosen.beneath;
    // What is left out is drawn over the copy, unless something that the copy holds and comes after it lies over it.
    Overlay overlay{std::vector<std::uint8_t>(now.Elements()), ChangedTiles(size)};
    {
        const Vec2i squares = (size + ChangedTiles::tileSide - 1) / ChangedTiles::tileSide;
        std::vector<std::uint8_t> after(std::size_t(squares.x * squares.y));
        // Gives whether any square under the box was marked, marking them with `mark`.
        const auto squaresUnder = [&](const Box& box, bool mark) {
            const Box cut = Within(box, {0, 0, size.x, size.y});
            bool any = false;
            if (IsEmpty(cut))
                return any;
            for (int y = cut.y / ChangedTiles::tileSide; y <= (cut.w - 1) / ChangedTiles::tileSide; ++y)
                for (int x = cut.x / ChangedTiles::tileSide; x <= (cut.z - 1) / ChangedTiles::tileSide; ++x)
                {
                    std::uint8_t& square = after[std::size_t(y * squares.x + x)];
                    any = any || square != 0;
                    square = square != 0 || mark ? 1 : 0;
                }
            return any;
        };
        for (std::size_t e = now.Elements(); e-- > beneath;)
            if (chosen.Kept(e))
                squaresUnder(BoxOf(now, e, {}), true);
            else
                overlay.overlain[e] = squaresUnder(BoxOf(now, e, {}), false) ? 1 : 0;
    }
    for (std::size_t e = beneath; e < now.Elements(); ++e)
        if (overlay.overlain[e])
            overlay.leftOut.Mark(BoxOf(now, e, {}));
    for (const Box& box : chosen.stale)
        overlay.leftOut.Mark(box);
    // A fill after the first element left out reaches the whole of its clip, which is not redrawn in parts.
    bool fillsAfter = false;
    for (std::size_t batch = 0; batch < now.Batches(); ++batch)
        fillsAfter = fillsAfter || (now.fills[batch] && !IsEmpty(now.clips[batch]) && now.before[batch] >= beneath);
    const ChangedTiles& leftOut = overlay.leftOut;
    overlay.drawsAfterWhole = (fillsAfter && leftOut.Marked() > 0) ||
                              static_cast<float>(leftOut.Marked()) > mostLeftOut * static_cast<float>(leftOut.All());
    return overlay;
}

/// The boxes round groups of rectangles that touch, one over another: a drawing within each is cut to it by the scissor.
/// No two of them overlap, or what lies in both would be drawn twice.
std::vector<Box> Clusters(std::vector<Box> boxes)
{
    const auto area = [](const Box& box) { return static_cast<long long>(box.z - box.x) * (box.w - box.y); };
    const auto round = [](const Box& a, const Box& b) {
        return Box(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w));
    };
    for (;;)
    {
        for (bool merged = true; merged;)
        {
            merged = false;
            for (std::size_t i = 0; i < boxes.size() && !merged; ++i)
                for (std::size_t j = i + 1; j < boxes.size() && !merged; ++j)
                    if (Meets(boxes[i] + Box(-1, -1, 1, 1), boxes[j]))
                    {
                        boxes[i] = round(boxes[i], boxes[j]);
                        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                        merged = true;
                    }
        }
        if (boxes.size() <= mostBoxesDrawnIn)
            return boxes;
        // Each drawing within a box costs a draw call for each batch: the two that grow least by it are merged, and what
        // the box round them then meets joins them.
        std::pair<std::size_t, std::size_t> cheapest{0, 1};
        long long least = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (const long long grows = area(round(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]); grows < least)
                {
                    least = grows;
                    cheapest = {i, j};
                }
        boxes[cheapest.first] = round(boxes[cheapest.first], boxes[cheapest.second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(cheapest.second));
    }
}

/// What comes into view when a picture of this size moves by so many pixels: a band down the side it moved from, and one
/// along the top or bottom beside it; left, bottom, right and top.
std::vector<Box> BandsUncovered(Vec2i size, Vec2i by)
{
    std::vector<Box> bands;
    const int side = std::min(std::abs(by.x), size.x);
    const int sideLeft = by.x > 0 ? 0 : size.x - side;
    if (side > 0)
        bands.emplace_back(sideLeft, 0, sideLeft + side, size.y);
    if (by.y != 0)
    {
        const int rest = by.x > 0 ? side : 0;
        const int bottom = by.y > 0 ? 0 : std::max(size.y + by.y, 0);
        bands.emplace_back(rest, bottom, rest + size.x - side, std::min(bottom + std::abs(by.y), size.y));
    }
    return bands;
}

}

Strokes GlDevice::StrokesOf(const DrawList& list, Vec2i size)
{
    Strokes strokes;
    strokes.size = size;
    const Vec4 wholePicture(-1, -1, 1, 1);
    const Vec4 scale(size.x, size.y, size.x, size.y);
    // Sprite masks go in as well while the stencil that they leave is the same wherever the strokes are drawn: every mask
    // is written before the first sprite drawn through one, and none is forgotten after one is written. The first batch
    // that breaks this ends the strokes.
    bool drawnThroughMask = false;
    for (const DrawList::Batch& batch : list.batches())
    {
        const DrawList::State& state = batch.state;
        if (!KeepsToColours(state))
        {
            using enum DrawList::Action;
            const bool masked = state.action == Draw && state.spriteMask != SpriteMaskInteraction::None;
            const bool maskFirst = state.action == WriteSpriteMask && !drawnThroughMask;
            const bool forgetsNothing = state.action == ForgetSpriteMasks && !strokes.writesMasks;
            if (state.maskDepth != 0 || !(masked || maskFirst || forgetsNothing))
                break;
            drawnThroughMask = drawnThroughMask || masked;
            strokes.writesMasks = strokes.writesMasks || maskFirst;
        }
        DrawSum sum;
        SumState(sum, state);
        // Only textures that someone holds and the device has a picture of can be sure to stay what they are.
        const std::size_t held = strokes.textures.size();
        bool lasting = true;
        for (const Texture* texture : {state.texture, state.maskTexture})
        {
            if (!texture)
            {
                sum.Add(0);
                continue;
            }
            auto owner = texture->weak_from_this().lock();
            const auto [serial, revision] = PictureOf(texture);
            lasting = owner && serial != 0;
            if (!lasting)
                break;
            sum.Add(reinterpret_cast<std::uintptr_t>(texture));
            sum.Add(serial);
            sum.Add(revision);
            strokes.textures.push_back(std::move(owner));
        }
        if (!lasting)
        {
            strokes.textures.resize(held);
            break;
        }
        const auto index = static_cast<std::uint32_t>(strokes.Batches());
        // A forgetting of masks that finds none draws nothing; it stands in the strokes as a fill of its clip would.
        const bool fill = state.action == DrawList::Action::Fill || state.action == DrawList::Action::ForgetSpriteMasks;
        strokes.states.push_back(sum.value);
        strokes.clips.push_back(state.action == DrawList::Action::ForgetSpriteMasks
                                    ? glm::ivec4()
                                    : glm::ivec4(glm::round((state.clip + 1.0f) * 0.5f * scale)));
        strokes.wholeClips.push_back(state.clip == wholePicture ? 1 : 0);
        strokes.fills.push_back(fill ? 1 : 0);
        if (fill)
        {
            strokes.batchOf.push_back(index);
            strokes.shapes.push_back(0);
            strokes.wholes.push_back(sum.value);
            strokes.corners.push_back({});
            strokes.firstIndex.push_back(batch.firstIndex);
        }
        else
            for (std::uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3)
            {
                // A triangle wholly outside the picture draws nothing: it is not among the strokes, and one that comes
                // into view later is new to them.
                const Vec2 a = list.points()[list.indices()[i]].position;
                const Vec2 b = list.points()[list.indices()[i + 1]].position;
                const Vec2 c = list.points()[list.indices()[i + 2]].position;
                const Vec2 low = glm::min(glm::min(a, b), c);
                const Vec2 high = glm::max(glm::max(a, b), c);
                if (high.x <= state.clip.x || high.y <= state.clip.y || low.x >= state.clip.z || low.y >= state.clip.w)
                    continue;
                DrawSum shape;
                DrawSum whole;
                std::array<Vec2, 3> corners{};
                for (std::uint32_t corner = 0; corner < 3; ++corner)
                {
                    const DrawList::Point& point = list.points()[list.indices()[i + corner]];
                    whole.Add(&point, sizeof(point));
                    shape.Add(&point.uv, sizeof(point) - offsetof(DrawList::Point, uv));
                    corners[corner] = point.position;
                }
                strokes.batchOf.push_back(index);
                strokes.shapes.push_back(shape.value);
                strokes.wholes.push_back(whole.value);
                strokes.corners.push_back(corners);
                strokes.firstIndex.push_back(i);
            }
        strokes.before.push_back(static_cast<std::uint32_t>(strokes.Elements()));
    }
    KnowBoxes(strokes);
    return strokes;
}

StillPlan GlDevice::RestoreStill(const DrawList& list, const Rect& viewport, const Vec4& ground)
{
    const Vec2i size(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    const Vec2 halfSize = Vec2(size) / 2.0f;
    Strokes now = StrokesOf(list, size);
    const std::size_t triangles = TrianglesOf(now);
    showedScrolled = false;

    // The copy as it lies, or moved as one.
    const bool fits = kept.whole.picture && kept.size == size && kept.ground == ground && kept.strokes.Elements() > 0;
    std::optional<StillAlignment> still;
    std::optional<StillAlignment> scrolled;
    if (fits && kept.exact)
        still = Align(now, kept.strokes, kept.beneath, {}, true, true);
    if (fits && !still)
        for (const Vec2& move : MovesOf(now, kept.strokes, kept.moved + lastStep, kept.moved))
            if (glm::all(glm::lessThan(glm::abs(move * halfSize), Vec2(size) - 1.0f)) &&
                (scrolled = Align(now, kept.strokes, kept.beneath, move, false, true)))
                break;
    const std::size_t fromStill = still ? still->triangles : 0;
    const std::size_t fromScrolled = scrolled ? scrolled->triangles : 0;

    // What stood still since the last picture, or moved as one.
    const bool lastFits = lastStrokes.size == size && lastStrokes.Elements() > 0;
    const std::vector<Vec2> movesSinceLast = lastFits ? MovesOf(now, lastStrokes, lastStep, Vec2()) : std::vector<Vec2>();
    const bool someStoodStill =
        movesSinceLast.empty() || glm::all(glm::lessThanEqual(glm::abs(movesSinceLast.front()), Vec2(sameMove)));
    std::optional<StillAlignment> steady;
    if (lastFits && fromStill < triangles && someStoodStill)
        steady = Align(now, lastStrokes, 0, {}, true, false);
    const auto moving = [&]() -> std::optional<StillAlignment> {
        // A copy that lies as it was kept leaves nothing that moves as one to find (unless it gives next to nothing, as one
        // of a scene left behind may), and nor does one that scrolls while no more is left out of it than when it was kept.
        if (!lastFits || fromStill >= fewestStillTriangles || fromScrolled + keptAnewMargin >= triangles ||
            (scrolled && triangles - fromScrolled <= kept.leftOut + keptAnewMargin))
            return std::nullopt;
        std::optional<StillAlignment> best;
        for (const Vec2& move : movesSinceLast)
        {
            auto alignment = Align(now, lastStrokes, 0, move, false, false);
            if (alignment && (!best || alignment->triangles > best->triangles))
                best = std::move(alignment);
            // Most of the picture has moved as one: the camera has.
            if (best && best->triangles * 2 > triangles)
                break;
        }
        return best;
    };

    // What stood still for a frame is kept exactly; else the copy is scrolled, unless more of the picture has moved as one
    // than it holds, which is kept anew.
    std::optional<StillAlignment> anew;
    if (steady && steady->triangles > fromStill && steady->triangles >= fewestStillTriangles)
        anew = std::move(steady);
    else if (auto alike = moving(); alike &&
                                    alike->triangles > std::max(fromStill, fromScrolled + (scrolled ? keptAnewMargin : 0)) &&
                                    alike->triangles >= fewestStillTriangles)
        anew = std::move(alike);
    std::optional<Overlay> anewOverlay;
    if (anew)
    {
        LeaveOutWhatLiesOver(now, *anew, mostDrawnOver * size.x * size.y);
        // A copy whose left-out elements lie under most of what it holds would be drawn over whole in every picture that
        // used it: keeping it would only add its own cost to a picture drawn anew (sprites swaying over a still ground).
        anewOverlay = OverlayOf(now, *anew);
        if (anewOverlay->drawsAfterWhole)
        {
            anew.reset();
            anewOverlay.reset();
        }
    }
    const StillAlignment* chosen = anew ? &*anew : scrolled ? &*scrolled : still ? &*still : nullptr;
    if (!chosen)
    {
        // A copy that no longer matches lets go of its textures, so that a scene left behind frees them.
        kept.strokes = {};
        lastStep = {};
        lastStrokes = std::move(now);
        UploadList(list);
        return {};
    }

    stillCopiesDrawnAt = listsRealised;
    const auto x = static_cast<GLint>(viewport.x);
    const auto y = static_cast<GLint>(viewport.y);
    const Vec2i origin(x, y);
    const Box picture(0, 0, size.x, size.y);
    const std::size_t beneath = chosen->beneath;
    std::vector<std::uint8_t> fromCopy(now.Elements());
    std::vector<std::uint8_t> fromBeneath(now.Elements());
    std::vector<std::uint8_t> afterBeneath(now.Elements());
    for (std::size_t e = 0; e < now.Elements(); ++e)
    {
        fromCopy[e] = chosen->Kept(e) ? 1 : 0;
        fromBeneath[e] = e < beneath && chosen->Kept(e) ? 1 : 0;
        afterBeneath[e] = e >= beneath ? 1 : 0;
    }

    auto [overlain, leftOut, drawsAfterWhole] = anewOverlay ? std::move(*anewOverlay) : OverlayOf(now, *chosen);
    const bool needsBeneath = leftOut.Marked() > 0 && beneath > 0;

    const bool keepsAnew = anew.has_value();
    const bool scrolls = !keepsAnew && scrolled.has_value();
    // How far the picture has moved since the last: what the next move is expected to be near.
    lastStep = scrolls ? chosen->move - kept.moved : keepsAnew ? chosen->move : Vec2();
    kept.moved = scrolls ? chosen->move : Vec2();
    uploadedIndices.assign(list.indices().begin(), list.indices().end());
    Vec2i shift{};
    if (keepsAnew)
    {
        kept.strokes = KeptOf(now, *chosen, {});
        kept.beneath = KeptBefore(*chosen, beneath);
        kept.exact = true;
        kept.leftOut = triangles - chosen->triangles;
    }
    else if (scrolls)
    {
        // What moved as one since it was kept, as a camera's glide moves the world, is scrolled to the nearest pixel: the
        // copy is put in place moved by so much, and what it leaves uncovered is drawn.
        shift = Vec2i(glm::round(chosen->move * halfSize));
        showedScrolled = true;
    }

    // The points of what comes from the copy lie where it shows them: moved by whole pixels from where they were kept.
    // After them, the corners of the rectangles where what is left out lies.
    std::vector<DrawList::Point> placed = list.points();
    std::vector<Box> shown(now.Elements());
    const Vec2 correction = scrolls ? Vec2(shift) / halfSize - chosen->move : Vec2();
    if (correction != Vec2())
    {
        std::vector<bool> done(placed.size());
        for (std::size_t e = 0; e < now.Elements(); ++e)
            if (fromCopy[e] && now.IsTriangle(e))
                for (std::uint32_t corner = 0; corner < 3; ++corner)
                    if (const std::uint32_t index = list.indices()[now.firstIndex[e] + corner]; !done[index])
                    {
                        done[index] = true;
                        placed[index].position += correction;
                    }
    }
    // The copies are moved for good once much of the picture would be left uncovered, unless they hold what is no longer
    // drawn, which is drawn anew only where it lay.
    float uncovered = 0;
    for (const Box& band : BandsUncovered(size, shift))
        uncovered += static_cast<float>((band.z - band.x) * (band.w - band.y));
    const bool scrollsForGood = uncovered > mostUncovered * static_cast<float>(size.x * size.y) && chosen->stale.empty();
    const Vec2i by = scrollsForGood ? Vec2i() : shift;
    const bool copies = !(drawsAfterWhole && beneath == 0);
    // The part of the picture that the copy covers, moved by so much.
    const Box covered = Within(picture + Box(by, by), picture);

    const auto rectangles = leftOut.Rectangles();
    const auto firstQuad = static_cast<std::uint32_t>(placed.size());
    for (const Box& r : rectangles)
        for (const Vec2& corner : {Vec2(r.x, r.y), Vec2(r.z, r.y), Vec2(r.z, r.w), Vec2(r.x, r.w)})
            placed.push_back({.position = corner / halfSize - 1.0f});
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(placed.size() * sizeof(DrawList::Point)), placed.data(),
                 GL_STREAM_DRAW);
    for (std::size_t e = 0; e < now.Elements(); ++e)
        shown[e] = BoxOf(now, e, fromCopy[e] ? correction : Vec2());
    if (keepsAnew)
        KeepStill(list, now, *chosen, size, ground);
    if (scrollsForGood)
    {
        // The copies are moved for good, and hold from now on what they show.
        ScrollKept(kept.whole, list, now, shown, fromCopy, shift);
        if (kept.beneath > 0)
            ScrollKept(kept.under, list, now, shown, fromBeneath, shift);
        kept.strokes = KeptOf(now, *chosen, correction);
        kept.beneath = KeptBefore(*chosen, beneath);
        kept.exact = false;
        kept.moved = -correction;
    }

    // The copy in place, and the edges that it leaves uncovered. It is copied before anything is drawn into the picture
    // this frame, which the copy would otherwise wait for, and so costs the drawing threads nothing; where what is left out
    // lies, the picture beneath it is copied in the same way.
    const auto& copiedElements = drawsAfterWhole ? fromBeneath : fromCopy;
    const auto rectanglesFromBeneath = !drawsAfterWhole && needsBeneath ? rectangles : std::vector<Box>();
    glViewport(x, y, size.x, size.y);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    if (copies)
    {
        PutBack(drawsAfterWhole ? kept.under.framebuffer : kept.whole.framebuffer, {covered}, by, origin, covered);
        PutBack(kept.under.framebuffer, rectanglesFromBeneath, by, origin, covered);
    }
    // Where nothing is drawn through a mask, the masks go unread: the stencil is neither cleared nor written. Else all of it
    // is cleared, for a clear of some bits alone costs the driver a drawing of the whole picture, and no tile is marked yet.
    const bool masksRead = StencilUseOf(list).tested;
    if (masksRead)
    {
        glStencilMask(0xff);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    if (now.writesMasks && masksRead)
    {
        // The sprite masks of the strokes, all written before anything is drawn through one, leave the stencil that all
        // of them are drawn through: it is written at once, wherever they lie, before any of them is drawn here.
        std::vector<std::uint8_t> masks(now.Elements());
        for (std::size_t e = 0; e < now.Elements(); ++e)
            masks[e] = list.batches()[now.batchOf[e]].state.action == DrawList::Action::WriteSpriteMask ? 1 : 0;
        DrawWithin(list, now, shown, {picture}, masks, origin);
    }
    glEnable(GL_SCISSOR_TEST);
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    const std::vector<Box> uncoveredBands = copies ? BandsUncovered(size, by) : std::vector<Box>{picture};
    for (const Box& band : uncoveredBands)
    {
        glScissor(x + band.x, y + band.y, band.z - band.x, band.w - band.y);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (copies)
        DrawWithin(list, now, shown, uncoveredBands, copiedElements, origin);

    // Of the first batches, what is still to draw over all this: all that follows the first element left out when so much
    // is drawn whole, else what is left out and lies over nothing of the copy.
    StillPlan plan;
    plan.grounded = true;
    plan.rest.assign(now.Batches(), {0, 0});
    std::vector<std::uint32_t> extra;
    const auto base = static_cast<std::uint32_t>(list.indices().size());
    for (std::size_t batch = 0; batch < now.Batches(); ++batch)
    {
        auto& [first, count] = plan.rest[batch];
        // Where some is drawn anew within the squares, the rest of what is left out is drawn here, round them.
        const auto drawn = [&](std::size_t e) {
            return e >= beneath && (drawsAfterWhole || (leftOut.Marked() == 0 && !chosen->Kept(e)));
        };
        if (now.fills[batch])
        {
            count = drawn(now.before[batch]) && list.batches()[batch].state.action == DrawList::Action::Fill ? 1 : 0;
            continue;
        }
        first = base + static_cast<std::uint32_t>(extra.size());
        for (std::size_t e = now.before[batch]; e < now.before[batch + 1]; ++e)
            if (drawn(e))
                extra.insert(extra.end(), list.indices().begin() + now.firstIndex[e],
                             list.indices().begin() + now.firstIndex[e] + 3);
        count = base + static_cast<std::uint32_t>(extra.size()) - first;
    }
    uploadedIndices.insert(uploadedIndices.end(), extra.begin(), extra.end());
    if (!drawsAfterWhole && leftOut.Marked() > 0)
    {
        // Where what is left out lies, the picture as it stood beneath it, then all that follows in its order.
        MarkLeftOut(rectangles, firstQuad, !needsBeneath, origin, size, ground);
        if (needsBeneath && by != Vec2i())
        {
            std::vector<Box> uncovered;
            for (const Box& band : BandsUncovered(size, by))
                for (const Box& rectangle : rectangles)
                    if (const Box cut = Within(band, rectangle); !IsEmpty(cut))
                        uncovered.push_back(cut);
            glClearColor(ground.r, ground.g, ground.b, ground.a);
            for (const Box& cut : uncovered)
            {
                glScissor(x + cut.x, y + cut.y, cut.z - cut.x, cut.w - cut.y);
                glClear(GL_COLOR_BUFFER_BIT);
            }
            DrawWithin(list, now, shown, uncovered, fromBeneath, origin);
        }
        leftOut.Summarise();
        std::vector<std::uint8_t> under(now.Elements());
        for (std::size_t e = beneath; e < now.Elements(); ++e)
            under[e] = leftOut.Reaches(shown[e]) ? 1 : 0;
        DrawWithin(list, now, shown, Clusters(rectangles), under, origin, repaintTileBit);
        std::vector<std::uint8_t> round(now.Elements());
        for (std::size_t e = beneath; e < now.Elements(); ++e)
            round[e] = !chosen->Kept(e) && !overlain[e] ? 1 : 0;
        DrawWithin(list, now, shown, {picture}, round, origin, repaintTileBit, true);
        glDisable(GL_STENCIL_TEST);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uploadedIndices.size() * sizeof(GLuint)),
                 uploadedIndices.data(), GL_STREAM_DRAW);
    glViewport(x, y, size.x, size.y);
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    glEnable(GL_SCISSOR_TEST);
    lastStrokes = std::move(now);
    return plan;
}

void GlDevice::PutBack(unsigned from, const std::vector<glm::ivec4>& rectangles, Vec2i by, Vec2i origin,
                       const glm::ivec4& covered)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    for (const Box& rectangle : rectangles)
        if (const Box cut = Within(rectangle, covered); !IsEmpty(cut))
            glBlitFramebuffer(cut.x - by.x, cut.y - by.y, cut.z - by.x, cut.w - by.y, origin.x + cut.x, origin.y + cut.y,
                              origin.x + cut.z, origin.y + cut.w, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
}

void GlDevice::MarkLeftOut(const std::vector<glm::ivec4>& rectangles, std::uint32_t firstQuad, bool toGround, Vec2i origin,
                           Vec2i size, const Vec4& ground)
{
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
    glStencilMask(repaintTileBit);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    if (toGround)
    {
        glClearColor(ground.r, ground.g, ground.b, ground.a);
        for (const glm::ivec4& r : rectangles)
        {
            glScissor(origin.x + r.x, origin.y + r.y, r.z - r.x, r.w - r.y);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glScissor(origin.x, origin.y, size.x, size.y);
    }
    // One drawing of all the rectangles marks them in the stencil alone.
    std::vector<std::uint32_t> indices;
    for (std::uint32_t quad = 0; quad < rectangles.size(); ++quad)
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(firstQuad + 4 * quad + corner);
    UseScratchIndices(indices);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, static_cast<GLint>(repaintTileBit), repaintTileBit);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    programs.Use(DrawList::Program::Copy, Vec4(origin, 0, 0));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
}

void GlDevice::DrawWithin(const DrawList& list, const Strokes& now, const std::vector<glm::ivec4>& shown,
                          const std::vector<glm::ivec4>& rectangles, const std::vector<std::uint8_t>& wanted, Vec2i origin,
                          unsigned only, bool outside)
{
    if (rectangles.empty())
        return;
    // Within each rectangle by the scissor, and with `only` where the stencil has the bit too.
    const std::size_t passes = rectangles.size();
    std::vector<std::uint32_t> indices;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    for (std::size_t pass = 0; pass < passes; ++pass)
        for (std::size_t batch = 0; batch < now.Batches(); ++batch)
        {
            const auto first = static_cast<std::uint32_t>(indices.size());
            if (!now.fills[batch])
                for (std::size_t e = now.before[batch]; e < now.before[batch + 1]; ++e)
                    if (wanted[e] && Meets(shown[e], rectangles[pass]))
                        indices.insert(indices.end(), list.indices().begin() + now.firstIndex[e],
                                       list.indices().begin() + now.firstIndex[e] + 3);
            ranges.emplace_back(first, static_cast<std::uint32_t>(indices.size()) - first);
        }
    UseScratchIndices(indices);
    glEnable(GL_SCISSOR_TEST);
    std::size_t drawn = 0;
    for (std::size_t pass = 0; pass < passes; ++pass)
        for (std::size_t batch = 0; batch < now.Batches(); ++batch)
        {
            const auto [first, count] = ranges[drawn++];
            const DrawList::State& state = list.batches()[batch].state;
            if (now.fills[batch])
            {
                // A forgetting of masks among the strokes finds none.
                if (!wanted[now.before[batch]] || state.action != DrawList::Action::Fill)
                    continue;
                // A fill keeps to its rectangle, whatever the stencil holds.
                glDisable(GL_STENCIL_TEST);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glClearColor(state.parameters.r, state.parameters.g, state.parameters.b, state.parameters.a);
                if (const Box cut = Within(now.clips[batch], rectangles[pass]); !IsEmpty(cut))
                {
                    glScissor(origin.x + cut.x, origin.y + cut.y, cut.z - cut.x, cut.w - cut.y);
                    glClear(GL_COLOR_BUFFER_BIT);
                }
                continue;
            }
            if (count == 0)
                continue;
            const Box cut = Within(now.clips[batch], rectangles[pass]);
            if (IsEmpty(cut))
                continue;
            glScissor(origin.x + cut.x, origin.y + cut.y, cut.z - cut.x, cut.w - cut.y);
            DrawBatch(list.batches()[batch], first, count, only, outside);
        }
    // A sprite mask drawn last leaves the colours masked, which would keep a clear after this from reaching them.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
}

void GlDevice::UseScratchIndices(const std::vector<std::uint32_t>& indices)
{
    // A buffer that no drawing of this picture has used yet takes them without waiting for those drawings to end.
    if (!scratchIndices[0])
        glGenBuffers(static_cast<GLsizei>(scratchIndices.size()), scratchIndices.data());
    const unsigned buffer = scratchIndices[nextScratch++ % scratchIndices.size()];
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STREAM_DRAW);
}

void GlDevice::ScrollKept(KeptPicture& picture, const DrawList& list, const Strokes& now, const std::vector<glm::ivec4>& shown,
                          const std::vector<std::uint8_t>& wanted, Vec2i shift)
{
    const Vec2i size = kept.size;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!picture.spareFramebuffer)
        glGenFramebuffers(1, &picture.spareFramebuffer);
    if (!picture.spare || picture.spareSize != size)
    {
        Remake(picture.spare, size);
        picture.spareSize = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, picture.spareFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.spare, 0);
    AttachKeptStencil(now.writesMasks, size);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, shift.x, shift.y, size.x + shift.x, size.y + shift.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    const auto bands = BandsUncovered(size, shift);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(kept.ground.r, kept.ground.g, kept.ground.b, kept.ground.a);
    for (const Box& band : bands)
    {
        glScissor(band.x, band.y, band.z - band.x, band.w - band.y);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    DrawWithin(list, now, shown, bands, wanted, {});
    std::swap(picture.picture, picture.spare);
    std::swap(picture.framebuffer, picture.spareFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

void GlDevice::KeepStill(const DrawList& list, const Strokes& now, const StillAlignment& keeping, Vec2i size, const Vec4& ground)
{
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    for (KeptPicture* picture : {&kept.whole, &kept.under})
    {
        if (!picture->framebuffer)
            glGenFramebuffers(1, &picture->framebuffer);
        if (!picture->picture || kept.size != size)
            Remake(picture->picture, size);
        glBindFramebuffer(GL_FRAMEBUFFER, picture->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture->picture, 0);
    }
    kept.size = size;
    kept.ground = ground;
    ++stillPartsKept;

    // What comes before the first element left out, then the rest of what is kept; the same strokes on the same ground and
    // at the same size give the same pixels as drawn in place.
    std::vector<std::uint8_t> beneath(now.Elements());
    std::vector<std::uint8_t> above(now.Elements());
    for (std::size_t e = 0; e < now.Elements(); ++e)
    {
        beneath[e] = e < keeping.beneath && keeping.Kept(e) ? 1 : 0;
        above[e] = e >= keeping.beneath && keeping.Kept(e) ? 1 : 0;
    }
    const std::vector<Box> whole{Box(0, 0, size.x, size.y)};
    glBindFramebuffer(GL_FRAMEBUFFER, kept.whole.framebuffer);
    AttachKeptStencil(now.writesMasks, size);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<Box> shown(now.Elements());
    for (std::size_t e = 0; e < now.Elements(); ++e)
        shown[e] = BoxOf(now, e, {});
    DrawWithin(list, now, shown, whole, beneath, {});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.whole.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, kept.under.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, kept.whole.framebuffer);
    DrawWithin(list, now, shown, whole, above, {});
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

void GlDevice::AttachKeptStencil(bool needed, Vec2i size)
{
    if (needed && (!keptStencil || keptStencilSize != size))
    {
        if (!keptStencil)
            glGenRenderbuffers(1, &keptStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, keptStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
        keptStencilSize = size;
    }
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, needed ? keptStencil : 0);
    if (!needed)
        return;
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void GlDevice::LetGoOfStillCopiesNotDrawn()
{
    if (StillCopiesHeld() > 0 && listsRealised - stillCopiesDrawnAt >= listsBeforeStillCopiesGo)
        LetGoOfStillCopies();
}

void GlDevice::LetGoOfStillCopies()
{
    for (KeptPicture* picture : {&kept.whole, &kept.under})
    {
        // Deleted with the textures that the scene let go of, once the frames that drew from them are done.
        for (const unsigned held : {picture->picture, picture->spare})
            if (held)
                released->push_back(held);
        for (const unsigned held : {picture->framebuffer, picture->spareFramebuffer})
            if (held)
                glDeleteFramebuffers(1, &held);
        *picture = {};
    }
    if (keptStencil)
        glDeleteRenderbuffers(1, &keptStencil);
    keptStencil = 0;
    keptStencilSize = {};
    // What they held is no longer there to put back, nor the textures of what they held to keep.
    kept = {};
    letGoOfCopies = true;
}

int GlDevice::StillCopiesHeld() const
{
    int held = 0;
    for (const KeptPicture* picture : {&kept.whole, &kept.under})
        held += (picture->picture ? 1 : 0) + (picture->spare ? 1 : 0);
    return held;
}

}
