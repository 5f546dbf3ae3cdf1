#include "engine/render/backend/GlDevice.h"

#include "engine/render/backend/GlDeviceParts.h"
#include "engine/render/backend/GlTexture.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/routine/Time.h"
#include "engine/scene/Scene.h"

#include <GLES3/gl3.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <tuple>

namespace engine
{
namespace
{

/// Blocks of memory from this size up are mapped apart: an atlas page and its copy in the driver at any level held, a
/// reading of the screen, a copy of what stands still. Smaller ones, which come and go each frame, stay in the heap.
constexpr int mappedBlock = 128 << 10;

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

void ApplyScissor(const Vec4& clip, const Rect& viewport)
{
    const Vec4 size(viewport.width, viewport.height, viewport.width, viewport.height);
    const glm::ivec4 edges(glm::round((clip + 1.0f) * 0.5f * size));
    glScissor(static_cast<int>(viewport.x) + edges.x, static_cast<int>(viewport.y) + edges.y, edges.z - edges.x,
              edges.w - edges.y);
}

void ClearStencilBits(GLuint bits)
{
    glStencilMask(bits);
    glClear(GL_STENCIL_BUFFER_BIT);
}

/// How far the texel under each pixel lies from it, in whole texels, where every point of the batch lays its texture
/// untinted with its texels on the pixels of a picture (`toPixels` from the list's places, `texels` from its texture
/// coordinates); none otherwise.
std::optional<Vec2> TexelsOnPixels(const DrawList& list, const DrawList::Batch& batch, Vec2 toPixels, Vec2 texels)
{
    // Far less than filtering would notice between two texels.
    constexpr float slack = 1.0f / 1024;
    std::optional<Vec2> shift;
    for (std::uint32_t index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; ++index)
    {
        const DrawList::Point& point = list.points()[list.indices()[index]];
        // Every texel read lies in the picture, where filtering and reading the texel agree.
        const bool within = glm::all(glm::greaterThanEqual(point.uv, Vec2(0))) && glm::all(glm::lessThanEqual(point.uv, Vec2(1)));
        if (point.color != Vec4(1) || point.extra.x != 1.0f || !within)
            return std::nullopt;
        const Vec2 offset = point.uv * texels - (point.position + 1.0f) * toPixels;
        const Vec2 whole = glm::round(offset);
        if (glm::any(glm::greaterThan(glm::abs(offset - whole), Vec2(slack))) || (shift && *shift != whole))
            return std::nullopt;
        shift = whole;
    }
    return shift;
}

/// The pixels, left, bottom, right and top from the picture's corner, of the upright rectangle that a batch of two triangles
/// halves between them; none for a batch of any other shape.
std::optional<Vec4> RectangleOf(const DrawList& list, const DrawList::Batch& batch, Vec2 toPixels)
{
    constexpr std::uint32_t quad = 6;
    constexpr float slack = 1.0f / 1024;
    if (batch.indexCount != quad)
        return std::nullopt;
    std::array<Vec2, quad> corners{};
    for (std::uint32_t point = 0; point < quad; ++point)
        corners[point] = (list.points()[list.indices()[batch.firstIndex + point]].position + 1.0f) * toPixels;
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& corner : corners)
    {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    if (glm::any(glm::lessThan(high - low, Vec2(1))))
        return std::nullopt;
    // Each triangle takes three corners of the box, and the two leave out opposite ones: they meet along a diagonal.
    std::array<unsigned, 2> leftOut{};
    for (std::size_t triangle = 0; triangle < 2; ++triangle)
    {
        unsigned taken = 0;
        for (std::size_t point = triangle * 3; point < triangle * 3 + 3; ++point)
        {
            const glm::bvec2 atLow = glm::lessThanEqual(glm::abs(corners[point] - low), Vec2(slack));
            const glm::bvec2 atHigh = glm::lessThanEqual(glm::abs(corners[point] - high), Vec2(slack));
            if (!glm::all(glm::bvec2(atLow.x || atHigh.x, atLow.y || atHigh.y)))
                return std::nullopt;
            taken |= 1u << ((atHigh.x ? 1u : 0u) + (atHigh.y ? 2u : 0u));
        }
        if (std::popcount(taken) != 3)
            return std::nullopt;
        leftOut[triangle] = static_cast<unsigned>(std::countr_zero(~taken));
    }
    if ((leftOut[0] ^ leftOut[1]) != 3u)
        return std::nullopt;
    return Vec4(low, high);
}

/// The texels to a pixel along each axis of a sprite batch whose every triangle is laid upright (turned by quarter turns or
/// mirrored at most), at the least and the most; none for a batch of any other. With `turnedByLength`, a triangle turned
/// otherwise but scaled alike both ways counts too, at the length of a pixel's step.
std::optional<std::pair<float, float>> UprightReachOf(const DrawList& list, const DrawList::Batch& batch, Vec2 toPixels,
                                                      Vec2 texels, bool turnedByLength)
{
    // Far less than a turn that would change a pixel's reach as the rasteriser measures it.
    constexpr float upright = 1e-4f;
    float least = std::numeric_limits<float>::infinity();
    float most = 0;
    for (std::uint32_t index = batch.firstIndex; index + 2 < batch.firstIndex + batch.indexCount; index += 3)
    {
        const auto steps = TexelStepsOf(list, index, toPixels, texels);
        if (!steps)
            continue;
        const auto& [perX, perY] = *steps;
        // Along the axes, or across them by a quarter turn.
        const float reach = std::max({perX.x, perX.y, perY.x, perY.y});
        const bool alongAxes = perX.y <= upright * reach && perY.x <= upright * reach;
        const bool acrossAxes = perX.x <= upright * reach && perY.y <= upright * reach;
        const float step = glm::length(perX);
        const bool turnedAlike = turnedByLength && std::abs(step - glm::length(perY)) <= upright * step;
        if (!(reach > 0.0f) || !std::isfinite(reach) || (!alongAxes && !acrossAxes && !turnedAlike))
            return std::nullopt;
        const float measured = alongAxes || acrossAxes ? reach : step;
        least = std::min(least, measured);
        most = std::max(most, measured);
    }
    if (!(most > 0.0f))
        return std::nullopt;
    return std::pair(least, most);
}

/// Whether a list leaves every pixel of a picture of this size opaque: a batch lays an opaque picture over all of it, and
/// nothing after it makes a pixel see-through again. Whatever is drawn blends so that an opaque pixel stays opaque; only a
/// fill replaces one.
bool PaintsOpaque(const DrawList& list, Vec2i size)
{
    using enum DrawList::Action;
    // Within a quarter of a pixel of the edges, every pixel's centre lies inside.
    constexpr float edge = 0.25f;
    const Vec4 whole(-1, -1, 1, 1);
    bool opaque = false;
    for (const DrawList::Batch& batch : list.batches())
    {
        const DrawList::State& state = batch.state;
        if (state.action == Fill)
            opaque = state.parameters.a >= 1.0f && (opaque || state.clip == whole);
        const bool laysOpaque = state.action == Draw && state.clip == whole && state.maskDepth == 0 &&
                                state.spriteMask == SpriteMaskInteraction::None && !state.maskTexture && batch.coversBehind &&
                                (state.program == DrawList::Program::Sprite || state.program == DrawList::Program::Grayscale) &&
                                state.texture && state.texture->isOpaque();
        if (!laysOpaque)
            continue;
        if (const std::optional<Vec4> box = RectangleOf(list, batch, Vec2(size) * 0.5f))
            opaque = opaque || (box->x <= edge && box->y <= edge && box->z >= static_cast<float>(size.x) - edge &&
                                box->w >= static_cast<float>(size.y) - edge);
    }
    return opaque;
}

}

void GlDevice::FindPlacedBatches(const DrawList& list, Vec2i pictureSize)
{
    std::vector<std::optional<Vec2>> found(list.batches().size());
    const Vec2 toPixels = Vec2(pictureSize) * 0.5f;
    for (std::size_t batch = 0; batch < list.batches().size(); ++batch)
    {
        const DrawList::Batch& drawn = list.batches()[batch];
        const DrawList::State& state = drawn.state;
        // Only a picture that the device drew has no smaller copies, and so is read from the same texels at every size.
        const bool maybePlaced = state.action == DrawList::Action::Draw && state.program == DrawList::Program::Sprite &&
                                 state.texture && state.texture->drawing() && !state.maskTexture;
        if (maybePlaced)
            found[batch] = TexelsOnPixels(list, drawn, toPixels, Vec2(state.texture->shownSize()));
    }
    // Trying how the driver blends draws lists of its own, so it comes before this one's findings are kept.
    const bool mayPair =
        std::ranges::adjacent_find(found, [](const auto& under, const auto& over) { return under && over; }) != found.end() &&
        BlendsAsPairsDo();
    // A sprite laid upright whose every pixel reads the same level of its texture's copy, minified, is read at that level:
    // the rasteriser need not measure each pixel's reach. Near a bound, or where a pixel may be magnified, it measures.
    std::vector<std::optional<float>> levels(list.batches().size());
    for (std::size_t batch = 0; batch < list.batches().size(); ++batch)
    {
        const DrawList::Batch& drawn = list.batches()[batch];
        const DrawList::State& state = drawn.state;
        if (found[batch] || state.action != DrawList::Action::Draw || state.program != DrawList::Program::Sprite ||
            !state.texture || state.maskTexture)
            continue;
        const auto* copy = static_cast<const GlTexture*>(state.texture->onDevice.get());
        if (!copy || copy->released != released || !copy->levelled)
            continue;
        const Vec2 texels(glm::max(copy->size >> copy->firstLevel, 1));
        const std::array<float, 2>& allBounds = LevelBounds();
        const auto reach = UprightReachOf(list, drawn, toPixels, texels, turnedReachIsLength);
        if (!reach)
            continue;
        // Where the bias leaves a pixel minified with room to spare, and how far a measure may stray from a bound.
        const float minified = std::exp2(0.6f);
        constexpr float nearABound = 1.002f;
        // Only the bounds up to the copy's last level count: past it, filtering keeps to the last.
        const std::span bounds = std::span(allBounds).first(static_cast<std::size_t>(copy->levels - 1));
        const auto levelAt = [&bounds](float texelsToAPixel) {
            return static_cast<int>(
                std::ranges::count_if(bounds, [texelsToAPixel](float bound) { return texelsToAPixel >= bound; }));
        };
        const bool nearBound = std::ranges::any_of(
            bounds, [&reach](float bound) { return reach->first < bound * nearABound && reach->second > bound / nearABound; });
        if (reach->first < minified || nearBound || levelAt(reach->first) != levelAt(reach->second))
            continue;
        const int level = levelAt(reach->first);
        // Minified within the first level, or at the level itself.
        levels[batch] = level == 0 ? 0.25f : static_cast<float>(level);
    }
    placedBatches = list.batches().data();
    placedSize = pictureSize;
    placements = std::move(found);
    oneLevels = std::move(levels);

    // A picture laid over an opaque one, both on whole pixels, is read with it in one pass: each of its pixels is the one
    // above over the one beneath, as blending the one over the other would make it, and is written once.
    pairs.assign(list.batches().size(), std::nullopt);
    constexpr float slack = 1.0f / 1024;
    constexpr float edge = 0.25f;
    const auto plain = [](const DrawList::State& state) {
        return state.maskDepth == 0 && state.spriteMask == SpriteMaskInteraction::None;
    };
    for (std::size_t under = 0; mayPair && under + 1 < list.batches().size(); ++under)
    {
        const DrawList::Batch& beneath = list.batches()[under];
        const DrawList::Batch& above = list.batches()[under + 1];
        if (!placements[under] || !placements[under + 1] || !beneath.state.texture->isOpaque() || !plain(beneath.state) ||
            !plain(above.state) || beneath.state.clip != above.state.clip)
            continue;
        const std::optional<Vec4> lower = RectangleOf(list, beneath, toPixels);
        const std::optional<Vec4> upper = RectangleOf(list, above, toPixels);
        if (!lower || !upper)
            continue;
        const Vec4 area = glm::round(*upper);
        const bool onPixels = glm::all(glm::lessThanEqual(glm::abs(*upper - area), Vec4(slack)));
        const bool covered =
            lower->x <= area.x + edge && lower->y <= area.y + edge && lower->z >= area.z - edge && lower->w >= area.w - edge;
        if (!onPixels || !covered)
            continue;
        pairs[under] = PlacedPair{.under = *placements[under], .over = *placements[under + 1], .area = area};
        // The one above lies beneath nothing.
        ++under;
    }
}

std::optional<Vec2> GlDevice::PlacementOf(const DrawList::Batch& batch) const
{
    // Only the list being drawn is known, and a batch of another lies outside its batches.
    const auto at = reinterpret_cast<std::uintptr_t>(&batch);
    const auto first = reinterpret_cast<std::uintptr_t>(placedBatches);
    const std::size_t index = (at - first) / sizeof(DrawList::Batch);
    if (at < first || index >= placements.size() || !placements[index])
        return std::nullopt;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (Vec2i(viewport[2], viewport[3]) != placedSize)
        return std::nullopt;
    // From the viewport's corner, where the batch's places start.
    return Vec2(static_cast<float>(viewport[0]), static_cast<float>(viewport[1])) - *placements[index];
}

bool GlDevice::BlendsAsPairsDo()
{
    if (blendsAsPairsDo)
        return *blendsAsPairsDo;
    // Every channel beneath under every alpha above, drawn in one pass and one over the other.
    constexpr int side = 256;
    Bitmap beneath(side, side);
    Bitmap above(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const auto at = (static_cast<std::size_t>(y) * side + static_cast<std::size_t>(x)) * 4;
            const auto channel = static_cast<std::uint8_t>(x);
            const auto alpha = static_cast<std::uint8_t>(y);
            beneath.bytes[at] = beneath.bytes[at + 1] = beneath.bytes[at + 2] = channel;
            beneath.bytes[at + 3] = 255;
            above.bytes[at] = above.bytes[at + 1] = above.bytes[at + 2] = std::min(channel, alpha);
            above.bytes[at + 3] = alpha;
        }
    const auto photograph = [side](Bitmap pixels) {
        const AssetRef<Texture> page = Texture::FromBitmap(std::move(pixels));
        const auto drawing = std::make_shared<DrawList>();
        drawing->SetView(Rect{0, 0, side, side});
        Mesh quad;
        quad.AddQuad({0, 0, side, side}, {0, 0, 1, 1});
        drawing->Add(quad, Mat4(1), {.texture = page.get()});
        return std::make_pair(page, std::make_shared<Texture>(side, side, drawing));
    };
    const auto [beneathPage, beneathPicture] = photograph(std::move(beneath));
    const auto [abovePage, abovePicture] = photograph(std::move(above));
    DrawList both;
    both.SetView(Rect{0, 0, side, side});
    Mesh quad;
    quad.AddQuad({0, 0, side, side}, {0, 0, 1, 1});
    both.Add(quad, Mat4(1), {.texture = beneathPicture.get()});
    both.Add(quad, Mat4(1), {.texture = abovePicture.get()});
    // What is drawn to try it is not counted.
    const auto counted = std::tuple(placedBatchesDrawn, placedPairsDrawn, opaqueBatchesDrawn);
    std::array<Bitmap, 2> shown;
    for (const bool inOnePass : {true, false})
    {
        blendsAsPairsDo = inOnePass;
        GLuint picture = 0;
        glGenTextures(1, &picture);
        DrawInto(picture, both, Vec2i(side));
        Attach(picture, Vec2i(side));
        Bitmap& pixels = shown[inOnePass ? 0 : 1];
        pixels = Bitmap(side, side);
        glReadPixels(0, 0, side, side, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
        released->push_back(picture);
    }
    std::tie(placedBatchesDrawn, placedPairsDrawn, opaqueBatchesDrawn) = counted;
    blendsAsPairsDo = shown[0].bytes == shown[1].bytes;
    return *blendsAsPairsDo;
}

const std::array<float, 2>& GlDevice::LevelBounds()
{
    if (levelBounds)
        return *levelBounds;
    // A texture whose three levels are red, green and blue, drawn over a square of pixels at a reach along both axes.
    constexpr int side = 64;
    constexpr int square = 8;
    GLuint levelled = 0;
    glGenTextures(1, &levelled);
    glBindTexture(GL_TEXTURE_2D, levelled);
    for (int level = 0; level <= lastMipLevel; ++level)
    {
        const int levelSide = side >> level;
        std::vector<std::uint8_t> colour(static_cast<std::size_t>(levelSide * levelSide) * 4, 0);
        for (std::size_t texel = 0; texel < colour.size(); texel += 4)
        {
            colour[texel + static_cast<std::size_t>(level)] = 255;
            colour[texel + 3] = 255;
        }
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, levelSide, levelSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, colour.data());
    }
    SetTextureSampling(true);
    GLuint picture = 0;
    Remake(picture, Vec2i(square));
    Attach(picture, Vec2i(square));
    glViewport(0, 0, square, square);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    programs.Use(DrawList::Program::Sprite, {});
    const auto levelAt = [&](float texelsToAPixel, float turn = 0.0f) {
        DrawList quad;
        quad.SetView(Rect{0, 0, square, square});
        Mesh mesh;
        const float reach = texelsToAPixel * square / side;
        mesh.AddQuad({-square / 2, -square / 2, square, square}, {0, 0, reach, reach});
        quad.Add(mesh, glm::rotate(glm::translate(Mat4(1), Vec3(square / 2, square / 2, 0)), turn, Vec3(0, 0, 1)), {});
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
        UploadList(quad);
        glBindTexture(GL_TEXTURE_2D, levelled);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quad.indices().size()), GL_UNSIGNED_INT, BufferOffset(0));
        std::array<std::uint8_t, 4> shown{};
        glReadPixels(square / 2, square / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
        return shown[2] ? 2 : shown[1] ? 1 : 0;
    };
    // Each bound lies between twice and four times the last's, or so: halved until it is known far closer than a pixel's
    // reach could tell apart.
    std::array<float, 2> bounds{};
    for (int level = 1; level <= 2; ++level)
    {
        float below = level == 1 ? 1.0f : bounds[0];
        float above = below * 4.0f;
        for (int halving = 0; halving < 24; ++halving)
        {
            const float middle = (below + above) * 0.5f;
            (levelAt(middle) >= level ? above : below) = middle;
        }
        bounds[static_cast<std::size_t>(level - 1)] = above;
    }
    // Turned by an eighth of a turn and by less, a sprite turns to the second level at the same length of a pixel's step
    // where the rasteriser measures a turned reach by that length.
    turnedReachIsLength = std::ranges::all_of(std::array{glm::radians(45.0f), glm::radians(20.0f)}, [&](float turn) {
        float below = 1.0f;
        float above = 4.0f;
        for (int halving = 0; halving < 24; ++halving)
        {
            const float middle = (below + above) * 0.5f;
            (levelAt(middle, turn) >= 1 ? above : below) = middle;
        }
        constexpr float alike = 1.0005f;
        return above < bounds[0] * alike && above > bounds[0] / alike;
    });
    glEnable(GL_BLEND);
    released->push_back(picture);
    released->push_back(levelled);
    levelBounds = bounds;
    return *levelBounds;
}

