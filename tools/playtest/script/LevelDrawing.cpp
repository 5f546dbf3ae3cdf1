/*
 * Turns a text into level sketches, line by line. A line's first word says what it does; lines
 * that begin with "|" pile up as rows, and the next line of another kind, or the end of the text,
 * makes them a board of the level last begun. A cell's word is split into tiles, which stay text
 * for the sketch, and objects, which go to a list with their place. Problems are thrown without a
 * place and get their line number in the outermost call.
 */
#include "playtest/script/LevelDrawing.h"

#include "board/files/BoardTileMap.h"
#include "core/util/StringFunctions.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <iterator>
#include <sstream>

namespace playtest
{
namespace
{

using namespace game;
using Words = std::vector<std::string>;

int WholeNumber(const std::string& word)
{
    if (const auto number = StringFunctions::ParseNumber<int>(word))
        return *number;
    throw std::runtime_error(word + " is no whole number");
}

/// Empty for a tile that belongs on a tile layer.
std::string ObjectLayerOf(const std::string& tile)
{
    using Layers = BoardTileMap::Layers;
    // The first prefix that fits wins, so "marker_" has to stay below the longer markers, or it
    // would take "marker_gravity" for a direction marker.
    static const Properties byPrefix{{"marker_generate", Layers::cell_markers},
                                     {"marker_collect", Layers::cell_markers},
                                     {"marker_gravity", Layers::gravity_markers},
                                     {"marker_training", Layers::tutorial_markers},
                                     {"marker_", Layers::direction_markers},
                                     {"barrier_", Layers::barriers},
                                     {"portal_", Layers::portals},
                                     {"dragon", Layers::dragons},
                                     {"potion", Layers::potions},
                                     {"luke", Layers::lukes},
                                     {"surprise_box", "SurpriseBoxes"},
                                     {"scroll", "Scrolls"}};
    const auto found = std::ranges::find_if(byPrefix, [&](const auto& entry) { return tile.starts_with(entry.first); });
    // A "dragonfly" begins with "dragon" but belongs on a tile layer.
    return found == byPrefix.end() || tile == "dragonfly" ? "" : found->second;
}

/// "dragon 3x2 turn=90": a tile, and for an object its size, turn, layer and properties.
SketchedObject ReadThing(const Words& words)
{
    SketchedObject thing{ObjectLayerOf(words.at(0)), words.at(0)};
    for (const std::string& word : Words(words.begin() + 1, words.end()))
    {
        // A word without "=" is a size: "3x2" gives {3, 2}. Otherwise "turn" and "layer" are
        // picked out, "layer" replacing the one found by name, and the rest become properties.
        const bool isSize = word.find('=') == std::string::npos;
        const Words halves = StringFunctions::Split(word, isSize ? 'x' : '=');
        if (isSize)
            thing.size = {WholeNumber(halves.at(0)), WholeNumber(halves.at(1))};
        else if (halves[0] == "turn")
            thing.rotation = WholeNumber(halves.at(1));
        else if (halves[0] == "layer")
            thing.layer = halves.at(1);
        else
            thing.properties.emplace_back(halves[0], halves.at(1));
    }
    return thing;
}

/// "2" lights a cell in the second step. The gem on "2s" is to be swapped with that on "2t", to match those on "2h".
SketchedObject ReadTutorialMark(const std::string& mark)
{
    // Only the first character is the step: "2s" becomes tag=2 with both attributes, "2h" with the
    // hinted one, "2t" with the changeable one and "2" with neither.
    Words words{"marker_training", "tag=" + mark.substr(0, 1)};
    if (mark.ends_with('s') || mark.ends_with('h'))
        words.emplace_back("attribute_hinted=true");
    if (mark.ends_with('s') || mark.ends_with('t'))
        words.emplace_back("attribute_changeable=true");
    return ReadThing(words);
}

// Keeps the current level and the rows of its unfinished board between lines. No line follows the
// last board to close it, so the caller ends with EndBoard before it takes the levels.
class DrawingReader
{
public:
    void Read(const Words& line)
    {
        const std::string& verb = line[0];
        if (verb == "|")
        {
            rows.emplace_back(line.begin() + 1, line.end());
            return;
        }
        // Done before the line is looked at, so that a "set" below a board's rows finds that board
        // counted and changes it; above the first board it changes the level.
        EndBoard();
        // A key given before the first level serves every level; a later one serves the current
        // level alone.
        if (verb == "key" && line.size() > 2)
            (level ? ownKeys : commonKeys)[line[1]] = ReadThing({line.begin() + 2, line.end()});
        else if (verb == "level")
            BeginLevel(line);
        else if (!level)
            throw std::runtime_error("no level has begun");
        else if (verb == "moves")
            level->Moves(WholeNumber(line.at(1)));
        else if (verb == "seconds")
            level->Seconds(WholeNumber(line.at(1)));
        else if (verb == "colours")
            level->Colours(line.at(1));
        else if (verb == "goal")
            level->Goal(line.at(1), line.size() > 2 ? WholeNumber(line[2]) : -1);
        else if (verb == "set" && boards == 0)
            level->Set(line.at(1), line.at(2));
        else if (verb == "set")
            level->board(boards - 1).Set(line.at(1), line.at(2));
        else if (verb == "board")
            offset = {WholeNumber(line.at(1)), WholeNumber(line.at(2))};
        else if (verb == "step")
            level->board().SetOnLayer(BoardTileMap::Layers::tutorial_markers, line.at(1), line.at(2));
        else
            throw std::runtime_error(verb + " means nothing here");
    }

