/*
 * Dresses the cells of a united map in border sprites: lines, corners, strips of cells across a
 * seam and river portals. GenerateFrames makes a CellFramer for each solid cell, which looks at
 * the places around it and passes every piece to Place. A neighbour counts whichever board it
 * belongs to, so no line runs along a seam between boards. What covers what follows from
 * FrameOrder, not from the order of the calls.
 */
#include "board/boards/BoardFrames.h"

#include "board/boards/UnitedCellMap.h"
#include "board/field/BoardController.h"
#include "board/files/Parametres.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "covers/river/RiverCellController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

namespace game
{

namespace
{

// Steps on the grid, with y growing upwards; two of them add up to a diagonal.
constexpr Vec2i toLeft{-1, 0};
constexpr Vec2i toRight{1, 0};
constexpr Vec2i toBelow{0, -1};
constexpr Vec2i toAbove{0, 1};

/// How far outside the cell's edge a line stands, and how far a line that is short at one end is moved from that end.
constexpr float lineOutset = 0.07f;

/// Back to front, above the cells.
enum class FrameOrder
{
    // The values go straight into sortingOrder, so moving an entry changes which pieces it covers.
    NeighbourCell = 1,
    Line,
    InnerCorner,
    OuterCorner,
    Portal
};

struct FramePiece
{
    std::string name;
    std::string sprite;
    FrameOrder order;
    /// From the centre of the cell.
    Vec2 offset;
    glm::bvec2 flip{false};
};

std::string FrameSprite(int number)
{
    return fmt::format("frame_{:02}", number);
}

/// The pieces of one cell.
class CellFramer
{
public:
    // The cell is null where the map has no solid cell, and the Add methods use it unchecked, so
    // the caller tests the place first.
    CellFramer(const UnitedCellMap& map, Vec2i at) : map(map), at(at), cell(map.GetSolidCell(at)) {}

    void AddNeighbourCells() const;
    void AddLines() const;
    void AddOuterCorners() const;
    void AddInnerCorners() const;
    void AddPortal() const;

private:
    Ref<CellController> Beside(Vec2i step) const { return map.GetSolidCell(at + step); }
    bool Has(Vec2i step) const { return static_cast<bool>(Beside(step)); }
    // Has comes first because Beside gives null for an empty place.
    bool IsOnOtherBoard(Vec2i step) const { return Has(step) && Beside(step)->board != cell->board; }
    Ref<SceneObject> Place(const FramePiece& piece, const Ref<CellController>& host) const;

