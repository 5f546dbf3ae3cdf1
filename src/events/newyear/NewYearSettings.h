#pragma once

#include "core/Game.h"

#include <optional>
#include <vector>

namespace game
{
class ChangingVariants;

/// The New Year event: progress earned in levels buys its decor, up to a last object. This build has no such event.
class NewYearSettings
{
public:
    /// One object of the event's decor.
    struct EventObject
    {
        int ObjectId = 0;
        AssetRef<ChangingVariants> variants;
    };

    /// The running event's settings; none runs.
    static NewYearSettings* instance() { return nullptr; }

    void IncreaseProgressAndGiveReward(int /*progress*/) {}

    int maxScore = 0;
    int Progress = 0;
    std::vector<EventObject> objects;
    std::optional<EventObject> finalObject;
};

}
