#pragma once

#include "core/Game.h"

#include <algorithm>

namespace game
{

/// The open entities of one kind, oldest first. It only lists them: they come and go by themselves.
template <class T>
class UIEntityCounter
{
public:
    int count() const { return static_cast<int>(entities.size()); }
    bool isOpened() const { return std::count(entities.begin(), entities.end(), nullptr) < count(); }
    /// The top of the stack, and the one below it.
    Ref<T> active() const { return FromTop(0); }
    Ref<T> previous() const { return FromTop(1); }

    const std::vector<Ref<T>>& GetEntities()
    {
        std::erase(entities, nullptr);
        return entities;
    }

    void Add(const Ref<T>& entity)
    {
        if (std::ranges::count(GetEntities(), entity) == 0 && entity)
            entities.push_back(entity);
    }

    void Remove(const Ref<T>& entity)
    {
        std::erase_if(entities, [&](const Ref<T>& listed) { return !listed || listed == entity; });
    }

    /// Whether there was any to close.
    bool CloseAll()
    {
        const std::vector<Ref<T>> open = GetEntities();
        for (const auto& entity : open)
            entity->CloseBySystem();
        return !open.empty();
    }

    /// By the name of its template.
    bool IsThereSuchEntity(const std::string& name) const
    {
        return std::ranges::any_of(entities, [&](const Ref<T>& entity) { return entity && entity->prefabName() == name; });
    }

private:
    Ref<T> FromTop(int depth) const { return depth < count() ? entities[count() - 1 - depth] : nullptr; }

    std::vector<Ref<T>> entities;
};

}