    // Held by reference, so the map must outlive the framer.
    const UnitedCellMap& map;
    Vec2i at;
    Ref<CellController> cell;
};

// The position is taken from the framed cell even when the host is another one. A copy for a
// second board therefore lands on the same spot, but with that board's container, depth and
// sorting layer.
Ref<SceneObject> CellFramer::Place(const FramePiece& piece, const Ref<CellController>& host) const
{
    const auto container = host->board->framesContainer();
    const auto object = SceneObject::Create(piece.name, container);
    object->SetPosition(Vec3(Vec2(cell->Owner().Position()) + piece.offset, container->Position().z));

    const auto renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = AssetBundlesManager::instance()->LoadResource<Sprite>(Bundles::Match3::field(), piece.sprite);
    renderer->sortingLayer = host->board->spriteRenderer->sortingLayer;
    renderer->sortingOrder = static_cast<int>(piece.order);
    renderer->flipX = piece.flip.x;
    renderer->flipY = piece.flip.y;
    host->AddFrameToList(object);
    return object;
}

void CellFramer::AddNeighbourCells() const
{
    constexpr float sideOutset = 0.18f;
    constexpr float cornerOutset = 0.17f;

    for (const Vec2i& step :
         {toLeft, toRight, toAbove, toBelow, toLeft + toBelow, toRight + toAbove, toLeft + toAbove, toRight + toBelow})
    {
        // A diagonal piece also needs the place to the left or right to be empty; the one above or
        // below is not asked.
        const bool isCorner = step.x != 0 && step.y != 0;
        if (!IsOnOtherBoard(step) || (isCorner && Has({step.x, 0})))
            continue;
        // Each piece has the chequer's colour of the cell that it stands for.
        const bool isDark = (cell->typeSprite() == 1) == isCorner;
        // 0 is above or below, 1 left or right, 2 a corner; it picks both name and sprite. For a
        // cell whose typeSprite is 1, a neighbour on the right gives cell_7 (6 + 1), and a
        // diagonal one gives cell_5 (3 + 2). The flips mirror the pieces to the left and below.
        const int shape = isCorner ? 2 : std::abs(step.x);
        Place({fmt::format("{}CelledFrame", std::array{"Horizontal", "Vertical", "OuterCorner"}[shape]),
               fmt::format("cell_{}", (isDark ? 3 : 6) + shape), FrameOrder::NeighbourCell,
               Vec2(step) * (Parametres::halfCellSizeUnits + (isCorner ? cornerOutset : sideOutset)),
               glm::lessThan(step, Vec2i(0))},
              cell);
    }
}

void CellFramer::AddLines() const
{
    for (const Vec2i& side : {toLeft, toRight, toBelow, toAbove})
    {
        if (Has(side))
            continue;
        // A line stops short of each end at which the edge turns inward.
        const bool isVertical = side.x != 0;
        const Vec2i along = isVertical ? toAbove : toRight;
        const int shortAhead = Has(side + along) ? 1 : 0;
        const int shortBehind = Has(side - along) ? 1 : 0;
        const int shortEnds = shortAhead + shortBehind;
        // The line shifts away from its short end, and two short ends cancel out. With nothing on
        // the right but a cell above that gap, shortAhead is 1: the line is VerticalMiddle,
        // frame_13, and moves down by 0.07.
        const Vec2 offset =
            Vec2(side) * (Parametres::halfCellSizeUnits + lineOutset) + Vec2(along * (shortBehind - shortAhead)) * lineOutset;
        // The art is that of a left and of a lower edge.
        Place({fmt::format("{}{}", isVertical ? "Vertical" : "Horizontal", std::array{"Full", "Middle", "Short"}[shortEnds]),
               FrameSprite((isVertical ? 12 : 1) + shortEnds), FrameOrder::Line, offset, glm::greaterThan(side, Vec2i(0))},
              cell);
    }
}

void CellFramer::AddOuterCorners() const
{
    struct Corner
    {
        const char* name;
        int sprite;
        Vec2 offset;
    };
    constexpr Corner corners[] = {{"LeftDown", 9, {-0.75f, -0.675f}},
                                  {"RightDown", 8, {0.75f, -0.675f}},
                                  {"RightUp", 7, {0.75f, 0.675f}},
                                  {"LeftUp", 6, {-0.75f, 0.671f}}};

    // The signs of the offset give the diagonal step: (-0.75, -0.675) becomes (-1, -1). All three
    // places round the corner must be empty; if a cell stands on the diagonal, AddInnerCorners
    // handles the corner.
    for (const auto& [name, sprite, offset] : corners)
        if (const Vec2i step(glm::sign(offset)); !Has(step) && !Has({step.x, 0}) && !Has({0, step.y}))
            Place({name, FrameSprite(sprite), FrameOrder::OuterCorner, offset}, cell);
}

void CellFramer::AddInnerCorners() const
{
    /// Of the four cells round a corner, the rules choose the one that makes its piece.
    struct Rule
    {
        // Names the corner of the gap that the piece fills: with the gap above and cells to the
        // right and on the diagonal, that is the gap's lower right.
        const char* name;
        int sprite;
        Vec2i diagonal;
        /// The side of the gap, and whether there is a cell on the other side next to the corner.
        Vec2i gap;
        bool hasOtherSide;
        /// The second cell that may ask for a copy.
        Vec2i pair;
    };
    // With three cells round a corner just one of them matches a rule, so the piece is not made
    // twice. Where two cells touch only diagonally, the corner has two gaps and gets two pieces.
    // In those rules the pair is an empty place, so only the diagonal cell can ask for a copy.
    constexpr Rule rules[] = {
        {"RightDown", 10, {1, 1}, toAbove, true, toRight}, {"RightDown", 10, {1, 1}, toAbove, false, toRight},
        {"LeftDown", 4, {-1, 1}, toAbove, true, toLeft},   {"LeftDown", 4, {1, -1}, toRight, false, toBelow},
        {"RightUp", 11, {1, -1}, toBelow, true, toRight},  {"RightUp", 11, {-1, 1}, toLeft, false, toLeft},
        {"LeftUp", 5, {-1, -1}, toBelow, true, toLeft},    {"LeftUp", 5, {1, 1}, toRight, false, toAbove}};

    for (const Rule& rule : rules)
    {
        // The diagonal less the gap is the remaining place next to the corner: (1, 1) less (0, 1)
        // leaves (1, 0), the cell on the right.
        if (!Has(rule.diagonal) || Has(rule.gap) || Has(rule.diagonal - rule.gap) != rule.hasOtherSide)
            continue;
        const FramePiece piece{rule.name, FrameSprite(rule.sprite), FrameOrder::InnerCorner,
                               Vec2(rule.diagonal) * Parametres::halfCellSizeUnits};
        Place(piece, cell);
        // A corner on a seam must show on either board.
        if (IsOnOtherBoard(rule.diagonal))
            Place(piece, Beside(rule.diagonal));
        else if (IsOnOtherBoard(rule.pair))
            Place(piece, Beside(rule.pair));
    }
}

void CellFramer::AddPortal() const
{
    constexpr float depth = -0.2f;
    // The side has one axis at zero, so x counts for portals to the left and right and y for those
    // above and below, which stand closer in.
    constexpr Vec2 reach{Parametres::halfCellSizeUnits.x + lineOutset, Parametres::halfCellSizeUnits.x - 0.005f};
    constexpr std::pair<Vec2i, float> sides[] = {{toLeft, 180.0f}, {toRight, 0.0f}, {toBelow, 270.0f}, {toAbove, 90.0f}};

    // The tag is checked before the cast, so cells with another tag end up with null and get no
    // portal.
    const auto river = cell->Owner().Tag() == "RiverCell" ? cell.As<RiverCellController>() : nullptr;
    if (!river || !(river->isBegin || river->isEnd))
        return;
    // The four numbers of peak are read as two steps. The first side that is empty and matches
    // either one gets the portal, and the return keeps it to one per cell.
    for (const auto& [side, degrees] : sides)
        if (!Has(side) && (side == Vec2i(river->peak[0], river->peak[1]) || side == Vec2i(river->peak[2], river->peak[3])))
        {
            const auto portal = Place({"Portal", "portal", FrameOrder::Portal, Vec2(side) * reach}, cell);
            portal->SetLocalEuler({0.0f, 0.0f, degrees});
            // Place gave the portal its container's depth; this keeps x and y and replaces only
            // the local z.
            portal->SetLocalPosition(Vec3(Vec2(portal->LocalPosition()), depth));
            return;
        }
}

}

void GenerateFrames(const UnitedCellMap& map)
{
    for (const Vec2i& at : map.Places())
    {
        if (!map.GetSolidCell(at))
            continue;
        const CellFramer framer(map, at);
        framer.AddNeighbourCells();
        framer.AddLines();
        framer.AddOuterCorners();
        framer.AddInnerCorners();
        framer.AddPortal();
    }
}

}
