/*
 * Keeps the glow for as long as its gem stays as it was when the watch began. SetGem stores the
 * gem and starts a coroutine that holds the gem against values noted at the start; the first
 * difference leads to Finish, which pools or destroys the object.
 */
#include "effects/pooled/GemColourChargeEffectController.h"

#include "board/gems/GemController.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"

namespace game
{
void GemColourChargeEffectController::Describe(Description<GemColourChargeEffectController>& d)
{
    d.Field("usePool", &GemColourChargeEffectController::usePool);
}

void GemColourChargeEffectController::SetGem(const Ref<GemController>& gem)
{
    hostGem = gem;
    StartWaitingAndDestroy();
}

void GemColourChargeEffectController::StartWaitingAndDestroy()
{
    StopWaitingAndDestroy();
    waitingBeforeDestroy = StartCoroutine(WaitingAndDestroy());
}

void GemColourChargeEffectController::StopWaitingAndDestroy()
{
    // The member is emptied before the stop, so a second call finds no coroutine left in it.
    // Finish also comes through here when the waiting coroutine itself calls it.
    StopCoroutine(std::exchange(waitingBeforeDestroy, {}));
}

Routine GemColourChargeEffectController::WaitingAndDestroy()
{
    if (const auto gem = hostGem)
        co_await While([gem, place = gem->coordinates(), lives = gem->lives, life = gem->lifeId()] {
            return gem && gem->lifeId() == life && gem->lives == lives && gem->coordinates() == place && !gem->destroyed() &&
                   gem->canBeAnimated;
        });
    Finish();
}

void GemColourChargeEffectController::Finish()
{
    StopWaitingAndDestroy();
    if (usePool)
        EffectPool::Return("ColourEffects", "GemCharging", OwnerRef());
    else
        Destroy(OwnerRef());
}
}

template class engine::Registered<game::GemColourChargeEffectController>;