std::optional<float> GlDevice::OneLevelOf(const DrawList::Batch& batch) const
{
    const auto at = reinterpret_cast<std::uintptr_t>(&batch);
    const auto first = reinterpret_cast<std::uintptr_t>(placedBatches);
    const std::size_t index = (at - first) / sizeof(DrawList::Batch);
    if (at < first || index >= oneLevels.size())
        return std::nullopt;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (Vec2i(viewport[2], viewport[3]) != placedSize)
        return std::nullopt;
    return oneLevels[index];
}

std::optional<GlDevice::PlacedPair> GlDevice::PairOf(const DrawList::Batch& batch) const
{
    const auto at = reinterpret_cast<std::uintptr_t>(&batch);
    const auto first = reinterpret_cast<std::uintptr_t>(placedBatches);
    const std::size_t index = (at - first) / sizeof(DrawList::Batch);
    if (at < first || index >= pairs.size() || !pairs[index])
        return std::nullopt;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (Vec2i(viewport[2], viewport[3]) != placedSize)
        return std::nullopt;
    const Vec2 corner(static_cast<float>(viewport[0]), static_cast<float>(viewport[1]));
    const PlacedPair& found = *pairs[index];
    return PlacedPair{.under = corner - found.under, .over = corner - found.over, .area = found.area + Vec4(corner, corner)};
}

