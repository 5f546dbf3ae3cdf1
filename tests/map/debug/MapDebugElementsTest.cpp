/*
 * Checks two debug aids of the map: the text laid over a cell, built from the cell's state and a
 * number passed in, and the group of elements that shows or hides by the name of the scene.
 */
#include "map/debug/MapDebugElements.h"
#include "engine/render/text/TextMesh.h"
#include "map/areas/PathNode.h"
#include "support/Support.h"

using namespace game;

TEST(MapDebugElements, ACellShowsItsPlaceInTheColourOfItsWayAndWhoStandsThere)
{
    const auto item = SceneObject::Create("Item")->AddComponent<TileMapCustomInfoItem>();
    PathNode blocked({-2, -5}, 0, false, nullptr);
    // Set directly, the count makes the colour red and follows the number in brackets; at 0 the
    // colour is white and the brackets go.
    blocked.PathBlocksCount = 2;
    TileMapCustomInfoRenderer::UpdateText(*item, blocked, 3);
    EXPECT_EQ(item->textMesh->text, "<color=\"red\">(-2, -5)</color>\r\n3 (2)");

    PathNode clear({1, 4}, 0, false, nullptr);
    clear.PathBlocksCount = 0;
    TileMapCustomInfoRenderer::UpdateText(*item, clear, 0);
    EXPECT_EQ(item->textMesh->text, "<color=\"white\">(1, 4)</color>\r\n0");
}

TEST(MapDebugElements, TheMapsGroupShowsOnlyInTheMapsScene)
{
    const auto group = SceneObject::Create("Location")->AddComponent<DebugComponents::LocationElements>();
    for (const auto& [scene, shown] :
         std::vector<std::pair<std::string, bool>>{{"LocationMap", true}, {"Level", false}, {"", false}, {"MainMenu", false}})
    {
        group->CheckAndSetActive(scene);
        EXPECT_EQ(group->Owner().ActiveSelf(), shown) << scene;
    }
}
