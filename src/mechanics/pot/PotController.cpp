/*
 * A pot is a gem that counts as a blocker. Any damage action goes straight to a crush, which adds
 * one to the blocker counter and plays the breaking effect in place of the usual one for gems.
 */
#include "mechanics/pot/PotController.h"

#include "board/gems/NameBase.h"
#include "board/generation/GenerationController.h"
#include "boot/bundles/Bundles.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"

namespace game
{
void PotController::Describe(Description<PotController>& d)
{
    d.Inherit<GemController>();
}

std::string PotController::namebaseName() const
{
    return NameBase::Pot;
}

std::string PotController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::pot();
}

bool PotController::Init(bool anyway, bool useLaunchAnimation)
{
    if (!GemController::Init(anyway, useLaunchAnimation))
        return false;
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary("PotEffects");
    return true;
}

Routine PotController::ClickEffect()
{
    SoundManager::instance()->PlayClickGem();
    co_return;
}

void PotController::DamageActions(DestroyType type, std::optional<int> /*relatedMove*/)
{
    // Lives are not looked at, so the first damage action is enough.
    Crush(type);
}

void PotController::BeforeCrushActions(std::optional<int> /*relatedMove*/)
{
    Counters::instance()->blockers().AddCrush(1);
    // The base step still runs, after the pot's own count.
    GemController::BeforeCrushActions();
}

Routine PotController::DestroyingCoroutine(DestroyType /*type*/)
{
    // Breaking is handed over as a routine, so the database runs it on behalf of this pot.
    return GemEffectsDatabase::Animate(this, Breaking());
}

Routine PotController::Breaking()
{
    SoundManager::instance()->PlayCrackPot();
    // The pot is hidden before the shards appear in its place. If the pool gives no shards, the
    // routine ends here with the pot hidden.
    SetSpriteDisplay(false);
    if (const auto shards = EffectPool::Take("PotEffects", "Crush"))
    {
        shards->SetPosition(Owner().Position());
        co_await shards->GetComponent<AnimatedEffectController>()->Launch();
    }
}
}

template class engine::Registered<game::PotController>;