void GlDevice::ApplyStencil(const DrawList::State& state, unsigned only, bool outside)
{
    using enum DrawList::Action;
    const bool spriteMasked = state.spriteMask != SpriteMaskInteraction::None;
    if (state.action == Draw && state.maskDepth == 0 && !spriteMasked)
    {
        if (!only)
        {
            glDisable(GL_STENCIL_TEST);
            return;
        }
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, outside ? 0 : static_cast<GLint>(only), only);
        glStencilMask(0);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        return;
    }

    glEnable(GL_STENCIL_TEST);
    if (state.action == WriteSpriteMask)
    {
        glStencilFunc(only ? GL_EQUAL : GL_ALWAYS, static_cast<GLint>(spriteMaskBit | (outside ? 0 : only)), only);
        glStencilMask(spriteMaskBit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        return;
    }

    const GLuint inside = state.spriteMask == SpriteMaskInteraction::VisibleInsideMask ? spriteMaskBit : 0;
    glStencilFunc(GL_EQUAL, static_cast<GLint>(inside | state.maskDepth | (outside ? 0 : only)),
                  maskDepthBits | (spriteMasked ? spriteMaskBit : 0) | only);
    glStencilMask(maskDepthBits);
    glStencilOp(GL_KEEP, GL_KEEP, state.action == PushMask ? GL_INCR : state.action == PopMask ? GL_DECR : GL_KEEP);
}

