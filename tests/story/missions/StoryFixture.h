/*
 * Installs a made-up story of two chapters and gives tests the steps to play it. InstallStory
 * writes the chapter packs into the bundle loader; PlayStage then moves one mission on, and Saved
 * shows what reached the save. InstallStory changes shared singletons but neither clears
 * MissionList nor starts a new save, so a test does both itself.
 */
#pragma once

#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "core/settings/Definitions.h"
#include "state/GameState.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/MissionList.h"
#include "story/missions/MissionNode.h"
#include "support/Support.h"

namespace storytest
{

/// Two chapters. Day 1: Arrival (1 stage) opens Garden (3 stages) and, through a letter, Lanterns (1 stage); Door (1 stage)
/// waits for both. Day 2: Hall (1 stage), the chapter's last. Chapter 2, day 3: Attic (1 stage).
inline void InstallStory()
{
    using game::AssetBundlesManager;
    // Loading has to be over before the bundles map is changed below; an entry of the same name is
    // replaced.
    EXPECT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
    auto& bundles = AssetBundlesManager::instance()->loader->bundles;
    // Names no cutscene, so a stage built here has none to play. The tag is pasted in unescaped
    // and must hold no quotes or backslashes.
    const auto stage = [](const std::string& tag, int price) {
        return R"({"description": ")" + tag + R"(", "value": )" + std::to_string(price) + "}";
    };
    bundles["chapter1"] = support::OpenPack(
        "chapter1",
        {{"Day1.graph.json", R"({"nodes": {"Arrival": {"class": "MissionNode", "id": 1, "mapIndex": 3, "stages": [)" +
                                 stage("Arrival", 1) + R"(]},
                        "Garden": {"class": "MissionNode", "id": 2, "mapIndex": 3, "stages": [)" +
                                 stage("Garden0", 1) + "," + stage("Garden1", 2) + "," + stage("Garden2", 3) + R"(]},
                        "Letter": {"class": "CutsceneNode"},
                        "Lanterns": {"class": "MissionNode", "id": 3, "stages": [)" +
                                 stage("Lanterns", 2) + R"(]},
                        "Door": {"class": "MissionNode", "id": 4, "stages": [)" +
                                 stage("Door", 1) + R"(]}},
              "links": [["Arrival", "Garden"], ["Arrival", "Letter"], ["Letter", "Lanterns"], ["Garden", "Door"],
                        ["Lanterns", "Door"]]})"},
         {"Day2.graph.json", R"({"nodes": {"Hall": {"class": "MissionNode", "id": 5, "stages": [)" + stage("Hall", 1) + "]}}}"},
         {"Chapter1.settings.json", R"({"class": "Chapter", "number": 1, "days": [
              {"number": 1, "missionListGraph": "chapter1/Day1", "dayFinishItems": [{"name": "Coins", "value": 100}]},
              {"number": 2, "missionListGraph": "chapter1/Day2", "dayFinishItems": [{"name": "Booster1", "value": 1}],
               "dayFinishRandomItems": [{"bonusItems": [{"name": "Booster2", "value": 1}]}]}],
              "chapterRewards": [{"name": "Coins", "value": 500}]})"}});
    // Day numbers run on through the chapters: chapter 2 begins with day 3 and not with 1.
    bundles["chapter2"] = support::OpenPack(
        "chapter2",
        {{"Day3.graph.json", R"({"nodes": {"Attic": {"class": "MissionNode", "id": 6, "stages": [)" + stage("Attic", 1) + "]}}}"},
         {"Chapter2.settings.json",
          R"({"class": "Chapter", "number": 2, "days": [{"number": 3, "missionListGraph": "chapter2/Day3"}]})"}});
    // Matches the two packs above, so that finishing chapter 2 is the end of the story.
    game::Definitions::instance()->Chapters.chaptersCount = 2;
}

inline game::MissionsSaveData& Saved()
{
    return game::GameState::saveData().missionsSaveData();
}

/// Plays one stage as the runner does: the stage moves on, the mission completes after its last, the day counts it.
inline void PlayStage(const game::MissionNodePtr& mission)
{
    // The stage moves first because completion is judged by the new value: Garden, with three
    // stages, completes on the step from 2 to 3. No new day is looked for here; that is left to
    // the caller.
    mission->SetCurrentStage(mission->currentStage() + 1);
    if (mission->currentStage() >= mission->count())
        mission->SetCompleted(true);
    game::MissionList::IncreaseStage(1);
}

// Keeps the order and any repeats, which the tests of graph walks compare.
inline std::vector<int> Ids(const std::vector<game::MissionNodePtr>& missions)
{
    std::vector<int> ids;
    for (const auto& mission : missions)
        ids.push_back(mission->id);
    return ids;
}

}