    void EndBoard()
    {
        if (rows.empty())
            return;
        if (!level)
            throw std::runtime_error("no level has begun");
        std::vector<SketchedObject> objects;
        Words tileRows;
        // Rows are drawn from the top but counted from the bottom: of three, the first is row 2
        // and the last row 0.
        for (int row = 0; row < std::ssize(rows); ++row)
        {
            std::string& text = tileRows.emplace_back();
            for (int column = 0; column < std::ssize(rows[row]); ++column)
                text += ReadCell(rows[row][column], {column, std::ssize(rows) - 1 - row}, objects) + ' ';
        }
        // The first board replaces the sketch's own and makes no use of the offset; later ones are
        // added with it. The count has risen by the next line, so ids start at 0.
        BoardSketch& board = boards++ == 0 ? (level->board() = BoardSketch(tileRows)) : level->AddBoard(tileRows, offset);
        board.Set("id", std::to_string(boards - 1)).objects = std::move(objects);
        // A single generator drawn by hand turns off the automatic ones for the whole board.
        if (std::ranges::count(board.objects, "marker_generate", &SketchedObject::tile) == 0)
            GenerateAtColumnTops(board);
        rows.clear();
    }

    std::map<std::string, LevelSketch> levels;

private:
    void BeginLevel(const Words& line)
    {
        // A name used again replaces the earlier level. The pointer stays valid as levels are
        // added, since a std::map does not move its elements.
        level = &levels.insert_or_assign(line.at(1), LevelSketch(Words{})).first->second;
        level->Set("Idea", fmt::to_string(fmt::join(line.begin() + 2, line.end(), " ")));
        ownKeys = commonKeys;
        boards = 0;
    }

    /// Takes the objects out of a cell's word, and answers the rest as a sketch has it.
    std::string ReadCell(const std::string& word, Vec2i at, std::vector<SketchedObject>& objects) const
    {
        // With no objects in it, "r+ice_1" comes out as ".+r+ice_1".
        std::string tiles = ".";
        for (const std::string& part : StringFunctions::Split(word, '+'))
        {
            const bool isMark = part.find_first_of("123456789") == 0;
            // A key goes before a mark of the same name. Its thing is copied, because each use
            // gets its own place.
            SketchedObject thing = ownKeys.contains(part) ? ownKeys.at(part)
                                   : isMark               ? ReadTutorialMark(part)
                                                          : ReadThing({part});
            thing.at = at;
            if (thing.layer.empty())
                tiles += '+' + thing.tile;
            else
                objects.push_back(std::move(thing));
        }
        return word.ends_with('#') ? "#" : tiles;
    }

    static void GenerateAtColumnTops(BoardSketch& board)
    {
        // The last row seen in a column stays, so this relies on a column's cells coming in rising
        // order.
        std::map<int, int> tops;
        for (const auto& [at, tile] : board.tiles[BoardTileMap::Layers::cells])
            tops[at.first] = at.second;
        for (const auto& [column, row] : tops)
            board.Add({BoardTileMap::Layers::cell_markers, "marker_generate", {column, row}});
    }

    std::map<std::string, SketchedObject> commonKeys;
    std::map<std::string, SketchedObject> ownKeys;
    LevelSketch* level = nullptr;
    std::size_t boards = 0;
    std::vector<Words> rows;
    Vec2 offset{0.0f};
};

}

std::map<std::string, LevelSketch> ReadLevelDrawings(const std::string& text)
{
    DrawingReader reader;
    int number = 0;
    try
    {
        for (const std::string& line : StringFunctions::Split(text, '\n'))
        {
            ++number;
            std::istringstream stream(line);
            if (const Words words(std::istream_iterator<std::string>(stream), {}); !words.empty() && words[0] != "#")
                reader.Read(words);
        }
        // A fault in a cell shows only when its board is closed, and so carries the number of the
        // line that closed it.
        reader.EndBoard();
    }
    catch (const std::out_of_range&)
    {
        // Comes from at() on a short line, such as "moves" without its number. It is a
        // logic_error, which the handler below would not catch.
        throw std::runtime_error(fmt::format("line {} lacks a word", number));
    }
    catch (const std::runtime_error& problem)
    {
        throw std::runtime_error(fmt::format("line {}: {}", number, problem.what()));
    }
    return std::move(reader.levels);
}

}
