#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace engine
{

class Data;
class Sprite;

/// Where a figure looks on the screen. Those facing right are drawn; those facing left are their mirror images.
enum class Facing
{
    S,
    SE,
    E,
    NE,
    N,
    NW,
    W,
    SW
};

/// A figure's drawing: for each facing that is drawn, where its joints lie and which parts hang on them. The bones
/// themselves are the objects of the figure's tree, shared by every facing, so that one set of clips poses them all.
/// docs/architecture.md gives the format.
class FigureRig final : public Asset
{
public:
    static constexpr int drawnFacings = 5;

    /// A sprite that hangs on a bone.
    struct Part
    {
        /// Parts of the same name, in any facing, are switched together. Parts without a name are always shown.
        std::string name;
        AssetRef<Sprite> sprite;
        std::string bone;
        /// Where the sprite's pivot lies, in the facing's drawing, from the figure's feet.
        Vec2 at{0};
        Vec2 pivot{0.5f};
        float rotation = 0;
        Vec2 scale{1};
        int order = 0;
        bool shownAtFirst = true;
        /// A liquid drawn up to a level: the value of this name that the figure keeps for the part, from 0 to 1, moves
        /// its surface from `fillFrom` to `fillTo`, fractions of the sprite's height above its bottom. None for the
        /// parts drawn whole.
        std::string fill;
        float fillFrom = 0;
        float fillTo = 1;
        /// Where the liquid rests, as the same fraction: 0 at the bottom, 1 at the top for a bottle held upside down.
        float fillBase = 0;
    };

    /// One drawn facing.
    struct View
    {
        /// Bone name to the joint's place in the drawing, from the figure's feet, in units.
        std::map<std::string, Vec2> joints;
        /// From the back to the front.
        std::vector<Part> parts;
    };

    static constexpr const char* suffix = ".figure.json";
    static AssetRef<FigureRig> Load(const AssetFile& file);
    static FigureRig Read(const Data& data);

    /// The drawn facing that shows this one, and whether it is shown mirrored.
    static Facing DrawnFor(Facing facing);
    static bool IsMirrored(Facing facing) { return DrawnFor(facing) != facing; }
    /// "S" … "SW".
    static const char* NameOf(Facing facing);

    const View& ViewOf(Facing facing) const { return views.at(static_cast<std::size_t>(DrawnFor(facing))); }
    /// Every bone that a joint or a part names.
    std::vector<std::string> BoneNames() const;
    bool HasPart(const std::string& name) const;

    /// The limbs, which hang down and turn in depth: a turn (about z) swings one forward, which shows as a turn from the
    /// side and a shortening from the front; a turn about y spreads it sideways, the other way round. The other bones
    /// turn in the picture in every facing.
    std::vector<std::string> swinging;
    std::array<View, drawnFacings> views;
};

}
