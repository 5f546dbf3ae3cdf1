/*
 * Builds the scene objects of a board from a tile map. LoadLevelFromTmxData clears the old board,
 * copies the settings and fixes columns and rows before it reads a layer, because the layer
 * loaders clip to that size. Cells come first, then the markers that change them, then pieces,
 * covers, portals, gems and tutorial marks. The objects only get their places here; Init builds
 * the cell and gem maps from them.
 */
#include "board/field/BoardController.h"

#include "board/cells/BorderController.h"
#include "board/cells/CellController.h"
#include "board/files/BoardPieces.h"
#include "board/files/BoardTileMap.h"
#include "board/files/PathController.h"
#include "covers/portals/PortalController.h"
#include "level/tutorial/TutorialHighlightController.h"
#include "level/tutorial/TutorialSceneController.h"
#include "mechanics/base/BaseMechanic.h"
#include "mechanics/base/MechanicsInfo.h"

namespace game
{

namespace
{

Vec3 PlaceOf(const BoardController& board, const ObjectTileMap& record)
{
    return board.GetCellPosition(record.coordinates.x, record.coordinates.y);
}

/// Calls a cell's marker reader; a marker that lies off the board is ignored.
template <class Marker>
void ApplyMarker(const BoardController& board, Vec2i at, void (CellController::*read)(const Marker&), const Marker& marker)
{
    if (!board.IsCorrectCoordinates(at))
        return;
    // The cell is found through its position, since cellMap is filled by GenerateCellMap during
    // Init.
    const Vec3 position = board.GetCellPosition(at.x, at.y);
    if (const auto cell = board.GetCellByPosition(position.x, position.y))
        (*cell.*read)(marker);
}

}

void BoardController::LoadLevelFromTmxData(BoardTileMap& map)
{
    ClearBoard();
    SetPosition(map.position.x, map.position.y);
    // InitializeCounters later matches these entries to the goal counters by index.
    restConditions.assign(map.restConditions.begin(), map.restConditions.end());
    isEmptyArea = map.emptyInitialBoard;
    considerBlockers = map.considerBlockers;
    maxGeneratedIceAlarmClocks = map.maxGeneratedIceAlarmClocks;
    generationChance = map.generationChance;
    columns = static_cast<int>(map.cells.size());
    // The grid is stored by column, so its first column gives the number of rows.
    rows = map.cells.empty() ? 0 : static_cast<int>(map.cells.front().size());

    // The cells have to exist before the marker loaders look them up.
    LoadTmxCellLayer(map);
    LoadCellMarkers(map);
    LoadFallMarkers(map);
    // Reset before the pieces are built, as they receive the map in changeable form. LoadGrass
    // reads the value afterwards, so it has to stay behind this loop.
    map.selectedDragonsLayer = 0;
    for (const BoardPieces* pieces : BoardPieces::All())
        pieces->Build(*this, map);
    LoadGrass(map);
    LoadBarriersAndPortals(map);
    for (const auto& mechanic : MechanicsInfo::GetMechanics())
        mechanic->LoadFromTileMap(this, map);
    // Gems, bombs and mechanics share one container. Covers are also loaded as Mechanics but go
    // into their own.
    LoadTmxLayer(map.gems, KindObject::Gems, gemsContainer());
    LoadTmxLayer(map.bombs, KindObject::Bombs, gemsContainer());
    LoadTmxLayer(map.mechanics, KindObject::Mechanics, gemsContainer());
    LoadTmxLayer(map.covers, KindObject::Mechanics, coversContainer());
    LoadTutorialMarkers(map);
}

Ref<SceneObject> BoardController::LoadTmxObject(KindObject kind, const std::string& name, int column, int row,
                                                const Ref<SceneObject>& container)
{
    const auto source = PrefabLoader::LoadSceneObject(kind, name);
    // The prefab is checked before it is instantiated, so a failed load returns null and leaves no
    // stray object behind.
    if (!source || !source->GetComponent<BoardConnecter>())
        return nullptr;
    const auto object = Instantiate(source);
    object->GetComponent<BoardConnecter>()->LoadOnBoard(column, row, container, GetCellPosition(column, row), false);
    return object;
}

void BoardController::LoadTmxLayer(const BoardTileMap::Grid& layer, KindObject kind, const Ref<SceneObject>& container)
{
    // A layer may differ in size from the board: on 9 columns a tenth is ignored, and a shorter
    // layer just ends early. Empty names place nothing.
    for (int column = 0; column < std::min(columns, static_cast<int>(layer.size())); ++column)
        for (int row = 0; row < std::min(rows, static_cast<int>(layer[column].size())); ++row)
            if (const std::string& name = layer[column][row]; !name.empty())
                LoadTmxObject(kind, name, column, row, container);
}

void BoardController::LoadTmxCellLayer(const BoardTileMap& map)
{
    LoadTmxLayer(map.cells, KindObject::Field, cellsContainer());

    const Vec2i gridSize{columns, rows};
    // Both paddings start at the full grid size and shrink with every filled cell. With 9 columns
    // filled from 1 to 7, the x values end at 1 before and 9 - 1 - 7 = 1 after. A grid without
    // filled cells keeps the full size.
    paddingBefore = paddingAfter = gridSize;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
        {
            // A column shorter than the first one makes at() throw.
            if (map.cells[column].at(row).empty())
            {
                // Blank places get a cell object too, but they don't reduce the padding.
                LoadTmxObject(KindObject::Field, "EmptyCell", column, row, cellsContainer());
                continue;
            }
            paddingBefore = glm::min(paddingBefore, Vec2i(column, row));
            paddingAfter = glm::min(paddingAfter, gridSize - 1 - Vec2i(column, row));
        }
}

void BoardController::LoadCellMarkers(const BoardTileMap& map)
{
    // Several markers may cover one cell. The first is copied and later ones are combined into it
    // in map order, so that each cell reads its properties once, from the merged marker.
    std::map<std::pair<int, int>, CellMarkerTileMap> merged;
    for (const auto& marker : map.cellMarkers)
        for (const Vec2i& at : marker.GetCoordinatesForCells())
            if (const auto [entry, isFirst] = merged.try_emplace({at.x, at.y}, marker); !isFirst)
                entry->second.CombineWith(marker);
    for (const auto& [at, marker] : merged)
        ApplyMarker(*this, {at.first, at.second}, &CellController::GetPropertiesFromMarker, marker);
}

void BoardController::LoadFallMarkers(const BoardTileMap& map)
{
    for (const auto& marker : map.triggerMarkers)
        ApplyMarker(*this, marker.coordinates, &CellController::GetTriggersFromMarker, marker);
    for (const auto& marker : map.fallDirectionMarkers)
        ApplyMarker(*this, marker.coordinates, &CellController::GetFallDirectionFromMarker, marker);
    for (const auto& arrow : map.directionMarkers)
    {
        // The end cells of an arrow take it as input and its other cells as output. A cell where
        // one arrow ends and another passes on gets both calls.
        for (const Vec2i& at : arrow.GetEndCoordinatesForCells())
            ApplyMarker(*this, at, &CellController::GetDirectionInputFromMarker, arrow);
        for (const Vec2i& at : arrow.GetNotEndCoordinatesForCells())
            ApplyMarker(*this, at, &CellController::GetDirectionOutputFromMarker, arrow);
    }
}

void BoardController::LoadGrass(const BoardTileMap& map)
{
    // Each arrangement of the dragons may have its own grass to hide under.
    if (const auto* grass = map.GrassFor(map.selectedDragonsLayer))
        LoadTmxLayer(*grass, KindObject::Mechanics, cellCoversContainer());
}

void BoardController::LoadBarriersAndPortals(const BoardTileMap& map)
{
    for (const auto& record : map.barriers)
        if (const auto border = BoardPieces::MakeObject<BorderController>(record.nameSprite, bordersContainer()))
            border->InitByTileMap(record.coordinates, PlaceOf(*this, record));
    for (const auto& record : map.portals)
        if (const auto portal = BoardPieces::MakeObject<PortalController>(record.nameSprite, portalsContainer()))
        {
            // The portal is placed first and then reads its parameters from the same record.
            portal->InitByTileMap(PlaceOf(*this, record), record.rotation);
            portal->InputParametres(record);
        }
}

void BoardController::LoadTutorialMarkers(const BoardTileMap& map)
{
    using Type = TutorialMarkerTileMap::Type;
    // Null when the scene isn't a tutorial. Hints and tags are then dropped, while highlight
    // markers are still created.
    const auto tutorial = SceneController::instance().As<TutorialSceneController>();
    if (tutorial)
        tutorial->AddHints(map.tutorialHints);

    for (const auto& marker : map.tutorialMarkers)
    {
        // Bar, Limitation and Mortar put no object on the board; they only hand their tag to the
        // tutorial scene.
        if (marker.type != Type::Bar && marker.type != Type::Limitation && marker.type != Type::Mortar)
        {
            if (const auto source = marker.prefab())
                Instantiate(source, markersContainer())
                    ->GetComponent<TutorialHighlightController>()
                    ->Init(marker, PlaceOf(*this, marker));
        }
        else if (tutorial && marker.type == Type::Bar)
            tutorial->AddTagBarToArray(marker.tag);
        else if (tutorial && marker.type == Type::Limitation)
            tutorial->AddTagLimitToArray(marker.tag);
        else if (tutorial)
            tutorial->AddTagMortarToArray(marker.tag);
    }
}

}
