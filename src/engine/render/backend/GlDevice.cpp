#include "engine/render/backend/GlDevice.h"

#include "engine/render/backend/GlDeviceParts.h"

#include "engine/render/Texture.h"
#include "engine/routine/Time.h"
#include "engine/scene/Scene.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>

namespace engine
{
namespace
{

/// Smaller copies would mix neighbours of an atlas page.
constexpr int lastMipLevel = 2;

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

void UploadBitmap(const Bitmap& bitmap, bool mipmapped)
{
    const bool coloured = bitmap.channels == 4;
    glTexImage2D(GL_TEXTURE_2D, 0, coloured ? GL_RGBA8 : GL_R8, bitmap.width, bitmap.height, 0, FormatOf(bitmap),
                 GL_UNSIGNED_BYTE, bitmap.bytes.data());
    SetTextureSampling(coloured && mipmapped);
    if (coloured && mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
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

}

class GlDevice::GlTexture final : public DeviceTexture
{
public:
    explicit GlTexture(std::shared_ptr<std::vector<unsigned>> released) : released(std::move(released))
    {
        glGenTextures(1, &name);
    }
    ~GlTexture() override { released->push_back(name); }

    GLuint name = 0;
    Vec2i size{};
    std::uint64_t revision = 0;
    /// Told apart from every other texture that the device made, though a name or an address may come again.
    std::uint64_t serial = 0;
    /// The last list that drew from it, counted by the device.
    std::uint64_t lastUsed = 0;
    std::shared_ptr<std::vector<unsigned>> released;
};

void GlDevice::ApplyStencil(const DrawList::State& state, unsigned only)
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
        glStencilFunc(GL_EQUAL, static_cast<GLint>(only), only);
        glStencilMask(0);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        return;
    }

    glEnable(GL_STENCIL_TEST);
    if (state.action == WriteSpriteMask)
    {
        glStencilFunc(only ? GL_EQUAL : GL_ALWAYS, static_cast<GLint>(spriteMaskBit | only), only);
        glStencilMask(spriteMaskBit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        return;
    }

    const GLuint inside = state.spriteMask == SpriteMaskInteraction::VisibleInsideMask ? spriteMaskBit : 0;
    glStencilFunc(GL_EQUAL, static_cast<GLint>(inside | state.maskDepth | only),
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
    GLuint vertexArray = 0;
    GLuint buffers[2] = {};
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);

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
    RealiseTexturesOf(list);
    const Vec2i size(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    const auto x = static_cast<GLint>(viewport.x);
    const auto y = static_cast<GLint>(viewport.y);
    const bool fills = x == 0 && y == 0 && windowSize == size;
    if (fills && windowKeepsPicture)
    {
        // The window keeps its frame from one to the next: it is the lasting picture itself.
        if (!windowHasPicture)
            paintedWindow = {};
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0, 0, 0, 1);
        Play(list, viewport, windowPicture);
        windowHasPicture = true;
        return;
    }
    if (paintedWindow.target == windowPicture)
        paintedWindow = {};

    // Else drawn into a picture of its own, which still holds the last frame when the next comes, and copied to the window.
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
    if (!fills)
        glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, size.x, size.y, x, y, x + size.x, y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    windowHasPicture = true;
}

Bitmap GlDevice::ReadPixels(const Texture& texture)
{
    const auto* known = static_cast<const GlTexture*>(texture.onDevice.get());
    const bool isOnDevice = known && known->released == released && known->size == texture.size;
    if (!isOnDevice && texture.drawing())
        Draw(ReadBackPicture(texture.size), *texture.drawing(), texture.size, true);
    else
        Attach(Realise(texture, texture.size), texture.size);
    Bitmap bitmap(texture.width(), texture.height());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    return bitmap;
}

unsigned GlDevice::Realise(const Texture& texture)
{
    return Realise(texture, texture.shownSize());
}

unsigned GlDevice::Realise(const Texture& texture, Vec2i size)
{
    auto* known = static_cast<GlTexture*>(texture.onDevice.get());
    if (known && known->released == released && known->size == size)
    {
        // A movie's next picture goes into the storage that its first one made.
        if (known->revision != texture.revision)
        {
            const Bitmap& pixels = texture.streamedPixels;
            glBindTexture(GL_TEXTURE_2D, known->name);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.width, pixels.height, FormatOf(pixels), GL_UNSIGNED_BYTE,
                            pixels.bytes.data());
            known->revision = texture.revision;
        }
        return known->name;
    }