std::pair<std::uint64_t, std::uint64_t> GlDevice::PictureOf(const Texture* texture)
{
    const auto* known = texture ? static_cast<const GlTexture*>(texture->onDevice.get()) : nullptr;
    return known ? std::pair(known->serial, known->revision) : std::pair<std::uint64_t, std::uint64_t>();
}

void GlDevice::SumState(DrawSum& sum, const DrawList::State& state)
{
    sum.Add(static_cast<std::uint64_t>(state.action));
    sum.Add(static_cast<std::uint64_t>(state.program));
    sum.Add(&state.parameters, sizeof(state.parameters));
    sum.Add(&state.clip, sizeof(state.clip));
    sum.Add(static_cast<std::uint64_t>(state.maskDepth));
    sum.Add(static_cast<std::uint64_t>(state.spriteMask));
}

void GlDevice::SumPictures(DrawSum& sum, const DrawList::State& state)
{
    for (const Texture* texture : {state.texture, state.maskTexture})
    {
        const auto [serial, revision] = PictureOf(texture);
        sum.Add(serial);
        sum.Add(revision);
    }
}

GlDevice::GlDevice() : sceneChanges(Scenes::OnActiveChanged().Subscribe([this] { sceneChanged = true; }))
{
#ifdef __GLIBC__
    // Pictures, their decoded pixels and the driver's copies of them are large and come and go with the scenes: each gets
    // pages of its own, which go back to the system when it is freed. Otherwise the allocator, which raises this bound to
    // the largest block freed so far, keeps them in its heap, where what is freed stays the process's.
    mallopt(M_MMAP_THRESHOLD, mappedBlock);
#endif
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    elementBuffer = buffers[1];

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
    const Vec2i size(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    RealiseTexturesOf(list, size);
    const auto x = static_cast<GLint>(viewport.x);
    const auto y = static_cast<GLint>(viewport.y);
    const bool fills = x == 0 && y == 0 && windowSize == size;
    // Drawn into a picture of the device's own, which still holds the last frame when the next comes, and copied to the
    // window: in the window's picture, of the system's format, the driver would put back what stood still by drawings
    // rather than by copies of rows, and write the sprite masks again in every rectangle.
    if (!shown || shownSize != size)
    {
        Remake(shown, size);
        shownSize = size;
        paintedWindow = {};
    }
    Attach(shown, size);
    glClearColor(0, 0, 0, 1);
    Play(list, Rect::Between({}, Vec2(size)), shown);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    changedInTheWindow.clear();
    if (windowKeepsPicture && windowHasPicture)
    {
        // The window still holds the last frame and its black edges: only what was drawn again is copied, in one drawing,
        // for the driver copies into the window's picture, of the system's format, by a drawing of its own for each
        // rectangle.
        if (!repainted.empty())
            CopyShownIntoTheWindow(repainted, {x, y});
        for (const glm::ivec4& r : repainted)
            changedInTheWindow.push_back(r + glm::ivec4(x, y, x, y));
    }
    else
    {
        if (!fills)
            glClear(GL_COLOR_BUFFER_BIT);
        glBlitFramebuffer(0, 0, size.x, size.y, x, y, x + size.x, y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        changedInTheWindow.assign(1, {0, 0, windowSize.x, windowSize.y});
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    windowHasPicture = true;
}

void GlDevice::CopyShownIntoTheWindow(const std::vector<glm::ivec4>& rectangles, Vec2i at)
{
    std::vector<DrawList::Point> corners;
    std::vector<std::uint32_t> indices;
    const Vec2 toWindow = 2.0f / Vec2(windowSize);
    for (const glm::ivec4& r : rectangles)
    {
        const auto first = static_cast<std::uint32_t>(corners.size());
        for (const Vec2& corner : {Vec2(r.x, r.y), Vec2(r.z, r.y), Vec2(r.z, r.w), Vec2(r.x, r.w)})
            corners.push_back({.position = (corner + Vec2(at)) * toWindow - 1.0f});
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(first + corner);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(DrawList::Point)), corners.data(),
                 GL_STREAM_DRAW);
    UseScratchIndices(indices);
    glViewport(0, 0, windowSize.x, windowSize.y);
    glDisable(GL_BLEND);
    programs.Use(DrawList::Program::Copy, Vec4(at.x, at.y, 0, 0));
    glBindTexture(GL_TEXTURE_2D, shown);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glEnable(GL_BLEND);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, elementBuffer);
}

void GlDevice::ReadPixels(const Texture& texture, Bitmap& picture)
{
    const auto* known = static_cast<const GlTexture*>(texture.onDevice.get());
    const bool isOnDevice = known && known->released == released && known->size == texture.size;
    if (!isOnDevice && texture.drawing())
    {
        Draw(ReadBackPicture(texture.size), *texture.drawing(), texture.size, !readingsDrawnWhole);
        // What the reading's picture held is gone: the next one kept is drawn whole too.
        if (readingsDrawnWhole)
            paintedReading.target = 0;
    }
    else
        Attach(Realise(texture, texture.size, {.finestLevel = 0, .coarsestLevel = 0}), texture.size);
    // Every byte is written, so a picture of the same size is not cleared first.
    picture.width = texture.width();
    picture.height = texture.height();
    picture.channels = 4;
    picture.bytes.resize(std::size_t(picture.width) * std::size_t(picture.height) * 4);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
}

unsigned GlDevice::Realise(const Texture& texture)
{
    return Realise(texture, texture.shownSize());
}

unsigned GlDevice::Realise(const Texture& texture, Vec2i size)
{
    const auto* known = static_cast<const GlTexture*>(texture.onDevice.get());
    const bool isOnDevice = known && known->released == released && known->size == size;
    return Realise(texture, size, isOnDevice ? TextureUse{known->firstLevel, known->firstLevel} : TextureUse{});
}

unsigned GlDevice::Realise(const Texture& texture, Vec2i size, const TextureUse& use)
{
    auto* known = static_cast<GlTexture*>(texture.onDevice.get());
    if (known && known->released == released && known->size == size && known->Serves(use) &&
        (known->revision == texture.revision || TakeChanges(texture, *known)))
        return known->name;

    // A copy that lacks only its smaller copies makes them from what it holds.
    const bool isOnDevice = known && known->released == released && known->size == size;
    if (isOnDevice && known->levelled && known->firstLevel == 0 && known->revision == texture.revision)
    {
        glBindTexture(GL_TEXTURE_2D, known->name);
        SetTextureSampling(true);
        glGenerateMipmap(GL_TEXTURE_2D);
        known->levels = lastMipLevel + 1;
        return known->name;
    }

    auto made = std::make_unique<GlTexture>(released);
    made->serial = ++texturesMade;
    made->size = size;
    made->revision = texture.revision;
    texture.firstRowChanged = texture.lastRowChanged = 0;
    const GLuint name = made->name;
    if (texture.drawing())
    {
        DrawInto(name, *texture.drawing(), size);
        // As a picture's pixels are found opaque when they are loaded, a drawing's are when it is drawn.
        texture.opaque = PaintsOpaque(*texture.drawing(), size);
    }
    else
        Upload(*made, texture, use);
    made->lastUsed = listsRealised;
    made->wantedSince = listsRealised;
    if (isOnDevice)
        made->timesMadeCoarser = known->timesMadeCoarser;
    texture.onDevice = std::move(made);
    // Only a texture that someone holds can be found again to let go of its copy. One whose pixels changed (a font's atlas
    // takes each new glyph so) is listed already, and counts once.
    if (auto held = texture.weak_from_this();
        !held.expired() && !isOnDevice && std::ranges::none_of(onDevice, [&held](const std::weak_ptr<const Texture>& listed) {
            return !listed.owner_before(held) && !held.owner_before(listed);
        }))
        onDevice.push_back(std::move(held));
    return name;
}

bool GlDevice::TakeChanges(const Texture& texture, GlTexture& copy)
{
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (texture.isStreamed)
    {
        // A movie's next picture goes into the storage that its first one made.
        const Bitmap& pixels = texture.streamedPixels;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.width, pixels.height, FormatOf(pixels), GL_UNSIGNED_BYTE,
                        pixels.bytes.data());
    }
    else
    {
        // Rows that changed (a font's new glyphs) go into the copy in place: it stays the same texture, which spares making
        // and filling a new one, and the frames that wait while textures come and go.
        const int first = texture.firstRowChanged;
        const int count = texture.lastRowChanged - first;
        if (!texture.loadRows || count <= 0 || copy.firstLevel != 0)
            return false;
        const Bitmap rows = texture.loadRows(first, count);
        if (rows.width != texture.width() || rows.height != count || rows.channels != copy.bytesPerPixel)
            return false;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, rows.width, rows.height, FormatOf(rows), GL_UNSIGNED_BYTE, rows.bytes.data());
        if (copy.levels > 1)
            glGenerateMipmap(GL_TEXTURE_2D);
        texture.firstRowChanged = texture.lastRowChanged = 0;
    }
    copy.revision = texture.revision;
    return true;
}

