#pragma once

#include "shop/BonusItem.h"
#include "story/missions/MissionListGraph.h"
#include "story/runner/CutsceneTransition.h"

#include <optional>
#include <vector>

namespace game
{

/// One day of a chapter. Day numbers run on across chapters, so a number alone names a day of the whole story.
struct Day
{
    static void Describe(Description<Day>& d);

    /// Every node in the order of its links.
    std::vector<BaseNodePtr> GetNodes() const;
    std::vector<MissionNodePtr> GetMissionNodes() const;
    /// The stages of all its missions: the day is played out when the story's stage counter reaches it.
    int GetMaxStage() const;

    int number = 0;
    std::vector<BonusItem> dayFinishItems;
    /// The day-finished view picks one reward of each.
    std::vector<RandomItem> dayFinishRandomItems;
    /// A chapter is sound only when every day has one.
    MissionListGraph missionListGraph;
    /// Played as the story moves into this day.
    std::optional<CutsceneTransitionInfo> transitionInfo;
};

/// A chapter of the story: its days and what finishing it shows and pays. The asset "Chapter<n>" of the bundle
/// "chapter<n>".
class Chapter final : public SettingsAsset
{
public:
    static void Describe(Description<Chapter>& d);

    /// From 1.
    int number = 0;
    AssetRef<Template> chapterFinishIllustration;
    /// In story order.
    std::vector<Day> days;
    std::vector<BonusItem> chapterRewards;
};

}