    auto made = std::make_unique<GlTexture>(released);
    made->serial = ++texturesMade;
    made->size = size;
    made->revision = texture.revision;
    const GLuint name = made->name;
    if (texture.drawing())
        DrawInto(name, *texture.drawing(), size);
    else
    {
        glBindTexture(GL_TEXTURE_2D, name);
        // A streamed picture is shown about its own size, and smaller copies of it would be made anew for every frame.
        UploadBitmap(texture.isStreamed ? texture.streamedPixels : texture.LoadBitmap(), !texture.isStreamed);
    }
    made->lastUsed = listsRealised;
    texture.onDevice = std::move(made);
    // Only a texture that someone holds can be found again to let go of its copy.
    if (auto held = texture.weak_from_this(); !held.expired())
        onDevice.push_back(std::move(held));
    return name;
}

void GlDevice::RealiseTexturesOf(const DrawList& list)
{
    glDeleteTextures(static_cast<GLsizei>(released->size()), released->data());
    released->clear();

    ++listsRealised;
    for (const DrawList::Batch& batch : list.batches())
        for (const Texture* texture : {batch.state.texture, batch.state.maskTexture})
            if (texture)
            {
                Realise(*texture);
                static_cast<GlTexture*>(texture->onDevice.get())->lastUsed = listsRealised;
            }
    ReleaseWhatTheLastSceneShowed();
}

void GlDevice::ReleaseWhatTheLastSceneShowed()
{
    if (std::exchange(sceneChanged, false))
    {
        sceneStartedAt = listsRealised;
        sweptThisScene = false;
    }
    // The frame count starts again with each scene.
    if (sweptThisScene || Time::Frame() < stepsBeforeRelease)
        return;
    sweptThisScene = true;
    std::erase_if(onDevice, [this](const std::weak_ptr<const Texture>& weak) {
        const auto texture = weak.lock();
        const auto* known = texture ? static_cast<const GlTexture*>(texture->onDevice.get()) : nullptr;
        if (!known || known->released != released)
            return true;
        // Nothing of this scene has drawn from it: it is loaded again if something does.
        if (known->lastUsed >= sceneStartedAt)
            return false;
        texture->onDevice.reset();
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
    RealiseTexturesOf(list);
    Attach(name, size);
    glClearColor(0, 0, 0, 0);
    Play(list, Rect::Between({}, size), lasting ? name : 0);
}

void GlDevice::Attach(unsigned name, Vec2i size)
{
    if (stencilSize != size)
    {
        stencilSize = size;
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
    Survey now;
    if (keepsStill)
    {
        now = SurveyOf(list, Vec2i(static_cast<int>(viewport.width), static_cast<int>(viewport.height)), lasting, ground);
        const bool repainted = Repaint(list, now);
        PaintedFor(lasting) = std::move(now);
        if (repainted)
        {
            showedScrolled = false;
            return;
        }
    }
    glViewport(static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.width),
               static_cast<int>(viewport.height));
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(spriteMaskBit | maskDepthBits);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.points().size() * sizeof(DrawList::Point)), list.points().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(GLuint)), list.indices().data(),
                 GL_STREAM_DRAW);

