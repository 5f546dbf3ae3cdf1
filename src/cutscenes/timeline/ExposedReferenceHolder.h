#pragma once

#include "core/Game.h"
#include "engine/describe/Data.h"
#include "engine/timeline/PlayableDirector.h"

#include <string>

namespace game
{

/// A clip's reference to an object of the cutscene: a key of its director's table of references, which holds the object
/// itself. A copy of the cutscene thus reaches its own copy of the object, whatever the map holds of that name. Content
/// writes the key as a text.
template <class T>
class ExposedReferenceHolder
{
public:
    static ExposedReferenceHolder Read(const Data& data) { return ExposedReferenceHolder(data.String()); }

    ExposedReferenceHolder() = default;
    explicit ExposedReferenceHolder(std::string key) : exposedName(std::move(key)) {}

    bool empty() const { return exposedName.empty(); }
    /// The object of the key in the director's table, or its component of the kind; none for an empty key, one that the
    /// table lacks, or an object that is gone.
    Ref<T> Resolve(const PlayableDirector& director) const
    {
        if (exposedName.empty())
            return nullptr;
        const auto found = director.references.find(exposedName);
        if (found == director.references.end() || !found->second)
            return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>)
            return found->second;
        else
            return found->second->template GetComponent<T>();
    }

    std::string exposedName;
};

using ExposedSceneObject = ExposedReferenceHolder<SceneObject>;

}