void GlDevice::ReleaseWhatTheLastSceneShowed()
{
    if (std::exchange(sceneChanged, false))
    {
        sceneStartedAt = listsRealised;
        sweptThisScene = false;
        // What the scene before drew larger now and then says nothing of this one: a page that a level drew at its size
        // goes back to its smaller copy soon on the map, rather than after the longest wait that the level taught it.
        for (const auto& weak : onDevice)
            if (const auto texture = weak.lock())
                if (auto* copy = static_cast<GlTexture*>(texture->onDevice.get()); copy && copy->released == released)
                {
                    copy->timesMadeCoarser = 0;
                    copy->wantedSince = listsRealised;
                    copy->finestWanted = lastMipLevel;
                    copy->coarsestWanted = 0;
                }
    }
    // The frame count starts again with each scene. Within one, what has not been drawn for a while goes too.
    const bool sceneSweep = !sweptThisScene && Time::Frame() >= stepsBeforeRelease;
    const bool longSweep = listsRealised % (listsUnusedBeforeRelease / 2) == 0;
    if (!sceneSweep && !longSweep)
        return;
    sweptThisScene = sweptThisScene || sceneSweep;
    const std::uint64_t usedSince =
        std::max(sweptThisScene ? sceneStartedAt : 0, listsRealised - std::min(listsRealised, listsUnusedBeforeRelease));
    std::erase_if(onDevice, [this, usedSince](const std::weak_ptr<const Texture>& weak) {
        const auto texture = weak.lock();
        const auto* known = texture ? static_cast<const GlTexture*>(texture->onDevice.get()) : nullptr;
        if (!known || known->released != released)
            return true;
        // Nothing of this scene has drawn from it, or nothing for some time: it is loaded again if something does.
        if (known->lastUsed >= usedSince)
            return false;
        texture->onDevice.reset();
        letGoOfCopies = true;
        return true;
    });
}