    const std::size_t restored = keepsStill ? RestoreStill(list, viewport, ground) : 0;
    for (const auto& [state, firstIndex, indexCount] : std::span(list.batches()).subspan(restored))
    {
        ApplyScissor(state.clip, viewport);
        const GLboolean shows = state.action == Draw || state.action == Fill;
        glColorMask(shows, shows, shows, shows);
        if (state.action == Fill)
        {
            glClearColor(state.parameters.r, state.parameters.g, state.parameters.b, state.parameters.a);
            glClear(GL_COLOR_BUFFER_BIT);
            continue;
        }
        if (state.action == ForgetSpriteMasks)
        {
            ClearStencilBits(spriteMaskBit);
            continue;
        }

        DrawBatch(state, firstIndex, indexCount);
    }
    // A picture scrolled to the nearest pixel is not quite what its list draws.
    if (showedScrolled)
        PaintedFor(lasting).target = 0;
}

}

namespace engine
{
namespace
{
/// A still part of fewer triangles than this is drawn again rather than copied: the copy costs a whole screen.
constexpr std::uint32_t fewestStillTriangles = 64;

std::size_t CommonStart(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b)
{
    return static_cast<std::size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

/// Within this, in the picture's units from -1 to 1 (a hundredth of a pixel), two points have moved alike.
constexpr float sameMove = 2e-5f;

/// How far every place has moved from the one it stood at, when all have moved alike.
std::optional<Vec2> CommonMove(std::span<const Vec2> places, std::span<const Vec2> from)
{
    if (places.size() != from.size() || places.empty())
        return std::nullopt;
    const Vec2 move = places[0] - from[0];
    for (std::size_t i = 1; i < places.size(); ++i)
        if (glm::any(glm::greaterThan(glm::abs(places[i] - from[i] - move), Vec2(sameMove))))
            return std::nullopt;
    return move;
}

/// How many of the first batches are the last picture's own, all moved alike (or not at all).
std::size_t MovedAlike(const std::vector<std::uint64_t>& shapes, const std::vector<Vec2>& places,
                       const std::vector<std::size_t>& placesBefore, const std::vector<std::uint64_t>& lastShapes,
                       const std::vector<Vec2>& lastPlaces)
{
    const std::size_t same = CommonStart(shapes, lastShapes);
    std::optional<Vec2> move;
    for (std::size_t batch = 0; batch < same; ++batch)
        for (std::size_t i = placesBefore[batch]; i < placesBefore[batch + 1]; ++i)
        {
            const Vec2 moved = places[i] - lastPlaces[i];
            if (!move)
                move = moved;
            else if (glm::any(glm::greaterThan(glm::abs(moved - *move), Vec2(sameMove))))
                return batch;
        }
    return same;
}
}

std::size_t GlDevice::RestoreStill(const DrawList& list, const Rect& viewport, const Vec4& ground)
{
    // Each batch from the first is summed up as long as it draws only colours from textures that are sure to stay: whole,
    // and but for where its points lie.
    std::vector<std::uint64_t> sums;
    std::vector<std::uint64_t> shapes;
    std::vector<Vec2> places;
    std::vector<std::size_t> placesBefore{0};
    std::vector<std::uint32_t> trianglesBefore{0};
    std::vector<std::shared_ptr<const Texture>> textures;
    for (const DrawList::Batch& batch : list.batches())
    {
        const DrawList::State& state = batch.state;
        if (!KeepsToColours(state))
            break;
        DrawSum sum;
        sum.Add(static_cast<std::uint64_t>(state.action));
        sum.Add(static_cast<std::uint64_t>(state.program));
        sum.Add(&state.parameters, sizeof(state.parameters));
        sum.Add(&state.clip, sizeof(state.clip));
        sum.Add(batch.indexCount);
        bool lasting = true;
        for (const Texture* texture : {state.texture, state.maskTexture})
        {
            if (!texture)
            {
                sum.Add(0);
                continue;
            }
            auto held = texture->weak_from_this().lock();
            const auto* known = static_cast<const GlTexture*>(texture->onDevice.get());
            lasting = lasting && held && known;
            if (!lasting)
                break;
            sum.Add(reinterpret_cast<std::uintptr_t>(texture));
            sum.Add(known->serial);
            sum.Add(texture->revision);
            textures.push_back(std::move(held));
        }
        if (!lasting)
            break;
        DrawSum shape = sum;
        for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i)
        {
            const DrawList::Point& point = list.points()[list.indices()[i]];
            sum.Add(&point, sizeof(DrawList::Point));
            shape.Add(&point.uv, sizeof(DrawList::Point) - offsetof(DrawList::Point, uv));
            places.push_back(point.position);
        }
        sums.push_back(sum.value);
        shapes.push_back(shape.value);
        placesBefore.push_back(places.size());
        trianglesBefore.push_back(trianglesBefore.back() + batch.indexCount / 3);
    }

