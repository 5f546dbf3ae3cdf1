/*
 * Gathers collected objects into one queue per kind, and finds the tagged objects beside a list of
 * gems. A collected object joins the queue whose first object has the same base name, or else the
 * first empty one. Flushing the queues hands each group to a new parent object that runs the
 * collection as a coroutine. The queue counter must move together with the queues.
 */
#include "board/generation/GenerationController.h"
#include "board/turn/CurrentLevel.h"
#include "board/turn/TurnController.h"
#include "covers/box/BoxController.h"
#include "effects/pooled/HideSparkParticleController.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/CollectParentController.h"
#include "mechanics/base/CollectToBarController.h"

namespace game
{
using namespace turn;

namespace
{
/// The objects with a tag beside the plain gems of a list, once for each gem that they touch.
TurnController::Gems TaggedNeighbours(const TurnController::Gems& gems, std::string_view tag, bool besideSpecialsToo = false)
{
    TurnController::Gems found;
    for (const auto& gem : gems)
        if (HasTag(gem, "Gem") || (besideSpecialsToo && IsSpecial(gem)))
            for (const Direction side : {Direction::Up, Direction::Down, Direction::Left, Direction::Right})
                if (const auto neighbour = GemAt(gem->coordinates() + DirectionOffset(side)); HasTag(neighbour, tag))
                    found.push_back(neighbour);
    return found;
}
}

void TurnController::DicreaseCollectCounter()
{
    // Clamped at zero, so a surplus call leaves 0 and not -1.
    collectingCounter = std::max(0, collectingCounter - 1);
    Level().status->SetStaticArea(false);
}

void TurnController::AddToCollectlist(const Ref<CollectToBarController>& collectObject)
{
    // The fallback below takes the first queue, so there must be at least one.
    if (!collectObject || collectList.empty())
        return;

    auto queue = std::ranges::find_if(collectList, [&](const CollectList& list) {
        return !list.empty() && list.front() && list.front()->namebaseName() == collectObject->namebaseName();
    });
    // With two queues holding kinds A and B, a third kind C finds neither a match nor an empty
    // queue, so both are flushed and C starts the first one.
    if (queue == collectList.end())
        queue = std::ranges::find_if(collectList, &CollectList::empty);
    if (queue == collectList.end())
    {
        // More kinds than goals: the others leave early, or this copy would hang over the board and never count.
        CheckCollectList();
        queue = collectList.begin();
    }
    queue->push_back(collectObject);
    ++inCollectListCounter;
}

void TurnController::CheckCollectList()
{
    for (CollectList& queue : collectList)
    {
        // The queue is emptied before the coroutine starts, so anything added meanwhile begins a
        // fresh group.
        CollectList group = std::exchange(queue, {});
        // Counted before the null entries go, because each of them was counted when it was added.
        inCollectListCounter -= static_cast<int>(group.size());
        std::erase(group, nullptr);
        if (!group.empty())
            StartCoroutine(CreateCollectParent(group)->CollectItem());
    }
}

Ref<CollectParentController> TurnController::CreateCollectParent(const CollectList& list)
{
    // Needs a list with a valid first object, which gives the group its name.
    const auto group = SceneObject::Create(list.front()->namebaseName())->AddComponent<CollectParentController>();
    group->Init(list);
    return group;
}

void TurnController::ExplodeCollect(Vec3 position, Color color)
{
    const auto effect = Level().generationController->GetSceneObjectWithInstantiate("Effects", "ParticleDestroy", position, true);
    if (const auto spark = effect ? effect->GetComponent<HideSparkParticleController>() : nullptr)
        spark->Init(color, false, false);
}

std::vector<Ref<BoxController>> TurnController::FindCoversInList(const Gems& gems)
{
    std::vector<Ref<BoxController>> boxes;
    for (const auto& neighbour : TaggedNeighbours(gems, "Box"))
        if (const auto box = neighbour.As<BoxController>())
            Unite(boxes, {box});
    return boxes;
}

TurnController::Gems TurnController::FindPotsInList(const Gems& gems)
{
    return TaggedNeighbours(gems, "Pot");
}

TurnController::Gems TurnController::FindPhoenixesInList(const Gems& gems)
{
    return TaggedNeighbours(gems, "Phoenix", true);
}

TurnController::Gems TurnController::FindStonesInList(const Gems& gems)
{
    Gems stones = TaggedNeighbours(gems, "Stone");
    // Only stones on their last life stay; one with 2 lives is left out.
    std::erase_if(stones, [](const auto& stone) { return stone->lives != 1; });
    return stones;
}
}
