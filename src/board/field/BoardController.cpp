/*
 * Manages the board's containers and converts between grid coordinates and positions. Containers
 * are found or made on demand and then cached, so the other methods can ask for them at any time.
 * Two kinds of look-up exist: one scans the cell objects by local position, the others measure
 * world positions against the centres of cells from the map. Centring takes two steps, since
 * `InitPosition` stores an offset that `GetPositionCoordinates` later turns into a place for the
 * board.
 */
#include "board/field/BoardController.h"

#include "board/cells/CellController.h"
#include "board/components/MultipleCellGemComponent.h"
#include "board/field/BoardCodeAnimationController.h"
#include "board/files/Parametres.h"
#include "board/generation/GenerationChance.h"
#include "core/geometry/Functions.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{

namespace
{

/// In the order of `BoardContainers`.
constexpr std::array containerNames{"Cells",   "Frames", "Backings", "CoversCell",       "Portals",
                                    "Borders", "Gems",   "Covers",   "TrainingHighlight"};

/// The first column (axis 0) or row (axis 1) from whose centre the world position lies between `from` and `to` away.
std::optional<int> FindGridLine(const BoardController& board, int axis, int count, float position, float from, float to)
{
    // The cells of row 0 or column 0 stand for their whole line, and a missing one is skipped.
    // Both limits are inclusive and the first match wins, so a position exactly on the edge
    // between columns 2 and 3 answers 2.
    for (int line = 0; line < count; ++line)
    {
        const auto cell = axis == 0 ? board.GetCell(line, 0) : board.GetCell(0, line);
        if (!cell)
            continue;
        const float centre = cell->Owner().Position()[axis];
        if (position >= centre + from && position <= centre + to)
            return line;
    }
    return std::nullopt;
}

}

void BoardController::Describe(Description<BoardController>& d)
{
    d.Field("screenshotRenderer", &BoardController::screenshotRenderer);
    d.Field("codeAnimationController", &BoardController::codeAnimationController);

    // What the level file and play gave it, which a copy's `Init` could not find again.
    d.Field("id", &BoardController::id);
    d.Field("isEmptyArea", &BoardController::isEmptyArea);
    d.Field("considerBlockers", &BoardController::considerBlockers);
    d.Field("maxGeneratedIceAlarmClocks", &BoardController::maxGeneratedIceAlarmClocks);
    d.Field("restConditions", &BoardController::restConditions);
    d.Field("paddingBefore", &BoardController::paddingBefore);
    d.Field("paddingAfter", &BoardController::paddingAfter);
    d.Field("isDone", &BoardController::isDone);
}

void BoardController::SetID(int value)
{
    id = value;
    Owner().SetName("Board" + std::to_string(id));
    // The id doubles as the sibling index, so it also sets the board's order under its parent.
    Owner().SetSiblingIndex(id);
}

Ref<SceneObject> BoardController::GetContainer(BoardContainers container) const
{
    const auto index = static_cast<std::size_t>(container);
    Ref<SceneObject>& cached = containers[index];
    // An existing child of that name is taken over before a new one is made, so a board that
    // already has its containers doesn't get a second set.
    if (!cached)
        cached = Owner().Find(containerNames[index]);
    if (!cached)
    {
        cached = SceneObject::Create(containerNames[index], OwnerRef());
        // The enum value is the depth: Gems, at index 6, gets a local z of 6. A container that was
        // found keeps its own position.
        cached->SetLocalPosition({0.0f, 0.0f, static_cast<float>(index)});
    }
    return cached;
}

BoardController::Objects BoardController::GetAllContainers() const
{
    Objects all;
    // Goes through `GetContainer`, so containers that don't exist yet are created by this call.
    for (std::size_t index = 0; index < containers.size(); ++index)
        all.push_back(GetContainer(static_cast<BoardContainers>(index)));
    return all;
}

BoardController::Objects BoardController::GetGameContainers() const
{
    // Frames and markers are left out.
    return {cellsContainer(),  backingsContainer(), cellCoversContainer(), gemsContainer(),
            coversContainer(), bordersContainer(),  portalsContainer()};
}

void BoardController::ClearBoard()
{
    // Only the children go; the containers stay, and with them the cached references.
    for (const auto& container : GetAllContainers())
        for (const auto& child : container->Children())
            DestroyImmediate(child);
}

Vec2 BoardController::size() const
{
    // Counts the full grid, including outer columns and rows without cells.
    return Vec2(columns, rows) * Parametres::cellSizeUnits;
}

void BoardController::InitPosition()
{
    Vec2 centre{0.0f};
    // Without any cells the centre stays at zero, and only the padding can move the offset.
    if (const Objects placed = cells(); !placed.empty())
    {
        Vec2 lowest = placed.front()->LocalPosition();
        Vec2 highest = lowest;
        for (const auto& cell : placed)
        {
            lowest = glm::min(lowest, Vec2(cell->LocalPosition()));
            highest = glm::max(highest, Vec2(cell->LocalPosition()));
        }
        centre = (lowest + highest) / 2.0f;
    }
    // Shifts the centre towards the side with less padding. Two empty columns on the left and none
    // on the right move it right by two half cells, one cell width.
    offset = Vec3(centre + Vec2(paddingBefore - paddingAfter) * Parametres::halfCellSizeUnits, 0.0f);
}

