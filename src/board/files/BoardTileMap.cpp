/*
 * Turns one board's element of a level file into grids of tile names and lists of markers.
 * Properties come first, then tile layers, then object layers, whatever their order in the file.
 * Layers are told apart by name, and gids become names through the tile sets. Object layers are
 * also offered to the piece families and the mechanics, which put their own records into this map.
 */
#include "board/files/BoardTileMap.h"

#include "board/files/BoardPieces.h"
#include "board/files/Parametres.h"
#include "board/files/PathController.h"
#include "board/files/XmlOperations.h"
#include "board/generation/GenerationChance.h"
#include "core/log/Logger.h"
#include "core/util/StringFunctions.h"
#include "covers/base/CoverController.h"
#include "level/tutorial/Remark.h"
#include "mechanics/base/MechanicsInfo.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace game
{

namespace
{

constexpr float mapPixelsPerUnit = 100.0f;

std::string_view NameOfLayer(const pugi::xml_node& layer)
{
    return layer.attribute("name").value();
}

std::map<int, std::shared_ptr<Remark>> GetTutorialTexts(const pugi::xml_node& layer)
{
    std::map<int, std::shared_ptr<Remark>> texts;
    for (const pugi::xml_node property : layer.child("properties").children("property"))
    {
        Remark::InitRemarks();
        // A remark with a negative tag is dropped, and a later one with the same tag replaces the
        // earlier.
        if (const auto remark = std::make_shared<Remark>(property); remark->tag >= 0)
            texts[remark->tag] = remark;
    }
    return texts;
}

}

int BoardTileMap::VariantIndex(std::string_view name)
{
    const auto parts = StringFunctions::Split(name, '_');
    // Takes the part after the first underscore: "grass_2" gives 2, while "grass" and "grass_x"
    // give 0.
    return parts.size() > 1 ? StringFunctions::ParseNumber<int>(parts[1]).value_or(0) : 0;
}

void BoardTileMap::ReportRepeatedVariant(std::string_view family, int index)
{
    Logger::LogError(fmt::format("{} Layer with index {} already exists!", family, index));
}

void BoardTileMap::SetInitialGenerationParametres(const InitialGenerationParametres& parametres,
                                                  const GenerationChance& levelChances)
{
    considerBlockers = parametres.considerBlockers;
    emptyInitialBoard = parametres.emptyInitialBoard;
    maxGeneratedIceAlarmClocks = parametres.maxGeneratedIceAlarmClocks;
    // The board gets an object of its own, so its properties can be loaded into it later.
    // `levelChances` may refer to the very object held here; that works because the new one is
    // built before the old is released.
    generationChance = std::make_shared<GenerationChance>(levelChances, false);
}

void BoardTileMap::Load(const pugi::xml_node& element)
{
    // The file's y grows downwards and the world's upwards, hence the minus: offsets of 250 and
    // 100 become (2.5, -1).
    position = Vec2(ReadNumberAttribute(element, "offsetx"), -ReadNumberAttribute(element, "offsety")) / mapPixelsPerUnit;
    // This has to come before the object layers, since it makes sure that `generationChance`
    // exists and the cell markers dereference it.
    LoadParametres(element);
    // Tile layers go before object layers, so the grids are filled by the time families and
    // mechanics read their records.
    for (const pugi::xml_node layer : element.children("layer"))
        LoadTileLayer(layer);
    for (const pugi::xml_node layer : element.children("objectgroup"))
        LoadObjectLayer(layer);
}

void BoardTileMap::LoadParametres(const pugi::xml_node& element)
{
    // Starts from the present values, so what the file doesn't mention stays as it was set before.
    InitialGenerationParametres filling{considerBlockers, emptyInitialBoard, maxGeneratedIceAlarmClocks};
    for (const LevelProperty& property : LevelProperty::AllOf(element))
    {
        if (property.value.empty())
            continue;
        if (property.name == "Rest_FirstTarget_Count")
            restConditions[0] = property.Integer();
        else if (property.name == "Rest_SecondTarget_Count")
            restConditions[1] = property.Integer();
        else if (property.name == "id")
            id = property.Integer();
        else
            filling.Read(property);
    }
    // Without chances set earlier the defaults are the base, and the board's own properties are
    // then loaded over them.
    SetInitialGenerationParametres(filling, generationChance ? *generationChance : GenerationChance());
    generationChance->LoadFromXml(XmlOperations::GetNodes(element.child("properties"), "property"));
}

BoardTileMap::Grid BoardTileMap::ReadGrid(const pugi::xml_node& layer, const std::string& tileSet) const
{
    constexpr Vec2i size = Parametres::boardMaxSize;
    const pugi::xml_node data = layer.child("data");
    if (!data)
        return {};

    auto gids = StringFunctions::Split(XmlOperations::GetInnerText(data), ',');
    // A list that is too short is filled up with empty entries, which read as gid 0, and a longer
    // one is cut, so the indices below stay within the grid.
    gids.resize(static_cast<std::size_t>(size.x) * size.y);
    Grid grid(size.x, std::vector<std::string>(size.y));
    for (int i = 0; i < std::ssize(gids); ++i)
    {
        const std::string_view text = StringFunctions::Trim(gids[i]);
        // Empty text is a valid 0, but text that isn't a number ends the loading with an error
        // naming the layer.
        const auto gid = text.empty() ? 0 : StringFunctions::ParseNumber<int>(text);
        if (!gid)
            throw LevelFileError(fmt::format(R"(the layer "{}" holds "{:.20}", which is no gid)", NameOfLayer(layer), text));
        // The file lists rows from the top and the grid counts them from the bottom. On a 9 by 9
        // board entry 10 is column 1 of the second line, so row 9 - 1 - 1 = 7.
        grid[i % size.x][size.y - 1 - i / size.x] = tileSets->GetTileName(tileSet, *gid);
    }
    return grid;
}

void BoardTileMap::LoadTileLayer(const pugi::xml_node& layer)
{
    const std::string_view name = NameOfLayer(layer);
    // Grass is found by a part of the name, so numbered variants match too. This stands before the
    // test for data, so a grass layer without data still gets an entry with an empty grid, which
    // `GrassFor` passes over.
    if (name.find(Layers::grass) != std::string_view::npos)
        AddVariant(grassLayers, Layers::grass, name, ReadGrid(layer, TileSets::mechanics));
    if (!layer.child("data"))
        return;

    if (name == Layers::cells)
        cells = ReadGrid(layer, TileSets::cells);
    else if (name == Layers::boxes_ices_chains)
        covers = ReadGrid(layer, TileSets::mechanics);
    else if (name == Layers::gems_bombs_mechanics)
    {
        // One layer mixes tiles of three sets, so it is read once for each set into a separate
        // grid.
        gems = ReadGrid(layer, TileSets::gems);
        bombs = ReadGrid(layer, TileSets::bombs);
        mechanics = ReadGrid(layer, TileSets::mechanics);
    }
}

std::vector<pugi::xml_node> BoardTileMap::ObjectsOf(const pugi::xml_node& layer, std::string_view name)
{
    // A layer of another name gives an empty list, so callers can loop over the result without
    // testing the name themselves.
    return NameOfLayer(layer) == name ? XmlOperations::GetNodes(layer, "object") : std::vector<pugi::xml_node>();
}

std::string BoardTileMap::GetTileName(const std::string& tileSet, const pugi::xml_node& object) const
{
    return tileSets->GetTileName(tileSet, ObjectTileMap::GetGid(object));
}

void BoardTileMap::LoadObjectLayer(const pugi::xml_node& layer)
{
    // Families see each object layer in the order of their turns and pick out what is theirs.
    for (const BoardPieces* pieces : BoardPieces::All())
        pieces->Read(*this, layer);
    for (const auto& object : ObjectsOf(layer, Layers::barriers))
        barriers.emplace_back(object, GetTileName(TileSets::mechanics, object));
    for (const auto& object : ObjectsOf(layer, Layers::portals))
        portals.emplace_back(object, GetTileName(TileSets::mechanics, object));
    LoadMarkers(layer);

    for (const auto& mechanic : MechanicsInfo::GetMechanics())
        mechanic->LoadXmlNode(layer, *this);
}

void BoardTileMap::LoadMarkers(const pugi::xml_node& layer)
{
    for (const auto& object : ObjectsOf(layer, Layers::cell_markers))
        cellMarkers.emplace_back(object, GetTileName(TileSets::markers, object), *generationChance);
    // Both kinds of marker share this layer, and only the tile's name decides: one containing
    // "fall_direction" sets a fall direction, any other becomes a trigger.
    for (const auto& object : ObjectsOf(layer, Layers::direction_markers))
        if (const std::string tile = GetTileName(TileSets::markers, object); tile.find("fall_direction") != std::string::npos)
            fallDirectionMarkers.emplace_back(object, tile);
        else
            triggerMarkers.emplace_back(object, tile);
    for (const auto& object : ObjectsOf(layer, Layers::gravity_markers))
        directionMarkers.emplace_back(object);

    if (NameOfLayer(layer) == Layers::tutorial_markers)
        tutorialHints = GetTutorialTexts(layer);
    for (const auto& object : ObjectsOf(layer, Layers::tutorial_markers))
        tutorialMarkers.emplace_back(object, GetTileName(TileSets::markers, object));
}

const BoardTileMap::Grid* BoardTileMap::GrassFor(std::size_t dragonsLayer) const
{
    const auto isPresent = [](const auto& layer) { return !layer.second.empty(); };
    // The layer with the same index is preferred. If it is missing or empty, the first one with a
    // grid serves instead: index 2 with only layer 0 filled gives layer 0. The pointer leads into
    // `grassLayers`, so it holds only until that list changes.
    if (dragonsLayer < grassLayers.size() && isPresent(grassLayers[dragonsLayer]))
        return &grassLayers[dragonsLayer].second;
    const auto first = std::ranges::find_if(grassLayers, isPresent);
    return first == grassLayers.end() ? nullptr : &first->second;
}

std::vector<std::string> BoardTileMap::TilesThatAreNoCovers() const
{
    // Remembers the answer for each tile name, so a template is loaded once however many cells use
    // it.
    std::map<std::string, bool, std::less<>> isCover;
    std::vector<std::string> faults;
    for (int column = 0; column < std::ssize(covers); ++column)
        for (int row = 0; row < std::ssize(covers[column]); ++row)
        {
            const std::string& tile = covers[column][row];
            if (tile.empty())
                continue;
            auto known = isCover.find(tile);
            if (known == isCover.end())
            {
                // A name without a template loads nothing, and so shows nothing either.
                const auto source = PrefabLoader::LoadSceneObject(KindObject::Mechanics, tile);
                known = isCover.emplace(tile, !source || source->GetComponent<CoverController>()).first;
            }
            // Reported for each cell, so a wrong tile on three cells gives three entries with
            // their coordinates.
            if (!known->second)
                faults.push_back(fmt::format(R"(The layer "{}" holds "{}" on ({}, {}), which is no cover)",
                                             Layers::boxes_ices_chains, tile, column, row));
        }
    return faults;
}

}
