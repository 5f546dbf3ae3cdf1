#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace engine
{

class Camera;
class Material;
class Texture;

/// What a mesh is drawn with.
struct Paint
{
    /// None draws the vertices' colours alone.
    const Texture* texture = nullptr;
    /// None is the plain material.
    const Material* material = nullptr;
    /// Multiplies the vertices' colours.
    Color tint{1, 1, 1, 1};
    /// How far the colours go towards their grey, from 0 to 1; a greyscale material goes all the way unless it says less.
    float grayscale = 0;
    /// How many texels round what the mesh reads of the texture are opaque, what it reads all opaque too (a sprite's
    /// `opaqueReach`); 0 when that is not known.
    int opaqueReach = 0;
};

/// A picture as a recording: meshes in the order they are drawn, neighbours that look alike merged into one draw call.
/// Recording needs no graphics device; a device plays the list back.
class DrawList
{
public:
    /// A vertex as the device takes it.
    struct Point
    {
        /// From -1 to 1 across the picture.
        Vec2 position;
        Vec2 uv;
        /// Premultiplied; the doubled tint goes past the alpha.
        Vec4 color;
        /// x: how much of what lies behind is covered (0 adds light). y: a glyph's edge level, or a mask's cut-off.
        Vec2 extra;
        Vec2 maskUv;
    };

    enum class Program
    {
        Sprite,
        Grayscale,
        Glyph,
        Cutout,
        AlphaMasked,
        Silhouette,
        Outline,
        Blur,
        /// The texture pixel for pixel where the picture lies (moved by the parameters' first two, in pixels), as a device
        /// puts back what it kept; no list records it.
        Copy,
        /// A sprite whose texels fall one to one on the picture's pixels, read as `Copy` reads them and tinted as `Sprite`
        /// tints: the same pixels without filtering. The device draws such a sprite so; no list records it.
        Placed,
        /// Two such sprites at once, where the one above lies (moved by the parameters' last two) over the one beneath: what
        /// drawing the one and then the other gives, in one pass. No list records it.
        PlacedOver,
        /// A sprite read from one level of its texture, at the level of detail that the parameters' first gives: where every
        /// pixel of it would read that level, the same pixels without the rasteriser measuring each. The device draws a
        /// sprite so; no list records it.
        SpriteAtLevel
    };

    enum class Action
    {
        Draw,
        Fill,
        ForgetSpriteMasks,
        WriteSpriteMask,
        PushMask,
        PopMask
    };

    struct State
    {
        Action action = Action::Draw;
        Program program = Program::Sprite;
        const Texture* texture = nullptr;
        const Texture* maskTexture = nullptr;
        /// The fill colour, the alpha mask's rectangle, a distance field's steepness or a filter's reach.
        Vec4 parameters{};
        /// Left, bottom, right and top, from -1 to 1.
        Vec4 clip{-1, -1, 1, 1};
        int maskDepth = 0;
        SpriteMaskInteraction spriteMask = SpriteMaskInteraction::None;

        bool operator==(const State&) const = default;
    };

    struct Batch
    {
        State state;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        /// Whether every point of the batch covers what lies behind it wholly (opaque, and no added light): with a picture
        /// that does so too, the batch needs no blending.
        bool coversBehind = false;
        /// The least `Paint::opaqueReach` of its meshes: with a copy of the texture that reads no further, and points that
        /// cover, the batch needs no blending even on a page that is not opaque throughout.
        int opaqueReach = 0;
    };

    /// Empties the list and keeps its memory: it is as a new one.
    void Reset();
    /// Replaces everything drawn so far by one colour.
    void Fill(Color color);

    /// Chooses what the picture shows from here on: a rectangle of the world, or any mapping of it onto [-1, 1].
    void SetView(const Rect& area);
    void SetView(const Mat4& worldToPicture);

    void Add(const Mesh& mesh, const Mat4& toWorld, const Paint& paint);
    /// Multiplies the tint of every mesh added from here on: for drawing things that know nothing of what fades them.
    void SetCommonTint(Color tint) { commonTint = tint; }
    Color CommonTint() const { return commonTint; }
    /// An empty mesh to build in and add at once, which saves a drawable keeping its own.
    Mesh& ScratchMesh();

    /// Until the matching pop, only what lies inside this world rectangle (and those pushed before it) shows.
    void PushClip(const Rect& area);
    void PopClip();
    /// Until the matching pop, only what lies where this mesh's texture is at least `cutoff` opaque shows, or, inverted,
    /// only what lies elsewhere. Masks nest.
    void PushMask(const Mesh& mesh, const Mat4& toWorld, const Texture* texture, float cutoff = 0.5f, bool inverted = false);
    void PopMask();

    /// Sprite masks add up to one shape, which later meshes can keep inside or outside of.
    void ForgetSpriteMasks();
    void AddSpriteMask(const Mesh& mesh, const Mat4& toWorld, const Texture* texture, float cutoff);
    void SetSpriteMaskInteraction(SpriteMaskInteraction interaction) { spriteMask = interaction; }

    int drawCalls() const;
    /// Set by the camera that records: whether sprite renderers draw only their sprites' hulls.
    bool tightSprites = false;
    /// Set by the camera that records: the camera whose view this is, for what draws itself at that camera's pixels.
    const Camera* camera = nullptr;
    /// The part of the picture, from -1 to 1, that the meshes added so far may touch; none when nothing was added.
    std::optional<Rect> Extent() const;
    const std::vector<Point>& points() const { return pointList; }
    const std::vector<std::uint32_t>& indices() const { return indexList; }
    const std::vector<Batch>& batches() const { return batchList; }

private:
    /// Where a mesh's points lie in the picture: their box, and their box along the diagonals (x + y and x - y).
    struct Reach
    {
        Vec2 low{std::numeric_limits<float>::max()};
        Vec2 high{std::numeric_limits<float>::lowest()};
        Vec2 skewedLow{std::numeric_limits<float>::max()};
        Vec2 skewedHigh{std::numeric_limits<float>::lowest()};

        void Take(Vec2 point);
        /// Whether the two share no pixel for certain.
        bool Apart(const Reach& other) const;
    };

    State StateFor(Action action, Program program, const Texture* texture) const;
    /// Appends the mesh's places and texture coordinates, and returns its first point and the batch it joined; none when it
    /// is out of sight.
    std::pair<Point*, Batch*> Append(const Mesh& mesh, const Mat4& toWorld, const State& state);
    /// The batch of this state that a mesh lying within `reach` joins though batches of other states came after it:
    /// one of the last few, with nothing but drawing since and nothing drawn since where the mesh lies, so that drawing the
    /// mesh before those leaves the same pixels. None when there is no such batch.
    std::optional<std::size_t> EarlierBatchFor(const State& state, const Reach& reach) const;
    void AppendCutout(const Mesh& mesh, const Mat4& toWorld, const State& state, float cutoff);

    std::vector<Point> pointList;
    std::vector<std::uint32_t> indexList;
    std::vector<Batch> batchList;
    /// Where each mesh drawn lies in the picture, and its batch.
    struct Drawn
    {
        std::uint32_t batch = 0;
        Reach reach;
    };
    std::vector<Drawn> drawn;
    /// For each batch of drawing, how many meshes were drawn before it began; a batch of another kind has none of its own.
    std::vector<std::uint32_t> drawnBefore;
    std::vector<std::shared_ptr<const Texture>> heldTextures;

    Mesh scratch;
    Mat4 view{1};
    std::vector<Vec4> clips;
    /// The batch that wrote each open mask; none for a mask out of sight.
    std::vector<std::optional<Batch>> masks;
    SpriteMaskInteraction spriteMask = SpriteMaskInteraction::None;
    Color commonTint{1, 1, 1, 1};
};

}