Vec3 BoardController::GetPositionCoordinates() const
{
    // Keeps the board's own depth. `InitPosition` has to run first, as the offset is zero until
    // then.
    return Vec3(0.0f, 0.0f, Owner().LocalPosition().z) - offset;
}

void BoardController::SetPosition(float x, float y)
{
    Owner().SetLocalPosition({x, y, Owner().LocalPosition().z});
}

void BoardController::ShiftBoard(Vec3 shift)
{
    Owner().SetPosition(Owner().Position() + shift);
}

Vec3 BoardController::PositionForShot()
{
    // Only x and y go to zero; the world depth is kept, and the new position is returned, not the
    // old one.
    const Vec3 position{0.0f, 0.0f, Owner().Position().z};
    Owner().SetPosition(position);
    return position;
}

Vec3 BoardController::GetMiddleOfBoard() const
{
    // Along an odd side the two are the same cell.
    const Vec3 upper = GetCell(columns / 2, rows / 2)->Owner().Position();
    // With 8 columns the two cells are in columns 4 and 3, and their average lies on the shared
    // edge; with 9 both are in column 4. The cells must exist, so the board needs at least one
    // column and one row.
    const Vec3 lower = GetCell((columns - 1) / 2, (rows - 1) / 2)->Owner().Position();
    return Vec3(Vec2(upper + lower) / 2.0f, upper.z);
}

Vec3 BoardController::GetCellPosition(int column, int row, int columnCount, int rowCount)
{
    // The lower limit of 0 keeps the clamp below valid for an empty grid, whose answer is the
    // origin.
    const Vec2i last = glm::max(Vec2i(columnCount - 1, rowCount - 1), 0);
    const Vec2i place = glm::clamp(Vec2i(column, row), Vec2i(0), last);
    // The grid is centred on the origin. With 9 columns `last` is 8, so column 0 lies 4 cell
    // widths to the left, column 4 at 0, and column 12 is clamped to 8, 4 widths to the right.
    return Vec3((Vec2(place) - Vec2(last) / 2.0f) * Parametres::cellSizeUnits, 0.0f);
}

Ref<CellController> BoardController::GetCellByPosition(float x, float y) const
{
    const auto container = cellsContainer();
    // Scans the cell objects themselves and not the map, which is why it can run early. A position
    // outside all of them answers null.
    for (const auto& cell : container->ChildList())
        if (Functions::IsInRectByCenter({x, y}, cell->LocalPosition(), Parametres::cellSizeUnits.x, Parametres::cellSizeUnits.y))
            return cell->GetComponent<CellController>();
    return nullptr;
}

int BoardController::GetColumnIndex(float x) const
{
    // A miss also becomes 0, so a caller can't tell it from a hit in the first column.
    return FindGridLine(*this, 0, columns, x, -Parametres::halfCellSizeUnits.x, Parametres::halfCellSizeUnits.x).value_or(0);
}

int BoardController::GetRowIndex(float y) const
{
    return FindGridLine(*this, 1, rows, y, -Parametres::halfCellSizeUnits.y, Parametres::halfCellSizeUnits.y).value_or(0);
}

Vec2i BoardController::GetCoordinates(const Ref<SceneObject>& object) const
{
    const Vec3 position = object->Position();
    return GetCoordinates(position.x, position.y);
}

std::vector<Vec2i> BoardController::GetMultipleCellCoordinates(const Ref<SceneObject>& object) const
{
    // An object that takes several cells reports them itself; any other yields exactly one entry.
    if (const auto taker = object->GetComponent<MultipleCellGemComponent>())
        return taker->GetTakenCoordinates();
    return {GetCoordinates(object)};
}

std::optional<Vec2i> BoardController::GetCoordinatesForBig(const Ref<SceneObject>& object) const
{
    const Vec3 position = object->Position();
    // The last column is left out, as the lower left cell needs a neighbour on its right. An
    // object on the corner between columns 3 and 4 stands half a cell right of the centre of
    // column 3, in the middle of the accepted range, and answers 3.
    const auto column = FindGridLine(*this, 0, columns - 1, position.x, 0.0f, Parametres::cellSizeUnits.x);
    const auto row = FindGridLine(*this, 1, rows - 1, position.y, 0.0f, Parametres::cellSizeUnits.y);
    // Unlike `GetCoordinates`, a miss on either axis is reported as no answer.
    if (!column || !row)
        return std::nullopt;
    return Vec2i(*column, *row);
}

void BoardController::PlayBombExplode(float delay)
{
    // The controller is optional; a board without one simply doesn't jolt.
    if (codeAnimationController)
        codeAnimationController->PlayBombExplode(delay);
}

}

template class engine::Registered<game::BoardController>;
