/*
 * Turns the objects placed in the scene into a working board: it builds the cell and gem maps,
 * links walls, portals and rivers, chooses the generating and collecting cells, and puts in gems
 * and covers. Init runs the steps in order. GenerateCellMap has to come before the steps that walk
 * AllCells, and GenerateArea before those that read gems and covers from the cells.
 */
#include "board/field/BoardController.h"

#include "board/cells/BorderController.h"
#include "board/cells/CellController.h"
#include "board/field/AreaGenerator.h"
#include "board/field/CoordinatesOnBoardCalculator.h"
#include "board/field/IIncludeOrder.h"
#include "board/files/Parametres.h"
#include "board/gems/GemController.h"
#include "board/generation/GenerationController.h"
#include "board/goals/ScoreController.h"
#include "covers/base/CoverCellController.h"
#include "covers/base/CoverController.h"
#include "covers/base/IntegralSpriteOwner.h"
#include "covers/goo/GooController.h"
#include "covers/portals/PortalController.h"
#include "covers/river/BoatController.h"
#include "covers/river/RiverCellController.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"

namespace game
{

namespace
{

/// A wall belongs to every cell whose centre is less than this many cells away.
constexpr float wallReach = 0.8f;

void IncludeAll(const BoardController::Objects& objects, const Ref<SceneObject>& container)
{
    // Null entries and objects without a BoardConnecter are skipped.
    for (const auto& object : objects)
        if (const auto connecter = object ? object->GetComponent<BoardConnecter>() : nullptr)
            connecter->IncludeOnBoard(container, false);
}

BoardController::Objects InIncludeOrder(BoardController::Objects objects)
{
    // Objects without an order count as 0. The sort is stable, so equal orders keep the sequence
    // they came in.
    std::ranges::stable_sort(objects, {}, [](const Ref<SceneObject>& object) {
        const auto ordered = object->GetComponent<IIncludeOrder>();
        return ordered ? ordered->GetOrder() : 0;
    });
    return objects;
}

void RedrawIntegralSprite(const Ref<Component>& element)
{
    if (const auto owner = element ? element->GetComponent<IntegralSpriteOwner>() : nullptr)
        owner->UpdateSpritesImmediately();
}

}

void BoardController::Init()
{
    // Created only when missing, so a second Init uses the same renderer again.
    if (!screenshotRenderer)
        screenshotRenderer = SceneObject::Create("Picture", OwnerRef())->AddComponent<SpriteRenderer>();
    spriteRenderer = screenshotRenderer;

    GenerateCellMap();
    IncludeAll(cellCovers(), cellCoversContainer());
    IncludeAll(backings(), backingsContainer());
    AttachBorders();
    IncludePortals();
    IncludeRivers();
    FindGeneratingCells();
    FindCollectingCells();

    GenerateArea();
    SetSpritesForIntegralSprites();
    InitialAbsorbBorders();
    GemController::SetDefaultSpeedParametres();
    // Has to follow GenerateArea, which puts the gems into their cells.
    for (const auto& cell : AllCells())
        if (const auto gem = GetGem(cell))
            gem->UpdatePosition();

    InitializeCounters();
    visibilityState = BoardVisibilityState::Initial;
}

void BoardController::GenerateCellMap()
{
    using namespace CoordinatesOnBoardCalculator;
    const Objects placed = cells();
    const std::vector<float> xs = GenerateListOfXCoordinates(placed);
    const std::vector<float> ys = GenerateListOfYCoordinates(placed);
    // The size comes from the coordinates of the placed cells and replaces the one set while
    // loading.
    columns = static_cast<int>(xs.size());
    rows = static_cast<int>(ys.size());
    cellMap.assign(columns, Cells(rows));
    gemMap.assign(columns, Gems(rows));

    for (const auto& object : placed)
        cellMap[FindIndexInCoords(object->Position().x, xs)][FindIndexInCoords(object->Position().y, ys)] =
            object->GetComponent<CellController>();
    // Fills each gap with an empty cell, because the loops below and in other methods use the
    // entries without a null check.
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            if (!cellMap[column][row])
                cellMap[column][row] =
                    SceneController::Generation()->GenerateEmptyCell(column, row, xs[column], ys[row], cellsContainer());

    // Starts only when the map is full, and goes through each column from the top row down.
    for (int column = 0; column < columns; ++column)
        for (int row = rows - 1; row >= 0; --row)
            cellMap[column][row]->Init(column, row);
    // Snaps the cells to an exact grid measured from cell (0, 0): cell (3, 2) ends up 3 cell sizes
    // across and 2 up from it. The reference cell has a zero offset, so it doesn't shift during
    // the loop.
    for (const auto& cell : AllCells())
        cell->Owner().SetLocalPosition(cellMap[0][0]->Owner().LocalPosition() +
                                       Vec3(Vec2(cell->coordinates()) * Parametres::cellSizeUnits, 0.0f));
}

void BoardController::AttachBorders()
{
    const auto walls = bordersContainer()->GetComponentsInChildren<BorderController>();
    for (const auto& cell : AllCells())
    {
        if (cell->isEmpty)
            continue;
        for (const auto& wall : walls)
        {
            // The offset is in cells. A vertical wall between two neighbours lies at 0.5 from the
            // left one, which stores it as Right, and at -0.5 from the right one, which stores it
            // as Left. From the next row it is 1.0 away in y and is rejected.
            const Vec2 away = Vec2(wall->Owner().Position() - cell->Owner().Position()) / Parametres::cellSizeUnits;
            if (std::abs(away.x) >= wallReach || std::abs(away.y) >= wallReach)
                continue;
            if (wall->type == BorderController::Type::Vertical)
                cell->AddToBorders(away.x < 0.0f ? Direction::Left : Direction::Right, wall);
            else
                cell->AddToBorders(away.y < 0.0f ? Direction::Down : Direction::Up, wall);
            // Runs once per adjoining cell, so twice for a wall between two filled cells.
            wall->Init();
        }
    }
}

void BoardController::IncludeRivers()
{
    // Only cells marked as a beginning start the search for the next river cell.
    for (const auto& cell : AllCells())
        if (const auto river = cell.As<RiverCellController>(); river && river->isBegin)
            river->FindNextCell(river->column, river->row);
    for (const auto& boat : backingsContainer()->GetComponentsInChildren<BoatController>())
    {
        const Vec2i at = GetCoordinates(boat->OwnerRef());
        boat->AddToBoard(at.x, at.y, backingsContainer(), true);
    }
}

void BoardController::IncludePortals()
{
    IncludeAll(portals(), portalsContainer());
    std::map<int, Ref<PortalController>> unpaired;
    for (const auto& object : portals())
    {
        const auto portal = object->GetComponent<PortalController>();
        // The first portal with an id waits in the map; the second links both and removes the
        // entry. With ids 4, 7, 4 the two 4s are paired and 7 stays alone, and a further 4 would
        // begin a new pair.
        if (const auto [waiting, isFirst] = unpaired.try_emplace(portal->id, portal); !isFirst)
        {
            portal->pairPortal = waiting->second;
            waiting->second->pairPortal = portal;
            unpaired.erase(waiting);
        }
    }
}

void BoardController::FindGeneratingCells()
{
    listOfGenerateCell.clear();
    int topRow = 0;
    for (const auto& cell : AllCells())
    {
        // Cells with a portal output are left out, here and in the fallback below.
        if (cell->generating() && !cell->portalManager.hasOutput())
            listOfGenerateCell.push_back(cell);
        if (cell->gemmed())
            topRow = std::max(topRow, cell->row);
    }
    if (!listOfGenerateCell.empty())
        return;

    // Fallback when no cell qualified: the gemmed cells of the highest gemmed row become
    // generators. If that row is 8, a column whose gemmed cells end at row 6 gets none.
    for (int column = 0; column < columns; ++column)
        if (const auto cell = GetCell(column, topRow); cell->gemmed() && !cell->portalManager.hasOutput())
        {
            cell->isGenerate = true;
            listOfGenerateCell.push_back(cell);
        }
}

void BoardController::FindCollectingCells()
{
    listOfCollectCell.clear();
    // Collecting cells matter only when the goals include books; otherwise the list stays empty.
    if (const auto score = SceneController::Goals(); !score || !score->areThereBooks())
        return;

    std::ranges::copy_if(AllCells(), std::back_inserter(listOfCollectCell), [](const auto& cell) { return cell->collecting(); });
    // Without marked cells, the first cell from row 0 up that isn't empty is taken in each column.
    // Columns made up of empty cells add nothing.
    if (listOfCollectCell.empty())
        for (const Cells& column : cellMap)
            if (const auto lowest = std::ranges::find_if(column, [](const auto& cell) { return !cell->isEmpty; });
                lowest != column.end())
                listOfCollectCell.push_back(*lowest);

    for (const auto& cell : listOfCollectCell)
    {
        cell->isCollectable = true;
        cell->SetCollectMarker();
    }
}

void BoardController::GenerateArea()
{
    // Gems go in ahead of the covers, each set sorted by its include order.
    IncludeAll(InIncludeOrder(gems()), gemsContainer());

    // A cover that shows its gem waits for the filling, so that the gem under it makes no ready match.
    Objects early;
    Objects late;
    // The split keeps the include order within both lists. Objects without a CoverController land
    // in neither.
    for (const auto& object : InIncludeOrder(covers()))
        if (const auto cover = object->GetComponent<CoverController>())
            (cover->IsAbsorbedVisible || cover->includeAfterAll ? late : early).push_back(object);

    // The bot's copy has to show the board as it is, with its empty cells.
    const bool needsFilling = !isEmptyArea && !(SceneController::instance() && SceneController::instance()->isFake());
    IncludeAll(early, gemsContainer());
    if (needsFilling)
        AreaGenerator(*this).Generate();
    IncludeAll(late, gemsContainer());

    // Checked after the late covers, so that the search for moves sees the finished board. A board
    // that wasn't filled here is left without a forced move.
    if (needsFilling && !CheckMoves())
        GenerateMove();
}

void BoardController::SetSpritesForIntegralSprites()
{
    for (const auto& cell : AllCells())
    {
        // Covers and gem are redrawn only now, when all of them are in place.
        for (const auto& cover : cell->myCovers)
            RedrawIntegralSprite(cover);
        RedrawIntegralSprite(GetGem(cell));
    }
}

void BoardController::InitialAbsorbBorders()
{
    for (const auto& cell : AllCells())
        if (const auto gem = GetGem(cell); gem && gem->Owner().Tag() == "Goo")
            if (const auto goo = gem.As<GooController>())
                goo->AbsorbBorders(cell, true);
}

}
