#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
class ChainController;

/// The chains that lie on goo, and take its hits one each.
class ChainsOnGooController final : public CustomSceneBehaviour
{
public:
    static void Describe(Description<ChainsOnGooController>& d);

    int lives() const { return static_cast<int>(chains.size()); }
    bool destroyed() const { return chains.empty(); }

    void Init();
    TrackedCoroutine Click();
    /// Breaks the topmost chain, and rattles the one under it.
    TrackedCoroutine Damage();

private:
    /// The whole ones, the lowest first.
    std::vector<Ref<ChainController>> chains;
};
}
