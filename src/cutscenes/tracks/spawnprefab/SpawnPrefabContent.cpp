// What the build checks of a spawned object: the state it shows in plays through and ends.

#include "cutscenes/tracks/spawnprefab/SpawnPrefabTrack.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Fault.h"

#include <algorithm>
#include <fmt/format.h>

namespace game
{

void SpawnPrefabClip::CheckTarget(SceneObject& target) const
{
    const auto animator = target.GetComponent<Animator>();
    if (!animator || !animator->Controller() || animator->Controller()->states.empty())
        return;
    const AnimatorController& controller = *animator->Controller();
    // The object is shown fresh, so its parameters hold the values the controller gives them.
    const auto open = [&controller](const AnimatorController::Transition& entry) {
        return std::ranges::all_of(entry.conditions, [&controller](const AnimatorController::Condition& condition) {
            return condition.holds(controller.parameters.at(condition.parameter).value, condition.operand);
        });
    };
    const auto entry = std::ranges::find_if(controller.entries, open);
    const auto& state = controller.states.at(entry == controller.entries.end() ? 0 : entry->to);
    if (state.clip && state.clip->wrapMode != WrapMode::Once)
        throw ContentError(fmt::format("the state \"{}\" that {} shows in loops, so the cutscene would wait for its end for ever",
                                       state.name, target.Name()));
}

} // namespace game
