// What the build checks of the chapters, and the index of missions by day that it derives from them.

#include "story/chapters/ChapterContent.h"

#include "board/boosters/Boosters.h"
#include "boot/start/GameConfig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DerivedFiles.h"
#include "engine/base/Fault.h"
#include "engine/describe/Template.h"
#include "engine/timeline/PlayableDirector.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"
#include "story/missions/MissionNodeIndexMap.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace game
{
namespace
{

// Adds one problem for each item worth zero or less; `where` opens the message, so the same check
// serves chapters, days and random sets.
void CheckRewards(const std::vector<BonusItem>& items, const std::string& where, std::vector<std::string>& problems)
{
    for (const BonusItem& item : items)
        if (item.value <= 0.0f)
            problems.push_back(fmt::format("{} gives {} of a reward, which is nothing", where, item.value));
}

}

// Tries the numbers from 1 up and stops at the first that is not found, so the chapters must be
// numbered without a gap: with 1, 2 and 4 present, only 1 and 2 are returned.
std::vector<AssetRef<Chapter>> ChapterContent::AllChapters()
{
    std::vector<AssetRef<Chapter>> chapters;
    for (int number = 1;; ++number)
    {
        auto chapter = Assets::Find<Chapter>(fmt::format("chapter{0}/Chapter{0}", number));
        if (!chapter)
            return chapters;
        chapters.push_back(std::move(chapter));
    }
}

// Gathers every problem instead of stopping at the first; an empty result means that the story
// passed. The chapters must not be null, as they are dereferenced unchecked. A null config only
// leaves out the check of the story's end.
std::vector<std::string> ChapterContent::Problems(const std::vector<AssetRef<Chapter>>& chapters, const GameConfig* config)
{
    std::vector<std::string> problems;
    // Each id with the first mission that holds it. The map spans all chapters, so a repeat in
    // another chapter is found too, and the check of the configured end looks ids up here.
    std::map<int, std::string> missionIds;
    // Kept across chapters, since day numbers run on: if chapter 1 ends with day 5, chapter 2 has
    // to begin with day 6. Empty before the first day, whose number is therefore not checked.
    std::optional<int> lastDay;
    for (std::size_t c = 0; c < chapters.size(); ++c)
    {
        const Chapter& chapter = *chapters[c];
        // Named by its place in the list, so the message still points to the right asset when the
        // chapter's own number is wrong.
        const std::string name = fmt::format("Chapter{}", c + 1);
        if (chapter.number != static_cast<int>(c) + 1)
            problems.push_back(fmt::format("{} says it is chapter {}", name, chapter.number));
        if (chapter.days.empty())
            problems.push_back(name + " has no days");
        CheckRewards(chapter.chapterRewards, name, problems);
        for (const Day& day : chapter.days)
        {
            const std::string dayName = fmt::format("{}, day {}", name, day.number);
            // A day ends into the day numbered after it; a gap would leave the story there for good.
            if (lastDay && day.number != *lastDay + 1)
                problems.push_back(fmt::format("{} follows day {}: days go on one by one", dayName, *lastDay));
            // Moves on even after a gap, so that one gap is reported once: of days 1, 2, 4, 5 only
            // day 4 is named.
            lastDay = day.number;
            CheckRewards(day.dayFinishItems, dayName, problems);
            for (const RandomItem& group : day.dayFinishRandomItems)
            {
                if (group.bonusItems.empty())
                    problems.push_back(dayName + " has a set of random rewards with nothing in it");
                CheckRewards(group.bonusItems, dayName, problems);
            }
            if (!day.missionListGraph)
            {
                problems.push_back(dayName + " has no mission graph");
                // The checks below read the graph, so the day is left here, with its number and
                // rewards already checked.
                continue;
            }
            const auto missions = day.missionListGraph.GetMissionNodes();
            if (missions.empty())
                problems.push_back(dayName + " has no mission, so it could never end");
            // The graph's own list is compared with the nodes found by following links; a
            // difference in count betrays missions outside those links.
            if (day.GetMissionNodes().size() != missions.size())
                problems.push_back(dayName + " has missions that no start reaches");
            for (const auto& mission : missions)
            {
                const std::string missionName = fmt::format("{}, mission {} ({})", dayName, mission->id, mission->name());
                // A negative id stays out of the map, so two missions without ids are not also
                // reported as sharing one. `emplace` keeps the earlier entry, so each later repeat
                // names the first holder.
                if (mission->id < 0)
                    problems.push_back(missionName + " has no id");
                else if (const auto [held, fresh] = missionIds.emplace(mission->id, missionName); !fresh)
                    problems.push_back(fmt::format("{} has the id of {}", missionName, held->second));
                if (mission->stages.empty())
                    problems.push_back(missionName + " has no stage");
                for (std::size_t s = 0; s < mission->stages.size(); ++s)
                {
                    const auto& stage = mission->stages[s];
                    const std::string stageName = fmt::format("{}, stage {}", missionName, s + 1);
                    // A cost of 0 is allowed.
                    if (stage.value < 0)
                        problems.push_back(fmt::format("{} costs {} crystals", stageName, stage.value));
                    if (stage.description.empty())
                        problems.push_back(stageName + " has no name");
                    // The order matters: the prefab, its root and its director are each tested
                    // before the next is reached through them, so a stage gets at most one of
                    // these two problems.
                    if (!stage.cutscenePrefab)
                        problems.push_back(stageName + " has no cutscene");
                    else if (!stage.cutscenePrefab->root || !stage.cutscenePrefab->root->GetComponent<PlayableDirector>() ||
                             !stage.cutscenePrefab->root->GetComponent<PlayableDirector>()->timeline)
                        problems.push_back(stageName + "'s cutscene has no timeline to play");
                }
            }
        }
    }
    // The story's configured end must be a mission of it, or the book would never say that the story rests.
    if (config)
        for (const int last : {config->lastMission.missionId, config->lastMissionInDevelopBuild.missionId})
            if (last >= 0 && !missionIds.contains(last))
                problems.push_back(
                    fmt::format("the game's configuration ends the story at mission {}, which no chapter has", last));
    return problems;
}

// Throws with all problems in one text before anything is built, so an index comes only from
// chapters that passed, and no id can overwrite another's day.
std::string ChapterContent::DeriveIndex(const std::vector<AssetRef<Chapter>>& chapters, const GameConfig* config)
{
    if (const auto problems = Problems(chapters, config); !problems.empty())
    {
        std::string text = "the story cannot be played through:";
        for (const auto& problem : problems)
            text += "\n  " + problem;
        throw ContentError(text);
    }
    // Made an object from the start, so that without missions it is written as {} and not as null.
    // Mission 12 of day 3 becomes "12": {"dayNumber": 3}.
    nlohmann::json dictionary = nlohmann::json::object();
    for (const auto& chapter : chapters)
        for (const Day& day : chapter->days)
            for (const auto& mission : day.missionListGraph.GetMissionNodes())
                dictionary[std::to_string(mission->id)] = {{"dayNumber", day.number}};
    return nlohmann::json{{"class", "MissionNodeIndexMap"}, {"dictionary", dictionary}}.dump(2);
}

namespace
{
// Runs during static initialisation and only registers the file; chapters and configuration are
// looked up when the inner function is called.
const bool registered = [] {
    DerivedFiles::Add({"common", std::string(MissionNodeIndexMap::assetName) + ".settings.json", [] {
                           const auto config =
                               Assets::Find<GameConfig>(std::string(Assets::resources) + "/" + GameConfig::GetCacheIdentifier());
                           return ChapterContent::DeriveIndex(ChapterContent::AllChapters(), config.get());
                       }});
    return true;
}();
}

}
