/*
 * Puts new goo on the board and lets standing goo spread into a neighbouring cell. GetCellsToFlow
 * lists the neighbours that can take goo, and Flow starts a coroutine for one of them. That
 * coroutine holds the target, plays the wave, releases the hold and calls Pour, so the new goo
 * exists only once the wave has arrived. With the fast bot the waits and effects are skipped, but
 * hold, release and pour still run in the same order.
 */
#include "covers/goo/GooController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/generation/GenerationController.h"
#include "core/services/Presentation.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "covers/goo/GooFlowController.h"
#include "debug/bot/BotDebug.h"
#include "effects/pooled/EffectPool.h"
#include "level/scene/SceneController.h"
#include "level/status/ScopedStaticHold.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr int livesOfNewGoo = 1;
constexpr float flowParticlesNearer = 1.0f;

bool KeepsToItsRowsDepth()
{
    return ExternalSettingsDefinition::instance()->enableNewChangingZInGooAbsorbing;
}
}

Ref<GooController> GooController::Pour(const Ref<CellController>& cell, int lives)
{
    const auto generation = SceneController::Generation();
    if (!generation || !cell)
        return nullptr;
    // The number of lives is part of the template's name, so one life asks for "Goo1".
    const auto source = generation->GetSceneObject(effects, fmt::format("Goo{}", lives));
    auto goo = generation->GenerateSpecificGem(cell->column, cell->row, source, cell->board).As<GooController>();
    if (!goo)
        return nullptr;
    goo->SetAnimatorsEnabled(true, true);
    goo->AbsorbBorders(cell, true);
    goo->UpdateOwnAndNeighbourSprites();
    return goo;
}

bool GooController::CanFlowOnCell(const Ref<CellController>& cell)
{
    // A gem answers for itself, and the tests below count only for a cell without one.
    if (const auto gem = cell->board->GetGem(cell))
        return gem->CanBeAbsorbedByGoo();
    // An empty cell is blocked while other goo is on its way into it.
    return cell->isGemmed && !cell->busy() && !cell->blocked() &&
           !SceneController::instance()->IsFallingGemUp(cell->column, cell->row);
}

GooController::Cells GooController::GetCellsToFlow() const
{
    const auto cell = myCell();
    Cells cells = cell ? cell->cellAroundForMatch.GetCellsAroundCrossed() : Cells();
    std::erase_if(cells, std::not_fn(CanFlowOnCell));
    return cells;
}

void GooController::Flow(const Ref<CellController>& cell, float delayStart, float delayAfterBubbles)
{
    // While isFlow is set canFlow is false, so a second request during a spread is dropped before
    // it is counted or heard.
    if (!canFlow() || !cell)
        return;
    Counters::instance()->goo().AddFlow(1);
    SoundManager::instance()->PlayGooFlow();
    flowCoroutine = StartCoroutine(FlowCoroutine(cell, delayStart, delayAfterBubbles));
}

Routine GooController::FlowCoroutine(Ref<CellController> targetCell, float delayStart, float delayAfterBubbles)
{
    // Looked up once and kept, so that the gem that was held is also the one released, whatever
    // the cell contains by then.
    const auto targetGem = board->GetGem(targetCell);
    HoldForFlow(targetCell, targetGem, true);
    if (!BotDebug::isFast)
    {
        // It may swallow the last possible move, so the level looks for one only afterwards.
        const ScopedStaticHold hold(true);
        isFlow = true;
        co_await Seconds(delayStart);
        PlayOnEdge("FlowParticles", myCell(), targetCell, flowParticlesNearer, livesOfNewGoo);
        co_await Seconds(delayAfterBubbles);
        // This wait ends at the wave's mark, not at the end of its clip, so the new goo appears
        // while the last of the wave is still playing.
        if (const auto wave = GetGooFlowAnimation(targetCell, targetGem))
            co_await wave->PlayBeforeMarked();
        isFlow = false;
    }
    // Has to mirror the hold above, and comes before Pour so that the gem is back at its own depth
    // and unfrozen when the goo covers it.
    HoldForFlow(targetCell, targetGem, false);

    const auto goo = Pour(targetCell, livesOfNewGoo);
    UpdateOwnAndNeighbourSprites();
    // The goo is already in place here; only the effects are left out.
    if (!goo || Presentation::silent())
        co_return;
    for (const auto& neighbour : FriendsAround(targetCell))
        PlayOnEdge("FlowParticles", neighbour->myCell(), targetCell, flowParticlesNearer, livesOfNewGoo);
    co_await goo->Bubbling();
}

void GooController::HoldForFlow(const Ref<CellController>& cell, const Ref<GemController>& gem, bool isHeld)
{
    constexpr float secondsShielded = 5.0f;
    cell->SetBlocked(isHeld, this);
    if (!gem)
        return;
    gem->SetFrozen(isHeld, this);
    if (isHeld)
        gem->SetBlockDamage(secondsShielded);
    else
        gem->UnsetBlockDamage();
    // Hold and release shift by the same amount in opposite directions, so the pair leaves the
    // depth as it was. A release without a hold would bring the gem nearer.
    const float backwards = KeepsToItsRowsDepth() ? MinimumPositionZStep / 2.0f : 1.0f;
    gem->Owner().SetPosition(gem->Owner().Position() + Vec3(0.0f, 0.0f, isHeld ? backwards : -backwards));
}

Ref<GooFlowController> GooController::GetGooFlowAnimation(const Ref<CellController>& targetCell,
                                                          const Ref<GemController>& targetGem) const
{
    constexpr float wellInFront = 0.3f;
    Vec3 position = Owner().Position();
    // The gem was already pushed half a step back by HoldForFlow, so a quarter step in front of it
    // is still a quarter step behind its resting depth.
    if (KeepsToItsRowsDepth())
        position.z = (targetGem ? targetGem->Owner().Position().z : position.z) - MinimumPositionZStep / 4.0f;
    else
        position.z -= wellInFront;

    const auto object = EffectPool::Make(effects, "Flow", position);
    const auto wave = object ? object->GetComponent<GooFlowController>() : nullptr;
    if (wave)
        wave->Init(myCell(), targetCell, livesOfNewGoo);
    return wave;
}
}
