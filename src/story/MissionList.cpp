/*
 * Tracks where the player stands in the story, as a chapter, a day and a stage count, and works
 * out which missions are open. Load finds the position from the save, moves past days already
 * finished and fills dayMissionNodes, from which most queries are answered. When stage reaches the
 * day's maximum, CheckForNewDay announces the end, moves to the next day or chapter and reloads
 * the nodes. GetCachedActiveMissions builds the open missions from that day's graph, and
 * InitMissions announces those not yet in activeMissionNodes. The day pointer refers into a
 * chapter's own day list, so chapter and day have to be changed together.
 */
#include "story/MissionList.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/start/GameConfig.h"
#include "core/log/Logger.h"
#include "core/services/EventManager.h"
#include "core/settings/Definitions.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "debug/DebugMode.h"
#include "engine/render/Sprite.h"
#include "locale/LocaleController.h"
#include "state/GameState.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/chapters/Chapter.h"
#include "story/missions/MissionNode.h"

#include <fmt/format.h>

#include <algorithm>

namespace game
{
namespace
{
int ChaptersCount()
{
    const auto& definitions = Definitions::instance();
    // Zero without definitions, which makes the loops over chapters do nothing.
    return definitions ? definitions->Chapters.chaptersCount : 0;
}

bool Contains(const std::vector<MissionNodePtr>& missions, const MissionNode* mission)
{
    // Compares node identity, not ids; FindById is the one that goes by id.
    return std::ranges::any_of(missions, [mission](const MissionNodePtr& held) { return held.get() == mission; });
}

MissionNodePtr FindById(const std::vector<MissionNodePtr>& missions, int id)
{
    const auto found =
        std::ranges::find_if(missions, [id](const MissionNodePtr& mission) { return mission && mission->id == id; });
    return found == missions.end() ? nullptr : *found;
}

Day* DayOf(Chapter* chapter, int number)
{
    if (!chapter)
        return nullptr;
    const auto found = std::ranges::find(chapter->days, number, &Day::number);
    // Points into the chapter's own list, so it is valid only while that chapter stays loaded.
    return found == chapter->days.end() ? nullptr : &*found;
}
}

// Loading and resetting.

void MissionList::Load(bool forceReload)
{
    // A load that ended without a chapter or a day does not count as done, so the next call tries
    // again.
    if (forceReload || (isSaveLoaded && (!chapter || !day)))
        isSaveLoaded = false;
    if (isSaveLoaded)
        return;
    LoadInfoFromSaves();
    ReloadChapter();
    isSaveLoaded = true;
}

void MissionList::Clear()
{
    chapter = nullptr;
    day = nullptr;
    stage = 0;
    activeMissionNodes.clear();
    dayMissionNodes.clear();
    cachedActiveMissions.clear();
    isSaveLoaded = false;
}

void MissionList::LoadInfoFromSaves()
{
    // This exit and the one below leave stage, chapter and day as they were.
    if (!GameState::saveIsLoaded)
        return;
    int foundStage = 0;
    Day* foundDay = nullptr;
    AssetRef<Chapter> foundChapter;
    MissionNodePtr lastCompleted;
    if (!TryFindLastCompletedMission(foundStage, foundDay, foundChapter, lastCompleted))
        return;
    stage = foundStage;
    chapter = foundChapter;
    day = foundDay;
    // The save may stand exactly at the end of a day. With a maximum of 12 and a stage of 12, this
    // moves on to the next day with stage 0. The day must be set before the call, because
    // GetCurrentDay would otherwise come back into this method.
    SafeRepeatedlyCheckForNewDay(false, true);
}

// Walks chapters and days from last to first and stops at the first day with progress. If days 4
// and 5 both have started missions, day 5 is the answer.
bool MissionList::TryFindLastCompletedMission(int& foundStage, Day*& foundDay, AssetRef<Chapter>& foundChapter,
                                              MissionNodePtr& lastCompletedMission)
{
    foundStage = 0;
    foundDay = nullptr;
    foundChapter = nullptr;
    lastCompletedMission = nullptr;
    auto chapters = GetAllChapters();
    for (auto chapterOne = chapters.rbegin(); chapterOne != chapters.rend(); ++chapterOne)
        for (auto dayOne = (*chapterOne)->days.rbegin(); dayOne != (*chapterOne)->days.rend(); ++dayOne)
        {
            if (!dayOne->missionListGraph)
                continue;
            // Fresh for every day, since the overload below adds to the stage it is given.
            int dayStage = 0;
            MissionNodePtr last;
            if (!TryFindLastCompletedMission(dayOne->GetMissionNodes(), dayStage, last))
                continue;
            foundStage = dayStage;
            foundDay = &*dayOne;
            foundChapter = *chapterOne;
            lastCompletedMission = last;
            return true;
        }
    return false;
}

// Sums the stages of the started missions, completed or not. Two started missions that give 3 and
// 2 make a stage of 5, and the later one in the list is reported. A sum of 0 returns false even if
// a mission is started, and the search goes on to an earlier day.
bool MissionList::TryFindLastCompletedMission(const std::vector<MissionNodePtr>& missionNodes, int& foundStage,
                                              MissionNodePtr& lastCompletedMission)
{
    const auto& progress = GameState::saveData().missionsSaveData();
    for (const auto& mission : missionNodes)
        if (mission && progress.IsMissionStarted(mission->id))
        {
            foundStage += mission->GetCurrentStageOrCompleted();
            lastCompletedMission = mission;
        }
    return foundStage > 0;
}

void MissionList::ReloadChapter()
{
    // The save's chapter number is used only when no chapter is held, so a chapter found by
    // LoadInfoFromSaves or set by ResetCurrentState stays.
    if (!chapter)
        chapter = GetChapterByNumber(GameState::GetCurrentChapter());
    // Emptied before LoadDayNode, which then fills dayMissionNodes afresh.
    if (GameState::saveData().isNewGame)
    {
        activeMissionNodes = {};
        dayMissionNodes = {};
    }
    if (chapter)
        LoadDayNode();
}

void MissionList::LoadDayNode()
{
    if (!chapter)
        return;
    // GetDay answers 1 while no day is set, so a new game shows the day numbered 1. Read once, as
    // the loop may set day.
    const int current = GetDay();
    for (Day& dayOne : chapter->days)
        if (dayOne.number == current)
        {
            dayMissionNodes = dayOne.GetNodes();
            // A save in which nothing is started yet names no day; the day whose nodes are shown is the current one, so
            // that its end can be found.
            if (!day)
                day = &dayOne;
        }
}

void MissionList::ResetCurrentState(const MissionNode* /*missionNode*/)
{
    stage = 0;
    chapter = GetChapterByNumber(1);
    // Chapter and day are set before ReloadChapter, which would otherwise turn to the save for the
    // chapter.
    day = chapter && !chapter->days.empty() ? &chapter->days.front() : nullptr;
    ReloadChapter();
}

AssetRef<Chapter> MissionList::LoadChapterFromBundle(int chapterId, bool showErrorMessage)
{
    return AssetBundlesManager::instance()->LoadResource<Chapter>(Bundles::Data::Chapters::GetChapterBundleName(chapterId),
                                                                  Bundles::Data::Chapters::GetChapterAssetName(chapterId),
                                                                  showErrorMessage);
}

AssetRef<Chapter> MissionList::GetChapterByNumber(int chapterNumber)
{
    // The held chapter is handed out without asking the bundles again.
    if (chapter && chapter->number == chapterNumber)
        return chapter;
    return LoadChapterFromBundle(chapterNumber, true);
}

// Chapters that fail to load or have no days are left out without an error message, so an index
// here is not a chapter number: if 1 and 3 load but 2 does not, the result holds two entries.
std::vector<AssetRef<Chapter>> MissionList::GetAllChapters()
{
    std::vector<AssetRef<Chapter>> chapters;
    for (int number = 1; number <= ChaptersCount(); ++number)
        if (auto loaded = LoadChapterFromBundle(number, false); loaded && !loaded->days.empty())
            chapters.push_back(std::move(loaded));
    return chapters;
}

// CheckForNewDay takes a next chapter that fails this as no next chapter at all.
bool MissionList::IsChapterCorrect(const Chapter* chapter)
{
    return chapter && !chapter->days.empty() &&
           std::ranges::all_of(chapter->days, [](const Day& dayOne) { return static_cast<bool>(dayOne.missionListGraph); });
}

// Counters.

void MissionList::IncreaseStage(int addedNumber)
{
    stage += addedNumber;
    // A new stage can mean a completed mission, so the open missions must be worked out again.
    cachedActiveMissions.clear();
}

// Not a plain getter: with no chapter held it loads chapter 1 and keeps it. The default is
// returned only if that fails.
int MissionList::GetChapter(int defaultValue)
{
    if (!chapter)
        chapter = GetChapterByNumber(1);
    return chapter ? chapter->number : defaultValue;
}

int MissionList::GetDay()
{
    return day ? day->number : 1;
}

Day* MissionList::GetCurrentDay()
{
    // Reads the save when no day is known; the result can still be null afterwards.
    if (!day)
        LoadInfoFromSaves();
    return day;
}

int MissionList::GetMaxStage()
{
    // GetChapter also makes sure a chapter is held where one can be loaded, without which the
    // overload below returns 0.
    return GetMaxStage(GetDay(), GetChapter(1));
}

int MissionList::GetMaxStage(int dayNumber, int chapterNumber)
{
    if (!chapter)
        return 0;
    // Another chapter is loaded for the question only; the held one is not replaced.
    AssetRef<Chapter> source = chapter->number == chapterNumber ? chapter : LoadChapterFromBundle(chapterNumber, true);
    const Day* found = DayOf(source.get(), dayNumber);
    return found ? found->GetMaxStage() : 0;
}

int MissionList::GetMaxDay()
{
    return GetMaxDay(GetChapter(1));
}

int MissionList::GetMaxDay(int chapterNumber)
{
    // Answers for the held chapter alone and gives 0 for another. It reads the last entry, so it
    // relies on days listed in ascending order, unlike GetMinDay, which searches.
    if (!chapter || chapter->number != chapterNumber || chapter->days.empty())
        return 0;
    return chapter->days.back().number;
}

int MissionList::GetMinDay()
{
    if (!chapter || chapter->days.empty())
        return 0;
    return std::ranges::min(chapter->days, {}, &Day::number).number;
}

// The day's end.

bool MissionList::CheckForNewDay(bool isFastRun, bool strictCheckForStage, bool resetCachedActiveMissions)
{
    // The strict check wants the exact stage, the loose one also accepts more. With a maximum of
    // 12 and a stage of 14, the strict check does not see the day as reached and the loose one
    // does.
    const int maxStage = GetMaxStage();
    const bool reached = strictCheckForStage ? stage == maxStage : stage >= maxStage;
    if (!TryFixEndOfDayIfNeed(maxStage, reached))
        return false;

    const Day* currentDay = GetCurrentDay();
    if (!currentDay)
        return false;
    // Day numbers run on across chapters: if a chapter ends with day 7, the next one is looked to
    // for day 8.
    const int nextDayNumber = currentDay->number + 1;
    // Chapter is replaced further down, while OnChapterChanged needs the old one as well; the
    // stage to carry over is the one from before the announcements.
    const AssetRef<Chapter> rememberedChapter = chapter;
    const int rememberedStage = stage;
    // The last day of the story ends once: announced again at every start or look at the open tasks, it would show its
    // day's and its chapter's windows again, and pay their rewards again.
    const bool isStoryEnd = GetMaxDay() < nextDayNumber && !IsChapterCorrect(NextChapter().get());
    if (isStoryEnd && GameState::GetIntGlobalVariable(storyEndVariable, -1) == currentDay->number)
        return false;
    // Recorded before OnDayChanged, so a check started from within that call finds the end already
    // noted and stops above.
    if (isStoryEnd)
        GameState::SetIntGlobalVariable(storyEndVariable, currentDay->number);
    OnDayChanged(isFastRun, currentDay->number, nextDayNumber);

    Day* newDay = nullptr;
    if (GetMaxDay() < nextDayNumber)
    {
        // Asked for while chapter is still the old one, since the next number is counted from it.
        AssetRef<Chapter> next = NextChapter();
        if (!IsChapterCorrect(next.get()))
            next = nullptr;
        // With no usable next chapter the old one stays, OnChapterChanged gets it as both old and
        // new, and day and stage are left untouched.
        chapter = next ? next : rememberedChapter;
        OnChapterChanged(isFastRun, rememberedChapter.get(), chapter.get());
        if (!next || next->days.empty())
            return false;
        newDay = &next->days.front();
    }
    else
    {
        newDay = DayOf(chapter.get(), nextDayNumber);
        if (!newDay)
            return false;
    }

    day = newDay;
    // Stages played past the end of the day are carried on; a repaired day that fell short carries none.
    stage = std::max(0, rememberedStage - maxStage);
    // GetCachedActiveMissions passes false, as it calls only with an empty list and refills it
    // itself.
    if (resetCachedActiveMissions)
        cachedActiveMissions.clear();
    // Comes after day is set, because the nodes are picked by the number GetDay returns.
    LoadDayNode();
    return true;
}

AssetRef<Chapter> MissionList::NextChapter()
{
    const int nextNumber = GetChapter(1) + 1;
    return nextNumber <= ChaptersCount() ? GetChapterByNumber(nextNumber) : nullptr;
}

// Passes the caller's verdict through unless the setting asks for a second look. Then a day whose
// stage falls short still counts as ended if all its missions are completed, say stage 10 of 12
// with nothing left to do.
bool MissionList::TryFixEndOfDayIfNeed(int maxStage, bool reachedEndOfTheDay)
{
    const auto& settings = ExternalSettingsDefinition::instance();
    if (reachedEndOfTheDay || !settings || !settings->forceCheckAllMissionsForEndOfDay)
        return reachedEndOfTheDay;

    std::vector<MissionNodePtr> missions = BaseNodeFunctions::GetMissionNodes(dayMissionNodes);
    // Without loaded nodes the missions are read from the day's own graph.
    if (dayMissionNodes.empty())
    {
        if (!day)
        {
            Logger::LogError(fmt::format("TryFixEndOfDayIfNeed: day is null {0}/{1}", stage, maxStage));
            Logger::SendToServer(settings->forceCheckAllMissionsForEndOfDaySendLogs);
            return false;
        }
        missions = day->GetMissionNodes();
    }
    // A day without missions is never repaired into a finished one, though all_of alone would be
    // true for an empty list.
    if (missions.empty() || !std::ranges::all_of(missions, [](const MissionNodePtr& m) { return !m || m->completed(); }))
        return false;
    Logger::LogError(fmt::format("TryFixEndOfDayIfNeed: Fixed. {0}/{1} {2} {3}", stage, maxStage, GetDay(),
                                 GameState::saveData().missionsSaveData().idCompletedTask));
    Logger::SendToServer(settings->forceCheckAllMissionsForEndOfDaySendLogs);
    return true;
}

bool MissionList::SafeRepeatedlyCheckForNewDay(bool /*isFastRun*/, bool strictCheckForStage)
{
    bool moved = false;
    // Each pass moves one day at most, and maxDayChecks bounds the run. After a move on an exact
    // match the stage is 0, so another pass mainly gets through days whose maximum is 0 too.
    for (int check = 0; check < maxDayChecks && CheckForNewDay(true, strictCheckForStage, true); ++check)
        moved = true;
    return moved;
}

// The graph's rules over the save.

bool MissionList::CheckNode(const BaseNode* baseNode)
{
    if (!baseNode)
        return false;
    // A node with nothing before it is open.
    bool open = true;
    for (const GraphLink& link : baseNode->Links(BaseNode::prevPort))
    {
        const auto* before = dynamic_cast<const BaseNode*>(link.node);
        if (!before)
            continue;
        // Cutscene nodes are looked through, not waited for: if a completed mission leads to a
        // cutscene and that to a second mission, the second is open. The recursion ends only if
        // cutscene nodes form no loop.
        open = open && (dynamic_cast<const CutsceneNode*>(before) ? CheckNode(before) : before->completed());
    }
    return open;
}

std::vector<BaseNodePtr> MissionList::GetNextMissions(const MissionNode* missionNode)
{
    std::vector<BaseNodePtr> next;
    if (!missionNode || !missionNode->graph())
        return next;
    for (const GraphLink& link : missionNode->Links(BaseNode::nextPort))
    {
        // Only links that enter the other node at its previous port lead forward in the story.
        if (link.port != BaseNode::prevPort)
            continue;
        // The link holds a bare pointer, so the graph's own list is searched for the shared one
        // that the caller can keep.
        for (const auto& held : missionNode->graph()->nodes())
            if (held.get() == link.node)
                if (auto base = std::dynamic_pointer_cast<BaseNode>(held))
                    next.push_back(std::move(base));
    }
    return next;
}

bool MissionList::CanLaunchOpenCutsceneFromNextMission(const MissionNode* currentMission, const BaseNode* nextBaseNode,
                                                       CutsceneTransitionInfo& openingCutscene, bool ignoreRequirements)
{
    openingCutscene = {};
    // True only one step before completion: a count of 3 needs a current stage of 2.
    if (!currentMission || !nextBaseNode || currentMission->count() != currentMission->currentStage() + 1)
        return false;
    if (!ignoreRequirements)
    {
        const auto before = BaseNodeFunctions::GetIncompletedPreviousMissions(nextBaseNode);
        // The next node must be waiting for this mission alone. If a second one before it is
        // incomplete too, finishing this one does not open it.
        if (before.size() != 1 || before.front().get() != currentMission)
            return false;
    }
    const auto* holder = dynamic_cast<const IOpeningCutsceneHolder*>(nextBaseNode);
    return holder && holder->TryGetOpeningCutscenePrefab(currentMission, openingCutscene);
}

std::vector<CutsceneTransitionInfo> MissionList::GetOpenCutscenesInNextMissions(const MissionNode* missionNode)
{
    std::vector<CutsceneTransitionInfo> cutscenes;
    std::vector<BaseNodePtr> nodes;
    GetOpenCutscenesInNextMissions(missionNode, cutscenes, nodes, false);
    return cutscenes;
}

// The two lists run in parallel: the cutscene at an index belongs to the node at the same index.
// Both are emptied first, whatever they held.
void MissionList::GetOpenCutscenesInNextMissions(const MissionNode* missionNode, std::vector<CutsceneTransitionInfo>& cutscenes,
                                                 std::vector<BaseNodePtr>& cutscenesNodes, bool ignoreRequirements)
{
    cutscenes.clear();
    cutscenesNodes.clear();
    for (auto& next : GetNextMissions(missionNode))
        if (CutsceneTransitionInfo info; CanLaunchOpenCutsceneFromNextMission(missionNode, next.get(), info, ignoreRequirements))
        {
            cutscenes.push_back(std::move(info));
            cutscenesNodes.push_back(next);
        }
}

// The open missions.

std::vector<MissionNodePtr>& MissionList::GetCachedActiveMissions()
{
    // Each turn moves one day on; an endless run of empty days stops where the day checks do.
    for (int turn = 0; turn <= maxDayChecks; ++turn)
    {
        // Refilled only when empty, so the methods that change progress have to clear it. Open
        // means not completed and with everything before it done.
        if (cachedActiveMissions.empty())
            for (auto& mission : BaseNodeFunctions::GetMissionNodes(dayMissionNodes))
                if (!mission->completed() && CheckNode(mission.get()) && !Contains(cachedActiveMissions, mission.get()))
                    cachedActiveMissions.push_back(mission);
        // The order counts: the end of the content is checked first, so that the day is not moved
        // on once the story is over.
        if (!cachedActiveMissions.empty() || CheckEndContent() || !CheckForNewDay(true, false, false))
            break;
        // Reached only after a day has changed, so that each move is saved.
        GameState::SaveAsync();
    }
    return cachedActiveMissions;
}

void MissionList::InitMissions(bool /*previousDay*/)
{
    cachedActiveMissions.clear();
    // A copy: the handlers of "AddMission" may ask for the list again.
    const std::vector<MissionNodePtr> open = GetCachedActiveMissions();
    for (const auto& mission : open)
        if (!Contains(activeMissionNodes, mission.get()))
        {
            // Entered before the event goes out, so a handler that calls InitMissions again does
            // not announce the same mission twice.
            activeMissionNodes.push_back(mission);
            EventManager::Invoke("AddMission", std::any(mission));
        }
}

void MissionList::RemoveActiveMission(const MissionNode* missionNode)
{
    // Cleared even when no mission is given, so the call also serves to force a rebuild.
    cachedActiveMissions.clear();
    if (!missionNode)
        return;
    // Runs from the back, so erasing an entry does not shift those still to be visited. Matching
    // is by id, and every entry with that id goes.
    for (auto held = activeMissionNodes.size(); held-- > 0;)
        if (activeMissionNodes[held]->id == missionNode->id)
            activeMissionNodes.erase(activeMissionNodes.begin() + static_cast<std::ptrdiff_t>(held));
}

bool MissionList::CheckEndContent()
{
    if (activeMissionNodes.empty())
    {
        if (!chapter || chapter->days.empty())
            return true;
        const int current = GetDay();
        // True when the current day has no stages, and also when no day of the chapter bears the
        // current number.
        if (std::ranges::all_of(chapter->days,
                                [current](const Day& dayOne) { return dayOne.number != current || dayOne.GetMaxStage() == 0; }))
            return true;
    }
    return StoryIsOver();
}

bool MissionList::StoryIsOver()
{
    const auto config = GameConfig::instance();
    const bool debug = DebugMode::enabled();
    // In debug mode a missionId of -1 counts as set too, and is then looked up in the save like
    // another id.
    const bool isSet = debug ? config->isLastMissionInDevelopBuildSet() || config->lastMissionInDevelopBuild.missionId == -1
                             : config->isLastMissionSet();
    if (!isSet)
        return false;
    const int last = debug ? config->lastMissionInDevelopBuild.missionId : config->lastMission.missionId;
    return GameState::saveData().missionsSaveData().IsMissionCompleted(last);
}

int MissionList::GetNewTaskAvailable(int id)
{
    // The mission must belong to the loaded day, be open in the graph and have been announced;
    // otherwise the answer is -1.
    for (const auto& mission : BaseNodeFunctions::GetMissionNodes(dayMissionNodes))
        if (mission->id == id && CheckNode(mission.get()) && FindById(activeMissionNodes, id))
            return id;
    return -1;
}

bool MissionList::CheckMissionComplete(int id)
{
    // Looks at the loaded day only, so a completed mission of another day gives false.
    const auto mission = FindById(BaseNodeFunctions::GetMissionNodes(dayMissionNodes), id);
    return mission && mission->completed();
}

// Lookups.

MissionNodePtr MissionList::GetMission(int id, Day** missionDay, bool findInOtherDays)
{
    // Reset first, so a failed search leaves null and not the caller's old value.
    if (missionDay)
        *missionDay = nullptr;
    if (auto mission = FindById(BaseNodeFunctions::GetMissionNodes(dayMissionNodes), id))
    {
        if (missionDay)
            *missionDay = GetCurrentDay();
        return mission;
    }
    if (!findInOtherDays)
        return nullptr;
    // Goes through the story from its first chapter and loads the chapters on the way, so it costs
    // far more than a hit in the loaded day.
    for (const auto& chapterOne : GetAllChapters())
        for (Day& dayOne : chapterOne->days)
            if (dayOne.missionListGraph)
                if (auto mission = FindById(dayOne.GetMissionNodes(), id))
                {
                    if (missionDay)
                        *missionDay = &dayOne;
                    return mission;
                }
    return nullptr;
}

MissionNodePtr MissionList::FindMissionById(int missionId)
{
    if (auto mission = FindById(BaseNodeFunctions::GetMissionNodes(dayMissionNodes), missionId))
        return mission;
    // Searched from the last chapter down, the other way round from GetMission; the two differ if
    // an id occurs in several chapters.
    for (int number = ChaptersCount(); number >= 1; --number)
        if (const auto chapterOne = LoadChapterFromBundle(number, true))
            for (const Day& dayOne : chapterOne->days)
                if (auto mission = FindById(dayOne.GetMissionNodes(), missionId))
                    return mission;
    return nullptr;
}

std::vector<MissionNodePtr> MissionList::GetDayMissionsFromChapterNumber(int dayNumber, int chapterNumber)
{
    const auto chapterOne = LoadChapterFromBundle(chapterNumber, true);
    const Day* found = DayOf(chapterOne.get(), dayNumber);
    return found ? found->GetMissionNodes() : std::vector<MissionNodePtr>();
}

MissionNodePtr MissionList::GetMissionFromChapterAndDay(int missionId, int dayNumber, int chapterNumber)
{
    return FindById(GetDayMissionsFromChapterNumber(dayNumber, chapterNumber), missionId);
}

// Looks for the day in the nearest chapters first, the later one before the earlier. From chapter
// 3 of 5 the order is 3, 4, 2, 5, 1. The first chapter with missions on that day wins.
std::vector<MissionNodePtr> MissionList::GetDayMission(int dayNumber, const Chapter* chapterNext)
{
    const int base = chapterNext ? chapterNext->number : chapter ? chapter->number : 1;
    const int chapters = ChaptersCount();
    for (int step = 0; step < chapters; ++step)
    {
        if (base + step <= chapters)
            if (auto found = GetDayMissionsFromChapterNumber(dayNumber, base + step); !found.empty())
                return found;
        // Step 0 is left out here because the base chapter has just been tried.
        if (step > 0 && base - step >= 1)
            if (auto found = GetDayMissionsFromChapterNumber(dayNumber, base - step); !found.empty())
                return found;
    }
    return {};
}

AssetRef<Sprite> MissionList::GetIcon(int id)
{
    if (auto mission = FindById(BaseNodeFunctions::GetMissionNodes(dayMissionNodes), id))
        return mission->icon;
    if (auto mission = GetMissionFromChapterAndDay(id, GetDay() + 1, GetChapter(1)))
        return mission->icon;
    // The coming day may open the next chapter: if day 7 closes the held chapter, day 8 is found
    // only there.
    if (GetChapter(1) + 1 <= ChaptersCount())
        if (auto mission = GetMissionFromChapterAndDay(id, GetDay() + 1, GetChapter(1) + 1))
            return mission->icon;
    return nullptr;
}

// Searches in the same order as GetIcon: the loaded day, the next day in this chapter, then that
// day in the next chapter.
std::string MissionList::GetDescription(int id)
{
    if (auto mission = FindById(BaseNodeFunctions::GetMissionNodes(dayMissionNodes), id))
        return mission->GetDescription();
    if (auto mission = GetMissionFromChapterAndDay(id, GetDay() + 1, GetChapter(1)))
        return mission->GetDescription();
    if (const int next = GetChapter(1) + 1; next <= ChaptersCount())
        if (auto mission = GetMissionFromChapterAndDay(id, GetDay() + 1, next))
            return mission->GetDescription();
    return {};
}

const Day* MissionList::FindFinishedDay(int dayNumber, int chapterNumber)
{
    // Day numbers below 1 are read as day 1.
    dayNumber = std::max(dayNumber, 1);
    // Chapter 0 means that the caller does not know the chapter; the save's current one is then
    // the starting point, and the search over all chapters is allowed at the end.
    const bool anyChapter = chapterNumber == 0;
    if (anyChapter)
        chapterNumber = GameState::GetCurrentChapter();
    // The held chapter is tried first, even when another chapter number was given.
    if (const Day* found = DayOf(chapter.get(), dayNumber))
        return found;
    // The packs keep what they have loaded, so the day outlives these references.
    if (chapterNumber - 1 >= 1)
        if (const Day* found = DayOf(LoadChapterFromBundle(chapterNumber - 1, true).get(), dayNumber))
            return found;
    if (!anyChapter)
        return nullptr;
    // The days are numbered on across the chapters, so a day of a chapter not yet reached (as the testers' view of any
    // day asks for) is found in the one that holds it, with the rewards that its end pays there.
    for (const auto& other : GetAllChapters())
        if (const Day* found = DayOf(other.get(), dayNumber))
            return found;
    return nullptr;
}

std::vector<BonusItem> MissionList::GetAfterDayBonus(int dayNumber, int chapterNumber)
{
    const Day* found = FindFinishedDay(dayNumber, chapterNumber);
    return found ? found->dayFinishItems : std::vector<BonusItem>();
}

std::vector<RandomItem> MissionList::GetRandomAfterDayBonus(int dayNumber, int chapterNumber)
{
    // Stricter than GetAfterDayBonus: a chapter other than the held one gives no random items,
    // unless 0 was passed.
    if (!chapter || (chapterNumber != 0 && chapterNumber != chapter->number))
        return {};
    const Day* found = FindFinishedDay(dayNumber, chapterNumber);
    return found ? found->dayFinishRandomItems : std::vector<RandomItem>();
}

std::vector<BonusItem> MissionList::GetCurrentDayFinishItems()
{
    const Day* current = GetCurrentDay();
    return current ? current->dayFinishItems : std::vector<BonusItem>();
}

// Across days.

std::vector<MissionNodePtr> MissionList::GetPreviousMission(int startMissionId, int endMissionId, MissionSearchFilter filter,
                                                            bool includeEndMission, bool considerForks)
{
    // The shared pointers keep both nodes alive during the call. An unknown start id becomes null,
    // which means from the beginning; an unknown end id means up to the last started mission.
    const auto start = GetMission(startMissionId, nullptr, true);
    const auto end = GetMission(endMissionId, nullptr, true);
    return GetPreviousMission(start.get(), end.get(), filter, includeEndMission, considerForks);
}

std::vector<MissionNodePtr> MissionList::GetPreviousMission(const MissionNode* startMission, const MissionNode* endMission,
                                                            MissionSearchFilter filter, bool includeEndMission,
                                                            bool considerForks)
{
    // Declared outside the block because endMission is a bare pointer that borrows from it.
    MissionNodePtr lastStarted;
    if (!endMission)
    {
        int foundStage = 0;
        Day* foundDay = nullptr;
        AssetRef<Chapter> foundChapter;
        TryFindLastCompletedMission(foundStage, foundDay, foundChapter, lastStarted);
        endMission = lastStarted.get();
        if (!endMission)
            return {};
    }

    std::vector<MissionNodePtr> list;
    MissionNodePtr endShared;
    bool done = false;
    for (const auto& chapterOne : GetAllChapters())
    {
        for (const Day& dayOne : chapterOne->days)
        {
            const auto missions = dayOne.GetMissionNodes();
            const bool holdsEnd = Contains(missions, endMission);
            for (const auto& mission : missions)
                if (mission.get() == endMission)
                    endShared = mission;
            // With forks considered, the end's day adds only what GetPreviousMissionsConsiderFork
            // returns for the end mission, put in back to front. Otherwise the whole day goes in
            // and is cut at the end mission below.
            if (considerForks && holdsEnd)
            {
                auto before = BaseNodeFunctions::GetPreviousMissionsConsiderFork(endMission, filter);
                list.insert(list.end(), before.rbegin(), before.rend());
                done = true;
            }
            else
                for (const auto& mission : missions)
                    if (considerForks || BaseNodeFunctions::CheckFilterCriteria(mission.get(), filter))
                        list.push_back(mission);
            if (holdsEnd)
                done = true;
            if (done)
                break;
        }
        if (done)
            break;
    }

    const auto position = [&](const MissionNode* mission) {
        return std::ranges::find_if(list, [mission](const MissionNodePtr& held) { return held.get() == mission; });
    };
    // If the end mission is not in the list, this is the list's end and nothing is cut off.
    const auto endAt = position(endMission);
    auto beginAt = startMission ? position(startMission) : list.begin();
    // A start that is missing from the list, for example filtered out, falls back to the first
    // mission.
    if (beginAt == list.end())
        beginAt = list.begin();
    // A start that lies after the end gives nothing before the end.
    std::vector<MissionNodePtr> result(beginAt < endAt ? beginAt : endAt, endAt);
    // The range holds the start but not the end. From A, B, C, D with start B and end D it gives
    // B, C, and D is added only here.
    if (includeEndMission && endShared)
        result.push_back(endShared);
    return result;
}

std::vector<MissionNodePtr> MissionList::GetNextMissionsInTheSameDay(int missionId, MissionSearchFilter filter,
                                                                     bool includeMission)
{
    const auto mission = GetMission(missionId, nullptr, true);
    std::vector<MissionNodePtr> result;
    if (!mission)
        return result;
    // The mission itself goes first and is not put to the filter.
    if (includeMission)
        result.push_back(mission);
    auto next = BaseNodeFunctions::GetNextMissionsConsiderFork(mission.get(), filter);
    result.insert(result.end(), next.begin(), next.end());
    return result;
}

std::vector<MissionNodePtr> MissionList::GetNextMissionsInTheSameDay(const MissionNode* mission, MissionSearchFilter filter,
                                                                     bool includeMission)
{
    // Goes by id, so the node is looked up again through GetMission, the loaded day first.
    return mission ? GetNextMissionsInTheSameDay(mission->id, filter, includeMission) : std::vector<MissionNodePtr>();
}

}
