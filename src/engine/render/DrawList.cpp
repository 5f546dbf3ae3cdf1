#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <limits>
#include <span>

namespace engine
{
namespace
{

constexpr Vec4 wholePicture{-1, -1, 1, 1};
constexpr std::string_view grayscaleAmount = "_Amount";

/// The same weights as the greyscale shader's.
float Luminance(Vec3 color)
{
    return glm::dot(color, Vec3(0.299f, 0.587f, 0.114f));
}

Vec4 ChannelsOf(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

DrawList::Program ProgramFor(Shader shader, const Texture* texture)
{
    using Program = DrawList::Program;
    if (texture && texture->kind() == Texture::Kind::DistanceField)
        return Program::Glyph;

    switch (shader)
    {
    case Shader::Grayscale:
        return Program::Grayscale;
    case Shader::Silhouette:
        return Program::Silhouette;
    case Shader::Outline:
        return Program::Outline;
    case Shader::Blur:
        return Program::Blur;
    default:
        return Program::Sprite;
    }
}

/// Lays a mask over the mesh's own rectangle, `size` times as large about its middle.
void SpreadAlphaMask(const Mesh& mesh, float size, DrawList::Point* point)
{
    const Rect bounds = mesh.Bounds();
    const Vec2 middle(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    const Vec2 span = glm::max(Vec2(bounds.width, bounds.height) * size, Vec2(1e-6f));
    for (const Vertex& vertex : mesh.vertices)
        (point++)->maskUv = (Vec2(vertex.position) - middle) / span + 0.5f;
}

}

void DrawList::Reset()
{
    pointList.clear();
    indexList.clear();
    batchList.clear();
    drawn.clear();
    drawnBefore.clear();
    heldTextures.clear();
    clips.clear();
    masks.clear();
    spriteMask = SpriteMaskInteraction::None;
    commonTint = Color::White();
    view = Mat4(1);
    tightSprites = false;
    camera = nullptr;
}

void DrawList::Fill(Color color)
{
    batchList.push_back({{.action = Action::Fill, .parameters = Vec4(Vec3(ChannelsOf(color)), 1) * color.a}});
}

void DrawList::SetView(const Rect& area)
{
    view = glm::ortho(area.x, area.x + area.width, area.y, area.y + area.height);
}

void DrawList::SetView(const Mat4& worldToPicture)
{
    view = worldToPicture;
}

void DrawList::Add(const Mesh& mesh, const Mat4& toWorld, const Paint& paint)
{
    const Material& material = paint.material ? *paint.material : Material::Plain();
    Vec4 tint = ChannelsOf(paint.tint) * ChannelsOf(material.color) * ChannelsOf(commonTint);
    if (tint.a <= 0)
        return;
    if (material.shader == Shader::DoubledTint)
        tint *= Vec4(2, 2, 2, 1);

    const float grey =
        std::clamp(std::max(paint.grayscale, material.shader == Shader::Grayscale ? material.GetFloat(grayscaleAmount, 1) : 0.0f),
                   0.0f, 1.0f);
    State state = StateFor(Action::Draw, ProgramFor(material.shader, paint.texture), paint.texture);
    if (state.program == Program::Sprite && grey > 0 && !material.alphaMask)
        state.program = Program::Grayscale;
    if (state.program == Program::Grayscale)
        state.parameters.x = grey;
    else if (state.program == Program::Glyph)
        state.parameters.x = Font::Steepness();
    else if (state.program == Program::Outline || state.program == Program::Blur)
    {
        const float reach = material.GetFloat("_Radius", 2);
        state.parameters = {reach / state.texture->width(), reach / state.texture->height(), 0, 0};
    }
    else if (state.program == Program::Sprite && material.alphaMask)
    {
        const Rect uv = material.alphaMask->uv();
        state.program = Program::AlphaMasked;
        state.maskTexture = material.alphaMask->texture().get();
        state.parameters = {uv.x, uv.y, uv.width, uv.height};
    }

    auto [point, joined] = Append(mesh, toWorld, state);
    if (!point)
        return;
    if (state.maskTexture)
        SpreadAlphaMask(mesh, material.GetFloat("_SizeMask", 1), point);

    const float cover = material.shader == Shader::Additive ? 0.0f : 1.0f;
    Batch& batch = *joined;
    const bool first = batch.indexCount == mesh.indices.size();
    bool covers = cover == 1.0f && (first || batch.coversBehind);
    batch.opaqueReach = first ? paint.opaqueReach : std::min(batch.opaqueReach, paint.opaqueReach);
    for (const Vertex& vertex : mesh.vertices)
    {
        const Vec4 color = ChannelsOf(vertex.color) * tint;
        const float alpha = std::clamp(color.a, 0.0f, 1.0f);
        point->color = {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
        // A glyph's colour is all in its vertices, so it goes grey here.
        if (state.program == Program::Glyph && grey > 0)
            point->color = Vec4(glm::mix(Vec3(point->color), Vec3(Luminance(Vec3(point->color))), grey), point->color.a);
        point->extra = {cover, Font::LevelAt(vertex.swell)};
        covers = covers && alpha == 1.0f;
        ++point;
    }
    batch.coversBehind = covers;
}

Mesh& DrawList::ScratchMesh()
{
    scratch.Clear();
    return scratch;
}

void DrawList::PushClip(const Rect& area)
{
    const Vec2 a(view * Vec4(area.x, area.y, 0, 1));
    const Vec2 b(view * Vec4(area.x + area.width, area.y + area.height, 0, 1));
    const Vec4 outer = clips.empty() ? wholePicture : clips.back();
    const Vec2 low = glm::max(glm::min(a, b), Vec2(outer.x, outer.y));
    const Vec2 high = glm::min(glm::max(a, b), Vec2(outer.z, outer.w));
    clips.emplace_back(low, glm::max(low, high));
}

void DrawList::PopClip()
{
    if (!clips.empty())
        clips.pop_back();
}

void DrawList::PushMask(const Mesh& mesh, const Mat4& toWorld, const Texture* texture, float cutoff, bool inverted)
{
    const std::size_t before = batchList.size();
    if (!inverted)
    {
        AppendCutout(mesh, toWorld, StateFor(Action::PushMask, Program::Cutout, texture), cutoff);
        masks.push_back(batchList.size() > before ? std::optional(batchList.back()) : std::nullopt);
        return;
    }

    // The whole picture joins the mask, and then the shape leaves it again; the pop takes the whole picture away.
    Mesh whole;
    whole.AddQuad({{-1, -1, 0}, {0, 0}, Color::White()}, {{1, -1, 0}, {1, 0}, Color::White()},
                  {{1, 1, 0}, {1, 1}, Color::White()}, {{-1, 1, 0}, {0, 1}, Color::White()});
    AppendCutout(whole, glm::inverse(view), StateFor(Action::PushMask, Program::Cutout, nullptr), 0);
    const std::optional<Batch> pushed = batchList.size() > before ? std::optional(batchList.back()) : std::nullopt;
    if (pushed)
    {
        State shape = StateFor(Action::PopMask, Program::Cutout, texture);
        ++shape.maskDepth;
        AppendCutout(mesh, toWorld, shape, cutoff);
    }
    masks.push_back(pushed);
}

void DrawList::PopMask()
{
    if (masks.empty())
        return;
    if (auto batch = masks.back())
    {
        batch->state.action = Action::PopMask;
        ++batch->state.maskDepth;
        batchList.push_back(*batch);
    }
    masks.pop_back();
}

void DrawList::ForgetSpriteMasks()
{
    batchList.push_back({{.action = Action::ForgetSpriteMasks}});
}

void DrawList::AddSpriteMask(const Mesh& mesh, const Mat4& toWorld, const Texture* texture, float cutoff)
{
    State state = StateFor(Action::WriteSpriteMask, Program::Cutout, texture);
    state.spriteMask = SpriteMaskInteraction::None;
    AppendCutout(mesh, toWorld, state, cutoff);
}

int DrawList::drawCalls() const
{
    return static_cast<int>(std::ranges::count_if(batchList, [](const Batch& batch) { return batch.indexCount > 0; }));
}

std::optional<Rect> DrawList::Extent() const
{
    if (pointList.empty())
        return std::nullopt;
    Vec2 low(1.0f);
    Vec2 high(-1.0f);
    for (const Point& point : pointList)
    {
        low = glm::min(low, point.position);
        high = glm::max(high, point.position);
    }
    low = glm::max(low, Vec2(-1.0f));
    high = glm::min(high, Vec2(1.0f));
    if (low.x >= high.x || low.y >= high.y)
        return std::nullopt;
    return Rect::Between(low, high);
}

DrawList::State DrawList::StateFor(Action action, Program program, const Texture* texture) const
{
    return {.action = action,
            .program = program,
            .texture = texture ? texture : Texture::White().get(),
            .clip = clips.empty() ? wholePicture : clips.back(),
            .maskDepth = static_cast<int>(masks.size()),
            .spriteMask = spriteMask};
}

void DrawList::Reach::Take(Vec2 point)
{
    const Vec2 skewed(point.x + point.y, point.x - point.y);
    low = glm::min(low, point);
    high = glm::max(high, point);
    skewedLow = glm::min(skewedLow, skewed);
    skewedHigh = glm::max(skewedHigh, skewed);
}

bool DrawList::Reach::Apart(const Reach& other) const
{
    // Pixels drawn are those whose middles lie within a triangle, so two meshes whose points lie strictly either side of a
    // line share none: upright lines, and the lines of both diagonals, which part the round pieces that meet corner to
    // corner. Rounding the corners to the rasteriser's steps keeps the order of each coordinate, but not of their sums: a
    // diagonal parts them only past a gap wider than that rounding moves them.
    constexpr float roundingGap = 1e-3f;
    const auto before = [](Vec2 aHigh, Vec2 bLow, float gap) { return aHigh.x + gap < bLow.x || aHigh.y + gap < bLow.y; };
    return before(high, other.low, 0) || before(other.high, low, 0) || before(skewedHigh, other.skewedLow, roundingGap) ||
           before(other.skewedHigh, skewedLow, roundingGap);
}

std::pair<DrawList::Point*, DrawList::Batch*> DrawList::Append(const Mesh& mesh, const Mat4& toWorld, const State& state)
{
    if (mesh.empty())
        return {};

    const Mat4 toPicture = view * toWorld;
    const auto first = static_cast<std::uint32_t>(pointList.size());
    Reach reach;
    for (const Vertex& vertex : mesh.vertices)
    {
        const Vec2 position(toPicture * Vec4(vertex.position, 1));
        reach.Take(position);
        pointList.push_back({position, vertex.uv, {}, {}, {}});
    }
    const Vec2 low = reach.low;
    const Vec2 high = reach.high;
    if (high.x <= state.clip.x || high.y <= state.clip.y || low.x >= state.clip.z || low.y >= state.clip.w)
    {
        pointList.resize(first);
        return {};
    }

    const auto count = static_cast<std::uint32_t>(mesh.indices.size());
    std::optional<std::size_t> joins;
    if (!batchList.empty() && batchList.back().state == state)
        joins = batchList.size() - 1;
    else if (state.action == Action::Draw)
        joins = EarlierBatchFor(state, reach);
    if (!joins)
    {
        batchList.push_back({state, static_cast<std::uint32_t>(indexList.size()), 0});
        for (const Texture* texture : {state.texture, state.maskTexture})
            if (texture)
                heldTextures.push_back(texture->shared_from_this());
        joins = batchList.size() - 1;
        drawnBefore.resize(batchList.size());
        drawnBefore.back() = static_cast<std::uint32_t>(drawn.size());
    }
    Batch& batch = batchList[*joins];
    // Within its batch, after what it already draws; the batches after it move up by the mesh.
    const auto at = indexList.begin() + batch.firstIndex + batch.indexCount;
    if (at == indexList.end())
        for (const std::uint32_t index : mesh.indices)
            indexList.push_back(first + index);
    else
    {
        const auto inserted = indexList.insert(at, mesh.indices.begin(), mesh.indices.end());
        std::for_each(inserted, inserted + count, [first](std::uint32_t& index) { index += first; });
        for (Batch& after : std::span(batchList).subspan(*joins + 1))
            after.firstIndex += count;
    }
    batch.indexCount += count;
    if (state.action == Action::Draw)
        drawn.push_back({static_cast<std::uint32_t>(*joins), reach});
    return {&pointList[first], &batch};
}

std::optional<std::size_t> DrawList::EarlierBatchFor(const State& state, const Reach& reach) const
{
    // Some batches back, past a few meshes: what the board's pieces, their glints and the blasts over them, drawn in turns,
    // need, at a cost that stays small beside a draw call. Past more meshes the list of the manor has fewer batches, but
    // those reach more of the rectangles that it is drawn again in, and it costs more drawings.
    constexpr std::size_t batchesBack = 16;
    constexpr std::size_t meshesPassed = 64;
    const std::size_t last = batchList.size();
    std::optional<std::size_t> joins;
    for (std::size_t batch = last; batch-- > (last > batchesBack ? last - batchesBack : 0) && !joins;)
    {
        const Action action = batchList[batch].state.action;
        // What the sprite masks write shows nothing, and what ignores them may be drawn before it.
        const bool passed = state.spriteMask == SpriteMaskInteraction::None &&
                            (action == Action::WriteSpriteMask || action == Action::ForgetSpriteMasks);
        if (action != Action::Draw && !passed)
            return std::nullopt;
        if (batchList[batch].state == state)
            joins = batch;
    }
    // Every mesh drawn since the batch after it began, in a batch after it, lies elsewhere.
    if (!joins || drawn.size() - drawnBefore[*joins + 1] > meshesPassed)
        return std::nullopt;
    for (std::size_t mesh = drawnBefore[*joins + 1]; mesh < drawn.size(); ++mesh)
    {
        const Drawn& other = drawn[mesh];
        if (other.batch > *joins && !other.reach.Apart(reach))
            return std::nullopt;
    }
    return joins;
}

void DrawList::AppendCutout(const Mesh& mesh, const Mat4& toWorld, const State& state, float cutoff)
{
    // Even with no cut-off, what is wholly transparent is outside the mask.
    constexpr float faintest = 0.5f / 255;
    if (Point* points = Append(mesh, toWorld, state).first)
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
            points[i].extra.y = std::max(cutoff, faintest);
}

}
