/*
 * Lists in sentences what is amiss in a level file that could be read, and changes nothing itself.
 * One check looks at the level as a whole: the map's size, its goals, its limit and its chances.
 * The other takes a single board with its tile layers, chances and markers. Both get the XML along
 * with the values already read from it, because some slips show only in the raw text, such as a
 * wrong size or a stray gid. The helpers append to one shared list, so a fault does not stop the
 * checks that follow.
 */
#include "board/files/LevelFileCheck.h"

#include "board/files/BoardTileMap.h"
#include "board/files/Parametres.h"
#include "board/files/PathController.h"
#include "board/files/XmlOperations.h"
#include "board/generation/GenerationChance.h"
#include "core/util/StringFunctions.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace game
{

namespace
{

using Entry = GenerationChance::Entry;

/// Far beyond what any level lets a player collect: a larger count is a slip of the keyboard, and can never be met.
constexpr int mostOfAGoal = 999;
/// Each layer names no more of its stray gids than this, so that one wrong tile set does not fill the log.
constexpr std::size_t strayGidsNamed = 5;

// The entries that count as something falling into a board. The others in `allEntries` don't: a
// board whose only chance above 0 is that of `Pot` is still reported as one without gems.
constexpr Entry gemEntries[] = {Entry::Blue, Entry::Green, Entry::Pink, Entry::Red, Entry::Yellow, Entry::White};
constexpr Entry allEntries[] = {Entry::Blue,  Entry::Green, Entry::Pink, Entry::Red,     Entry::Yellow,
                                Entry::White, Entry::Pot,   Entry::Book, Entry::OwlKeys, Entry::IceAlarmClocks};

/// "the map is 100000 by 8 cells" when an element states a size other than the board's; nothing when it states none.
void CheckSize(const pugi::xml_node& element, const std::string& what, std::vector<std::string>& faults)
{
    // An absent attribute passes. One that is present is compared as text, so a size with a
    // leading zero is reported too.
    constexpr auto size = Parametres::boardMaxSize;
    const pugi::xml_attribute width = element.attribute("width");
    const pugi::xml_attribute height = element.attribute("height");
    if ((width && width.value() != std::to_string(size.x)) || (height && height.value() != std::to_string(size.y)))
        faults.push_back(fmt::format("{} is {} by {} cells, where a board is always {} by {}", what, width.value(),
                                     height.value(), size.x, size.y));
}

bool IsKnownGoal(const std::string& name)
{
    // A goal doesn't say which table it belongs to, so each is tried until one has a template of
    // that name.
    constexpr KindObject kinds[] = {KindObject::Gems, KindObject::Bombs, KindObject::Mechanics, KindObject::Field};
    return std::ranges::any_of(kinds,
                               [&](KindObject kind) { return !PathController::GetPrefabPath(kind, name).IsNullOrEmpty(); });
}

/// Only what the table sets itself, and not what it takes from the one it derives from, which has been reported there.
void CheckChances(const GenerationChance& chances, const GenerationChance* parent, const std::string& what,
                  std::vector<std::string>& faults)
{
    // A negative chance equal to the parent's is taken as inherited. With -1 in the level, a board
    // that also has -1 adds no second report, but a board with -2 does.
    for (const Entry entry : allEntries)
        if (chances.chance(entry) < 0 && (!parent || parent->chance(entry) != chances.chance(entry)))
            faults.push_back(
                fmt::format("{} gives {} the chance {}, where none is below 0", what, EnumName(entry), chances.chance(entry)));
}

bool GeneratesGems(const GenerationChance& chances)
{
    return std::ranges::any_of(gemEntries, [&](Entry entry) { return chances.chance(entry) > 0; });
}

/// The tile sets that the loader reads a tile layer with; none for a layer that it skips.
std::vector<const char*> TileSetsOfLayer(std::string_view name)
{
    using Layers = BoardTileMap::Layers;
    // Cells and the two mechanics' layers need their exact name, while "Grass" may stand anywhere
    // in it, so that variants such as "Grass_2" are checked too.
    if (name == Layers::cells)
        return {TileSets::cells};
    if (name == Layers::gems_bombs_mechanics)
        return {TileSets::gems, TileSets::bombs, TileSets::mechanics};
    if (name == Layers::boxes_ices_chains || name.find(Layers::grass) != std::string_view::npos)
        return {TileSets::mechanics};
    return {};
}

void CheckTileLayer(const pugi::xml_node& layer, const TileSets& tileSets, std::vector<std::string>& faults)
{
    constexpr auto size = Parametres::boardMaxSize;
    const std::string name = layer.attribute("name").value();
    const auto names = TileSetsOfLayer(name);
    const pugi::xml_node data = layer.child("data");
    // An empty list of tile sets marks a layer that isn't read as tiles, and its size is of no
    // interest then.
    if (names.empty() || !data)
        return;
    CheckSize(layer, fmt::format(R"(the layer "{}")", name), faults);

    const auto values = StringFunctions::Split(XmlOperations::GetInnerText(data), ',');
    if (std::ssize(values) != size.x * size.y)
        faults.push_back(fmt::format(R"(the layer "{}" holds {} values, where a board has {} cells: the missing are empty)", name,
                                     values.size(), size.x * size.y));
    std::vector<std::string> strays;
    int strayCount = 0;
    // Stops at the smaller of the two counts: a short layer is not read past its end, and surplus
    // values are only reported by their number above.
    for (int i = 0; i < std::min<int>(std::ssize(values), size.x * size.y); ++i)
    {
        // The loader has refused what is no number already.
        const int gid = StringFunctions::ParseNumber<int>(StringFunctions::Trim(values[i])).value_or(0);
        // A gid of 0 is an empty cell. Any other needs just one of the layer's tile sets to know
        // it.
        if (gid == 0 || std::ranges::any_of(names, [&](const char* set) { return !tileSets.GetTileName(set, gid).empty(); }))
            continue;
        // All strays are counted but only the first five are kept, so 7 strays give five places
        // followed by ", ...". Values run row by row from the top, while rows are named from the
        // bottom: on a board of 9 by 9, value 10 would be (1, 7).
        if (++strayCount <= static_cast<int>(strayGidsNamed))
            strays.push_back(fmt::format("{} on ({}, {})", gid, i % size.x, size.y - 1 - i / size.x));
    }
    if (strayCount > 0)
        faults.push_back(fmt::format(R"(the layer "{}" holds {} {} that no tile set of {} has, which stay empty: {}{})", name,
                                     strayCount, strayCount == 1 ? "gid" : "gids", fmt::join(names, ", "),
                                     fmt::join(strays, ", "), strayCount > static_cast<int>(strays.size()) ? ", ..." : ""));
}

}

std::vector<std::string> LevelFileCheck::FaultsOfLevel(const pugi::xml_node& map, const LevelTargets& targets,
                                                       const LevelLimitations& limitations, const GenerationChance& chances)
{
    std::vector<std::string> faults;
    CheckSize(map, "the map", faults);

    for (const std::string& goal : targets.names)
        if (!IsKnownGoal(goal))
            faults.push_back(fmt::format(R"(the goal "{}" is nothing that a board holds)", goal));
    // Only the upper end is checked, since a negative count is a valid request for an automatic
    // one.
    for (const int count : targets.counts)
        if (count > mostOfAGoal)
            faults.push_back(fmt::format("the goal count {} is more than {}, which no level can give", count, mostOfAGoal));

    // `limitations` holds one of two types by now, so an unknown word can be seen only in the
    // property itself. The search ignores case and takes parts of words: "Moves" passes, and so
    // does an empty value.
    for (const pugi::xml_node property : map.child("properties").children("property"))
        if (std::string_view(property.attribute("name").value()) == "Limit_Type")
            if (const std::string type = StringFunctions::ToLower(property.attribute("value").value());
                !type.empty() && type.find("move") == std::string::npos && type.find("time") == std::string::npos)
                faults.push_back(fmt::format(R"(Limit_Type is "{}", neither moves nor a timer: it counts as a timer)",
                                             property.attribute("value").value()));
    // Only the limit in force is checked; the other one may well be 0.
    if (limitations.limitType == LimitType::Moves && limitations.movesLimit <= 0)
        faults.push_back(fmt::format("Limit_Moves is {}, where a level of moves needs one at least", limitations.movesLimit));
    if (limitations.limitType == LimitType::Timer && limitations.secondsLimit <= 0)
        faults.push_back(
            fmt::format("Limit_Timer is {}, where a level against the clock needs a second at least", limitations.secondsLimit));

    CheckChances(chances, nullptr, "the level", faults);
    return faults;
}

std::vector<std::string> LevelFileCheck::FaultsOfBoard(const pugi::xml_node& element, const TileSets& tileSets,
                                                       const BoardTileMap& board, const GenerationChance& levelChances)
{
    std::vector<std::string> faults;
    // The map that is its own board has had its size checked with the level.
    if (std::string_view(element.name()) == "group")
        CheckSize(element, "the board", faults);
    for (const pugi::xml_node layer : element.children("layer"))
        CheckTileLayer(layer, tileSets, faults);

    // The level's chances serve as the parent here, as they were checked by `FaultsOfLevel`.
    if (board.generationChance)
        CheckChances(*board.generationChance, &levelChances, "the board", faults);
    // One source of gems is enough for the whole board, be it the board's own table or a single
    // generating marker.
    bool generates = board.generationChance && GeneratesGems(*board.generationChance);
    // Markers that don't generate are passed over, chances and all, because nothing comes out of
    // them.
    for (const CellMarkerTileMap& marker : board.cellMarkers)
        if (marker.canGenerate)
        {
            if (marker.generationChance)
                CheckChances(*marker.generationChance, board.generationChance.get(),
                             fmt::format("the marker on ({}, {})", marker.coordinates.x, marker.coordinates.y), faults);
            // A list of dropping gems counts by itself, even when the marker's chances are all 0.
            generates |=
                !marker.listOfDroppingGems.empty() || (marker.generationChance && GeneratesGems(*marker.generationChance));
        }
    if (!generates)
        faults.push_back("no gem has a chance above 0, on the board or at its markers, so nothing falls into it");
    return faults;
}

}
