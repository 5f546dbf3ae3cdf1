#pragma once

#include "engine/scene/Ref.h"

#include <algorithm>
#include <vector>

namespace engine
{

/// The enabled components of one class, in the order of enabling, for those that are looked up without a walk of the
/// tree. The class joins in its OnEnable and leaves in its OnDisable.
template <class T>
class EnabledList
{
public:
    static const std::vector<Ref<T>>& all() { return Members(); }
    static void Join(T* component) { Members().emplace_back(component); }
    static void Leave(T* component) { std::erase(Members(), Ref<T>(component)); }

private:
    static std::vector<Ref<T>>& Members()
    {
        // Never destroyed, so that a component disabled as the program ends finds it still there.
        static auto& members = *new std::vector<Ref<T>>;
        return members;
    }
};

}
