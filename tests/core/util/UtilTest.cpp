/*
 * Covers small helpers for random picks, text, hashes and paths with short literal inputs. The
 * random ones are drawn many times through Outcomes and compared as a set of results, so no seed
 * is needed.
 */
#include "core/util/AttributeFunctions.h"
#include "core/util/CollectionsFunctions.h"
#include "core/util/ItemSelector.h"
#include "core/util/PathManager.h"
#include "core/util/Range.h"
#include "core/util/Records.h"
#include "core/util/SceneFunctions.h"
#include "core/util/StaticStrings.h"
#include "core/util/StringFunctions.h"
#include "effects/gems/GemParticleColor.h"
#include "engine/platform/Files.h"
#include "locale/TextFunctions.h"
#include "support/Support.h"

namespace game
{
namespace
{

using testing::ElementsAre;

// Three hundred draws make a miss practically impossible even for the rarest candidate used here,
// which has a chance of 1 in 4. The set drops repeats and sorts, so the checks can list results in
// rising order.
std::set<int> Outcomes(const std::function<int()>& draw)
{
    std::set<int> seen;
    for (int i = 0; i < 300; ++i)
        seen.insert(draw());
    return seen;
}

TEST(Pickers, ReachEveryCandidateThatHasAChance)
{
    std::vector<IntFloat> equal = {{1, 5.0f}, {2, 5.0f}, {3, 5.0f}};
    EXPECT_THAT(Outcomes([&] { return IntFloat::RandomAsProbability(equal); }), ElementsAre(1, 2, 3));
    // A weight of 0 rules out 2, and 4 has no weight at all, so neither may come up. With an empty
    // weight list, as in the next line, each item has a chance.
    EXPECT_THAT(Outcomes([] { return ItemSelector<int>({1, 2, 3, 4}, {1, 0, 3}).SelectItem().value_or(0); }), ElementsAre(1, 3));
    EXPECT_THAT(Outcomes([] { return ItemSelector<int>({1, 2}, {}).SelectItem().value_or(0); }), ElementsAre(1, 2));
    EXPECT_THAT(Outcomes([] { return RangeInt{2, 4}.Random(); }), ElementsAre(2, 3, 4));
    EXPECT_THAT(Outcomes([] { return CollectionsFunctions::Shuffle<int>({1, 2, 3}).back(); }), ElementsAre(1, 2, 3));
}

TEST(TextHelpers, CutCountAndNameAsThePlayerReads)
{
    // Positions count letters, not bytes, since each of these letters takes two bytes in UTF-8. A
    // negative start is moved to 0.
    EXPECT_EQ(StringFunctions::SafeSubstring("луна", -1, 2), "лу");
    // From 1 a length of 5 runs past the end, and then the whole text comes back, not "bc".
    EXPECT_EQ(StringFunctions::SafeSubstring("abc", 1, 5), "abc");
    EXPECT_THAT(Functions::GetTimeParts(59, false), ElementsAre("00", "59"));
    EXPECT_THAT(Functions::GetTimeParts(3600, true), ElementsAre("1", "00", "00"));
    EXPECT_EQ(Functions::GetTime(3725, true), "1 ч 02 м 05 с");
    EXPECT_EQ(Functions::ColorNameToInt("YELLOW"), 5);
    EXPECT_EQ(Functions::GetParticleColor("teal"), Color::Clear());
    // "Hero" shares its bit with "Player", and that name is the one read back; an unknown name
    // adds no bit.
    EXPECT_THAT(StaticStrings::GetCharacterNamesFromMask(StaticStrings::GetCharactersMask({"Hero", "Nobody"})),
                ElementsAre("Player"));
    EXPECT_THAT(StaticStrings::GetCharacterNamesInPlayableAsset({"Markers", "Player.Move", "Player.Talk"}),
                ElementsAre("Player"));
}

TEST(PropertyHash, NoticesAChangeInsideACollection)
{
    const auto hash = [](int stage, std::optional<int> count) {
        return AttributeFunctions::GetHashCodeForProperties(std::string("Ada"), std::map<int, std::vector<int>>{{1, {stage}}},
                                                            count);
    };
    EXPECT_EQ(hash(1, 2), hash(1, 2));
    EXPECT_NE(hash(1, 2), hash(2, 2));
    // An absent count must hash differently from a present one.
    EXPECT_NE(hash(1, 2), hash(1, std::nullopt));
}

TEST(PathManager, ClimbsAndListsFolders)
{
    EXPECT_EQ(PathManager::GetCurrentFolder("a\\\\b//"), "b");
    // Three steps up would leave nothing of a path with three folders, so the climb stops at the
    // topmost.
    EXPECT_EQ(PathManager::GetPrevFolder("a/b/c/", 3), "a");
    EXPECT_EQ(Functions::GetPreviousDirectory("a/b\\c"), "a/b");

    const TemporaryDirectory folder;
    const std::string root = folder.path();
    for (const char* file : {"/a/x/1.tmx", "/b/2.tmx", "/b/3.TMX"})
        Files::WriteAtomically(root + file, "");
    const auto folders = PathManager::GetAllSubDirectories(root, -1);
    // The depth of -1 sets no limit, and folders come level by level: both at the top before the
    // one inside a.
    EXPECT_THAT(folders, ElementsAre(root + "/a", root + "/b", root + "/a/x"));
    // Files follow the order of the folders, not of their names, and the ending is matched by
    // case, which leaves out 3.TMX.
    EXPECT_THAT(PathManager::GetFilesInDirectories(folders, "tmx"), ElementsAre(root + "/b/2.tmx", root + "/a/x/1.tmx"));
}

}
}
