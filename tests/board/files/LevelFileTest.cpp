/*
 * Feeds level maps to TileMapLevelLoader and checks what it makes of them: boards, markers, goals,
 * limits and the faults it reports. Many texts come from a LevelSketch, turned into a map by ToTmx
 * or written to a temporary folder when the message has to name a file; two tests walk the shipped
 * levels by number until one fails to load. A LogWatch must exist before the load whose messages
 * it is to judge. The last tests check how tile names lead to templates and goal names.
 */
#include "support/TestLevel.h"

#include "board/files/BoardTileMap.h"
#include "board/files/PathController.h"
#include "board/files/TileMapLevelLoader.h"
#include "board/files/XmlOperations.h"
#include "board/generation/GenerationChance.h"
#include "core/util/StringFunctions.h"
#include "engine/platform/Files.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace game
{
namespace
{

using support::LevelSketch;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LevelFile : public testing::Test
{
protected:
    void SetUp() override { support::TestLevel::OpenGame(); }

    // Returns a reference into the loader, so it must not be used after the next load on the same
    // loader. The check is an EXPECT because an ASSERT returns without a value, which a function
    // with a result can't do; with no boards, at(0) throws.
    const BoardTileMap& Read(const LevelSketch& sketch)
    {
        EXPECT_TRUE(loader.LoadLevelFromText(sketch.ToTmx()));
        return *loader.listBoards.at(0);
    }

    TileMapLevelLoader loader;
};

TEST_F(LevelFile, AMapWithoutGroupsIsOneBoardReadFromTheTop)
{
    // The tile sets are listed out of order and with three styles of path. Neither may matter: a
    // gid belongs to the set with the highest firstgid not above it, so 101 is the first tile of
    // Gems and 201 the first of Bombs.
    ASSERT_TRUE(loader.LoadLevelFromText(R"(<map>
        <properties>
          <property name="Collect_FirstTarget" value="a"/><property name="Collect_FirstTarget" value="b"/>
          <property name="Collect_SecondTarget" value="c"/><property name="Collect_FirstTarget_Count" type="int"/>
          <property name="Limit_Type" value="Time"/><property name="Limit_Timer" value="90"/>
          <property name="considerBlockers" value="True"/>
        </properties>
        <tileset firstgid="201" source="..\TileSets\Bombs.tsx"/><tileset firstgid="1" source="../Cells.tsx"/>
        <tileset firstgid="101" source="Gems.tsx"/><tileset firstgid="301" source="Mechanics.tsx"/>
        <layer name="Cells"><data>1, 2,
          101</data></layer>
        <layer name="Gems, Bombs, Mechanics"><data>101,201</data></layer></map>)"));

    const BoardTileMap& board = *loader.listBoards.at(0);
    // The first index is the column and the second the row from the bottom, so the first value of
    // the data lands in [0][7]. The line break in the data starts no new row: the third value
    // belongs to [2][7], which stays empty because gid 101 is a gem and not a cell.
    EXPECT_THAT((std::array{board.cells[0][7], board.cells[1][7], board.cells[2][7], board.cells[0][0]}),
                ElementsAre("cell_1", "cell_2", "", ""));
    // One layer feeds two grids: 101 fills gems[0][7] and 201 fills bombs[1][7], and each leaves
    // the other grid empty at its place.
    EXPECT_THAT((std::array{board.gems[0][7], board.gems[1][7], board.bombs[0][7], board.bombs[1][7]}),
                ElementsAre("blue", "", "", "horizontal"));
    EXPECT_TRUE(board.considerBlockers);
    // Of two properties with the same name the later wins, so the first goal is b and not a. The
    // count property has a type but no value, and adds no count.
    EXPECT_THAT(loader.levelTargets.names, ElementsAre("b", "c"));
    EXPECT_THAT(loader.levelTargets.counts, ElementsAre());
    EXPECT_EQ(loader.levelLimitations.limitType, LimitType::Timer);
    EXPECT_EQ(loader.levelLimitations.secondsLimit, 90);
}

TEST_F(LevelFile, BoardsComeInTheOrderOfTheirIdsAndOverrideTheLevel)
{
    LevelSketch sketch{". . ."};
    // This board gets id 5 and the one added after it is expected first, so the order of adding
    // doesn't decide.
    sketch.Set("emptyInitialBoard", "true").board().Set("id", "5");
    sketch.AddBoard({". ."}, {2.0f, -2.0f})
        .Set("emptyInitialBoard", "false")
        .Set("chancePen", "7")
        .Set("Rest_SecondTarget_Count", "4");
    const BoardTileMap& first = Read(sketch);

    // An offset of (2, -2) cells becomes 2 x 1.52 = 3.04 and -2 x 1.38 = -2.76, as a cell is 1.52
    // wide and 1.38 high.
    EXPECT_NEAR(glm::distance(first.position, Vec2(3.04f, -2.76f)), 0.0f, 0.001f);
    // Only the second rest count is written, so the first is filled with -1 to keep the second at
    // its own index.
    EXPECT_THAT(first.restConditions, ElementsAre(-1, 4));
    EXPECT_FALSE(first.emptyInitialBoard);
    EXPECT_EQ(first.generationChance->chance(GenerationChance::Entry::Red), 7);
    EXPECT_TRUE(loader.listBoards[1]->emptyInitialBoard);
    EXPECT_EQ(loader.listBoards[1]->generationChance->chance(GenerationChance::Entry::Red), 20);
}

// An unturned object spans up and right from its anchor, the bottom left corner, and rotation
// swings it clockwise about that point. In the second case the anchor is the right end of column 2
// (456 = 3 x 152) at the bottom of 8 rows (1104 = 8 x 138). Turned by -90, the height of 456 runs
// left over 3 columns and the width of 138 covers one row, so the arrow fills (0, 0) to (2, 0) and
// points right.
TEST_F(LevelFile, ObjectsAreTurnedAboutTheirAnchor)
{
    struct Case
    {
        const char* placement;
        Direction direction;
        Vec2i coordinates;
        // Cells at the end that the arrow points to: an arrow two cells wide has two of them,
        // whatever its length.
        std::vector<Vec2i> tip;
    };
    // Angles between the quarters count as the quarter below: 350 gives the result of 270, which
    // is -90, and 135 that of 90.
    const Case cases[] = {
        {R"(x="152" y="1104" width="304" height="276")", Direction::Down, {1, 0}, {{1, 0}, {2, 0}}},
        {R"(x="456" y="1104" width="138" height="456" rotation="-90")", Direction::Right, {0, 0}, {{2, 0}}},
        {R"(x="456" y="1104" width="138" height="456" rotation="350")", Direction::Right, {0, 0}, {{2, 0}}},
        {R"(x="152" y="0" width="152" height="276" rotation="180")", Direction::Up, {0, 6}, {{0, 7}}},
        {R"(x="0" y="0" width="138" height="380" rotation="135")", Direction::Left, {0, 7}, {{0, 7}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.placement);
        const DirectionMarkerTileMap arrow(XmlOperations::GetRootXMLFromText(fmt::format("<object {}/>", c.placement)));
        EXPECT_EQ(arrow.direction, c.direction);
        EXPECT_EQ(arrow.coordinates, c.coordinates);
        EXPECT_EQ(arrow.GetEndCoordinatesForCells(), c.tip);
    }
}

TEST_F(LevelFile, MarkersTakeTheirMeaningFromTheirTiles)
{
    LevelSketch sketch{". . .", ". . ."};
    sketch.board()
        .Add({"CellMarkers", "marker_generate", {1, 1}, {2, 1}, 0, {{"listDrops", "Red"}, {"prohibitedEntities", "Book"}}})
        .Add({"DirectionMarkers", "marker_fall_direction_left", {2, 1}})
        .Add({"DirectionMarkers", "marker_get_right", {0, 0}})
        .Add({"Portals", "portal_out", {1, 0}, {1, 1}, 180, {{"id", "3"}}});
    const BoardTileMap& board = Read(sketch);

    const CellMarkerTileMap& marker = board.cellMarkers.at(0);
    EXPECT_TRUE(marker.canGenerate && !marker.canCollect);
    EXPECT_THAT(marker.GetCoordinatesForCells(), ElementsAre(Vec2i(1, 1), Vec2i(2, 1)));
    // Joining the two strings checks both at once: the dropped gems keep their case, while Book is
    // lowered to book.
    EXPECT_EQ(marker.listOfDroppingGems + marker.prohibitedEntities, "Redbook");
    // No rotation is given for these two, so the direction comes from the tile's name:
    // marker_fall_direction_left gives DownLeft and marker_get_right gives UpRight.
    EXPECT_EQ(board.fallDirectionMarkers.at(0).direction, Direction::DownLeft);
    EXPECT_EQ(board.triggerMarkers.at(0).direction, Direction::UpRight);
    EXPECT_EQ(board.portals.at(0).coordinates, Vec2i(1, 0));
    EXPECT_EQ(board.portals.at(0).id, 3);
}

TEST_F(LevelFile, ABrokenFileIsRefusedWithItsReason)
{
    const std::string sound = LevelSketch{"r . ."}.ToTmx();
    // Each entry is a piece of the sound text, its replacement and a phrase that the log must
    // hold. Should the sketch stop writing such a piece, nothing is replaced, the load succeeds
    // and the loop fails, so an entry can't go stale unseen.
    const std::array<const char*, 3> damages[] = {{"</map>", "", "well-formed"},
                                                  {R"(value="30")", R"(value="many")", "Limit_Moves"},
                                                  {R"(value="20")", R"(value="2o")", "chance"},
                                                  {"\n1,1,1", "\n1,x,1", R"("x")"},
                                                  {"Bombs.tsx", "Other.tsx", R"(tile set "Bombs")"},
                                                  {"\n1,1,1", "\n0,0,0", "no cells"}};
    for (const auto& [text, replacement, reason] : damages)
    {
        const support::LogWatch log;
        EXPECT_FALSE(loader.LoadLevelFromText(StringFunctions::ReplaceAll(sound, text, replacement))) << reason;
        EXPECT_THAT(log.text, HasSubstr(reason));
        // A refused level must leave no half-read board for a caller to play.
        EXPECT_TRUE(loader.listBoards.empty());
    }

    // A folder where the file should be is refused as such, and the reader does not take its size for a file's.
    const std::string folder = testing::TempDir() + "folder.tmx";
    std::filesystem::create_directories(folder);
    {
        const support::LogWatch log;
        EXPECT_FALSE(loader.LoadLevelExternal(folder));
        EXPECT_THAT(log.text, HasSubstr(folder + ": it is a folder, not a file"));
    }

    const support::LogWatch log;
    EXPECT_EQ(TileMapLevelLoader::LoadLevelDataForWindow(LevelType::Narrative, 9999).levelTargets.numOfTasks(), 0);
    EXPECT_THAT(log.text, HasSubstr("Narrative/9999.xml"));
    // A level past the last one is missing from the bundle, which its loader says: the level's reader says it no second time.
    EXPECT_THAT(log.text, Not(HasSubstr("Can't read the level")));
}

/// The level's text with the values of one tile layer changed; each value is a gid, the bottom row last.
std::string WithLayer(const std::string& tmx, std::string_view layer,
                      const std::function<void(std::vector<std::string>&)>& change)
{
    // Searches at any depth, so layers inside a board's group are found too, and a map with
    // several boards has every layer of that name changed. The callback may also add or remove
    // values, as the text is joined again from whatever is left.
    pugi::xml_document document;
    document.load_string(tmx.c_str());
    for (const pugi::xpath_node found : document.select_nodes("//layer"))
        if (found.node().attribute("name").value() == layer)
        {
            const pugi::xml_node data = found.node().child("data");
            auto values = StringFunctions::Split(XmlOperations::GetInnerText(data), ',');
            change(values);
            data.text() = fmt::format("{}", fmt::join(values, ",")).c_str();
        }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

TEST_F(LevelFile, AFileThatPlaysWithSomethingWrongIsReportedOnceWithWhatIsWrong)
{
    // Builds the same small level each time and applies the change last, so that it can override
    // the moves set here.
    const auto sketch = [](const std::function<void(LevelSketch&)>& change = {}) {
        LevelSketch level{"r g b r", "g b r g"};
        level.Goal("BlueGem", 14).Moves(20);
        if (change)
            change(level);
        return level.ToTmx();
    };
    const std::string sound = sketch();
    // The map has 11 columns and 8 rows with the top row first, so 7 rows stand before the bottom
    // one: 7 x 11 = 77 is cell (0, 0), and 78 is (1, 0).
    constexpr int bottomLeft = 77;
    // Pairs of a damaged level and a phrase of its fault. Erasing 10 of the 11 x 8 = 88 values
    // leaves the 78 that the third phrase names.
    const std::pair<std::string, const char*> damages[] = {
        {WithLayer(sound, "Gems, Bombs, Mechanics", [](auto& gids) { gids[bottomLeft] = "2999"; }), "2999 on (0, 0)"},
        {WithLayer(sound, "Cells", [](auto& gids) { gids[bottomLeft + 1] = "999"; }), "999 on (1, 0)"},
        {WithLayer(sound, "Cells", [](auto& gids) { gids.erase(gids.begin() + 1, gids.begin() + 11); }), "holds 78 values"},
        {sketch([](auto& level) { level.Moves(-5); }), "Limit_Moves is -5"},
        {sketch([](auto& level) { level.Moves(0); }), "Limit_Moves is 0"},
        {sketch([](auto& level) { level.Seconds(0); }), "Limit_Timer is 0"},
        {sketch([](auto& level) { level.Set("Limit_Type", "banana").Set("Limit_Timer", "60"); }), R"(Limit_Type is "banana")"},
        {sketch([](auto& level) { level.Colours(""); }), "no gem has a chance above 0"},
        {sketch([](auto& level) { level.Set("chanceBerry", "-20"); }), "the chance -20"},
        {sketch([](auto& level) { level.Goal("NoSuchThing", 3); }), R"(the goal "NoSuchThing")"},
        {sketch([](auto& level) { level.Goal("BlueGem", 2147483647); }), "the goal count 2147483647"},
        {StringFunctions::ReplaceAll(sound, R"(width="11")", R"(width="100000")"), "the map is 100000 by 8"},
        {StringFunctions::ReplaceAll(sound, R"(height="8")", R"(height="-11")"), "the map is 11 by -11"},
        {StringFunctions::ReplaceAll(sound, R"(width="11")", R"(width="0")"), "the map is 0 by 8"},
    };
    {
        // The undamaged level must give no fault, or the faults found below could come from the
        // sketch and not from the damage.
        const support::LogWatch log;
        ASSERT_TRUE(loader.LoadLevelFromText(sound));
        EXPECT_THAT(loader.faults, ElementsAre());
        EXPECT_THAT(log.text, Not(HasSubstr("The level ")));
    }
    for (const auto& [text, fault] : damages)
    {
        const support::LogWatch log;
        ASSERT_TRUE(loader.LoadLevelFromText(text)) << fault << ": the level plays with what could be read";
        EXPECT_FALSE(loader.listBoards.empty()) << fault;
        // Loaded a second time under the same watch: the faults must be there again, while the
        // count below still allows a single line in the log.
        ASSERT_TRUE(loader.LoadLevelFromText(text));
        EXPECT_THAT(loader.faults, Contains(HasSubstr(fault)));
        const auto logged = StringFunctions::Split(log.text, '\n');
        EXPECT_EQ(std::ranges::count_if(logged,
                                        [&](const std::string& line) {
                                            return line.starts_with("The level of the replay") &&
                                                   line.find(fault) != std::string::npos;
                                        }),
                  1)
            << fault << ": the log says it once, with the file";
    }

    // What cannot be read is left out: the stray gem's cell is empty, and the other seven gems are where they were.
    ASSERT_TRUE(loader.LoadLevelFromText(damages[0].first));
    const auto& gems = loader.listBoards.at(0)->gems;
    EXPECT_EQ(gems[0][0], "");
    // Counts the tiles over all columns: 8 gems were drawn and one gid was spoiled, which leaves
    // 7.
    int placed = 0;
    for (const auto& column : gems)
        placed += static_cast<int>(std::ranges::count_if(column, [](const std::string& tile) { return !tile.empty(); }));
    EXPECT_EQ(placed, 7);
}

TEST_F(LevelFile, AutomaticCountsAreTakenFromAllBoards)
{
    // One dragon stands on Dragons_1 and two on Dragons_2, yet the goal expects 1: the layers are
    // alternative arrangements and are not added up.
    LevelSketch sketch{"jelly_1 r+jelly_2 dirt_emerland_1 emerland", "fog . box_red_2 jelly_star_1"};
    sketch.board()
        .Add({"Dragons_1", "dragon", {0, 0}, {1, 2}})
        .Add({"Dragons_2", "dragon", {1, 0}, {1, 2}})
        .Add({"Dragons_2", "dragon", {2, 0}, {1, 2}})
        .Add({"Potions", "potion", {0, 0}, {2, 2}})
        .Add({"Barriers", "barrier_4", {0, 0}});
    sketch.AddBoard({"jelly_5 ."}, {0.0f, 9.0f});
    Read(sketch);

    // A tile counts once whatever its number: jelly_1, jelly_2, jelly_star_1 and the added board's
    // jelly_5 make 4. The star's tile also counts as JellyStar, and the bare emerland joins
    // dirt_emerland_1 to make 2.
    const std::pair<const char*, int> counts[] = {{"Jelly", 4},  {"JellyStar", 1}, {"Emerland", 2}, {"Fog", 9},
                                                  {"BoxRed", 1}, {"Dragon", 1},    {"Potion", 1},   {"Barrier", 1}};
    for (const auto& [goal, count] : counts)
        EXPECT_THAT(TileMapLevelLoader::FillAutoCounts({{goal, "Jelly"}, {-1, 4}}, loader.listBoards).counts,
                    ElementsAre(count, 4))
            << goal;
    // Two goals but one count: the result has as many counts as came in, so Fog gets none.
    EXPECT_THAT(TileMapLevelLoader::FillAutoCounts({{"Jelly", "Fog"}, {-1}}, loader.listBoards).counts, ElementsAre(4));
}

/// A mechanic that counts lives recounts its goal whatever the file says; any other keeps a written count.
TEST_F(LevelFile, MechanicGoalsAreRecountedWhenTheyCountLivesOrAreLeftToTheBoards)
{
    LevelSketch sketch{". . . g", ". . . g"};
    sketch.board().Add({"Baskets", "basket", {0, 0}, {2, 2}, 0, {{"lives", "5"}}}).Add({"Scrolls", "scroll", {3, 0}, {1, 2}});
    sketch.AddBoard({". . b", ". . b"}, {0.0f, 9.0f})
        .Add({"Baskets", "basket", {0, 0}, {2, 2}, 0, {{"lives", "3"}}})
        .Add({"Scrolls", "scroll", {2, 0}, {1, 2}});
    Read(sketch);

    // The baskets have 5 and 3 lives, so basket_fruit is 8 even where the file says 2. The scrolls
    // have no lives: a written 3 stays, and -1 gives the 2 that stand on the boards.
    const std::tuple<const char*, int, int> goals[] = {
        {"basket_fruit", 2, 8}, {"basket_fruit", -1, 8}, {"scroll", 3, 3}, {"scroll", -1, 2}};
    for (const auto& [goal, written, counted] : goals)
        EXPECT_THAT(TileMapLevelLoader::FillAutoCounts({{goal}, {written}}, loader.listBoards).counts, ElementsAre(counted))
            << goal << " written as " << written;
}

TEST_F(LevelFile, ThePlayWindowCountsWhatTheBoardWillHold)
{
    const LevelSketch sketch{"jelly_1   jelly_star_2 dirt_1      dirt_emerland_2 .",
                             "box_red_1 box_2        box_random_1 r+ice_1        g+chain_1",
                             ".         .            .            .              ."};
    Read(sketch);
    // The same sketch is counted twice, from the loader's tile maps and in an opened level. The
    // numbers are compared with each other and not with fixed ones, so a change to a counting rule
    // must reach both sides.
    const support::TestLevel level(sketch);
    for (const char* goal : {"Jelly", "JellyStar", "Dirt", "Emerland", "Box", "BoxAny", "BoxRed", "Ice", "Chain"})
        EXPECT_THAT(TileMapLevelLoader::FillAutoCounts({{goal}, {-1}}, loader.listBoards).counts, ElementsAre(level.Count(goal)))
            << goal;
}

TEST_F(LevelFile, ADragonThatIsNotAllUnderGrassIsReportedWithTheFile)
{
    // A 2 x 3 dragon turned a quarter over the bottom two rows, with one of its six cells bare; the second arrangement
    // falls back on the first grass layer, which also leaves a cell bare, while the board's edge is no fault.
    LevelSketch sketch{"r g b r", "g+grass_1 b+grass_1 r+grass_1 g", "b+grass_1 r+grass_1 g b"};
    // The first dragon covers columns 0 to 2 of rows 0 and 1, where only (2, 0) lacks grass. The
    // last one covers columns 3 and 4, but the sketch draws just 4 columns, so its report lists
    // the three cells of column 3 alone.
    sketch.board()
        .Add({"Dragons_1", "dragon", {0, 0}, {3, 2}, 90})
        .Add({"Dragons_2", "dragon", {0, 0}, {2, 2}})
        .Add({"Dragons_2", "dragon", {3, 0}, {2, 3}, 180});
    const TemporaryDirectory folder;
    const auto file = sketch.WriteTo(folder.path());
    const support::LogWatch log;
    EXPECT_TRUE(loader.LoadLevelExternal(file.string()));
    EXPECT_EQ(loader.listBoards.size(), 1u);
    // The line break closes the phrase, so a further cell in the list would fail the check.
    EXPECT_THAT(log.text,
                HasSubstr(fmt::format("The level {}, board 0: The dragon over (0, 0) to (2, 1) has no grass on (2, 0)\n",
                                      file.string())));
    EXPECT_THAT(log.text, Not(HasSubstr("The dragon over (0, 0) to (1, 1)")));
    EXPECT_THAT(log.text, HasSubstr("The dragon over (3, 0) to (4, 2) has no grass on (3, 0), (3, 1), (3, 2)\n"));
}

TEST_F(LevelFile, ATileOnTheCoversLayerThatIsNoCoverIsReportedWithTheFile)
{
    // The sketch puts the gem's companions on the covers' layer, where only the covers belong.
    LevelSketch sketch{"r+box_1 g+ice_1 b+chain_1 r+goo_1 g+jelly_1", "r+stone_1 g+pot b+portal_in . ."};
    // Puts the barrier on the covers' layer by name, so the message can be checked with its layer,
    // tile and cell.
    sketch.board().Put("Boxes, Ices, Chains", "barrier_3", {4, 0});
    const TemporaryDirectory folder;
    const auto file = sketch.WriteTo(folder.path());
    const support::LogWatch log;
    EXPECT_TRUE(loader.LoadLevelExternal(file.string()));
    EXPECT_EQ(loader.listBoards.size(), 1u);

    const std::pair<const char*, bool> tiles[] = {{"box_1", false},   {"ice_1", false},  {"chain_1", false}, {"goo_1", false},
                                                  {"jelly_1", false}, {"stone_1", true}, {"pot", true},      {"portal_in", true}};
    // The phrase includes the closing quote, so a longer tile name can't answer for a shorter one.
    for (const auto& [tile, isReported] : tiles)
        EXPECT_EQ(log.text.find(fmt::format(R"(holds "{}")", tile)) != std::string::npos, isReported) << tile;
    EXPECT_THAT(log.text, HasSubstr(fmt::format(R"(The level {}, board 0: The layer "Boxes, Ices, Chains" holds "barrier_3")"
                                                R"( on (4, 0), which is no cover)"
                                                "\n",
                                                file.string())));
}

TEST_F(LevelFile, AFileWithoutTileSetsBesideItPlaysWithTheGameOnesAndSaysWhichItLookedFor)
{
    ASSERT_TRUE(loader.LoadLevel(LevelType::Narrative, 18));
    const std::string text = loader.GetLevelText();
    // Returns the grid by value, so the copy outlives later loads of the same loader.
    const auto cellsOf = [](const TileMapLevelLoader& read) { return read.listBoards.at(0)->cells; };
    const auto shipped = cellsOf(loader);
    const TemporaryDirectory folder;
    // The level goes one folder down because its tile sets are sought relative to it: from
    // Narrative, the cells' set is expected in the TileSets folder next door, as cellsFile spells
    // out.
    const auto file = folder.path() / "Narrative" / "018.tmx";
    Files::WriteAtomically(file, text, Files::Durability::Lazy);
    const std::string cellsFile = (folder.path() / "TileSets" / "Cells.tsx").string();

    {
        const support::LogWatch log;
        // A new loader, so nothing read for the shipped level can fill the gap.
        TileMapLevelLoader external;
        ASSERT_TRUE(external.LoadLevelExternal(file.string()));
        EXPECT_EQ(cellsOf(external), shipped);
        EXPECT_THAT(log.text, HasSubstr(fmt::format("The level {} finds no tile set {}, and uses the game's own", file.string(),
                                                    cellsFile)));
    }

    // A tile set that is there but broken is the designer's to mend, not to be replaced behind their back.
    Files::WriteAtomically(cellsFile, "<tileset", Files::Durability::Lazy);
    const support::LogWatch log;
    TileMapLevelLoader external;
    EXPECT_FALSE(external.LoadLevelExternal(file.string()));
    EXPECT_THAT(log.text, HasSubstr(fmt::format("The level {} can't read its tile set {}", file.string(), cellsFile)));
}

TEST_F(LevelFile, ShippedLevelsHoldNoMistakeThatTheLoaderReports)
{
    const support::LogWatch log;
    // Stops at the first level that doesn't load, so a refused level would end the walk early and
    // hide those after it. The check on the number below catches that as far as level 43.
    int level = 1;
    while (loader.LoadLevel(LevelType::Narrative, level))
        ++level;
    // Levels 18 and 43 have dragons.
    EXPECT_GT(level, 43);
    EXPECT_THAT(log.text, Not(HasSubstr("The level ")));
}

TEST_F(LevelFile, AShippedTutorialLightsAWholeHatchPotionBasketOrCageOrNoneOfIt)
{
    // A step that lights one cell of a 2 x 2 object cuts a quarter of it out of the dim.
    using Cell = std::pair<int, int>;
    // Turns an object's pixels into cells, with rows numbered downwards. The y is the object's
    // bottom edge, so the height is walked upwards: x = 304, y = 552, width = 304 and height = 276
    // give column 2, bottom 4 and the cells (2, 4), (2, 3), (3, 4) and (3, 3).
    const auto cellsOf = [](const pugi::xml_node& object) {
        const int column = static_cast<int>(std::lround(object.attribute("x").as_double() / 152));
        const int bottom = static_cast<int>(std::lround(object.attribute("y").as_double() / 138));
        // An object without a size counts as one cell, and rounding absorbs a placement a few
        // pixels off the grid.
        const int width = static_cast<int>(std::lround(object.attribute("width").as_double(152) / 152));
        const int height = static_cast<int>(std::lround(object.attribute("height").as_double(138) / 138));
        std::set<Cell> cells;
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                cells.emplace(column + x, bottom - y);
        return cells;
    };
    int level = 1;
    for (; loader.LoadLevel(LevelType::Narrative, level); ++level)
    {
        pugi::xml_document map;
        ASSERT_TRUE(map.load_string(loader.GetLevelText().c_str()));
        // Cells lit by each step, keyed by the marker's tag, since several markers of one step may
        // light an object together.
        std::map<int, std::set<Cell>> lit;
        std::vector<std::set<Cell>> objects;
        // Object layers stand on the map, or in a board's group.
        std::vector<pugi::xml_node> layers;
        for (const auto& node : map.child("map").children())
        {
            if (std::string_view{node.name()} == "objectgroup")
                layers.push_back(node);
            for (const auto& layer : node.children("objectgroup"))
                if (std::string_view{node.name()} == "group")
                    layers.push_back(layer);
        }
        for (const auto& layer : layers)
        {
            const std::string_view name = layer.attribute("name").as_string();
            // A marker without a tag reads as 0 in pugixml, so such markers gather under step 0.
            for (const auto& object : layer.children("object"))
                if (name == "TutorialMarkers")
                    lit[object.child("properties").find_child_by_attribute("property", "name", "tag").attribute("value").as_int()]
                        .merge(cellsOf(object));
                else if (name == "Lukes" || name == "Potions" || name == "Baskets" || name == "Owls")
                    objects.push_back(cellsOf(object));
        }
        for (const auto& [step, cells] : lit)
            for (const auto& object : objects)
            {
                // An object that the step doesn't touch passes; one that it touches must lie
                // wholly within the lit cells. std::ranges::includes needs both ranges sorted,
                // which std::set provides.
                const bool touched = std::ranges::any_of(object, [&](const Cell& c) { return cells.contains(c); });
                EXPECT_TRUE(!touched || std::ranges::includes(cells, object)) << "level " << level << ", step " << step;
            }
    }
    // Levels 34, 35 and 36 light a potion, a hatch and a basket.
    EXPECT_GT(level, 36);
}

TEST_F(LevelFile, EveryNamebaseNameIsAGoalOfItsOwnNameWithATemplate)
{
    // These names must come back unchanged, case included, and must also lead to an object that
    // can be loaded, so a goal name without a template fails the second check.
    for (const char* name : {"BlueGem",
                             "GreenGem",
                             "PinkGem",
                             "RedGem",
                             "WhiteGem",
                             "YellowGem",
                             "LineLine",
                             "RoundRound",
                             "DragonflyDragonfly",
                             "AmuletAmulet",
                             "LineRound",
                             "DragonflyLine",
                             "DragonflyRound",
                             "AmuletDragonfly",
                             "AmuletLine",
                             "AmuletRound",
                             "ColourBomb",
                             "DragonflyBomb",
                             "StrippedBomb",
                             "WrappedBomb",
                             "Barrier",
                             "Book",
                             "Box",
                             "BoxAny",
                             "BoxBlue",
                             "BoxGreen",
                             "BoxPink",
                             "BoxRed",
                             "BoxWhite",
                             "BoxYellow",
                             "JellyStar",
                             "Jelly",
                             "FogBottle",
                             "Fog",
                             "Chain",
                             "Dirt",
                             "Emerland",
                             "GooBottle",
                             "GooSource",
                             "Goo",
                             "Grass",
                             "Dragon",
                             "Ice",
                             "Luke",
                             "Potion",
                             "Phoenix",
                             "Pot",
                             "Stone",
                             "Portal",
                             "SurpriseBox",
                             "predatoryFlower",
                             "basket",
                             "scroll",
                             "candle",
                             "unicorn",
                             "IceAlarmClock",
                             "owlCage"})
    {
        EXPECT_EQ(PathController::GetNamebaseName(name), name);
        EXPECT_TRUE(PrefabLoader::LoadSceneObject(name)) << name;
    }
}

TEST(TileNames, NameTheirTemplateAndTheirNamebase)
{
    struct Case
    {
        KindObject kind;
        const char* name;
        // Bundle and name joined by a slash, so a name without a template for its kind comes out
        // as a bare slash.
        const char* address;
        const char* namebase;
    };
    using enum KindObject;
    // The kind matters for the address alone: Berry is gems/BlueGem among the gems and nothing
    // among the bombs, yet its namebase is BlueGem in both rows. Case and underscores don't hinder
    // the search, so BOX_PINK leads to box/BoxPink1, where the missing number becomes 1, while
    // phoenix becomes Phoenix4. A numbered name may also lose its detail: jellystar2 belongs to
    // Jelly, but the goal name JellyStar stays itself.
    const Case cases[] = {{Gems, "Berry", "gems/BlueGem", "BlueGem"},
                          {Bombs, "Berry", "/", "BlueGem"},
                          {Bombs, "line", "bombs/HorizontalBomb", "StrippedBomb"},
                          {Bombs, "Bomb", "/", "Bombs"},
                          {Bombs, "LineRound", "bombs/LineRound", "LineRound"},
                          {Mechanics, "BOX_PINK", "box/BoxPink1", "BoxPink"},
                          {Mechanics, "boxrandom3", "box/BoxRandom3", "boxrandom3"},
                          {Mechanics, "goo_1_source", "goo/GooSource1", "Goo"},
                          {Mechanics, "jellystar2", "jelly/JellyWithStar2", "Jelly"},
                          {Mechanics, "phoenix", "phoenix_egg/Phoenix4", "Phoenix"},
                          {Mechanics, "JellyStar", "jelly/JellyStar", "JellyStar"},
                          {Mechanics, "FogBottle", "fog/FogBottle1", "FogBottle"},
                          {Mechanics, "BoxRed", "box/BoxRed1", "BoxRed"},
                          {Field, "cell2", "field/GemCell2", "cell2"}};
    for (const Case& c : cases)
    {
        const AssetPathPrefab path = PathController::GetPrefabPath(c.kind, c.name);
        EXPECT_EQ(path.bundle + "/" + path.name, c.address) << c.name;
        EXPECT_EQ(PathController::GetNamebaseName(c.name), c.namebase);
    }
    EXPECT_EQ(PathController::GetNamebaseName("IceAlarmClock"), "IceAlarmClock");
}

}
}
