#include "characters/TestManor.h"
#include "core/services/EventManager.h"
#include "map/LocationMapController.h"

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
    void SendToTheHall()
    {
        EventManager::Invoke("ChangeMapAndMoveToPoint", ScriptsPriority::Main, std::string("Orrin"), PointInArray{3, 3},
                             std::string("02_hall"));
        support::StepSeconds(8.0f);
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

}
}
