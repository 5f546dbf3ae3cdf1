/*
 * Decides which ambient scenes a figure may be offered, and draws a class of chance by weight.
 * GetBehavioursForCharacter gathers the scenes that name the figure, drops those outside their
 * span of the story, and lets overriding scenes push out the rest. The answers follow the save's
 * missions and flags and the camera's view at the moment of the call, so a list that is kept can
 * go stale.
 */
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/behaviours/BaseBehaviour.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"

#include <algorithm>
#include <cmath>

namespace game
{
namespace
{

/// Each class of chance weighs this much more than the one below it.
constexpr float chanceWeightBase = 1.75f;

bool IsCompleted(const MissionNodeIdHolder& mission)
{
    return GameState::saveData().missionsSaveData().IsMissionCompleted(mission.missionId);
}

// An id of -1 stands for no mission set.
bool HasMission(const MissionNodeIdHolder& mission)
{
    return mission.missionId != -1;
}

/// A figure's little scenes, its lines among them, are for a player who can see it; without a camera everyone is in sight.
bool InSight(const Ref<CharacterBaseScriptController>& character)
{
    const auto camera = Camera::main();
    return !camera || camera->viewRect().Contains(Vec2(character->Owner().Position()));
}

}

// The gap opens when its start mission is completed and closes when its end mission is. With
// either mission unset there is no gap at all.
bool GapInfo::InGap() const
{
    return HasMission(gapStartMission) && HasMission(gapEndMission) && IsCompleted(gapStartMission) &&
           !IsCompleted(gapEndMission);
}

bool BackgroundBehaviour::TryGetRandomChanceOfExecutionValue(std::span<const ChanceOfExecution> chances, ChanceOfExecution& value)
{
    if (chances.empty())
        return false;
    std::vector<ChanceOfExecution> sorted(chances.begin(), chances.end());
    std::ranges::sort(sorted);
    // Low, Medium and High weigh about 0.57, 1 and 1.75, in all 3.32. A draw of 1.2 passes Low's
    // sum of 0.57 and stops at Medium's 1.57. A class given twice weighs twice.
    const auto weight = [](ChanceOfExecution chance) { return std::pow(chanceWeightBase, static_cast<float>(chance)); };
    float total = 0.0f;
    for (const ChanceOfExecution chance : sorted)
        total += weight(chance);
    const float draw = Random::Life().Range(0.0f, total);
    float sum = 0.0f;
    for (const ChanceOfExecution chance : sorted)
    {
        sum += weight(chance);
        if (sum > draw)
        {
            value = chance;
            return true;
        }
    }
    // A draw of the very top of the range.
    value = sorted.back();
    return true;
}

// An unset mission or an empty flag sets no condition, so a scene with none of them and no gaps is
// relevant throughout.
bool BehavioursContainer::IsBehaviourRelevant(const BackgroundBehaviour& behaviour) const
{
    const bool started = !HasMission(behaviour.startMission) || IsCompleted(behaviour.startMission);
    const bool notEnded = !HasMission(behaviour.endMission) || !IsCompleted(behaviour.endMission);
    const bool flagSet = behaviour.startFlag.empty() || GameState::GetGlobalVariable(behaviour.startFlag);
    const bool endFlagUnset = behaviour.endFlag.empty() || !GameState::GetGlobalVariable(behaviour.endFlag);
    return started && notEnded && flagSet && endFlagUnset && std::ranges::none_of(behaviour.behaviourGaps, &GapInfo::InGap);
}

bool BehavioursContainer::ContainsBehaviour(const BaseBehaviour* behaviour) const
{
    const auto same = [behaviour](const auto& held) { return held.get() == behaviour; };
    return std::ranges::any_of(timelineBehaviours, same) || std::ranges::any_of(moveToBehaviours, same);
}

std::vector<std::shared_ptr<BackgroundBehaviour>> BehavioursContainer::GetBehavioursForCharacter(
    const Ref<CharacterBaseScriptController>& character)
{
    const std::string plainName = character->name();
    const std::string castName = character->nameIdInCutscene();
    std::vector<std::shared_ptr<BackgroundBehaviour>> found;
    const auto collect = [&](const auto& behaviours) {
        for (const auto& behaviour : behaviours)
        {
            // Held by pointer, a scene that is listed twice is still offered once.
            if (!behaviour || std::ranges::find(found, behaviour) != found.end())
                continue;
            CharacterBehaviour& scene = *behaviour;
            const auto names = scene.GetUsedCharacterNames();
            if (std::ranges::find(names, plainName) != names.end() || std::ranges::find(names, castName) != names.end())
                found.push_back(behaviour);
        }
    };
    if (InSight(character))
        collect(timelineBehaviours);
    collect(moveToBehaviours);
    // This must come before the override test: an overriding scene whose span is over would
    // otherwise push out the ordinary ones and then be dropped itself, leaving the figure with
    // nothing.
    std::erase_if(found, [this](const auto& behaviour) { return !IsBehaviourRelevant(*behaviour); });
    if (std::ranges::any_of(found, &BackgroundBehaviour::isOverrideOtherBehaviours))
        std::erase_if(found, [](const auto& behaviour) { return !behaviour->isOverrideOtherBehaviours; });
    return found;
}

}
