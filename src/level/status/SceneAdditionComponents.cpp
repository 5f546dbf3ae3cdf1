/*
 * Keeps the level's add-ons in one list, keyed by exact type, and passes the level's events on to
 * them. The event methods go through Tell, which walks the list in the order of registration.
 * Catching a gem goes by turn instead and stops at the first taker, while the remaining queries
 * combine the add-ons' answers. Each of these walks skips an entry whose reference no longer
 * yields an object.
 */
#include "level/status/SceneAdditionComponents.h"

#include <algorithm>
#include <utility>

namespace game
{

// The result points into the vector, so it must not be kept across a registration or a removal.
const SceneAdditionComponents::Entry* SceneAdditionComponents::Find(std::type_index type) const
{
    const auto entry = std::ranges::find(components, type, &Entry::type);
    return entry == components.end() ? nullptr : &*entry;
}

void SceneAdditionComponents::Register(std::type_index type, const Ref<AdditionComponent>& addOn)
{
    // During Init the add-on is not yet in the list, so it gets no events and cannot be found by
    // type. An add-on that it registers from there comes before it in the order.
    addOn->Init();
    components.push_back({type, addOn});
}

// The count is taken once, so an add-on registered by a hook misses the event being told: with 3
// entries and a fourth added on the way, only indices 0 to 2 are visited. The comparison with the
// current size keeps the index in range if a hook shrinks the list.
void SceneAdditionComponents::Tell(const std::function<void(AdditionComponent&)>& hook)
{
    // By index: a hook may make the first object of another mechanic, which then registers its own add-on.
    for (std::size_t i = 0, count = components.size(); i < std::min(count, components.size()); ++i)
        if (AdditionComponent* addOn = components[i].addOn.Get())
            hook(*addOn);
}

void SceneAdditionComponents::OnChangingStart()
{
    // A call through a pointer to a virtual method still reaches the add-on's own override.
    Tell(&AdditionComponent::OnChangingStart);
}

void SceneAdditionComponents::OnChangingEnd(bool success)
{
    Tell([&](AdditionComponent& addOn) { addOn.OnChangingEnd(success); });
}

void SceneAdditionComponents::OnSuccessDoubleClick()
{
    Tell(&AdditionComponent::OnSuccessDoubleClick);
}

void SceneAdditionComponents::OnSceneReady()
{
    Tell(&AdditionComponent::OnSceneReady);
}

void SceneAdditionComponents::OnGemDestroy(const Ref<GemController>& gem)
{
    Tell([&](AdditionComponent& addOn) { addOn.OnGemDestroy(gem); });
}

void SceneAdditionComponents::OnGemCrush(const Ref<GemController>& gem, DestroyType type, KindBomb bombType,
                                         std::optional<int> relatedMove)
{
    Tell([&](AdditionComponent& addOn) { addOn.OnGemCrush(gem, type, bombType, relatedMove); });
}

void SceneAdditionComponents::OnBoardEnabled(const Ref<BoardController>& board)
{
    Tell([&](AdditionComponent& addOn) { addOn.OnBoardEnabled(board); });
}

void SceneAdditionComponents::OnLevelEnd(bool success)
{
    Tell([&](AdditionComponent& addOn) { addOn.OnLevelEnd(success); });
}

bool SceneAdditionComponents::OnCompleteBoard(const Ref<BoardController>& board)
{
    bool anyStartedWork = false;
    // Unlike a short-circuiting ||, this calls every add-on even after one has answered true.
    Tell([&](AdditionComponent& addOn) { anyStartedWork |= addOn.OnCompleteBoard(board); });
    return anyStartedWork;
}

void SceneAdditionComponents::OnMatchDestroying(const std::vector<Ref<GemController>>& neighbours,
                                                const std::vector<Ref<GemController>>& match, const std::string& color)
{
    Tell([&](AdditionComponent& addOn) { addOn.OnMatchDestroying(neighbours, match, color); });
}

bool SceneAdditionComponents::TryCatch(GemController& gem)
{
    // Asked for every collected gem, so the next in turn (and of one turn, in the order they came) is looked for in place.
    std::pair<int, std::size_t> asked{0, 0};
    for (;;)
    {
        AdditionComponent* next = nullptr;
        std::pair<int, std::size_t> nextPlace;
        // Each round picks the smallest pair of turn and position that is greater than the last
        // one asked. Turns 2, 0, 1, 2 are asked at indices 2, 0 and 3, and index 1 never. Scanning
        // afresh each round means that no iterator is held while an add-on handles the gem.
        for (std::size_t i = 0; i < components.size(); ++i)
            if (AdditionComponent* addOn = components[i].addOn.Get())
                if (const std::pair place{addOn->catchingTurn(), i + 1};
                    place.first > 0 && place > asked && (!next || place < nextPlace))
                {
                    next = addOn;
                    nextPlace = place;
                }
        if (!next)
            return false;
        if (next->TryCatch(gem))
            return true;
        asked = nextPlace;
    }
}

bool SceneAdditionComponents::AnyWants(const Ref<GemController>& gem) const
{
    // The search ends at the first yes, so later add-ons may not be asked.
    return std::ranges::any_of(components, [&](const Entry& entry) {
        const AdditionComponent* addOn = entry.addOn.Get();
        return addOn && addOn->Wants(gem);
    });
}

int SceneAdditionComponents::CountOnBoards(const std::string& name) const
{
    int count = 0;
    for (const auto& entry : components)
        if (const AdditionComponent* addOn = entry.addOn.Get())
            count += addOn->CountOnBoards(name);
    return count;
}

} // namespace game

template class engine::Registered<game::SceneAdditionComponents>;
