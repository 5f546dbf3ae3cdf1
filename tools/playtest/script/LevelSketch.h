#pragma once

#include "engine/math/Math.h"

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace playtest
{

using Properties = std::vector<std::pair<std::string, std::string>>;

/// Something on an object layer.
struct SketchedObject
{
    std::string layer;
    std::string tile;
    /// The bottom left cell of the area that it covers, and that area as it lies on the board.
    engine::Vec2i at{0};
    engine::Vec2i size{1};
    /// Counter-clockwise. A gravity arrow points down at 0 and to the right at 90.
    int rotation = 0;
    Properties properties;
};

/// A board drawn as text, top row first; the bottom left word is the cell (0, 0). Words are separated by spaces:
///
///     r g b y p w   the gems             H V W C D   horizontal, vertical, wrapped, colour and dragonfly specials
///     .   a cell that the game fills     #           a hole
///     stone_2   any tile, by its name    r+ice_1     several tiles in one cell
///
/// Grass and fog go on the grass layer; boxes, ice, chains and whatever else finds the gems' layer taken go on the covers' layer.
struct BoardSketch
{
    explicit BoardSketch(const std::vector<std::string>& rows);

    /// Puts a tile on the tile layer of that name.
    BoardSketch& Put(const std::string& layer, const std::string& tile, engine::Vec2i at);
    BoardSketch& Add(SketchedObject object);
    /// A property of the board.
    BoardSketch& Set(const std::string& name, const std::string& value);
    BoardSketch& SetOnLayer(const std::string& objectLayer, const std::string& name, const std::string& value);
    /// Gives a step of the tutorial its remark: "text tag; position; action; delay".
    BoardSketch& Step(int step, const std::string& remark);
    /// Marks a cell in a step. The settings are switched on: {"attribute_changeable", "attribute_hinted"}.
    BoardSketch& Mark(int step, engine::Vec2i at, const std::vector<std::string>& settings = {});

    /// Where it stands, in cells to the right and up.
    engine::Vec2 offset{0.0f};
    Properties properties;
    /// By layer name, then by column and row.
    std::map<std::string, std::map<std::pair<int, int>, std::string>> tiles;
    std::vector<SketchedObject> objects;
    std::map<std::string, Properties> layerProperties;
};

/// A level that is drawn in code and becomes a real level file. Unless told otherwise it has 30 moves, all six colours
/// and a goal that is out of reach.
class LevelSketch
{
public:
    LevelSketch(std::initializer_list<std::string> rows) : LevelSketch(std::vector<std::string>(rows)) {}
    explicit LevelSketch(const std::vector<std::string>& rows);

    /// The largest board, full of five colours that make no match, with two colour bombs side by side in row 3,
    /// counted from the bottom as a swap counts: columns 5 and 6.
    static LevelSketch FullBoardWithTwoColourBombs();

    BoardSketch& board(std::size_t index = 0) { return boards.at(index); }
    BoardSketch& AddBoard(const std::vector<std::string>& rows, engine::Vec2 offset);
    LevelSketch& Set(const std::string& name, const std::string& value);
    /// The first call gives the first goal, the next one the second. A count of -1 is counted from the board.
    LevelSketch& Goal(const std::string& name, int count);
    LevelSketch& Moves(int moves);
    LevelSketch& Seconds(int seconds);
    /// The gems that are generated, as letters: "rgb".
    LevelSketch& Colours(std::string_view letters);

    /// Throws for a tile that none of the game's tile sets has.
    std::string ToTmx() const;
    /// Writes the level below the folder with copies of the tile sets, and answers the level's file.
    std::filesystem::path WriteTo(const std::filesystem::path& folder) const;

private:
    std::deque<BoardSketch> boards;
    Properties properties;
    int goals = 0;
};

}
