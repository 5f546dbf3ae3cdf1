/*
 * Feeds small hand-written chapters to ChapterContent and checks both of its answers: Problems
 * lists what is wrong as text, and DeriveIndex turns a sound story into JSON or throws
 * ContentError. Story builds the chapters from JSON pieces, so that a case can spoil one value and
 * leave the rest sound. The last test runs over the game's own chapters instead, and reads the
 * mission index that MissionNodeIndexMap holds.
 */
#include "story/chapters/ChapterContent.h"
#include "boot/start/GameConfig.h"
#include "engine/base/Fault.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNodeIndexMap.h"
#include "support/Support.h"

#include <nlohmann/json.hpp>

namespace game
{
namespace
{

/// A chapter of two days; `day2` and the stage of the second day are the places a case spoils.
std::vector<AssetRef<Chapter>> Story(const std::string& day2Number, const std::string& stage, const std::string& firstId = "1")
{
    // The arguments are pasted into the JSON as they are, so the two numbers must be valid JSON
    // numbers and the stage a whole object. Scene reaches a timeline through its PlayableDirector;
    // Empty has no director, which gives a case a prefab that exists but has nothing to play.
    const auto pack =
        support::OpenPack(
            "chapter1",
            {{"Scene.timeline.json", R"({"duration": 1, "tracks": []})"},
             {"Scene.template.json", R"({"components": {"PlayableDirector": {"timeline": "chapter1/Scene"}}})"},
             {"Empty.template.json", R"({"components": {"RectTransform": {}}})"},
             {"Day1.graph.json", R"({"nodes": {"A": {"class": "MissionNode", "id": )" + firstId +
                                     R"(, "stages": [{"description": "A", "value": 1, "cutscenePrefab": "chapter1/Scene"}]},
                                          "B": {"class": "MissionNode", "id": 2, "stages": [{"description": "B", "value": 2, "cutscenePrefab": "chapter1/Scene"}]}},
                                "links": [["A", "B"]]})"},
             {"Day2.graph.json", R"({"nodes": {"C": {"class": "MissionNode", "id": 3, "stages": [)" + stage + "]}}}"},
             {"Chapter1.settings.json", R"({"class": "Chapter", "number": 1, "days": [
             {"number": 1, "missionListGraph": "chapter1/Day1", "dayFinishItems": [{"name": "Coins", "value": 100}]},
             {"number": )" + day2Number + R"(, "missionListGraph": "chapter1/Day2"}]})"}});
    return {pack->LoadOrThrow<Chapter>("Chapter1")};
}

const std::string goodStage = R"({"description": "C", "value": 3, "cutscenePrefab": "chapter1/Scene"})";

TEST(ChapterContent, ASoundStoryGivesTheDayOfEveryMission)
{
    // The index is keyed by the mission id as text: mission 2 stands in Day1 and mission 3 in
    // Day2.
    const auto index = nlohmann::json::parse(ChapterContent::DeriveIndex(Story("2", goodStage)));
    EXPECT_EQ(index["class"], "MissionNodeIndexMap");
    EXPECT_EQ(index["dictionary"]["2"]["dayNumber"], 1);
    EXPECT_EQ(index["dictionary"]["3"]["dayNumber"], 2);
}

TEST(ChapterContent, TheBuildRefusesAStoryThatCannotBePlayedThrough)
{
    struct Case
    {
        std::string day2;
        std::string stage;
        std::string firstId;
        std::string problem;
    };
    // Each row breaks one rule, so one problem is expected. Day "3" leaves a gap after day 1, and
    // the first id "2" repeats the id of mission B in the same day.
    for (const Case& c : {
             Case{"3", goodStage, "1", "follows day 1"},
             Case{"2", R"({"description": "C", "value": -1, "cutscenePrefab": "chapter1/Scene"})", "1", "costs -1 crystals"},
             Case{"2", R"({"description": "C", "value": 1})", "1", "has no cutscene"},
             Case{"2", R"({"description": "C", "value": 1, "cutscenePrefab": "chapter1/Empty"})", "1", "no timeline"},
             Case{"2", goodStage, "2", "has the id of"},
         })
    {
        const auto chapters = Story(c.day2, c.stage, c.firstId);
        const auto problems = ChapterContent::Problems(chapters);
        // Stops the case on a mismatch, because front() on an empty list is undefined.
        ASSERT_EQ(problems.size(), 1u) << c.problem;
        EXPECT_THAT(problems.front(), testing::HasSubstr(c.problem));
        EXPECT_THROW(ChapterContent::DeriveIndex(chapters), ContentError);
    }
}

TEST(ChapterContent, TheGamesOwnStoryIsSoundAndItsIndexIsInTheCommonBundle)
{
    EXPECT_TRUE(ChapterContent::Problems(ChapterContent::AllChapters(), GameConfig::instance().get()).empty());
    GameConfig config;
    // The second argument brings the config's last mission into the check. No mission of the game
    // has the id 999, so the chapters that were sound a moment ago now give one problem.
    config.lastMission.missionId = 999;
    EXPECT_EQ(ChapterContent::Problems(ChapterContent::AllChapters(), &config).size(), 1u) << "an end that is no mission";
    MissionNodeIndexInfo info;
    ASSERT_TRUE(MissionNodeIndexMap::instance().TryGetInfo(107, info));
    EXPECT_EQ(info.dayNumber, 2);
    // The asked mission is part of its own day's list. Day 2 holds 106 to 110, so the days before
    // 107 are day 1 alone, 101 to 105.
    EXPECT_EQ(MissionNodeIndexMap::instance().GetAllMissionIdsInSameDay(107), std::vector<int>({106, 107, 108, 109, 110}));
    EXPECT_EQ(MissionNodeIndexMap::instance().GetAllMissionIdsInPreviousDays(107), std::vector<int>({101, 102, 103, 104, 105}));
    ASSERT_TRUE(MissionNodeIndexMap::instance().TryGetInfo(201, info)) << "the second chapter goes on with the fourth day";
    EXPECT_EQ(info.dayNumber, 4);
    EXPECT_TRUE(MissionNodeIndexMap::instance().GetAllMissionIdsInPreviousDays(-1).empty());
}

}
}
