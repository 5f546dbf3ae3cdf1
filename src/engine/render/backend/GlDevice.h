#pragma once

#include <array>

#include "engine/base/Signal.h"
#include "engine/render/DrawList.h"
#include "engine/render/backend/GlPrograms.h"
#include "engine/render/backend/GraphicsDevice.h"
#include "engine/render/backend/Strokes.h"

namespace engine
{

class Damage;
class DrawSum;

/// Draws with the current OpenGL ES 3 context, which must outlive it. A texture is uploaded when it is first drawn.
class GlDevice final : public GraphicsDevice
{
public:
    GlDevice();

    void Show(const DrawList& list, const Rect& viewport) override;
    using GraphicsDevice::ReadPixels;
    void ReadPixels(const Texture& texture, Bitmap& picture) override;
    std::size_t TextureBytes() const override;
    std::vector<std::pair<std::string, std::size_t>> TexturesHeld() const override;
    /// Whether the device holds a copy of the texture now.
    bool Holds(const Texture& texture) const;
    /// Sums up the picture that the list would show in the viewport: its meshes, how they are drawn, and which pictures of
    /// its textures they draw from. Two lists that sum alike show the same pixels. Brings its textures up to date first.
    std::uint64_t Summarise(const DrawList& list, const Rect& viewport);
    /// Whether the last picture showed its still part scrolled to the nearest whole pixel rather than drawn where it lies:
    /// then it must be drawn again even if nothing changes, and it is drawn exactly as soon as the scrolling stops.
    bool ShowedScrolled() const { return showedScrolled; }
    /// The rectangles of pixels that the last lasting picture was drawn in: the whole picture when it was drawn whole, none
    /// when it already showed what its list draws.
    const std::vector<glm::ivec4>& RepaintedLast() const { return repainted; }
    /// How many of the first batches of a picture the copy that its rectangles drawn again start from holds now.
    std::size_t BaseBatches() const { return base.wholes.size(); }
    /// How many batches of pictures drawn again in part have been drawn once over several of its rectangles, through the
    /// stencil, rather than once in each.
    std::uint64_t BatchesDrawnAcrossRectangles() const { return batchesAcross; }
    /// How many times the still part of a lasting picture has been kept anew, which costs a picture of its own.
    std::uint64_t StillPartsKept() const { return stillPartsKept; }
    /// How many whole pictures the kept copies of what stood still hold now, their spares included.
    int StillCopiesHeld() const;
    /// How many batches have been drawn without blending, their pictures and colours wholly opaque.
    std::uint64_t OpaqueBatchesDrawn() const { return opaqueBatchesDrawn; }
    /// How many of those lay on a page that is not opaque throughout: sprites that the packer found opaque as far round them
    /// as filtering reads.
    std::uint64_t OpaqueSpriteBatchesDrawn() const { return opaqueSpriteBatchesDrawn; }
    /// Whether the device draws the batch with blending, as it stands now: it draws one that covers wholly, from a picture
    /// opaque wherever the batch reads it, without.
    static bool Blends(const DrawList::Batch& batch);
    /// How many batches of pictures that the device drew have been read texel for texel rather than filtered, each texel
    /// lying on a pixel.
    std::uint64_t PlacedBatchesDrawn() const { return placedBatchesDrawn; }
    /// How many of those were read in one pass with the opaque one beneath them, rather than drawn over it (the level's
    /// board over its backdrop): each pixel is written once.
    std::uint64_t PlacedPairsDrawn() const { return placedPairsDrawn; }
    /// How many sprite batches have been read at one level of their textures, the level that every pixel of them reads.
    std::uint64_t BatchesReadAtOneLevel() const { return batchesReadAtOneLevel; }
    /// How many copies of textures the device has made: each first drawing of a picture, and each loading of it again with
    /// more or fewer of its levels.
    std::uint64_t TexturesMade() const { return texturesMade; }
    /// How many times the rasteriser's frames have been taken up again after copies of textures were let go.
    std::uint64_t FramesCycled() const { return framesCycled; }
    /// How many frames have been finished before the next was recorded, as they are while textures come and go.
    std::uint64_t FramesFinished() const { return framesFinished; }
    /// The window's drawable size in pixels, round the viewports that `Show` is given: what they leave is shown black.
    void SetWindowSize(Vec2i size)
    {
        windowSize = size;
        windowHasPicture = false;
    }
    /// Whether the window's back buffer still holds the frame shown last, as the system tells before each frame.
    void SetWindowKeepsPicture(bool keeps) { windowKeepsPicture = keeps; }
    /// The rectangles of the window's pixels that the last frame shown changed, in the window's own pixels: what must reach
    /// the screen. A window that keeps its frame gets only what was drawn again, beside black edges too, which it keeps
    /// from the first frame on; any other gets the whole window.
    const std::vector<glm::ivec4>& ChangedInTheWindowLast() const { return changedInTheWindow; }
    /// The system has lost the window's picture: the next frame is copied to it whole.
    void ForgetWindowPicture() { windowHasPicture = false; }
    void SetReadingsDrawnWhole(bool whole) override { readingsDrawnWhole = whole; }

private:
    class GlTexture;

