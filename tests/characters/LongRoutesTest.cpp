#include "boot/loading/Controllers.h"
#include "characters/TestManor.h"
#include "core/services/EventManager.h"
#include "map/LocationMapController.h"
#include "story/LuaController.h"

// A walk through an area between, given up on the way: the figure keeps the priority it had before it set off, whichever
// way the route fails, rather than the priority the long walk held it at.

namespace game
{
namespace
{

/// The street, the garden beyond it and the hall beyond that; Orrin stands in the street, held in the background.
class LongRoutes : public testing::Test
{
protected:
    void SetUp() override
    {
        manor.Area("01_Street", {0.0f, 0.0f, 0.0f}, 5, 5, {{"01_Area", {5, 3}}});
        manor.Area("01_Area", {8.0f, 0.0f, 0.0f}, 5, 5, {{"01_Street", {1, 3}}, {"02_hall", {5, 2}}});
        manor.Area("02_hall", {16.0f, 0.0f, 0.0f}, 4, 4, {{"01_Area", {1, 2}}});
        orrin = manor.Put("orrin/Orrin", "Orrin", "01_Street", {2, 3});
        orrin->SetScriptPriority(ScriptsPriority::Background);
    }

    /// Sends Orrin to the hall, which takes him through the garden, and lets the walk run its course.
    void SendToTheHall(ScriptsPriority priority = ScriptsPriority::Main, float seconds = 8.0f)
    {
        EventManager::Invoke("ChangeMapAndMoveToPoint", priority, std::string("Orrin"), PointInArray{3, 3},
                             std::string("02_hall"));
        support::StepSeconds(seconds);
    }

    TestManor manor;
    Ref<CharacterScriptController> orrin;
};

TEST_F(LongRoutes, AnAreaOnTheWayWithNoWayInGivesTheFigureBackItsEarlierPriority)
{
    // The garden leads on to the hall, so a route is found, but nothing leads into it from where Orrin comes.
    LocationMapController::partMaps["01_Area"]->connectorList.erase("01_Street");
    SendToTheHall();
    EXPECT_EQ(orrin->currentMapName, "01_Street");
    EXPECT_TRUE(orrin->longWay.empty());
    EXPECT_EQ(orrin->scriptPriority(), ScriptsPriority::Background);
}

TEST_F(LongRoutes, AFigureThatDoesNotReachTheAreaOnTheWayGetsBackItsEarlierPriority)
{
    // The street names the garden as a neighbour, but its door there is (0, 0), which is no door.
    LocationMapController::partMaps["01_Street"]->connectorList["01_Area"] = {0, 0};
    SendToTheHall();
    EXPECT_EQ(orrin->currentMapName, "01_Street");
    EXPECT_EQ(orrin->currentPoint, (PointInArray{2, 3})) << "it walks nowhere";
    EXPECT_TRUE(orrin->longWay.empty());
    EXPECT_EQ(orrin->scriptPriority(), ScriptsPriority::Background);
}

TEST_F(LongRoutes, AWalkAcrossAreasKeepsTheStreamThatSentItAndEndsFreeWhenItTookTheFigureFromAnother)
{
    const auto story = SceneObject::Create("Story")->AddComponent<LuaController>();
    Controllers::lua = story;
    const int stream = story->NextId();
    story->BlockCharacter(stream, orrin, story->GetPriority(stream));

    // The background script that holds Orrin sends him: it still holds him on the way and when he has arrived.
    SendToTheHall(story->GetPriority(stream), 1.0f);
    EXPECT_EQ(orrin->scriptPriority(), ScriptsPriority::ChangeMapLong);
    EXPECT_TRUE(story->HoldsAt(orrin, ScriptsPriority::Background)) << "its own walk does not end the script";
    ASSERT_TRUE(support::StepUntil([&] { return orrin->currentMapName == "02_hall" && !orrin->IsCrossingAreas(); }, 40));
    EXPECT_TRUE(story->HoldsAt(orrin, ScriptsPriority::Background));
    EXPECT_EQ(orrin->scriptPriority(), ScriptsPriority::Background);

    // The main story sends him back across the garden: the background script lets go of him, and once there he is free
    // for the ambient scenes, not held in the background by nobody.
    EventManager::Invoke("ChangeMapAndMoveToPoint", ScriptsPriority::Main, std::string("Orrin"), PointInArray{2, 3},
                         std::string("01_Street"));
    ASSERT_TRUE(support::StepUntil([&] { return orrin->scriptPriority() == ScriptsPriority::ChangeMapLong; }, 2));
    EXPECT_FALSE(story->HoldsAt(orrin, ScriptsPriority::Background));
    ASSERT_TRUE(support::StepUntil([&] { return orrin->currentMapName == "01_Street" && !orrin->IsCrossingAreas(); }, 40));
    EXPECT_EQ(orrin->scriptPriority(), ScriptsPriority::Free);
    EXPECT_FALSE(orrin->HeldByStory());
}

TEST(LongRouteOrder, TheRouteGoesThroughTheFirstDoorTheAreaListsNotTheFirstByName)
{
    // The street opens on the pond and on the garden, and both open on the hall; the street lists the pond's door first.
    TestManor manor;
    manor.Area("01_Street", {0.0f, 0.0f, 0.0f}, 5, 5, {{"05_pond", {5, 3}}, {"01_Area", {5, 2}}});
    manor.Area("05_pond", {8.0f, 8.0f, 0.0f}, 5, 5, {{"01_Street", {1, 3}}, {"02_hall", {5, 2}}});
    manor.Area("01_Area", {8.0f, 0.0f, 0.0f}, 5, 5, {{"01_Street", {1, 3}}, {"02_hall", {5, 2}}});
    manor.Area("02_hall", {16.0f, 0.0f, 0.0f}, 4, 4, {{"01_Area", {1, 2}}, {"05_pond", {1, 3}}});
    const auto orrin = manor.Put("orrin/Orrin", "Orrin", "01_Street", {2, 3});

    EventManager::Invoke("ChangeMapAndMoveToPoint", ScriptsPriority::Main, std::string("Orrin"), PointInArray{3, 3},
                         std::string("02_hall"));
    std::vector<std::string> visited{orrin->currentMapName};
    ASSERT_TRUE(support::StepUntil(
        [&] {
            if (visited.back() != orrin->currentMapName)
                visited.push_back(orrin->currentMapName);
            return orrin->currentMapName == "02_hall" && !orrin->IsCrossingAreas();
        },
        40));
    EXPECT_EQ(visited, (std::vector<std::string>{"01_Street", "05_pond", "02_hall"}));
}

}
}
