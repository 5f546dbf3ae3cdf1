#pragma once

#include "core/Game.h"
#include "shop/BonusItem.h"
#include "story/missions/BaseNodeFunctions.h"

#include <optional>
#include <vector>

namespace game
{
class BaseNode;
class Chapter;
class MissionNode;
struct CutsceneTransitionInfo;
struct Day;

/// The story's progress: the current chapter and day, the stages played in the day, and the missions open to the player.
/// One state for the whole process, rebuilt from the save.
class MissionList
{
public:
    using MissionSearchFilter = BaseNodeFunctions::MissionSearchFilter;

    /// Rebuilds from the save unless that was done already.
    static void Load(bool forceReload);
    static void LoadInfoFromSaves();
    static bool TryFindLastCompletedMission(int& foundStage, Day*& foundDay, AssetRef<Chapter>& foundChapter,
                                            MissionNodePtr& lastCompletedMission);
    /// Adds the played stages of every started mission; the last started one in order is the last completed.
    static bool TryFindLastCompletedMission(const std::vector<MissionNodePtr>& missionNodes, int& foundStage,
                                            MissionNodePtr& lastCompletedMission);
    static void ReloadChapter();
    static void LoadDayNode();
    /// Starts the story over, at the first day of the first chapter.
    static void ResetCurrentState(const MissionNode* missionNode = nullptr);
    static AssetRef<Chapter> LoadChapterFromBundle(int chapterId, bool showErrorMessage);
    static AssetRef<Chapter> GetChapterByNumber(int chapterNumber);
    /// Chapters that are missing or have no days are passed over; each call loads them anew.
    static std::vector<AssetRef<Chapter>> GetAllChapters();
    /// It has days, and each has a mission graph.
    static bool IsChapterCorrect(const Chapter* chapter);

    static int GetStage() { return stage; }
    static void IncreaseStage(int addedNumber);
    /// Loads the first chapter when none is set; the default when there is still none.
    static int GetChapter(int defaultValue = 1);
    static const AssetRef<Chapter>& GetCurrentChapter() { return chapter; }
    /// 1 when no day is set.
    static int GetDay();
    static Day* GetCurrentDay();
    static int GetMaxStage();
    static int GetMaxStage(int day, int chapter);
    static int GetMaxDay();
    static int GetMaxDay(int chapter);
    static int GetMinDay();

    /// Ends the day once its stages are played, and moves to the next day or chapter.
    static bool CheckForNewDay(bool isFastRun, bool strictCheckForStage, bool resetCachedActiveMissions);
    /// Mends a day whose stage counter went past or fell short of its missions' stages.
    static bool TryFixEndOfDayIfNeed(int maxStage, bool reachedEndOfTheDay);
    /// Moves day by day as long as days are played out, at most `maxDayChecks` times.
    static bool SafeRepeatedlyCheckForNewDay(bool isFastRun, bool strictCheckForStage);
    static void OnChapterChanged(bool isFastRun, const Chapter* previousChapter, const Chapter* newChapter)
    {
        ChapterChanged(isFastRun, previousChapter, newChapter);
    }
    static void OnDayChanged(bool isFastRun, int previousDay, int newDay) { DayChanged(isFastRun, previousDay, newDay); }

    /// Whether the node is open: every mission before it is done.
    static bool CheckNode(const BaseNode* baseNode);
    /// The nodes linked from the mission's "next", in link order.
    static std::vector<BaseNodePtr> GetNextMissions(const MissionNode* missionNode);
    static bool CanLaunchOpenCutsceneFromNextMission(const MissionNode* currentMission, const BaseNode* nextBaseNode,
                                                     CutsceneTransitionInfo& openingCutscene, bool ignoreRequirements);
    static std::vector<CutsceneTransitionInfo> GetOpenCutscenesInNextMissions(const MissionNode* missionNode);
    /// The cutscenes and, beside them, the nodes that gave them.
    static void GetOpenCutscenesInNextMissions(const MissionNode* missionNode, std::vector<CutsceneTransitionInfo>& cutscenes,
                                               std::vector<BaseNodePtr>& cutscenesNodes, bool ignoreRequirements);

