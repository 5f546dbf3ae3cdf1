/*
 * Decides when a board has met its goals and counts the objects that belong to a goal.
 * InitializeCounters pairs each entry of restConditions with the goal counter of the same index,
 * and the completion checks compare the current counters with those thresholds. InvokeAddScore
 * ends the board once, with isDone as the guard.
 */
#include "board/field/BoardController.h"

#include "board/cells/CellController.h"
#include "board/gems/GemController.h"
#include "board/gems/NameBase.h"
#include "board/goals/CounterController.h"
#include "board/goals/ScoreController.h"
#include "covers/base/GemAbsorber.h"
#include "covers/dirt/DirtEmerlandedController.h"
#include "covers/jelly/JellyWithStarController.h"
#include "level/scene/SceneController.h"

namespace game
{

namespace
{

bool IsUnmet(const CounterRest& threshold)
{
    // A threshold is met once the counter has dropped to it: with a threshold of 5, a rest of 8 is
    // unmet and 5 is met. A negative threshold or a missing counter never holds the board back.
    return threshold.rest >= 0 && threshold.counter && threshold.rest < threshold.counter->rest();
}

bool CountsForGoal(const SceneObject& object, const std::string& goal)
{
    const auto info = object.GetComponent<InfoOwner>();
    if (!info)
        return false;
    const std::string name = info->namebaseName();
    // Boxes are settled here by their own key comparison and never reach the name rules below.
    if (info->kind() == "Box")
        return ScoreController::CompareKeyBoxNameAndBoxName(goal, name);
    return name == goal || (goal == Kinds::Emerland && name == Kinds::Dirt && object.GetComponent<DirtEmerlandedController>()) ||
           (goal == Kinds::JellyStar && name == Kinds::Jelly && object.GetComponent<JellyWithStarController>()) ||
           (goal == Kinds::Goo && info->kind() == Kinds::Goo) ||
           (goal == NameBase::IceAlarmClock && name.ends_with(NameBase::IceAlarmClock));
}

/// The object if it counts for the goal, or else the gem that it holds if that does.
Ref<SceneObject> GoalElementOf(const Ref<SceneObject>& object, const std::string& goal)
{
    if (CountsForGoal(*object, goal))
        return object;
    const auto absorber = object->GetComponent<GemAbsorber>();
    const auto held = absorber ? absorber->absorbedGem() : nullptr;
    return held && CountsForGoal(held->Owner(), goal) ? held->OwnerRef() : nullptr;
}

}

void BoardController::InitializeCounters()
{
    const auto score = SceneController::Goals();
    counters.clear();
    for (int goal = 0; goal < std::ssize(restConditions); ++goal)
    {
        const int rest = restConditions[goal];
        // A negative entry still takes its place in the list but gets no counter.
        counters.push_back({goal, rest, score && rest >= 0 ? score->GetCounter(goal) : nullptr});
    }
    // With nothing to wait for, the board counts as done from the start, so InvokeAddScore never
    // completes it.
    if (std::ranges::none_of(counters, [](const CounterRest& threshold) { return static_cast<bool>(threshold.counter); }))
    {
        isDone = true;
        counters.clear();
    }
}

bool BoardController::IsCounterComplete(const Ref<CounterController>& counter) const
{
    // An empty list means that no conditions exist, which is not reported as complete. A counter
    // that this board doesn't track does count as complete.
    return !counters.empty() && std::ranges::none_of(counters, [&](const CounterRest& threshold) {
        return threshold.counter == counter && IsUnmet(threshold);
    });
}

bool BoardController::CheckCompleteConditions() const
{
    return !counters.empty() && std::ranges::none_of(counters, IsUnmet);
}

void BoardController::InvokeAddScore()
{
    if (!ready || !SceneController::IsReady() || isDone || !CheckCompleteConditions())
        return;
    // Set before the call, so that a nested InvokeAddScore returns early.
    isDone = true;
    SceneController::instance()->CompleteBoard();
}

int BoardController::CountObjectByNamebaseName(const std::string& namebaseName, bool countLives) const
{
    int count = 0;
    for (const auto& container : GetGameContainers())
        for (const auto& child : container->ChildList())
        {
            // Each child yields at most one element. When lives are counted, a gem with 3 lives
            // adds 3 and an element that isn't a gem adds nothing.
            const auto element = GoalElementOf(child, namebaseName);
            if (element && !countLives)
                ++count;
            else if (const auto gem = element ? element->GetComponent<GemController>() : nullptr)
                count += gem->lives;
        }
    // Fog is counted in reverse, as the cells without it: 60 available cells and 20 fog objects
    // give 40.
    return namebaseName == Kinds::Fog ? CountOfAvailableCells() - count : count;
}

int BoardController::CountOfAvailableCells() const
{
    return static_cast<int>(std::ranges::count_if(cells(), [](const Ref<SceneObject>& object) {
        const auto cell = object->GetComponent<CellController>();
        return cell && !cell->isEmpty;
    }));
}

}