    /// Sets the stencil test for a batch; with `only`, a bit of the stencil that a pixel must have to be drawn on at all.
    /// With `outside`, it goes only where the stencil lacks that bit.
    static void ApplyStencil(const DrawList::State& state, unsigned only = 0, bool outside = false);
    /// The serial of the device's picture of a texture, and its revision; zeros for none.
    static std::pair<std::uint64_t, std::uint64_t> PictureOf(const Texture* texture);
    /// Adds to a sum what a batch's state draws with but its pictures: its action, program, parameters, clip and masks.
    static void SumState(DrawSum& sum, const DrawList::State& state);
    /// Adds to a sum the pictures that a batch draws: a texture drawn or loaded anew, or a movie's next picture, sums apart.
    static void SumPictures(DrawSum& sum, const DrawList::State& state);

    /// How a list samples a texture: the finest and the coarsest of its levels that any pixel reads (0 the whole picture, 1
    /// the copy of half its size, 2 of a quarter).
    struct TextureUse
    {
        int finestLevel = 0;
        int coarsestLevel = 2;
    };
    /// The texture's name in the context, once it is up to date there; any copy of it will do.
    unsigned Realise(const Texture& texture);
    unsigned Realise(const Texture& texture, Vec2i size);
    /// The same, with a copy that holds the levels that `use` samples.
    unsigned Realise(const Texture& texture, Vec2i size, const TextureUse& use);
    /// Brings a copy whose texture has changed since up to date in place where it can: a movie's next picture, or the rows
    /// that changed. False when the copy must be made anew.
    static bool TakeChanges(const Texture& texture, GlTexture& copy);
    /// Brings the textures of a list drawn into a picture of this size up to date, each with the levels that it samples.
    void RealiseTexturesOf(const DrawList& list, Vec2i pictureSize);
    /// What each texture of the list is sampled at in a picture of this size.
    static std::vector<std::pair<const Texture*, TextureUse>> UsesOf(const DrawList& list, Vec2i pictureSize);
    /// Gives the copy the pixels of the texture: those levels that `use` asks for, from `firstLevel` on.
    void Upload(GlTexture& copy, const Texture& texture, const TextureUse& use);
    /// Counts what the copy has been sampled at, and makes it again with less once it has held more than it was sampled
    /// at for some lists.
    void MakeCoarserIfItStaysSo(const Texture& texture, GlTexture& copy, const TextureUse& use);
    /// Gives `coarser` the levels that `use` asks for out of those that `held` has, pixel for pixel, as `Upload` would
    /// make them from the texture's file. False, and nothing done, where `held` lacks any of them.
    bool CopyLevelsHeld(GlTexture& coarser, const GlTexture& held, const Texture& texture, const TextureUse& use);
    /// Copies `levels` levels of the texture `from`, from its level `fromLevel` on, which is `size` large, into the levels of
    /// the texture bound from its first on.
    void CopyLevels(unsigned from, int fromLevel, Vec2i size, int levels);
    /// The lists, two or so for each frame drawn and one for each step, over which a copy must have held more than they
    /// sampled before it is made smaller; twice as many for each time that its texture was made smaller before.
    static constexpr std::uint64_t listsBeforeCoarser = 240;
    /// Some seconds into a scene, lets go of the copies of the textures that nothing of it has drawn, which the scene
    /// before showed, and later of those that nothing has drawn for a while: their memory is the largest share of the game's.
    void ReleaseWhatTheLastSceneShowed();
    void DrawInto(unsigned name, const DrawList& list, Vec2i size);
    /// With `lasting`, the picture `name` holds what the last list drawn into it drew, and will be drawn again only where
    /// the next one differs.
    void Draw(unsigned name, const DrawList& list, Vec2i size, bool lasting = false);
    /// A picture of this size kept for reading drawings back, so that each reading doesn't make and free one.
    unsigned ReadBackPicture(Vec2i size);
    void Attach(unsigned name, Vec2i size);
    /// Puts the list's points and indices in the buffers that its batches are drawn from.
    static void UploadList(const DrawList& list);
    /// Copies the rectangles of the window's picture kept by the device into the window, `at` pixels from its corner, in one
    /// drawing.
    void CopyShownIntoTheWindow(const std::vector<glm::ivec4>& rectangles, Vec2i at);
    /// With `lasting`, the bound picture `target` keeps what the last list played into it drew: only where this one differs
    /// is drawn again. Else, or when much differs, what stood still since the last such picture comes from the kept copy of it.
    void Play(const DrawList& list, const Rect& viewport, unsigned lasting);
    /// What a list draws, batch by batch and triangle by triangle, for telling where two pictures differ.
    struct Survey
    {
        unsigned target = 0;
        Vec2i size{};
        Vec4 ground{};
        /// Each batch's state with what its textures hold, but not its triangles.
        std::vector<std::uint64_t> batches;
        /// The first triangle of each batch, and one past the last.
        std::vector<std::uint32_t> trianglesBefore;
        /// Each triangle's three points, summed up, and the pixels that it may touch within its batch's clip.
        std::vector<std::uint64_t> triangles;
        std::vector<glm::ivec4> boxes;
        /// The pixels within each batch's clip: what a fill or a forgetting of masks touches.
        std::vector<glm::ivec4> clips;
        /// Each batch summed up with its triangles.
        std::vector<std::uint64_t> wholes;
    };
    /// A copy of what the first batches of a lasting picture drew, which the tiles drawn again start from. It may hold
    /// batches that have changed since in a few places (a figure standing idle on the lawn, under a fog that drifts over
    /// the whole manor beyond): those tiles are stale, and a rectangle that reaches one is drawn from the ground up.
    struct Base
    {
        unsigned picture = 0;
        unsigned framebuffer = 0;
        /// For the sprite masks that its batches write.
        unsigned stencil = 0;
        Vec2i size{};
        Vec4 ground{};
        /// Each batch that it holds, with its triangles and without, as it was kept.
        std::vector<std::uint64_t> wholes;
        std::vector<std::uint64_t> states;
        /// The tiles where a batch that it holds has changed since it was kept, row by row; empty when none has.
        std::vector<std::uint8_t> stale;
        /// The picture whose changes the stale tiles take in, summed up: the next may follow on from it alone.
        std::uint64_t followed = 0;
        unsigned target = 0;
        /// The list at which it was last kept.
        std::uint64_t keptAt = 0;
        /// The first of its batches that has changed since it was kept: none of those before it lies on a stale tile.
        std::size_t firstStale = 0;
    };
    /// Keeps the first `batches` of the list as the base `into`.
    void KeepBase(Base& into, const DrawList& list, const Survey& now, std::size_t batches);
    /// Lists, two or so for each frame drawn and one for each step, between two keepings of a base deeper than what stood
    /// still: each costs a drawing of the picture's first batches whole.
    static constexpr std::uint64_t listsBetweenDeeperBases = 120;
    /// Finds the batches of the list that lay a picture drawn by the device on a picture of this size untinted, each texel
    /// on a pixel: reading the texel under each pixel gives what filtering would, for less.
    void FindPlacedBatches(const DrawList& list, Vec2i pictureSize);
    /// Where the texel under each pixel lies, from the viewport's corner, for a batch of the list last given to
    /// `FindPlacedBatches` while it is drawn on a picture of that size: the parameters of `Placed`. None for any other.
    std::optional<Vec2> PlacementOf(const DrawList::Batch& batch) const;
    /// Two batches found so, one after the other, of which the one beneath lays an opaque picture over all the rectangle of
    /// pixels that the one above covers: both are drawn in one pass of `PlacedOver`.
    struct PlacedPair
    {
        /// Where the texel under each pixel lies for each, from the viewport's corner, or, as `PairOf` gives it, from the
        /// window's.
        Vec2 under{};
        Vec2 over{};
        /// The pixels that the one above covers, left, bottom, right and top, likewise.
        Vec4 area{};
    };
    /// The pair that a batch of the list being drawn begins, where it is drawn on a picture of the size it was found for.
    std::optional<PlacedPair> PairOf(const DrawList::Batch& batch) const;
    /// The level of detail that a sprite batch of the list being drawn is read at as `SpriteAtLevel`, where every pixel of
    /// it reads one level of its texture's copy; none for any other.
    std::optional<float> OneLevelOf(const DrawList::Batch& batch) const;
    /// The texels to a pixel along each axis from which a sprite laid upright is read from its texture's second level, and
    /// from its third: where the rasteriser's measure of a pixel's reach, with the bias of the sprites' program, turns from
    /// one level to the next. Found once, by drawing a texture whose levels differ in colour at reaches either side.
    const std::array<float, 2>& LevelBounds();
    std::optional<std::array<float, 2>> levelBounds;
    /// Whether the rasteriser measures the reach of a pixel of a turned sprite, scaled alike both ways, by the length of its
    /// step, as `LevelBounds` finds: then such a sprite is read at one level too.
    bool turnedReachIsLength = false;
    /// Whether this driver's blending rounds what is left of a pixel beneath as `PlacedOver` does, which is tried once: else
    /// pairs are drawn one over the other.
    bool BlendsAsPairsDo();
    std::optional<bool> blendsAsPairsDo;
    /// Draws a pair that begins with the batch `under` in the viewport, within the scissor of its clip, which it leaves so.
    void DrawPair(const DrawList::Batch& under, const DrawList::Batch& over, const PlacedPair& pair, const Rect& viewport);
    /// Draws the indices of a batch with its state, blending only where what it draws is translucent; with `only`, where
    /// the stencil has that bit.
    void DrawBatch(const DrawList::Batch& batch, std::uint32_t firstIndex, std::uint32_t indexCount, unsigned only = 0,
                   bool outside = false);
    /// Draws the first batches of the list on the ground into the bound picture of this size: colours, and the sprite masks
    /// that they are drawn through, for which the picture has a stencil.
    void DrawStillBatches(const DrawList& list, std::size_t batches, Vec2i size, const Vec4& ground);
    /// Gives `picture` a new storage of this size to draw into, letting go of the one it had.
    void Remake(unsigned& picture, Vec2i size);
    Survey SurveyOf(const DrawList& list, Vec2i size, unsigned target, const Vec4& ground) const;
    /// Draws only the tiles where the list differs from the last one drawn into the same picture, when they are few enough;
    /// gives whether it did.
    bool Repaint(const DrawList& list, const Survey& now);
    /// Puts back, within each rectangle, what the picture `from` holds of the first `restored` batches (or, with none, the
    /// ground), and draws there every
    /// later triangle that reaches into it, in their order, the scissor keeping each inside; the sprite masks that the
    /// base's batches write are written there again first, for the batches after it that they mask.
    void RepaintWithin(const DrawList& list, const Survey& now, std::size_t restored, const std::vector<glm::ivec4>& rectangles,
                       const Base* from);
    /// The pixels of the rectangle where the sprites masked by the sprite mask of batch `mask` are drawn; an empty box when
    /// none of them is.
    static glm::ivec4 MaskedWithin(const DrawList& list, const Survey& now, std::size_t mask, const glm::ivec4& rectangle);
    std::vector<glm::ivec4> repainted;
    /// Where the bit of the tiles drawn again may still be set in the stencil: the rectangles of the last picture drawn in
    /// part. None once anything else has drawn through the stencil or it was made anew: the bit may then be set anywhere.
    std::optional<std::vector<glm::ivec4>> tilesMarked;
    std::uint64_t batchesAcross = 0;
    /// A kept picture, and a spare to move it into.
    struct KeptPicture
    {
        unsigned picture = 0;
        unsigned framebuffer = 0;
        unsigned spare = 0;
        unsigned spareFramebuffer = 0;
        Vec2i spareSize{};
    };
    /// Puts the kept still part of the picture in place (keeping it anew once more of it has stood still, or moved as one,
    /// for a frame), draws anew what it leaves out where that lies, and gives what is still to draw of the first batches.
    StillPlan RestoreStill(const DrawList& list, const Rect& viewport, const Vec4& ground);
    /// Draws the kept pictures anew from the elements of now that the alignment keeps.
    void KeepStill(const DrawList& list, const Strokes& now, const StillAlignment& keeping, Vec2i size, const Vec4& ground);
    /// Moves a kept picture for good by whole pixels, drawing the elements that `wanted` picks where it uncovers the edges.
    void ScrollKept(KeptPicture& picture, const DrawList& list, const Strokes& now, const std::vector<glm::ivec4>& shown,
                    const std::vector<std::uint8_t>& wanted, Vec2i shift);
    /// Copies the rectangles, moved by `by` pixels and cut to `covered`, from the picture of a framebuffer into the bound
    /// one, whose viewport begins at `origin`. Nothing may have been drawn into that since it was last read, or the copy
    /// waits for it: then it costs the drawing threads nothing.
    static void PutBack(unsigned from, const std::vector<glm::ivec4>& rectangles, Vec2i by, Vec2i origin,
                        const glm::ivec4& covered);
    /// Marks the rectangles in the stencil, and with `toGround` clears them to the ground first. Their corners are in the
    /// point buffer from `firstQuad`.
    void MarkLeftOut(const std::vector<glm::ivec4>& rectangles, std::uint32_t firstQuad, bool toGround, Vec2i origin, Vec2i size,
                     const Vec4& ground);
    /// Draws the elements of now that `wanted` picks where they reach the rectangles of the bound picture, within each by
    /// the scissor, and with `only` where the stencil has that bit (or, `outside`, lacks it). `shown` is where each element
    /// lies, and the viewport begins at `origin`.
    void DrawWithin(const DrawList& list, const Strokes& now, const std::vector<glm::ivec4>& shown,
                    const std::vector<glm::ivec4>& rectangles, const std::vector<std::uint8_t>& wanted, Vec2i origin,
                    unsigned only = 0, bool outside = false);
    /// Lets go of the kept copies of what stood still, their spares and their stencil, once none has been drawn from for
    /// `listsBeforeStillCopiesGo` lists: a scene that draws without them (the manor at rest, after a level kept its own
    /// background so) does not hold two whole screens for nothing. They are made again when something stands still anew.
    void LetGoOfStillCopiesNotDrawn();
    void LetGoOfStillCopies();
    /// Lists, two or so for each frame drawn and one for each step, over which kept copies of what stood still may go
    /// undrawn before they are let go.
    static constexpr std::uint64_t listsBeforeStillCopiesGo = 300;
    /// Gives the bound framebuffer of a kept picture of this size a cleared stencil when its strokes write sprite masks,
    /// and none otherwise.
    void AttachKeptStencil(bool needed, Vec2i size);
    /// Binds a scratch element buffer that holds these indices.
    void UseScratchIndices(const std::vector<std::uint32_t>& indices);
    /// The first batches of the list that keep to colours and draw from textures that stay, as strokes.
    static Strokes StrokesOf(const DrawList& list, Vec2i size);