    /// The open missions of the day, kept until the next change of progress.
    static std::vector<MissionNodePtr>& GetCachedActiveMissions();
    /// Hands the newly open missions to the task book, each with the event "AddMission".
    static void InitMissions(bool previousDay);
    static void RemoveActiveMission(const MissionNode* missionNode);
    static std::vector<MissionNodePtr> GetAllActiveMission() { return activeMissionNodes; }
    static int activeMissionsCount() { return static_cast<int>(activeMissionNodes.size()); }
    /// The story has nothing more for the player now.
    static bool CheckEndContent();
    /// The story is told to its end: its last mission is done (rather than its next days not yet written).
    static bool StoryIsOver();
    /// The id when that mission is open and handed to the book; else -1.
    static int GetNewTaskAvailable(int id);
    static bool CheckMissionComplete(int id);

    static MissionNodePtr GetMission(int id, Day** missionDay, bool findInOtherDays);
    /// The current day first, then the chapters from the last down.
    static MissionNodePtr FindMissionById(int missionId);
    static std::vector<MissionNodePtr> GetDayMissionsFromChapterNumber(int dayNumber, int chapterNumber);
    static MissionNodePtr GetMissionFromChapterAndDay(int missionId, int dayNumber, int chapterNumber);
    /// The chapters nearest the current one first.
    static std::vector<MissionNodePtr> GetDayMission(int dayNumber, const Chapter* chapterNext);
    static AssetRef<Sprite> GetIcon(int id);
    static std::string GetDescription(int id);
    /// The fixed rewards of a finished day; chapter 0 is the current one, and a day it lacks is sought in the one before.
    static std::vector<BonusItem> GetAfterDayBonus(int day, int chapter);
    /// Sought where the fixed rewards are, so that a chapter's last day has its own too.
    static std::vector<RandomItem> GetRandomAfterDayBonus(int day, int chapter);
    /// The finished day's record: in the current chapter, or in the one before when the day change crossed into a new one.
    static const Day* FindFinishedDay(int day, int chapter);
    /// What finishing today pays, for the tooltip of the day's reward.
    static std::vector<BonusItem> GetCurrentDayFinishItems();

    /// The story's missions from the start mission to the end one, across days.
    static std::vector<MissionNodePtr> GetPreviousMission(int startMissionId, int endMissionId, MissionSearchFilter filter,
                                                          bool includeEndMission, bool considerForks);
    static std::vector<MissionNodePtr> GetPreviousMission(const MissionNode* startMission, const MissionNode* endMission,
                                                          MissionSearchFilter filter, bool includeEndMission, bool considerForks);
    static std::vector<MissionNodePtr> GetNextMissionsInTheSameDay(int missionId, MissionSearchFilter filter,
                                                                   bool includeMission);
    static std::vector<MissionNodePtr> GetNextMissionsInTheSameDay(const MissionNode* mission, MissionSearchFilter filter,
                                                                   bool includeMission);

    static bool saveIsLoaded() { return isSaveLoaded; }
    /// The current day's nodes, in the order of their links.
    static const std::vector<BaseNodePtr>& GetDayNodes() { return dayMissionNodes; }
    /// Forgets everything, as at the start of the process.
    static void Clear();

    /// A day's end crossed into another chapter.
    static inline Signal<bool, const Chapter*, const Chapter*> ChapterChanged;
    /// The current day ended: isFastRun, the finished day, the new one.
    static inline Signal<bool, int, int> DayChanged;

    /// More moves would mean a loop of empty days.
    static constexpr int maxDayChecks = 21;
    /// The save's note of the last day of the story, once its end has been announced.
    static constexpr const char* storyEndVariable = "StoryEndAnnounced";

private:
    /// The chapter after the current one, when the content has it.
    static AssetRef<Chapter> NextChapter();

    static inline AssetRef<Chapter> chapter;
    /// Handed to the task book and announced.
    static inline std::vector<MissionNodePtr> activeMissionNodes;
    /// The day's nodes in the order of their links.
    static inline std::vector<BaseNodePtr> dayMissionNodes;
    static inline std::vector<MissionNodePtr> cachedActiveMissions;
    /// Stages played in the current day; a day may start above 0 with stages carried over.
    static inline int stage = 0;
    static inline Day* day = nullptr;
    static inline bool isSaveLoaded = false;
};

}
