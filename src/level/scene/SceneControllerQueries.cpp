/*
 * Answers what lies on the current board: single gems and cells by place or by point, and lists
 * filtered by tag, colour, state or cover. Single lookups go through currentBoard(), and without a
 * board they give null and a size of zero, so the lists come out empty. GemsWhere and CellsWhere
 * walk Places() and hand each gem or cell found to a predicate, and the list queries are built on
 * these two. Results therefore come column by column with rows rising, and callers in the other
 * scene code rely on that order.
 */
#include "level/scene/SceneController.h"

#include "board/boards/BoardsManager.h"
#include "board/cells/CellController.h"
#include "board/components/IComponentsGem.h"
#include "board/components/SingleCellGemComponent.h"
#include "board/field/BoardController.h"
#include "board/files/Parametres.h"
#include "board/gems/GemController.h"
#include "core/geometry/Functions.h"
#include "core/util/SceneFunctions.h"
#include "covers/base/GemAbsorber.h"
#include "covers/box/BoxController.h"
#include "covers/fog/FogController.h"
#include "covers/grass/GrassController.h"
#include "covers/river/RiverCellController.h"

namespace game
{

namespace
{

// A null gem simply has no tag, so the result of AbsorbedGemOf can be passed in unchecked.
bool HasTag(const Ref<GemController>& gem, const std::string& tag)
{
    return gem && gem->Owner().Tag() == tag;
}

// The gem must not be null. The callers test HasTag or IsGemAvailable first, so keep that order in
// their conditions.
bool HasColorAmong(const Ref<GemController>& gem, const SceneController::Colors& colors)
{
    return std::ranges::find(colors, gem->gemColor) != colors.end();
}

/// The gem that shows inside a cover, if the object is such a cover.
Ref<GemController> AbsorbedGemOf(const Ref<GemController>& object)
{
    const auto absorber = object.As<GemAbsorber>();
    return absorber ? absorber->visibleAbsorbedGem() : nullptr;
}

// Keeps one entry per object, in the same order. An object that is not a T leaves a null entry,
// where CoversOfKind would leave it out.
template <class T, class Source>
std::vector<Ref<T>> EachAs(const std::vector<Ref<Source>>& objects)
{
    std::vector<Ref<T>> cast;
    cast.reserve(objects.size());
    for (const auto& object : objects)
        cast.push_back(object.template As<T>());
    return cast;
}

// A cell with two covers of the kind adds both, and covers of other kinds are skipped.
template <class T>
std::vector<Ref<T>> CoversOfKind(const SceneController::Cells& cells)
{
    std::vector<Ref<T>> found;
    for (const auto& cell : cells)
        for (const auto& cover : cell->myCovers)
            if (auto match = cover.template As<T>())
                found.push_back(std::move(match));
    return found;
}

} // namespace

Ref<BoardController> SceneController::currentBoard() const
{
    return boardManager ? boardManager->currentBoard() : nullptr;
}

Vec2i SceneController::boardSize() const
{
    const auto board = currentBoard();
    return board ? Vec2i(board->columns, board->rows) : Vec2i(0, 0);
}

// Bounds are left to the board's GetGem. FindNearestGem counts on that, as its rings reach past
// the edges.
Ref<GemController> SceneController::GemAt(Vec2i coordinates) const
{
    const auto board = currentBoard();
    return board ? board->GetGem(coordinates.x, coordinates.y, false) : nullptr;
}

Ref<CellController> SceneController::CellAt(Vec2i coordinates) const
{
    const auto board = currentBoard();
    return board ? board->GetCell(coordinates.x, coordinates.y) : nullptr;
}

// Column is the outer loop. CheckCollectableCell needs the places of one column to stay together,
// so swapping the loops would change which cells it picks.
std::vector<Vec2i> SceneController::Places() const
{
    const Vec2i size = boardSize();
    std::vector<Vec2i> places;
    places.reserve(static_cast<std::size_t>(size.x) * size.y);
    for (int column = 0; column < size.x; ++column)
        for (int row = 0; row < size.y; ++row)
            places.emplace_back(column, row);
    return places;
}

// The predicate never sees null, so it can use the gem at once.
SceneController::Gems SceneController::GemsWhere(const std::function<bool(const Ref<GemController>&)>& accepts) const
{
    Gems gems;
    for (const Vec2i& place : Places())
        if (auto gem = GemAt(place); gem && accepts(gem))
            gems.push_back(std::move(gem));
    return gems;
}

SceneController::Cells SceneController::CellsWhere(const std::function<bool(const Ref<CellController>&)>& accepts) const
{
    Cells cells;
    for (const Vec2i& place : Places())
        if (auto cell = CellAt(place); cell && accepts(cell))
            cells.push_back(std::move(cell));
    return cells;
}

Ref<GemController> SceneController::FindGemByCoordinates(float x, float y) const
{
    const Vec3 point(x, y, 0.0f);
    const Gems hit = GemsWhere([&](const Ref<GemController>& gem) {
        if (gem->destroyed())
            return false;
        // A gem with its own shape component decides itself whether the point is inside. Others
        // get the one-cell test.
        const auto shaped = gem.As<IComponentsGem>();
        return shaped ? shaped->IsVectorInGem(point) : SingleCellGemComponent::IsVectorInGem(gem, point);
    });
    // If several gems cover the point, the first in board order wins.
    return hit.empty() ? nullptr : hit.front();
}

Ref<CellController> SceneController::FindCellByCoordinates(float x, float y) const
{
    const Cells hit = CellsWhere([&](const Ref<CellController>& cell) {
        const Vec2 distance = glm::abs(Vec2(cell->Owner().Position()) - Vec2(x, y));
        // The comparison is strict, so a point exactly on the edge between two cells belongs to
        // neither.
        return !cell->isEmpty && distance.x < Parametres::halfCellSizeUnits.x && distance.y < Parametres::halfCellSizeUnits.y;
    });
    return hit.empty() ? nullptr : hit.front();
}

// Busy colours are counted like the rest and then set to zero, so they lose to a free colour that
// is on the board. With five red and four blue gems and red busy, the answer is blue. Names that
// ColorNameToInt maps below zero are ignored, and an index above five would make at() throw.
std::string SceneController::FindMaxColor(const Colors& busyColors) const
{
    std::array<int, 6> counts{};
    for (const auto& gem : GemsWhere([](const auto& gem) { return !gem->destroyed(); }))
        if (const int index = Functions::ColorNameToInt(gem->gemColor); index >= 0)
            ++counts.at(index);
    for (const auto& color : busyColors)
        if (const int index = Functions::ColorNameToInt(color); index >= 0)
            counts.at(index) = 0;
    return Functions::IntToColorName(Functions::GetMaxIndex(counts));
}

// Searches square rings around the place, starting with the place itself as ring 0. Distance is
// counted in rings, so a diagonal neighbour is as near as a straight one, and within a ring left
// comes before right, up and down. On a 9 by 9 board the last ring is 4, so null means no gem
// within that reach.
Ref<GemController> SceneController::FindNearestGem(int column, int row) const
{
    const Vec2i size = boardSize();
    for (int ring = 0; ring <= std::max(size.x, size.y) / 2; ++ring)
        for (const Direction side : {Direction::Left, Direction::Right, Direction::Up, Direction::Down})
        {
            const Vec2i outward = DirectionOffset(side);
            // Swapping the parts of the offset gives the direction along that side of the ring.
            // For ring 2 to the left of (4, 4) the steps run from (2, 2) to (2, 6).
            const Vec2i along(std::abs(outward.y), std::abs(outward.x));
            for (int step = -ring; step <= ring; ++step)
                if (auto gem = GemAt(Vec2i(column, row) + outward * ring + along * step); gem && !gem->destroyed())
                    return gem;
        }
    return nullptr;
}

// Gripped gems and blockers count, unless they are destroyed or cannot be destroyed.
SceneController::Gems SceneController::GetObstacles() const
{
    return GemsWhere(
        [](const auto& gem) { return !gem->destroyed() && !gem->indestructible && (gem->isGripped || gem->blocker()); });
}

SceneController::Gems SceneController::GetListGemsWithNamebaseName(const std::string& namebaseName) const
{
    return GemsWhere([&](const auto& gem) { return !gem->destroyed() && gem->namebaseName() == namebaseName; });
}

// No colour list means any colour, while an empty list matches nothing.
SceneController::Gems SceneController::GetListGemsWithTagColor(const std::string& tagName,
                                                               const std::optional<Colors>& colors) const
{
    return GemsWhere(
        [&](const auto& gem) { return !gem->destroyed() && HasTag(gem, tagName) && (!colors || HasColorAmong(gem, *colors)); });
}

SceneController::Gems SceneController::GetListGemsWithTag(const std::string& tagName) const
{
    return GetListGemsWithTagColor(tagName, std::nullopt);
}

// The list holds the covers, not the gems inside them. Here an empty colour list means any colour,
// unlike in GetListGemsWithTagColor.
SceneController::Gems SceneController::GetListBlocksAbsorbedGemWithTagColor(const std::string& tagName,
                                                                            const std::optional<Colors>& colors) const
{
    return GemsWhere([&](const auto& cover) {
        const auto gem = AbsorbedGemOf(cover);
        return HasTag(gem, tagName) && (!colors || colors->empty() || HasColorAmong(gem, *colors));
    });
}

SceneController::Gems SceneController::GetListBlocksAbsorbedGemWithTag(const std::string& tagName, const Colors& colors) const
{
    // The guard is needed because the call behind it would read an empty list as any colour.
    return colors.empty() ? Gems() : GetListBlocksAbsorbedGemWithTagColor(tagName, colors);
}

// KindBomb::None asks for bombs of any kind. For a bomb inside a cover the cover is listed, so an
// entry need not have the Bomb tag itself.
SceneController::Gems SceneController::GetListBombs(KindBomb kind, bool /*considerCovers*/) const
{
    const auto isWanted = [kind](const Ref<GemController>& gem) {
        return HasTag(gem, "Bomb") && (kind == KindBomb::None || CheckTypesForBomb(kind, gem->bombType));
    };
    return GemsWhere([&](const auto& gem) { return isWanted(gem) || isWanted(AbsorbedGemOf(gem)); });
}

// Stripped stands for both line directions, but only as the wanted kind: asking for Horizontal
// does not match a bomb whose type is Stripped.
bool SceneController::CheckTypesForBomb(KindBomb givenType, KindBomb bombType)
{
    if (givenType == KindBomb::Stripped)
        return bombType == KindBomb::Horizontal || bombType == KindBomb::Vertical;
    return givenType == bombType;
}

// Accepts null and answers false for it, so it can be used on any lookup as well as passed
// straight to GemsWhere.
bool SceneController::IsGemAvailable(const Ref<GemController>& gem)
{
    return gem && !gem->destroyed() && !gem->isMove && !gem->blocked();
}

SceneController::Gems SceneController::GetListAvailableGems() const
{
    return GemsWhere(IsGemAvailable);
}

SceneController::Gems SceneController::GetListAvailableGemsWithTag(const std::string& tagName) const
{
    return GemsWhere([&](const auto& gem) { return IsGemAvailable(gem) && HasTag(gem, tagName); });
}

SceneController::Gems SceneController::GetListAvailableGemsWithTagColors(const std::string& tagName, const Colors& colors) const
{
    return GemsWhere([&](const auto& gem) { return IsGemAvailable(gem) && HasTag(gem, tagName) && HasColorAmong(gem, colors); });
}

SceneController::Cells SceneController::GetCellsWithTag(const std::string& tagName) const
{
    return CellsWhere([&](const auto& cell) { return cell->Owner().Tag() == tagName; });
}

std::vector<Ref<RiverCellController>> SceneController::GetRiverCells() const
{
    return EachAs<RiverCellController>(GetCellsWithTag("RiverCell"));
}

std::vector<Ref<BoxController>> SceneController::GetCovers() const
{
    return EachAs<BoxController>(GemsWhere([](const auto& gem) { return HasTag(gem, "Box"); }));
}

std::vector<Ref<GrassController>> SceneController::GetGrass() const
{
    return CoversOfKind<GrassController>(CellsWhere([](const auto&) { return true; }));
}

std::vector<Ref<FogController>> SceneController::GetFog() const
{
    return CoversOfKind<FogController>(CellsWhere([](const auto&) { return true; }));
}

std::vector<Ref<DragonController>> SceneController::GetBackings() const
{
    std::vector<Ref<DragonController>> backings;
    // Several pieces of grass can share one backing, so each backing is listed once, in the order
    // it is first met.
    for (const auto& grass : GetGrass())
        if (grass->myBack && std::ranges::find(backings, grass->myBack) == backings.end())
            backings.push_back(grass->myBack);
    return backings;
}

} // namespace game