    const Vec2i size(static_cast<int>(viewport.width), static_cast<int>(viewport.height));
    const Vec2 halfSize = Vec2(size) / 2.0f;
    const bool sameGround = kept.size == size && kept.ground == ground;
    // A picture that was scrolled no longer shows its batches where they were kept.
    std::size_t still = sameGround && kept.scrolled == Vec2i(0) && CommonStart(sums, kept.batches) == kept.batches.size()
                            ? kept.batches.size()
                            : 0;
    const std::size_t steady = CommonStart(sums, lastStill);
    const std::size_t moving = MovedAlike(shapes, places, placesBefore, lastShapes, lastPlaces);
    lastStill = sums;
    lastShapes = shapes;
    lastPlaces = places;
    showedScrolled = false;

    const auto keep = [&](std::size_t batches) {
        kept.batches.assign(sums.begin(), sums.begin() + static_cast<std::ptrdiff_t>(batches));
        kept.shapes.assign(shapes.begin(), shapes.begin() + static_cast<std::ptrdiff_t>(batches));
        kept.places.assign(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(placesBefore[batches]));
        kept.textures = std::move(textures);
        kept.scrolled = {};
        KeepStill(list, batches, size, ground);
        glViewport(static_cast<int>(viewport.x), static_cast<int>(viewport.y), size.x, size.y);
        return batches;
    };
    const std::size_t held = kept.batches.size();
    const auto scrolledBy = [&]() -> std::optional<Vec2> {
        if (still || !sameGround || held == 0 || CommonStart(shapes, kept.shapes) < held)
            return std::nullopt;
        return CommonMove(std::span(places).first(placesBefore[held]), kept.places);
    };
    const auto move = scrolledBy();
    const bool scrolls = move && glm::all(glm::lessThan(glm::abs(*move * halfSize), Vec2(size) - 1.0f));
    std::optional<std::pair<Vec2i, Vec2i>> scrolled;
    const auto scroll = [&] {
        // What moved as one since it was kept, as a camera's glide moves the world, is scrolled to the nearest pixel: the
        // copy is put in place moved by so much, and what it leaves uncovered is drawn.
        const Vec2i shift(glm::round(*move * halfSize));
        scrolled = {{shift, ScrollStill(list, *move, shift)}};
        glViewport(static_cast<int>(viewport.x), static_cast<int>(viewport.y), size.x, size.y);
        showedScrolled = true;
        return held;
    };
    // What stood still for a frame is kept exactly; else the kept picture is scrolled, unless more of the picture has
    // moved as one than it holds, which is kept anew.
    if (steady > still && trianglesBefore[steady] >= fewestStillTriangles)
        still = keep(steady);
    else if (scrolls && moving <= held)
        still = scroll();
    else if (moving > still && trianglesBefore[moving] >= fewestStillTriangles)
        still = keep(moving);
    else if (scrolls)
        still = scroll();
    if (still == 0)
    {
        // A copy that no longer matches lets go of its textures, so that a scene left behind frees them.
        kept.batches.clear();
        kept.shapes.clear();
        kept.places.clear();
        kept.textures.clear();
        return 0;
    }

    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    const auto x = static_cast<GLint>(viewport.x);
    const auto y = static_cast<GLint>(viewport.y);
    const Vec2i by = scrolled ? scrolled->second : Vec2i();
    if (by != Vec2i())
    {
        // The copy moved reaches past the viewport, which it may not cover.
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, size.x, size.y);
    }
    glBlitFramebuffer(0, 0, size.x, size.y, x + by.x, y + by.y, x + size.x + by.x, y + size.y + by.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
    if (by != Vec2i())
        DrawUncovered(list, *move, scrolled->first, by, {x, y}, false);
    glEnable(GL_SCISSOR_TEST);
    return still;
}

namespace
{
/// What comes into view when a picture of this size moves by so many pixels: a band down the side it moved from, and one
/// along the top or bottom beside it; left, bottom, right and top.
std::vector<glm::ivec4> BandsUncovered(Vec2i size, Vec2i by)
{
    std::vector<glm::ivec4> bands;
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

/// Beyond this share of the picture uncovered, the kept copy is scrolled for good rather than patched anew each frame.
constexpr float mostUncovered = 0.1f;
}

void GlDevice::DrawUncovered(const DrawList& list, Vec2 moved, Vec2i shift, Vec2i by, Vec2i origin, bool clear)
{
    const Vec2i size = kept.size;
    const auto bands = BandsUncovered(size, by);
    if (bands.empty())
        return;
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (clear)
    {
        glClearColor(kept.ground.r, kept.ground.g, kept.ground.b, kept.ground.a);
        for (const glm::ivec4& band : bands)
        {
            glScissor(origin.x + band.x, origin.y + band.y, band.z - band.x, band.w - band.y);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    }

    // Drawn where they were kept and moved by the whole pixels, so that the bands meet the picture without a seam.
    std::vector<DrawList::Point> placed = list.points();
    std::vector<bool> done(placed.size());
    const Vec2 correction = Vec2(shift) / (Vec2(size) / 2.0f) - moved;
    const auto batches = std::span(list.batches()).first(kept.batches.size());
    for (const DrawList::Batch& batch : batches)
        for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i)
            if (const std::uint32_t index = list.indices()[i]; !done[index])
            {
                done[index] = true;
                placed[index].position += correction;
            }
    // Only the triangles that reach into a band are drawn in it, so that a thin band costs little.
    std::vector<std::uint32_t> inBands;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    const Vec2 half = Vec2(size) / 2.0f;
    for (const glm::ivec4& band : bands)
        for (const DrawList::Batch& batch : batches)
        {
            const auto first = static_cast<std::uint32_t>(inBands.size());
            for (std::uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3)
            {
                Vec2 lowest(placed[list.indices()[i]].position);
                Vec2 highest = lowest;
                for (std::uint32_t corner = 1; corner < 3; ++corner)
                {
                    lowest = glm::min(lowest, placed[list.indices()[i + corner]].position);
                    highest = glm::max(highest, placed[list.indices()[i + corner]].position);
                }
                const Vec2 from = glm::floor((lowest + 1.0f) * half) - 1.0f;
                const Vec2 to = glm::ceil((highest + 1.0f) * half) + 1.0f;
                if (from.x < static_cast<float>(band.z) && to.x > static_cast<float>(band.x) &&
                    from.y < static_cast<float>(band.w) && to.y > static_cast<float>(band.y))
                    inBands.insert(inBands.end(), list.indices().begin() + i, list.indices().begin() + i + 3);
            }
            ranges.emplace_back(first, static_cast<std::uint32_t>(inBands.size()) - first);
        }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(placed.size() * sizeof(DrawList::Point)), placed.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(inBands.size() * sizeof(GLuint)), inBands.data(),
                 GL_STREAM_DRAW);
    std::size_t drawn = 0;
    for (const glm::ivec4& band : bands)
        for (const auto& [state, firstIndex, indexCount] : batches)
        {
            const auto [first, count] = ranges[drawn++];
            const glm::ivec4 edges(glm::round((state.clip + 1.0f) * 0.5f * Vec4(size.x, size.y, size.x, size.y)));
            const glm::ivec4 cut(std::max(edges.x, band.x), std::max(edges.y, band.y), std::min(edges.z, band.z),
                                 std::min(edges.w, band.w));
            if (cut.z <= cut.x || cut.w <= cut.y)
                continue;
            glScissor(origin.x + cut.x, origin.y + cut.y, cut.z - cut.x, cut.w - cut.y);
            if (state.action == DrawList::Action::Fill)
            {
                glClearColor(state.parameters.r, state.parameters.g, state.parameters.b, state.parameters.a);
                glClear(GL_COLOR_BUFFER_BIT);
                continue;
            }
            if (count > 0)
                DrawBatch(state, first, count);
        }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.points().size() * sizeof(DrawList::Point)), list.points().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size() * sizeof(GLuint)), list.indices().data(),
                 GL_STREAM_DRAW);
    glClearColor(kept.ground.r, kept.ground.g, kept.ground.b, kept.ground.a);
}

