#include "engine/render/Texture.h"
#include "engine/render/backend/GlDevice.h"
#include "engine/render/backend/GlDeviceParts.h"
#include "engine/render/backend/GlTexture.h"

#include <GLES3/gl3.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

// An atlas page is drawn far smaller than its pixels on the map, where filtering reads only its smaller copies: the device
// then holds those alone, a quarter of the memory or less. What a list samples is known before it is drawn, from each
// triangle's texels to the pixel; a list that reads more of a texture than its copy holds has it loaded again. The
// copies hold the very levels that the whole texture would, and a pixel reads the same of them.

namespace engine
{
namespace
{

/// How far past a bound a list must sample, beyond what rounding could take it, for a copy to leave a level out.
constexpr float levelMargin = 1.03f;

/// Texels to the pixel from which filtering may read the level after this one: it takes the nearest level by the logarithm
/// of that reach, so the half from 1.41 on, the quarter from 2.83.
float CoarserLevelBound(int level)
{
    return std::exp2(static_cast<float>(level) + 0.5f);
}

/// Texels to the pixel from which a copy that begins with this level gives the pixels of the whole texture: the copy must
/// not be magnified, for the rasteriser filters a magnified texture otherwise than the same level of a minified one.
float FirstLevelBound(int level)
{
    return std::exp2(static_cast<float>(level));
}

/// Filters within the nearest level; a copy of one level reads that alone.
void SampleLevels(int levels)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void WholeLevelSampling()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

/// A texture that filtering may read at any level; pictures drawn by the device, movies and glyphs have one level only.
bool HasLevels(const Texture& texture, const Bitmap* pixels = nullptr)
{
    return texture.kind() == Texture::Kind::Color && (!pixels || pixels->channels == 4);
}

/// The finest level that a copy may begin with when no pixel reads a finer one: its size must halve exactly, so that
/// filtering measures the texels to a pixel as it would on the whole texture.
int FirstLevelFor(float fewestTexelsToAPixel, Vec2i size)
{
    for (int level = lastMipLevel; level > 0; --level)
        if (fewestTexelsToAPixel >= FirstLevelBound(level) * levelMargin && size.x % (1 << level) == 0 &&
            size.y % (1 << level) == 0)
            return level;
    return 0;
}

/// The coarsest level that filtering may read where a pixel covers at most this many texels along any line, and no finer
/// than `finest`.
int CoarsestLevelFor(float mostTexelsToAPixel, int finest)
{
    int level = finest;
    while (level < lastMipLevel && mostTexelsToAPixel >= CoarserLevelBound(level) / levelMargin)
        ++level;
    return level;
}

}

GlDevice::GlTexture::GlTexture(std::shared_ptr<std::vector<unsigned>> released) : released(std::move(released))
{
    glGenTextures(1, &name);
}

std::vector<std::pair<const Texture*, GlDevice::TextureUse>> GlDevice::UsesOf(const DrawList& list, Vec2i pictureSize)
{
    struct Reach
    {
        /// Over the triangles that sample it: the fewest texels to a pixel along an axis, and the most along any line.
        float fewest = std::numeric_limits<float>::infinity();
        float most = 0;
    };
    std::vector<std::pair<const Texture*, Reach>> reaches;
    const auto reachOf = [&](const Texture* texture) -> Reach& {
        const auto found = std::ranges::find(reaches, texture, &std::pair<const Texture*, Reach>::first);
        return found != reaches.end() ? found->second : reaches.emplace_back(texture, Reach{}).second;
    };

    const Vec2 toPixels = Vec2(pictureSize) * 0.5f;
    for (const DrawList::Batch& batch : list.batches())
    {
        // A mask's texture is read through coordinates of its own: it keeps every level.
        if (batch.state.maskTexture)
            reachOf(batch.state.maskTexture) = {0, std::numeric_limits<float>::infinity()};
        const Texture* texture = batch.state.texture;
        if (!texture)
            continue;
        Reach& reach = reachOf(texture);
        const Vec2 toTexels(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        for (std::uint32_t index = batch.firstIndex; index + 2 < batch.firstIndex + batch.indexCount; index += 3)
        {
            const auto steps = TexelStepsOf(list, index, toPixels, toTexels);
            if (!steps)
                continue;
            const auto& [perX, perY] = *steps;
            reach.fewest = std::min(reach.fewest, std::max({perX.x, perX.y, perY.x, perY.y}));
            reach.most = std::max({reach.most, glm::length(perX), glm::length(perY)});
        }
    }

    std::vector<std::pair<const Texture*, TextureUse>> uses;
    uses.reserve(reaches.size());
    for (const auto& [texture, reach] : reaches)
    {
        const bool levelled = HasLevels(*texture) && !texture->drawing() && !texture->isStreamed;
        const int finest = levelled && !texture->keptWhole ? FirstLevelFor(reach.fewest, texture->size) : 0;
        uses.emplace_back(texture, TextureUse{finest, levelled ? CoarsestLevelFor(reach.most, finest) : 0});
    }
    return uses;
}

void GlDevice::RealiseTexturesOf(const DrawList& list, Vec2i pictureSize)
{
    // The software rasteriser frees what a deleted texture held only once the frames that drew from it are finished and
    // their work taken up again, which a frame that waits in its queue may never be: while textures come and go, and for
    // as long again as a copy not drawn is kept, each frame is finished before the next is recorded, so that what is let
    // go really goes. At rest the frames queue as before.
    if (!released->empty() || texturesMade != texturesMadeBefore)
        texturesChangedAt = listsRealised;
    texturesMadeBefore = texturesMade;
    glDeleteTextures(static_cast<GLsizei>(released->size()), released->data());
    released->clear();
    if (listsRealised - texturesChangedAt < listsUnusedBeforeRelease)
    {
        glFinish();
        ++framesFinished;
    }
    if (std::exchange(letGoOfCopies, false))
    {
        CycleFrames();
#ifdef __GLIBC__
        // The driver's copies under the mapped size, and what decoding them left, go back to the system too.
        malloc_trim(0);
#endif
    }

    ++listsRealised;
    // A texture that the device draws realises the textures of its own list on the way, so the uses are this call's own.
    const auto uses = UsesOf(list, pictureSize);
    for (const auto& [texture, use] : uses)
    {
        // A copy that holds finer or coarser levels than this list needs serves it as well, and one loaded again keeps them.
        const auto* known = static_cast<const GlTexture*>(texture->onDevice.get());
        TextureUse wanted = use;
        if (known && known->released == released && known->size == texture->shownSize())
        {
            wanted.finestLevel = std::min(wanted.finestLevel, known->firstLevel);
            wanted.coarsestLevel = std::max(wanted.coarsestLevel, known->firstLevel + known->levels - 1);
        }
        Realise(*texture, texture->shownSize(), wanted);
        auto& copy = *static_cast<GlTexture*>(texture->onDevice.get());
        copy.lastUsed = listsRealised;
        MakeCoarserIfItStaysSo(*texture, copy, use);
    }
    ReleaseWhatTheLastSceneShowed();
    LetGoOfStillCopiesNotDrawn();
    FindPlacedBatches(list, pictureSize);
}

void GlDevice::MakeCoarserIfItStaysSo(const Texture& texture, GlTexture& copy, const TextureUse& use)
{
    if (!copy.levelled)
        return;
    copy.finestWanted = std::min(copy.finestWanted, use.finestLevel);
    copy.coarsestWanted = std::max(copy.coarsestWanted, use.coarsestLevel);
    constexpr int longestWait = 4;
    if (listsRealised - copy.wantedSince < listsBeforeCoarser << std::min(copy.timesMadeCoarser, longestWait))
        return;
    const TextureUse wanted{copy.finestWanted, std::max(copy.finestWanted, copy.coarsestWanted)};
    copy.finestWanted = lastMipLevel;
    copy.coarsestWanted = 0;
    copy.wantedSince = listsRealised;
    const bool holdsMore = copy.firstLevel < wanted.finestLevel || copy.firstLevel + copy.levels - 1 > wanted.coarsestLevel;
    if (!holdsMore)
        return;

    // Made again with only what it has been sampled at for a while: a picture that was drawn larger for a moment (a
    // camera's zoom, a scene's opening) does not hold the memory of its whole for as long as it shows. The levels kept are
    // copied out of those the copy holds, so its file is not decoded again.
    auto coarser = std::make_unique<GlTexture>(released);
    coarser->serial = ++texturesMade;
    coarser->size = copy.size;
    coarser->revision = texture.revision;
    coarser->lastUsed = listsRealised;
    coarser->wantedSince = listsRealised;
    coarser->timesMadeCoarser = copy.timesMadeCoarser + 1;
    if (!CopyLevelsHeld(*coarser, copy, texture, wanted))
        Upload(*coarser, texture, wanted);
    texture.onDevice = std::move(coarser);
    letGoOfCopies = true;
}

bool GlDevice::CopyLevelsHeld(GlTexture& coarser, const GlTexture& held, const Texture& texture, const TextureUse& use)
{
    if (!held.levelled || held.bytesPerPixel != 4 || held.madeFrom == Vec2i{} || held.revision != texture.revision ||
        texture.isStreamed)
        return false;
    // The levels that Upload would give it from the file's pixels.
    const Vec2i size = held.madeFrom;
    const int firstLevel =
        size == texture.size ? std::min(use.finestLevel, FirstLevelFor(std::numeric_limits<float>::infinity(), size)) : 0;
    const int levels = firstLevel == 0 ? std::clamp(use.coarsestLevel + 1, 1, lastMipLevel + 1)
                                       : std::clamp(use.coarsestLevel, firstLevel, lastMipLevel) + 1 - firstLevel;
    if (firstLevel < held.firstLevel || firstLevel + levels > held.firstLevel + held.levels)
        return false;

    coarser.levelled = true;
    coarser.bytesPerPixel = 4;
    coarser.madeFrom = size;
    coarser.firstLevel = firstLevel;
    coarser.levels = levels;
    glBindTexture(GL_TEXTURE_2D, coarser.name);
    for (int level = 0; level < levels; ++level)
    {
        const Vec2i levelSize = glm::max(size >> (firstLevel + level), 1);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, levelSize.x, levelSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    SampleLevels(levels);
    CopyLevels(held.name, firstLevel - held.firstLevel, size >> firstLevel, levels);
    return true;
}

void GlDevice::CopyLevels(unsigned from, int fromLevel, Vec2i size, int levels)
{
    // Into the texture bound, from its first level on.
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    if (!copyFramebuffer)
        glGenFramebuffers(1, &copyFramebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copyFramebuffer);
    for (int level = 0; level < levels; ++level)
    {
        const Vec2i levelSize = glm::max(size >> level, 1);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, fromLevel + level);
        glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, levelSize.x, levelSize.y);
    }
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
}

void GlDevice::CycleFrames()
{
    // The software rasteriser keeps each frame it has drawn, with a reference to every texture that it drew from, until it
    // takes that frame up again for a new one; a frame that a loaded machine made it add may not be taken up for as long
    // as a scene at rest lasts, and so keeps a deleted page's memory. Flushed clears of a pixel of our own take each up.
    GLint drawing = 0;
    GLint renderbuffer = 0;
    GLfloat clearColor[4]{};
    GLboolean colorMask[4]{};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &renderbuffer);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    if (!cycleFramebuffer)
    {
        glGenRenderbuffers(1, &cyclePixel);
        glBindRenderbuffer(GL_RENDERBUFFER, cyclePixel);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
        glGenFramebuffers(1, &cycleFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, cycleFramebuffer);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, cyclePixel);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, cycleFramebuffer);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (int frame = 0; frame < framesToCycle; ++frame)
    {
        glClearColor(static_cast<float>(frame % 2), 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glFinish();
    ++framesCycled;

    glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
    if (scissored)
        glEnable(GL_SCISSOR_TEST);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], clearColor[3]);
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(renderbuffer));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
}

