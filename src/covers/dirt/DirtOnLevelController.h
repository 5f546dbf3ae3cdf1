#pragma once

#include "level/status/AdditionComponent.h"

#include <set>

namespace game
{
class DirtController;

/// Makes a patch of dirt act as one body. The requests of its pieces are gathered until no new piece has asked for a moment,
/// and are then granted together.
class DirtOnLevelController final : public AdditionComponent
{
public:
    /// Whether the piece may take a step of its fall now. If not, it is sent on with its patch.
    bool CanGoToDirection(const Ref<DirtController>& dirt);
    /// Has the piece redrawn, along with the others of its patch that are hit.
    void AfterDamageActions(const Ref<DirtController>& dirt);

private:
    enum class Request
    {
        Fall,
        Redraw
    };

    struct GemsGroup
    {
        Request request = Request::Fall;
        std::set<Ref<DirtController>> gemsInGroup;
        /// In the order of asking.
        std::vector<Ref<DirtController>> waitingGems;
        float secondsSinceLastRequest = 0.0f;
        /// The object that is being sent on at this moment.
        Ref<GemController> released;

        void CollectPatch(const Ref<DirtController>& dirt);
        void AddElement(const Ref<DirtController>& dirt);
        void ReleaseWithAllAbove(const Ref<DirtController>& dirt);
    };

    /// The first group of that request that has the piece, or a new one of its patch.
    std::shared_ptr<GemsGroup> GroupOf(const Ref<DirtController>& dirt, Request request);
    Routine UpdateTimerCoroutine(std::shared_ptr<GemsGroup> group);

    std::vector<std::shared_ptr<GemsGroup>> groups;
};
}
