#include "engine/particles/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"
#include "engine/routine/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{

namespace
{

/// One tile of a sprite, counted in rows from the top left.
Rect TileOf(const Rect& whole, Vec2i tiles, int index)
{
    const Vec2 size = whole.Size() / Vec2(tiles);
    const Vec2 corner = whole.Min() + size * Vec2(index % tiles.x, tiles.y - 1 - index / tiles.x);
    return Rect::Between(corner, corner + size);
}

/// The most steps that a picture may come after the last for a particle to be held where it was drawn: the window's frames
/// fall behind by a few steps at most under load, and a picture taken after a longer pause shows it where it is.
constexpr std::uint64_t mostStepsBetweenPictures = 4;

/// How far the shape's points reach from the pivot along each axis, in shares of the particle's size.
Vec2 ReachFromPivot(Vec2 pivot, const std::vector<Vec2>* hull)
{
    if (!hull)
        return glm::max(glm::abs(pivot), glm::abs(Vec2(1) - pivot));
    Vec2 reach(0);
    for (const Vec2& point : *hull)
        reach = glm::max(reach, glm::abs(point - pivot));
    return reach;
}

/// The farthest that a point of the shape lies from where it was drawn, in the system's units: what its place, its size
/// and its turn move the point that reaches farthest from the pivot.
float Moved(const Particle::Drawn& drawn, Vec3 position, Vec2 size, float radians, Vec2 reach)
{
    const Vec2 largest = glm::max(glm::abs(size), glm::abs(drawn.size));
    return glm::length(Vec2(position - drawn.position)) + glm::length(reach * (size - drawn.size)) +
           std::abs(radians - drawn.radians) * glm::length(reach * largest);
}

/// The same colour once each channel is a byte, as the picture holds it.
bool SameToTheByte(Color a, Color b)
{
    const auto byte = [](float value) { return std::lround(Clamp01(value) * 255); };
    return byte(a.r) == byte(b.r) && byte(a.g) == byte(b.g) && byte(a.b) == byte(b.b) && byte(a.a) == byte(b.a);
}

/// The particle's rectangle, or only the hull of what shows of its sprite when one is given: a fan of triangles over its
/// convex corners, each placed in the rectangle and the texture alike, so that the transparent corners cost no pixels.
void AddParticleShape(Mesh& mesh, Vec3 position, Vec2 size, Vec2 pivot, float radians, const Rect& uv, Color color,
                      const std::vector<Vec2>* hull)
{
    const Vec2 right(std::cos(radians), std::sin(radians));
    const Vec2 up(-right.y, right.x);
    const auto corner = [&](float x, float y) {
        const Vec2 offset = (Vec2(x, y) - pivot) * size;
        return Vertex{position + Vec3(right * offset.x + up * offset.y, 0), uv.Min() + uv.Size() * Vec2(x, y), color};
    };
    if (!hull)
        return mesh.AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& point : *hull)
        mesh.vertices.push_back(corner(point.x, point.y));
    for (std::uint32_t i = 1; i + 1 < hull->size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
}

}

void ParticleSystem::Draw(DrawList& list)
{
    DrawParticles(list, std::nullopt);
}

std::vector<float> ParticleSystem::PieceDepths() const
{
    pieceDepths.clear();
    if (!sortsEachDepth)
        return {};
    for (const Particle& particle : particles)
        pieceDepths.push_back(WorldPositionOf(particle).z);
    std::ranges::sort(pieceDepths, std::greater<>());
    pieceDepths.erase(std::unique(pieceDepths.begin(), pieceDepths.end()), pieceDepths.end());
    return pieceDepths;
}

void ParticleSystem::DrawPiece(DrawList& list, std::size_t piece)
{
    if (piece < pieceDepths.size())
        DrawParticles(list, pieceDepths[piece]);
}

void ParticleSystem::DrawParticles(DrawList& list, std::optional<float> depth)
{
    const AssetRef<Sprite>& single = material && material->sprite ? material->sprite : sprite;
    if (particles.empty() || (sprites.empty() && !single))
        return;

    const Vec2i grid = sprites.empty() ? glm::max(tiles, 1) : Vec2i(1);
    const int frames = sprites.empty() ? grid.x * grid.y : static_cast<int>(sprites.size());
    const Mat4 toWorld = space == Space::World ? Mat4(1) : EmitterToWorld();
    const float unit = space == Space::World ? glm::length(Vec3(EmitterToWorld()[0])) : 1;
    // Under a camera that draws hulls, a particle that shows a whole sprite draws only its hull, as a sprite renderer does.
    const bool tight = list.tightSprites && grid == Vec2i(1) && KeepsToWhatShows(material.get());
    // What a pixel of the picture measures in the world, for the particles held while they move less than one.
    const float pixel = holdsUnderAPixel && list.camera ? list.camera->viewRect().Size().y / list.camera->pixelSize().y : 0;
    const float scale = std::max(glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])));
    const std::uint64_t step = Time::Step();

    Mesh& mesh = list.ScratchMesh();
    const Texture* texture = nullptr;
    const auto flush = [&] {
        if (!mesh.empty())
            list.Add(mesh, toWorld, {texture, material.get(), color, grayscale});
        mesh.Clear();
    };

    for (Particle& particle : particles)
    {
        if (depth && WorldPositionOf(particle).z != *depth)
            continue;
        const float progress = particle.progress();
        const float place = flipbook > 0 ? glm::fract(progress * flipbook) : glm::fract(particle.seed * 13);
        const int frame = std::min(static_cast<int>(place * static_cast<float>(frames)), frames - 1);
        const Sprite* shown = (sprites.empty() ? single : sprites[frame]).get();
        if (!shown)
            continue;
        if (shown->texture().get() != texture)
            flush();
        texture = shown->texture().get();

        const Vec2 art = shown->size() / Vec2(grid);
        Vec2 size = art / art.x * (particle.size * unit * (sizeOverLife.empty() ? 1 : sizeOverLife.Evaluate(progress)));
        size.x += stretch * glm::length(particle.velocity);
        if (tumble != 0)
            size.y *= std::cos((particle.remainingLifetime * tumble + particle.seed) * 2 * pi);

        float radians = particle.rotation * degreesToRadians;
        if (alignToVelocity || stretch != 0)
            radians += std::atan2(particle.velocity.y, particle.velocity.x);

        Color tint = particle.color * colorOverLife.Evaluate(progress);
        tint.a = Clamp01(tint.a * (alphaOverLife.empty() ? 1 : alphaOverLife.Evaluate(progress)));
        const bool hulled = tight && shown->hull().size() >= 3;
        const std::vector<Vec2>* hull = hulled ? &shown->hull() : nullptr;
        Vec3 position = particle.position;
        if (pixel > 0)
        {
            std::optional<Particle::Drawn>& drawn = particle.drawn;
            if (drawn && drawn->frame == frame && step - drawn->step <= mostStepsBetweenPictures &&
                drawn->position.z == position.z && SameToTheByte(drawn->tint, tint) &&
                Moved(*drawn, position, size, radians, ReachFromPivot(shown->pivot(), hull)) * scale < pixel)
            {
                position = drawn->position;
                size = drawn->size;
                radians = drawn->radians;
                tint = drawn->tint;
                drawn->step = step;
            }
            else
                drawn = Particle::Drawn{position, size, radians, tint, frame, step};
        }
        AddParticleShape(mesh, position, size, shown->pivot(), radians, TileOf(shown->uv(), grid, sprites.empty() ? frame : 0),
                         tint, hull);
    }
    flush();
}

}
