#pragma once

#include "core/flags/SimpleAnimation.h"

namespace game
{

/// The animations that run on an object. Each leaves the flag by itself when it ends or is stopped.
class AnimationFlag final : public SimpleFlag<CustomSceneBehaviour>
{
public:
    using SimpleFlag::Set;
    using SimpleFlag::SimpleFlag;

    std::shared_ptr<Item> Set(std::shared_ptr<Item> item) override
    {
        SimpleFlag::Set(item);
        // The animation may outlast the flag, whose owner need not be its host.
        if (const auto animation = std::dynamic_pointer_cast<SimpleAnimation>(item))
            animation->AddFinallyAction([flag = std::weak_ptr(self)](SimpleAnimation& ended) {
                if (const auto living = flag.lock())
                    (*living)->Unset(ended.Shared());
            });
        return item;
    }

    AnimationFlag(const AnimationFlag&) = delete;
    AnimationFlag& operator=(const AnimationFlag&) = delete;

private:
    std::shared_ptr<AnimationFlag*> self = std::make_shared<AnimationFlag*>(this);
};

}