    GlPrograms programs;
    unsigned framebuffer = 0;
    unsigned stencilBuffer = 0;
    Vec2i stencilSize{};
    unsigned readBack = 0;
    Vec2i readBackSize{};
    /// A copy of what some of the first batches of the last picture drew when they stood still (the backgrounds under what
    /// moves, drawn again only when they change), and the strokes it holds. A later batch may be in it when nothing left
    /// out and drawn before it reaches its pixels.
    struct StillPart
    {
        Strokes strokes;
        /// How many of the first strokes the picture beneath holds alone: what comes before the first left out.
        std::size_t beneath = 0;
        /// Whether the strokes lie exactly where the list drew them, not moved by whole pixels since.
        bool exact = false;
        /// The triangles in view that were left out of it when it was kept.
        std::size_t leftOut = 0;
        /// How far its strokes had moved in the last picture that it went into.
        Vec2 moved{};
        KeptPicture whole;
        KeptPicture under;
        Vec2i size{};
        Vec4 ground{};
    };
    /// The first batches of the last picture drawn whole, which what stands still or moves as one is found against.
    Strokes lastStrokes;
    /// How far what moved as one moved between the last two pictures.
    Vec2 lastStep{};
    StillPart kept;
    /// The list at which a kept copy of what stood still was last drawn from, or kept.
    std::uint64_t stillCopiesDrawnAt = 0;
    /// The stencil that a kept picture is drawn with when its strokes write sprite masks.
    unsigned keptStencil = 0;
    Vec2i keptStencilSize{};
    /// The indices in the element buffer: the list's, then the ones that the still part draws apart.
    std::vector<std::uint32_t> uploadedIndices;
    unsigned elementBuffer = 0;
    /// Element buffers for the parts of a picture drawn apart, taken in turn: the driver would wait for every drawing made
    /// from a buffer before it takes new contents.
    std::array<unsigned, 16> scratchIndices{};
    std::size_t nextScratch = 0;
    /// What the window's lasting picture holds, and a reading of the screen's; no target when that is unknown.
    Survey paintedWindow;
    Survey paintedReading;
    Survey& PaintedFor(unsigned target) { return target == shown ? paintedWindow : paintedReading; }
    Base base;
    /// A copy of the batches of the base that lie before the first that went stale in it, drawn from where the base is
    /// stale: under a figure idling among the furniture, the ground and the lawn come from it rather than being drawn anew.
    Base beneathStale;
    /// The list at which it was last drawn from: it is let go once it has not been for `listsBeforeStillCopiesGo` lists.
    std::uint64_t beneathStaleDrawnAt = 0;
    void LetGoOf(Base& copy);
    /// The window's picture, for a window whose own does not last from one frame to the next.
    unsigned shown = 0;
    Vec2i shownSize{};
    Vec2i windowSize{};
    bool windowKeepsPicture = false;
    bool windowHasPicture = false;
    std::vector<glm::ivec4> changedInTheWindow;
    bool showedScrolled = false;
    bool readingsDrawnWhole = false;
    std::uint64_t stillPartsKept = 0;
    std::uint64_t opaqueBatchesDrawn = 0;
    std::uint64_t opaqueSpriteBatchesDrawn = 0;
    std::uint64_t placedBatchesDrawn = 0;
    /// The batches of the list given to `FindPlacedBatches` until it has been drawn, and how far the texel under each pixel
    /// lies from it for each.
    const DrawList::Batch* placedBatches = nullptr;
    Vec2i placedSize{};
    std::vector<std::optional<Vec2>> placements;
    /// The level of detail that each batch is read at, where one serves all its pixels.
    std::vector<std::optional<float>> oneLevels;
    /// The pair that each batch begins, if any.
    std::vector<std::optional<PlacedPair>> pairs;
    std::uint64_t placedPairsDrawn = 0;
    std::uint64_t batchesReadAtOneLevel = 0;
    std::uint64_t texturesMade = 0;
    /// The textures that have a copy here, the lists realised so far and where the active scene's began.
    std::vector<std::weak_ptr<const Texture>> onDevice;
    std::uint64_t listsRealised = 0;
    std::uint64_t sceneStartedAt = 0;
    bool sceneChanged = false;
    Subscription sceneChanges;
    bool sweptThisScene = false;
    /// Steps into a scene before the textures that it has not drawn are let go.
    static constexpr int stepsBeforeRelease = 120;
    /// Lists realised, two or so for each frame drawn and one for each step, after which a copy that none of them drew is
    /// let go.
    static constexpr std::uint64_t listsUnusedBeforeRelease = 600;
    /// Reads a level of a texture while it is copied into another.
    unsigned copyFramebuffer = 0;
    /// The textures made when the last list was realised, and the list at which the last texture was made or let go.
    std::uint64_t texturesMadeBefore = 0;
    std::uint64_t texturesChangedAt = 0;
    /// Whether copies were let go since the heap last gave its empty pages back.
    bool letGoOfCopies = false;
    /// Draws enough small frames into a picture of one pixel, of the device's own, that the rasteriser takes up every frame
    /// it keeps, and so lets go of what they hold of deleted textures. The bound picture and what clearing reads are kept.
    void CycleFrames();
    /// Frames drawn by `CycleFrames`: more than the rasteriser keeps in flight however loaded the machine.
    static constexpr int framesToCycle = 80;
    unsigned cycleFramebuffer = 0;
    unsigned cyclePixel = 0;
    std::uint64_t framesCycled = 0;
    std::uint64_t framesFinished = 0;
    /// Names of textures that have gone, deleted at the next drawing. Shared, for textures may outlive the device.
    std::shared_ptr<std::vector<unsigned>> released = std::make_shared<std::vector<unsigned>>();
};

}
