#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "core/geometry/PointToMove.h"
#include "core/util/StaticStrings.h"
#include "core/util/StringFunctions.h"
#include "engine/tilemap/TiledMap.h"
#include "support/Support.h"

#include <set>

namespace game
{
namespace
{

TEST(AmbientScenes, EveryAreaHasAtLeastTwoWalksForItsCastToCellsOneMayStandOn)
{
    for (const char* area :
         {"01_Street", "01_Area", "05_pond", "06_laboratory", "02_hall", "03_directors_office", "07_Secret_room"})
    {
        SCOPED_TRACE(area);
        const auto scenes = Assets::Find<BehavioursContainer>(std::string(StageDirector::ambientBundle) + "/" +
                                                              StageDirector::ambientPrefix + area);
        ASSERT_TRUE(scenes);
        EXPECT_GE(scenes->moveToBehaviours.size() + scenes->timelineBehaviours.size(), 2u);
        const auto map = Assets::Find<TiledMap>(StringFunctions::ToLower(area) + "/" + area);
        ASSERT_TRUE(map);
        std::set<std::pair<int, int>> walkable;
        for (const auto& placed : map->FindLayer("Pass")->cells)
            walkable.insert({placed.cell.x, placed.cell.y});
        std::set<std::string> cast;
        for (const auto& walk : scenes->moveToBehaviours)
        {
            ASSERT_TRUE(walk && walk->Point);
            EXPECT_EQ(walk->TargetArea(), area);
            const auto cell = walk->Point->GetPointInArray();
            EXPECT_TRUE(walkable.contains({cell.x, cell.y})) << cell.x << "," << cell.y;
            const auto names = walk->GetUsedCharacterNames();
            ASSERT_EQ(names.size(), 1u) << "each walk is one figure's";
            cast.insert(names.front());
        }
        EXPECT_EQ(std::ranges::count(cast, std::string("Player")), 0) << "the hero goes only where the player sends her";
    }
}

}
}
