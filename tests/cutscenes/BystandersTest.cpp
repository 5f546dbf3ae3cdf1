#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "characters/player/PlayerController.h"
#include "cutscenes/timeline/TimelineController.h"
#include "engine/render/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "playtest/script/Script.h"
#include "support/Support.h"

using namespace game;

namespace
{

Ref<CharacterBaseScriptController> OnTheMap(const std::string& name)
{
    return Controllers::stageDirector->GetCharacter(name);
}

/// A scene in the garden that needs nobody of the map, played and then ended as the story runner ends one.
void PlayASceneInTheGarden()
{
    const auto object = SceneObject::Create("Cutscene");
    const auto director = object->AddComponent<PlayableDirector>();
    director->timeline = TimelineAsset::Read(
        Data::Parse(
            R"({"tracks": [{ "name": "01_Area", "kind": "MapBrightness", "clips": [ { "start": 0, "end": 1, "brightness": 0.8 } ] }]})",
            "test"),
        "test");
    const auto controller = object->AddComponent<TimelineController>();
    ASSERT_TRUE(support::StepUntil([&] { return controller->initialized(); }, 1));
    director->Play();
    support::StepSeconds(0.5f);
    engine::Destroy(object);
    support::StepSeconds(0.1f);
}

}

TEST(Bystanders, TheGardensFolkGoToOtherAreasOnceAGardenSceneEndsBarThoseWhoMayNotLeave)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 30")) << script.error();
    for (const auto& [name, area] : LocationMapController::partMaps)
        if (area)
            area->isLoad = true;
    const auto orrin = OnTheMap("Orrin");
    const auto tilly = OnTheMap("Tilly");
    const auto wren = OnTheMap("Wren");
    ASSERT_TRUE(orrin && tilly && wren);
    orrin->ChangeCurrentMapName("01_Area");
    tilly->ChangeCurrentMapName("01_Area");
    wren->ChangeCurrentMapName("01_Street");
    tilly->SetDisableOutFromCurrentMap(true);
    Controllers::mainCamera->Owner().SetPosition(LocationMapController::GetPosition("01_Area", {-3, -4}) + Vec3(0, 0, -10));

    PlayASceneInTheGarden();
    EXPECT_NE(orrin->currentMapName, "01_Area") << "sent to a spot of another area";
    EXPECT_FALSE(orrin->currentMapName.empty());
    EXPECT_EQ(tilly->currentMapName, "01_Area") << "she may not be sent away";
    // Once the scene is over she may stroll on at once; she is not sent anywhere.
    EXPECT_EQ(wren->currentMapName, "01_Street") << "who was elsewhere stays there";
    EXPECT_EQ(Controllers::Player->currentMapName, "01_Street") << "the hero is nobody's bystander";
}
