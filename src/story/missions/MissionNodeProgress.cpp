/*
 * Connects a mission to its record in the save and picks the price, cutscene and name that fit its
 * current stage. The nodes keep no progress themselves: each question goes to the save by id, so
 * two nodes with one id would share their progress. The opening cutscenes come from the content
 * alone.
 */
#include "core/util/StaticStrings.h"
#include "locale/LocaleController.h"
#include "state/GameState.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "story/missions/MissionNode.h"

#include <algorithm>

namespace game
{
namespace
{
// Fetched anew on each call, so no reference to the save's record is held between calls.
MissionsSaveData& Progress()
{
    return GameState::saveData().missionsSaveData();
}
}

bool MissionNode::completed() const
{
    return Progress().IsMissionCompleted(id);
}

void MissionNode::SetCompleted(bool value)
{
    // A mission already completed is left as it is, so that it is not added a second time.
    if (!value)
        Progress().Remove(id);
    else if (!Progress().IsMissionCompleted(id))
        Progress().AddCompleted(id);
}

int MissionNode::currentStage() const
{
    return Progress().GetCurrentStage(id);
}

void MissionNode::SetCurrentStage(int stage)
{
    Progress().SetCurrentStage(id, stage);
}

int MissionNode::GetCurrentStageOrCompleted() const
{
    // Completion is asked first, so a completed mission of 3 stages gives 3 whatever stage its
    // record holds.
    return completed() ? count() : currentStage();
}

int MissionNode::currentValue() const
{
    // Needed before the clamp, whose upper bound would be -1 without stages, below its lower
    // bound.
    if (stages.empty())
        return 0;
    // With 3 stages, a current stage of 3 is clamped to 2, the last one.
    return stages[static_cast<std::size_t>(std::clamp(currentStage(), 0, count() - 1))].value;
}

AssetRef<Template> MissionNode::currentCutscene() const
{
    const int stage = currentStage();
    // Not clamped, unlike the price: a stage past the end must give no cutscene rather than repeat
    // the last.
    return stage >= 0 && stage < count() ? stages[static_cast<std::size_t>(stage)].cutscenePrefab : nullptr;
}

bool MissionNode::hasCutscenes() const
{
    return std::ranges::any_of(stages, [](const MissionStage& stage) { return stage.cutscenePrefab != nullptr; });
}

std::string MissionNode::map() const
{
    return StaticStrings::GetMapNameFromIndex(mapIndex);
}

std::string MissionNode::nameForAnalytics() const
{
    std::string name = std::to_string(id);
    if (count() >= 2)
        name += "." + std::to_string(currentStage() + 1);
    return name;
}

std::string MissionNode::GetDescription() const
{
    if (stages.empty())
        return {};
    const int index = std::clamp(std::min(currentStage(), count() - 1), 0, count() - 1);
    return LocaleController::instance().GetMissionName(stages[static_cast<std::size_t>(index)].description);
}

bool MissionNode::TryGetOpeningCutscenePrefab(AssetRef<Template>& openingCutscene) const
{
    // Written even when there is none, so the caller's old reference does not survive a false
    // result.
    openingCutscene = openningCutscenePrefab;
    return openingCutscene != nullptr;
}

bool MissionNode::TryGetOpeningCutscenePrefab(const MissionNode* /*previousMission*/,
                                              CutsceneTransitionInfo& openingCutscene) const
{
    if (!openningCutscenePrefab)
    {
        openingCutscene = {};
        return false;
    }
    openingCutscene = CutsceneTransitionInfo(openningCutscenePrefab, openingTransition, blackoutTextLocaleTag);
    return true;
}

bool CutsceneNode::TryGetOpeningCutscenePrefab(const MissionNode* /*previousMission*/,
                                               CutsceneTransitionInfo& openingCutscene) const
{
    openingCutscene = cutsceneInfo.value_or(CutsceneTransitionInfo());
    // The info may be present without a cutscene; the output is then filled, yet the result is
    // false.
    return cutsceneInfo && cutsceneInfo->cutsceneToTransition;
}

}

template class engine::Registered<game::MissionNode>;
template class engine::Registered<game::CutsceneNode>;
