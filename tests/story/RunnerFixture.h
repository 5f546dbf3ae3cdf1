#pragma once

#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/loading/Controllers.h"
#include "core/settings/Definitions.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "map/MouseCameraController.h"
#include "objects/CharacterOrObject.h"
#include "state/GameState.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "support/Support.h"

#include <algorithm>
#include <fmt/format.h>

namespace storytest
{

/// Stands in a stage's cutscene for what its tracks leave on the map: as the copy goes, the global "<name>" turns true and
/// the garden's saved objects gain one of that name, whether the cutscene played or not. It notes each copy that is made.
class StageMark final : public engine::Component
{
public:
    static void Describe(engine::Description<StageMark>& d) { d.Field("mark", &StageMark::mark); }
    void OnWake() override
    {
        if (!Owner().Name().ends_with("(Clone)"))
            return;
        made().push_back(mark);
    }
    void OnDestroy() override
    {
        if (!Owner().Name().ends_with("(Clone)"))
            return;
        game::GameState::SetGlobalVariable(mark, true);
        auto& garden = game::GameState::FindOrLoadLocation(gardenArea);
        if (std::ranges::none_of(garden.sceneObjectsList, [&](const auto& record) { return record.name == mark; }))
            garden.sceneObjectsList.push_back(game::CharacterOrObject{mark, gardenArea, 0});
        garden.SetChanged();
    }

    static std::vector<std::string>& made()
    {
        static std::vector<std::string> journal;
        return journal;
    }

    static constexpr const char* gardenArea = "01_Area";

    std::string mark;
};

/// A cutscene template of a second, which marks its name.
inline std::string Cutscene(const std::string& name, bool withDirector = true)
{
    const std::string director = withDirector ? R"("PlayableDirector": {"timeline": "chapter1_prefabs/Second"},)" : "";
    return fmt::format(R"({{"components": {{{} "StageMark": {{"mark": "{}"}}}}}})", director, name);
}

inline std::string Stage(const std::string& tag, int price, const std::string& cutscene)
{
    const std::string prefab = cutscene.empty() ? "" : R"(, "cutscenePrefab": "chapter1_prefabs/)" + cutscene + R"(")";
    return fmt::format(R"({{"description": "{}", "value": {}{}}})", tag, price, prefab);
}

/// One chapter of two days. Day 1: Gate (1 stage) opens Garden (3 stages) and Bench (1 stage, no cutscene); Door (1 stage)
/// waits for both. Day 2: Hall (1 stage), entered through the cutscene Dawn behind a black-out.
inline void InstallRunnerStory()
{
    using game::AssetBundlesManager;
    ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
    auto& bundles = AssetBundlesManager::instance()->loader->bundles;
    bundles["chapter1_prefabs"] =
        support::OpenPack("chapter1_prefabs", {{"Second.timeline.json", R"({"duration": 1, "tracks": []})"},
                                               {"Gate0.template.json", Cutscene("Gate0")},
                                               {"Garden0.template.json", Cutscene("Garden0")},
                                               {"Garden1.template.json", Cutscene("Garden1")},
                                               {"Garden2.template.json", Cutscene("Garden2")},
                                               {"Door0.template.json", Cutscene("Door0")},
                                               {"Hall0.template.json", Cutscene("Hall0")},
                                               {"Dawn.template.json", Cutscene("Dawn")},
                                               {"Blank.template.json", Cutscene("Blank", false)}});
    bundles["chapter1"] = support::OpenPack(
        "chapter1", {{"Day1.graph.json", R"({"nodes": {"Gate": {"class": "MissionNode", "id": 1, "mapIndex": 3, "stages": [)" +
                                             Stage("Gate0", 1, "Gate0") + R"(]},
                        "Garden": {"class": "MissionNode", "id": 2, "mapIndex": 3, "stages": [)" +
                                             Stage("Garden0", 1, "Garden0") + "," + Stage("Garden1", 2, "Garden1") + "," +
                                             Stage("Garden2", 3, "Garden2") + R"(]},
                        "Bench": {"class": "MissionNode", "id": 3, "mapIndex": 3, "stages": [)" +
                                             Stage("Bench0", 2, "") + R"(]},
                        "Door": {"class": "MissionNode", "id": 4, "mapIndex": 3, "stages": [)" +
                                             Stage("Door0", 1, "Door0") + R"(]}},
              "links": [["Gate", "Garden"], ["Gate", "Bench"], ["Garden", "Door"], ["Bench", "Door"]]})"},
                     {"Day2.graph.json", R"({"nodes": {"Hall": {"class": "MissionNode", "id": 5, "mapIndex": 5, "stages": [)" +
                                             Stage("Hall0", 2, "Hall0") + "]}}}"},
                     {"Chapter1.settings.json", R"({"class": "Chapter", "number": 1, "days": [
              {"number": 1, "missionListGraph": "chapter1/Day1", "dayFinishItems": [{"name": "Coins", "value": 100}]},
              {"number": 2, "missionListGraph": "chapter1/Day2", "dayFinishItems": [{"name": "Coins", "value": 40}],
               "transitionInfo": {"cutsceneToTransition": "chapter1_prefabs/Dawn", "transitionType": "Blackout"}}],
              "chapterRewards": [{"name": "Coins", "value": 500}]})"}});
    game::Definitions::instance()->Chapters.chaptersCount = 1;
}

/// A new game on the runner's story, with the runner on the scene.
class RunnerTest : public testing::Test
{
protected:
    RunnerTest()
    {
        game::GameState::NewGame("");
        InstallRunnerStory();
        game::MissionList::Clear();
        game::MissionList::ResetCurrentState();
        game::MissionList::InitMissions(false);
        lua->Init();
        StageMark::made().clear();
    }

    /// The map's camera, at rest and free.
    static engine::Ref<game::MouseCameraController> MakeCamera()
    {
        const auto object = engine::SceneObject::Create("Main Camera");
        object->AddComponent<engine::Camera>();
        const auto camera = object->AddComponent<game::MouseCameraController>();
        engine::Loop::Step();
        camera->isActive = true;
        return camera;
    }

    static game::MissionNodePtr Mission(int id) { return game::MissionList::GetMission(id, nullptr, true); }
    static game::MissionsSaveData& Saved() { return game::GameState::saveData().missionsSaveData(); }

    /// Plays the mission's next stage as the card hands it over, to the end of everything it sets off.
    void PlayFromCard(int id)
    {
        lua->LaunchScript(Mission(id), true);
        Settle();
    }

    /// Plays on until the story has rested for half a second: a day's end that a stage sets off starts a little later.
    void Settle()
    {
        int restingFrames = 0;
        ASSERT_TRUE(support::StepUntil(
            [&] {
                restingFrames = lua->isEnded() ? restingFrames + 1 : 0;
                return restingFrames > 30;
            },
            60.0f));
    }

    engine::Ref<game::LuaController> lua = engine::SceneObject::Create("LocationMap")->AddComponent<game::LuaController>();
};

}
