#pragma once

#include "level/status/AdditionComponent.h"

#include <typeindex>
#include <vector>

namespace game
{

/// The level's add-ons, at most one of each exact class, told of its events in the order in which they came.
class SceneAdditionComponents final : public CustomSceneBehaviour
{
public:
    /// Makes the add-on, from the template when one is given, unless the level has it already.
    template <class T>
    void Add(const Ref<T>& prefab = nullptr)
    {
        if (!IsEnabled<T>())
            Register(typeid(T), prefab ? Instantiate(prefab, OwnerRef()) : Owner().AddComponent<T>());
    }

    template <class T>
    Ref<T> Get() const
    {
        const Entry* entry = Find(typeid(T));
        return entry ? entry->addOn.As<T>() : nullptr;
    }

    template <class T>
    bool IsEnabled() const
    {
        return Find(typeid(T)) != nullptr;
    }

    /// Forgets the add-on without destroying it.
    template <class T>
    void Remove()
    {
        std::erase_if(components, [](const Entry& entry) { return entry.type == typeid(T); });
    }

    using Component::SetEnabled;
    template <class T>
    void SetEnabled(bool enabled, const Ref<T>& prefab = nullptr)
    {
        if (enabled)
            Add<T>(prefab);
        else
            Remove<T>();
    }

    void OnChangingStart();
    void OnChangingEnd(bool success);
    void OnSuccessDoubleClick();
    void OnSceneReady();
    void OnGemDestroy(const Ref<GemController>& gem);
    void OnGemCrush(const Ref<GemController>& gem, DestroyType type, KindBomb bombType, std::optional<int> relatedMove);
    void OnBoardEnabled(const Ref<BoardController>& board);
    void OnLevelEnd(bool success);
    /// Tells every add-on; true when any of them has started more work on the board.
    bool OnCompleteBoard(const Ref<BoardController>& board);
    void OnMatchDestroying(const std::vector<Ref<GemController>>& neighbours, const std::vector<Ref<GemController>>& match,
                           const std::string& color);
    /// Offers the gem to the catching add-ons in their turn; true when one took it.
    bool TryCatch(GemController& gem);
    /// Whether any add-on waits for gems like this one.
    bool AnyWants(const Ref<GemController>& gem) const;
    /// Summed over the add-ons.
    int CountOnBoards(const std::string& name) const;

private:
    struct Entry
    {
        std::type_index type;
        Ref<AdditionComponent> addOn;
    };

    const Entry* Find(std::type_index type) const;
    void Register(std::type_index type, const Ref<AdditionComponent>& addOn);
    void Tell(const std::function<void(AdditionComponent&)>& hook);

    std::vector<Entry> components;
};

} // namespace game
