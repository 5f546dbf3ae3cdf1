/*
 * Plays a collected coin's glow and its sparkle side by side. CollectStart, published as an
 * operation, starts the bursts as a coroutine and then sets the glow's animator going without
 * waiting for them.
 */
#include "effects/pooled/particles/CoinCollectedEffectController.h"

#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/particles/ParticleSystem.h"

namespace game
{
namespace
{
constexpr int sparkleBursts = 5;
constexpr int sparksPerBurst = 3;
constexpr float secondsBetweenBursts = 0.05f;
}

void CoinCollectedEffectController::Describe(Description<CoinCollectedEffectController>& d)
{
    d.Field("lineLightEffect", &CoinCollectedEffectController::lineLightEffect);
    d.Field("particleStart", &CoinCollectedEffectController::particleStart);
    d.Operation("CollectStart", &CoinCollectedEffectController::CollectStart);
}

void CoinCollectedEffectController::CollectStart()
{
    StartCoroutine(Sparkle());
    lineLightEffect->GetComponent<Animator>()->Play("StartCollect");
}

Routine CoinCollectedEffectController::Sparkle()
{
    // Five bursts of three make 15 sparks, spread over a quarter of a second.
    for (int burst = 0; burst < sparkleBursts; ++burst)
    {
        particleStart->Emit(sparksPerBurst);
        co_await Seconds(secondsBetweenBursts);
    }
    // Switches off the system's own emission as well, once the last burst has had its interval.
    particleStart->emission = false;
}
}

template class engine::Registered<game::CoinCollectedEffectController>;
