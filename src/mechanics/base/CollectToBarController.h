#pragma once

#include "board/cells/Direction.h"
#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
/// The flat copy of a collected object, which flies to its goal counter.
class CollectToBarController : public CustomSceneBehaviour
{
public:
    /// Lays the copy exactly over the collected object.
    void Init(AssetRef<Sprite> sprite, const std::string& namebaseName, Direction direction,
              const Ref<SceneObject>& mainTransform, const Ref<SceneObject>& spriteTransform);
    /// The goal that it counts for.
    virtual std::string namebaseName() const { return goalName; }

private:
    std::string goalName;
};
}
