#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class CollectToBarController;

/// A group of collected objects of one kind on its way to the goal bar.
class CollectParentController final : public CustomSceneBehaviour
{
public:
    void Init(const std::vector<Ref<CollectToBarController>>& list);
    Routine CollectItem();
};
}