unsigned GlDevice::ReadBackPicture(Vec2i size)
{
    if (readBack && readBackSize == size)
        return readBack;
    Remake(readBack, size);
    readBackSize = size;
    paintedReading = {};
    return readBack;
}

void GlDevice::DrawInto(unsigned name, const DrawList& list, Vec2i size)
{
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetTextureSampling(false);
    Draw(name, list, size);
}

void GlDevice::Draw(unsigned name, const DrawList& list, Vec2i size, bool lasting)
{
    RealiseTexturesOf(list, size);
    Attach(name, size);
    glClearColor(0, 0, 0, 0);
    Play(list, Rect::Between({}, size), lasting ? name : 0);
}

void GlDevice::UploadList(const DrawList& list)
{
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.points().size() * sizeof(DrawList::Point)), list.points().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(GLuint)), list.indices().data(),
                 GL_STREAM_DRAW);
}

void GlDevice::Attach(unsigned name, Vec2i size)
{
    if (stencilSize != size)
    {
        stencilSize = size;
        tilesMarked.reset();
        glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, size.x, size.y);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer);
}

void GlDevice::Play(const DrawList& list, const Rect& viewport, unsigned lasting)
{
    using enum DrawList::Action;
    Vec4 ground{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, &ground[0]);
    const bool keepsStill = lasting != 0;
    const Vec2i size(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    repainted.assign(1, {0, 0, size.x, size.y});
    // Only a picture that holds what its last list drew exactly can be drawn again in part; the survey that tells where the
    // next one differs is otherwise made once this one is drawn, and only if it is drawn exactly (not while it scrolls).
    const Survey& painted = PaintedFor(lasting);
    const bool mayRepaint = keepsStill && painted.target == lasting && painted.size == size && painted.ground == ground;
    if (mayRepaint)
    {
        Survey now = SurveyOf(list, size, lasting, ground);
        const bool repainted = Repaint(list, now);
        PaintedFor(lasting) = std::move(now);
        if (repainted)
        {
            showedScrolled = false;
            placements.clear();
            pairs.clear();
            oneLevels.clear();
            return;
        }
    }
    // Drawn otherwise than in part, the picture leaves the stencil as its drawing did.
    tilesMarked.reset();
    // The still part puts in the buffers what it draws with, the list's points and indices among them, and clears what
    // it does not put back.
    const StillPlan plan = keepsStill ? RestoreStill(list, viewport, ground) : StillPlan{};
    if (!keepsStill)
        UploadList(list);
    glViewport(static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.width),
               static_cast<int>(viewport.height));
    // The stencil serves only batches drawn through masks. Where none is, the masks written go unread and are left out, and
    // the stencil is not cleared: a driver clears it in a pass over every pixel.
    const StencilUse stencil = StencilUseOf(list);
    if (!plan.grounded)
    {
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // All of it: nothing drawn here goes through the bit of the tiles drawn again, and a clear of some bits alone costs
        // the driver a drawing of the whole picture.
        glStencilMask(0xff);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | (stencil.tested ? GL_STENCIL_BUFFER_BIT : 0));
    }
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t batch = 0; batch < list.batches().size(); ++batch)
    {
        const DrawList::Batch& drawn = list.batches()[batch];
        const auto& [state, firstIndex, indexCount, coversBehind, opaqueReach] = drawn;
        // Of the first batches, only what the kept still part does not hold.
        const auto [first, count] = batch < plan.rest.size() ? plan.rest[batch] : std::pair(firstIndex, indexCount);
        if (batch < plan.rest.size() && count == 0)
            continue;
        ApplyScissor(state.clip, viewport);
        const GLboolean shows = state.action == Draw || state.action == Fill;
        glColorMask(shows, shows, shows, shows);
        if (state.action == Fill)
        {
            glClearColor(state.parameters.r, state.parameters.g, state.parameters.b, state.parameters.a);
            glClear(GL_COLOR_BUFFER_BIT);
            continue;
        }
        if (!stencil.tested && (state.action == WriteSpriteMask || state.action == ForgetSpriteMasks))
            continue;
        if (state.action == ForgetSpriteMasks)
        {
            // Without nested masks the other bits are clear here, and stay so when the whole stencil is.
            ClearStencilBits(stencil.nested ? spriteMaskBit : 0xff);
            continue;
        }

        // A pair is drawn in one only where both are drawn whole.
        const auto whole = [&](std::size_t at) {
            const DrawList::Batch& of = list.batches()[at];
            return at >= plan.rest.size() || plan.rest[at] == std::pair(of.firstIndex, of.indexCount);
        };
        if (const std::optional<PlacedPair> pair = PairOf(drawn); pair && whole(batch) && whole(batch + 1))
        {
            DrawPair(drawn, list.batches()[batch + 1], *pair, viewport);
            ++batch;
            continue;
        }
        DrawBatch(drawn, first, count);
    }
    // What was found of this list serves no other, which may come to lie where it lay.
    placements.clear();
    pairs.clear();
    oneLevels.clear();
    // A picture scrolled to the nearest pixel is not quite what its list draws.
    if (keepsStill && !mayRepaint)
        PaintedFor(lasting) = showedScrolled ? Survey{} : SurveyOf(list, size, lasting, ground);
    else if (showedScrolled)
        PaintedFor(lasting).target = 0;
}

}

