#include "level/status/SceneAdditionComponents.h"

#include <algorithm>

namespace game
{

const SceneAdditionComponents::Entry* SceneAdditionComponents::Find(std::type_index type) const
{
    const auto entry = std::ranges::find(components, type, &Entry::type);
    return entry == components.end() ? nullptr : &*entry;
}

void SceneAdditionComponents::Register(std::type_index type, const Ref<AdditionComponent>& addOn)
{
    addOn->Init();
    components.push_back({type, addOn});
}

void SceneAdditionComponents::Tell(const std::function<void(AdditionComponent&)>& hook)
{
    // By index: a hook may make the first object of another mechanic, which then registers its own add-on.
    for (std::size_t i = 0, count = components.size(); i < std::min(count, components.size()); ++i)
        if (AdditionComponent* addOn = components[i].addOn.Get())
            hook(*addOn);
}

void SceneAdditionComponents::OnChangingStart()
{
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
    std::vector<AdditionComponent*> catchers;
    for (const auto& entry : components)
        if (AdditionComponent* addOn = entry.addOn.Get(); addOn && addOn->catchingTurn() > 0)
            catchers.push_back(addOn);
    std::ranges::stable_sort(catchers, {}, &AdditionComponent::catchingTurn);
    return std::ranges::any_of(catchers, [&](AdditionComponent* catcher) { return catcher->TryCatch(gem); });
}

bool SceneAdditionComponents::AnyWants(const Ref<GemController>& gem) const
{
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
