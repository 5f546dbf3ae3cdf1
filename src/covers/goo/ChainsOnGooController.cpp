/*
 * Treats the chains as a stack whose size is the number of lives: Damage takes from the back, and
 * the front chain, the only one set to Right, goes last.
 */
#include "covers/goo/ChainsOnGooController.h"

#include "covers/chains/ChainController.h"
#include "engine/describe/Description.h"

namespace game
{
void ChainsOnGooController::Describe(Description<ChainsOnGooController>& d)
{
    d.Field("chains", &ChainsOnGooController::chains);
}

void ChainsOnGooController::Init()
{
    using enum ChainController::ChainType;
    for (const auto& chain : chains)
        chain->Init(OwnerRef(), chain == chains.front() ? Right : Left);
}

TrackedCoroutine ChainsOnGooController::Click()
{
    TrackedCoroutine rattle;
    for (const auto& chain : chains)
        rattle = chain->PlayClick();
    return rattle;
}

TrackedCoroutine ChainsOnGooController::Damage()
{
    if (chains.empty())
        return {};
    // Taken off before its crush plays, so with two chains lives() reads 1 while the broken one is
    // still animating.
    const auto broken = chains.back();
    chains.pop_back();
    if (!chains.empty())
        chains.back()->PlayClick();
    return broken->PlayCrush();
}
}

template class engine::Registered<game::ChainsOnGooController>;