Vec2i GlDevice::ScrollStill(const DrawList& list, Vec2 moved, Vec2i shift)
{
    const Vec2i size = kept.size;
    const Vec2i by = shift - kept.scrolled;
    const auto bands = BandsUncovered(size, by);
    float uncovered = 0;
    for (const glm::ivec4& band : bands)
        uncovered += static_cast<float>((band.z - band.x) * (band.w - band.y));
    if (uncovered <= mostUncovered * static_cast<float>(size.x * size.y))
        return by;

    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!kept.spareFramebuffer)
        glGenFramebuffers(1, &kept.spareFramebuffer);
    if (!kept.spare || kept.spareSize != size)
    {
        Remake(kept.spare, size);
        kept.spareSize = size;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, kept.spareFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept.spare, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, by.x, by.y, size.x + by.x, size.y + by.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    DrawUncovered(list, moved, shift, by, {}, true);

    std::swap(kept.picture, kept.spare);
    std::swap(kept.framebuffer, kept.spareFramebuffer);
    std::swap(kept.size, kept.spareSize);
    kept.scrolled = shift;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    return {};
}

void GlDevice::KeepStill(const DrawList& list, std::size_t batches, Vec2i size, const Vec4& ground)
{
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!kept.framebuffer)
        glGenFramebuffers(1, &kept.framebuffer);
    if (!kept.picture || kept.size != size)
    {
        Remake(kept.picture, size);
    }
    kept.size = size;
    kept.ground = ground;
    glBindFramebuffer(GL_FRAMEBUFFER, kept.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept.picture, 0);

    DrawStillBatches(list, batches, size, ground);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
}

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
    for (const auto& [state, firstIndex, indexCount] : std::span(list.batches()).first(batches))
    {
        ApplyScissor(state.clip, area);
        if (state.action == DrawList::Action::Fill)
        {
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glClearColor(state.parameters.r, state.parameters.g, state.parameters.b, state.parameters.a);
            glClear(GL_COLOR_BUFFER_BIT);
            continue;
        }
        DrawBatch(state, firstIndex, indexCount);
    }
    glClearColor(ground.r, ground.g, ground.b, ground.a);
}

void GlDevice::DrawBatch(const DrawList::State& state, std::uint32_t firstIndex, std::uint32_t indexCount, unsigned only)
{
    const GLboolean shows = state.action == DrawList::Action::Draw;
    glColorMask(shows, shows, shows, shows);
    ApplyStencil(state, only);
    programs.Use(state.program, state.parameters);
    if (state.maskTexture)
    {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, Realise(*state.maskTexture));
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, Realise(*state.texture));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(GLuint)));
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
    RealiseTexturesOf(list);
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