namespace engine
{
void GlDevice::DrawStillBatches(const DrawList& list, std::size_t batches, Vec2i size, const Vec4& ground)
{
    // The same batches on the same ground and at the same size give the same pixels as drawn in place.
    const Rect area = Rect::Between({}, Vec2(size));
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(ground.r, ground.g, ground.b, ground.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    for (const DrawList::Batch& batch : std::span(list.batches()).first(batches))
    {
        const auto& [state, firstIndex, indexCount, coversBehind, opaqueReach] = batch;
        ApplyScissor(state.clip, area);
        if (state.action == DrawList::Action::Fill)
        {
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glClearColor(state.parameters.r, state.parameters.g, state.parameters.b, state.parameters.a);
            glClear(GL_COLOR_BUFFER_BIT);
            continue;
        }
        if (state.action == DrawList::Action::ForgetSpriteMasks)
        {
            ClearStencilBits(spriteMaskBit);
            continue;
        }
        DrawBatch(batch, firstIndex, indexCount);
    }
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(ground.r, ground.g, ground.b, ground.a);
}

bool GlDevice::Blends(const DrawList::Batch& batch)
{
    // What covers wholly gives the same pixels without blending, and saves reading what lies beneath: a page whose pixels
    // are all opaque (known once it is realised), or sprites opaque as far round them as the copy's coarsest level reaches,
    // each smaller level reading twice as far.
    using enum DrawList::Program;
    const DrawList::State& state = batch.state;
    if (!batch.coversBehind || (state.program != Sprite && state.program != Grayscale) || state.maskTexture || !state.texture)
        return true;
    if (state.texture->isOpaque())
        return false;
    const auto* copy = static_cast<const GlTexture*>(state.texture->onDevice.get());
    if (!copy || batch.opaqueReach <= 0)
        return true;
    const int coarsest = copy->levelled ? copy->firstLevel + copy->levels - 1 : 0;
    return batch.opaqueReach < (2 << coarsest) - 1;
}

void GlDevice::DrawBatch(const DrawList::Batch& batch, std::uint32_t firstIndex, std::uint32_t indexCount, unsigned only,
                         bool outside)
{
    using enum DrawList::Program;
    const DrawList::State& state = batch.state;

    const GLboolean shows = state.action == DrawList::Action::Draw;
    glColorMask(shows, shows, shows, shows);
    ApplyStencil(state, only, outside);
    // A picture laid texel for texel on the pixels is read without filtering, which costs the rasteriser a quarter of the
    // reads for the same pixels.
    if (const std::optional<Vec2> origin = PlacementOf(batch))
    {
        programs.Use(Placed, Vec4(*origin, 0, 0));
        ++placedBatchesDrawn;
    }
    else if (const std::optional<float> level = OneLevelOf(batch))
    {
        programs.Use(SpriteAtLevel, Vec4(*level, 0, 0, 0));
        ++batchesReadAtOneLevel;
    }
    else
        programs.Use(state.program, state.parameters);
    if (state.maskTexture)
    {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, Realise(*state.maskTexture));
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, Realise(*state.texture));
    const bool blends = Blends(batch);
    if (!blends)
    {
        glDisable(GL_BLEND);
        ++opaqueBatchesDrawn;
        opaqueSpriteBatchesDrawn += state.texture->isOpaque() ? 0 : 1;
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(GLuint)));
    if (!blends)
        glEnable(GL_BLEND);
}

