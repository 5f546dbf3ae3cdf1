#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/model/CharacterScriptController.h"
#include "characters/sprite/CharacterSpriteScriptController.h"
#include "core/geometry/PointToMove.h"
#include "core/util/StaticStrings.h"
#include "core/util/StringFunctions.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/timeline/PlayableDirector.h"
#include "state/GameState.h"
#include "support/Support.h"

#include <set>

namespace game
{
namespace
{

/// The scenes with which the cast answers a tap: they may play as ambient life too, but are no scene of an area's own.
std::set<std::string> TapReactions()
{
    std::set<std::string> reactions;
    const auto add = [&reactions](const std::shared_ptr<TimelineBehaviourList>& list) {
        if (list)
            for (const auto& reaction : list->behaviours)
                if (const auto name = reaction->GetTimelinePrefabName())
                    reactions.insert(*name);
    };
    for (const char* address : {"orrin/Orrin", "bertram/Bertram", "wren/Wren", "tilly/Tilly", "owl/owl"})
        if (const auto figure = Assets::Find<SceneObject>(address)->GetComponent<CharacterScriptController>())
            add(figure->onClickBehaviours);
    if (const auto glimmer = Assets::Find<SceneObject>("glimmer/Glimmer")->GetComponent<CharacterSpriteScriptController>())
        add(glimmer->onClickBehaviours);
    return reactions;
}

TEST(AmbientScenes, EveryAreaHasWalksToCellsOneMayStandOnAndTwoScenesOfItsOwnForItsCast)
{
    const auto reactions = TapReactions();
    ASSERT_EQ(reactions.size(), 8u) << "a tap reaction for each of the cast who answers one, and a tale for two of them";
    for (const char* area :
         {"01_Street", "01_Area", "05_pond", "06_laboratory", "02_hall", "03_directors_office", "07_Secret_room"})
    {
        SCOPED_TRACE(area);
        const auto scenes = Assets::Find<BehavioursContainer>(std::string(StageDirector::ambientBundle) + "/" +
                                                              StageDirector::ambientPrefix + area);
        ASSERT_TRUE(scenes);
        EXPECT_GE(scenes->moveToBehaviours.size(), 2u);
        std::set<std::string> cast;
        for (const auto& walk : scenes->moveToBehaviours)
        {
            ASSERT_TRUE(walk && walk->Point);
            const std::string target = walk->TargetArea();
            const auto map = Assets::Find<TiledMap>(StringFunctions::ToLower(target) + "/" + target);
            ASSERT_TRUE(map) << target;
            std::set<std::pair<int, int>> walkable;
            for (const auto& placed : map->FindLayer("Pass")->cells)
                walkable.insert({placed.cell.x, placed.cell.y});
            const auto cell = walk->Point->GetPointInArray();
            EXPECT_TRUE(walkable.contains({cell.x, cell.y})) << target << " " << cell.x << "," << cell.y;
            const auto names = walk->GetUsedCharacterNames();
            ASSERT_EQ(names.size(), 1u) << "each walk is one figure's";
            // A walk out of the area, home or to a scene of the story next door, is offered once the story is over.
            if (target != area)
            {
                EXPECT_FALSE(scenes->IsBehaviourRelevant(*walk)) << names.front() << " to " << target << " in a new game";
                continue;
            }
            cast.insert(names.front());
        }
        EXPECT_EQ(std::ranges::count(cast, std::string("Player")), 0) << "the hero goes only where the player sends her";

        // A scene of the area's own: a timeline, open from a new game on, that is no tap reaction, and whose cast all
        // come to the area.
        int own = 0;
        for (const auto& scene : scenes->timelineBehaviours)
        {
            ASSERT_TRUE(scene && scene->timelinePrefab);
            const auto name = scene->GetTimelinePrefabName().value_or("");
            const auto needs = scene->GetUsedCharacterNames();
            if (reactions.contains(name) || !scenes->IsBehaviourRelevant(*scene) || needs.empty() ||
                !std::ranges::all_of(needs, [&cast](const std::string& who) { return cast.contains(who); }))
                continue;
            ++own;
            EXPECT_TRUE(scene->timelinePrefab->Get<PlayableDirector>()) << name << " has a timeline to play";
        }
        EXPECT_GE(own, 2) << "scenes of its own, not only walks and tap reactions";
    }
}

TEST(AmbientScenes, EachFlagTheStorySetsOpensAScenePlayedOnlyOnceItIsSet)
{
    // The door key out of the owl's beak, the deed found in her hoard, the manor saved: each stage that sets one of
    // these changes what the manor's people do afterwards.
    const struct
    {
        const char* flag;
        const char* area;
        const char* scene;
    } cases[] = {{"FrontDoorKeyFound", "01_Area", "AmbBertramPolishesTheKey"},
                 {"LumenfoldDeedFound", "07_Secret_room", "AmbOrrinReadsTheDeed"},
                 {"LumenfoldSaved", "01_Area", "AmbBertramAwaitsTheGuests"}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.flag);
        GameState::RemoveGlobalVariable(each.flag);
        const auto scenes = Assets::Find<BehavioursContainer>(std::string(StageDirector::ambientBundle) + "/" +
                                                              StageDirector::ambientPrefix + each.area);
        ASSERT_TRUE(scenes);
        const auto found = std::ranges::find_if(scenes->timelineBehaviours, [&each](const auto& scene) {
            return scene && scene->GetTimelinePrefabName().value_or("").ends_with(each.scene);
        });
        ASSERT_NE(found, scenes->timelineBehaviours.end()) << each.scene;
        const auto& scene = **found;
        EXPECT_EQ(scene.startFlag, each.flag);
        // Whatever its tasks allow (those of this run's other tests among them), the scene waits for its flag.
        MoveToBehaviour open;
        open.startFlag = scene.startFlag;
        open.endFlag = scene.endFlag;
        EXPECT_FALSE(scenes->IsBehaviourRelevant(open));
        GameState::SetGlobalVariable(each.flag, true);
        EXPECT_TRUE(scenes->IsBehaviourRelevant(open));
        GameState::RemoveGlobalVariable(each.flag);
    }
}

}
}