bool GlDevice::Holds(const Texture& texture) const
{
    const auto* copy = static_cast<const GlTexture*>(texture.onDevice.get());
    return copy && copy->released == released;
}

std::size_t GlDevice::TextureBytes() const
{
    std::size_t bytes = 0;
    for (const auto& weak : onDevice)
        if (const auto texture = weak.lock())
            if (const auto* copy = static_cast<const GlTexture*>(texture->onDevice.get()); copy && copy->released == released)
                bytes += copy->Bytes();
    return bytes;
}

std::vector<std::pair<std::string, std::size_t>> GlDevice::TexturesHeld() const
{
    std::vector<std::pair<std::string, std::size_t>> held;
    for (const auto& weak : onDevice)
        if (const auto texture = weak.lock())
            if (const auto* copy = static_cast<const GlTexture*>(texture->onDevice.get()); copy && copy->released == released)
                held.emplace_back(texture->name, copy->Bytes());
    return held;
}

void GlDevice::Upload(GlTexture& copy, const Texture& texture, const TextureUse& use)
{
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // A streamed picture is shown about its own size, and smaller copies of it would be made anew for every frame.
    Bitmap pixels = texture.isStreamed ? texture.streamedPixels : texture.LoadBitmap();
    const bool coloured = pixels.channels == 4;
    const GLenum format = coloured ? GL_RGBA : GL_RED;
    const bool levelled = HasLevels(texture, &pixels) && !texture.isStreamed;
    const Vec2i size(pixels.width, pixels.height);
    // A picture that came out otherwise than its texture said (a damaged file) is held whole.
    copy.levelled = levelled;
    copy.bytesPerPixel = coloured ? 4 : 1;
    copy.madeFrom = size;
    const int firstLevel = levelled && size == texture.size
                               ? std::min(use.finestLevel, FirstLevelFor(std::numeric_limits<float>::infinity(), size))
                               : 0;
    if (firstLevel == 0)
    {
        glTexImage2D(GL_TEXTURE_2D, 0, coloured ? GL_RGBA8 : GL_R8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                     pixels.bytes.data());
        copy.levels = levelled ? std::clamp(use.coarsestLevel + 1, 1, lastMipLevel + 1) : 1;
        if (levelled)
            SampleLevels(copy.levels);
        else
            WholeLevelSampling();
        if (copy.levels > 1)
            glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }

    // The levels are made as for the whole texture, in a texture of the whole that lives only as long as this call, and
    // copied out pixel for pixel.
    GLuint whole = 0;
    glGenTextures(1, &whole);
    glBindTexture(GL_TEXTURE_2D, whole);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    pixels = {};
    copy.firstLevel = firstLevel;
    copy.levels = std::clamp(use.coarsestLevel, firstLevel, lastMipLevel) + 1 - firstLevel;
    SampleLevels(firstLevel + copy.levels);
    glGenerateMipmap(GL_TEXTURE_2D);

    glBindTexture(GL_TEXTURE_2D, copy.name);
    for (int level = 0; level < copy.levels; ++level)
    {
        const Vec2i levelSize = size >> (firstLevel + level);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, levelSize.x, levelSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    SampleLevels(copy.levels);
    CopyLevels(whole, firstLevel, size >> firstLevel, copy.levels);
    glDeleteTextures(1, &whole);
}

}