void GlDevice::DrawPair(const DrawList::Batch& under, const DrawList::Batch& over, const PlacedPair& pair, const Rect& viewport)
{
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    ApplyStencil(under.state);
    // What lies beneath is opaque, so both together cover wholly, as it does alone.
    glDisable(GL_BLEND);
    // Within the rectangle of the one above, both.
    programs.Use(DrawList::Program::PlacedOver, Vec4(pair.under, pair.over));
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, Realise(*over.state.texture));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, Realise(*under.state.texture));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(over.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(over.firstIndex * sizeof(GLuint)));
    // Round it, the one beneath alone: within the bands of the clip below, above, left and right of the rectangle, which
    // the rasteriser honours before it visits a pixel.
    programs.Use(DrawList::Program::Placed, Vec4(pair.under, 0, 0));
    const Vec4 size(viewport.width, viewport.height, viewport.width, viewport.height);
    const glm::ivec4 clip = glm::ivec4(glm::round((under.state.clip + 1.0f) * 0.5f * size)) +
                            glm::ivec4(viewport.x, viewport.y, viewport.x, viewport.y);
    const glm::ivec4 area(pair.area);
    const int bottom = std::clamp(area.y, clip.y, clip.w);
    const int top = std::clamp(area.w, clip.y, clip.w);
    const std::array<glm::ivec4, 4> bands = {glm::ivec4(clip.x, clip.y, clip.z, bottom), glm::ivec4(clip.x, top, clip.z, clip.w),
                                             glm::ivec4(clip.x, bottom, std::clamp(area.x, clip.x, clip.z), top),
                                             glm::ivec4(std::clamp(area.z, clip.x, clip.z), bottom, clip.z, top)};
    for (const glm::ivec4& band : bands)
    {
        if (band.z <= band.x || band.w <= band.y)
            continue;
        glScissor(band.x, band.y, band.z - band.x, band.w - band.y);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(under.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(under.firstIndex * sizeof(GLuint)));
    }
    glScissor(clip.x, clip.y, clip.z - clip.x, clip.w - clip.y);
    glEnable(GL_BLEND);
    placedBatchesDrawn += 2;
    ++placedPairsDrawn;
    ++opaqueBatchesDrawn;
}

void GlDevice::Remake(unsigned& picture, Vec2i size)
{
    if (picture)
        released->push_back(picture);
    glGenTextures(1, &picture);
    glBindTexture(GL_TEXTURE_2D, picture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetTextureSampling(false);
}

std::uint64_t GlDevice::Summarise(const DrawList& list, const Rect& viewport)
{
    RealiseTexturesOf(list, Vec2i(static_cast<int>(viewport.width), static_cast<int>(viewport.height)));
    DrawSum sum;
    sum.Add(&viewport, sizeof(viewport));
    for (const DrawList::Batch& batch : list.batches())
    {
        SumState(sum, batch.state);
        sum.Add(batch.firstIndex);
        sum.Add(batch.indexCount);
        SumPictures(sum, batch.state);
    }
    sum.Add(list.points().data(), list.points().size() * sizeof(DrawList::Point));
    sum.Add(list.indices().data(), list.indices().size() * sizeof(std::uint32_t));
    return sum.value;
}

}
