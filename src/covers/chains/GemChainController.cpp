/*
 * Holds a gem behind up to two pieces of chain and cracks them as lives are lost. The pieces are
 * made in Init and indexed by lives, so a hit has to lower the lives before CrushChain looks up
 * its piece. Waves, wobbles and pulses go to the gem, while the chain stays put. The last hit runs
 * CrushCoroutine, which cracks the remaining piece, frees the gem and then removes the cover.
 */
#include "covers/chains/GemChainController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/frame/CoroutineManager.h"
#include "core/geometry/Functions.h"
#include "core/log/Logger.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "covers/base/BlockerEffects.h"
#include "covers/chains/ChainController.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "engine/describe/Description.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr Vec3 depthOfChainedGem{0.0f, 0.0f, 0.0005f};
constexpr float flashPhaseSeconds = 0.06f;
constexpr float pulseSeconds = 0.5f;
constexpr float swellOfChainedGem = 0.05f;
constexpr float secondsAfterRelease = 0.1f;
constexpr float wobbleSeconds = 0.5f;
constexpr float wobbleOffset = 0.1f;

/// Up to the full swell at 0.5, and back at 1.
Vec3 ChainedGemScale(float ratio)
{
    // A ratio of 0.25 gives half the swell, 1.025, and 0.5 gives 1.05. Above 1 the inner term
    // turns negative and is cut to 0, so the scale rests at 1.
    return Vec3(1.0f + swellOfChainedGem * std::max(0.0f, 1.0f - std::abs(2.0f * ratio - 1.0f)));
}
}

std::string GemChainController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::chain();
}

bool GemChainController::Init(bool anyway, bool useLaunchAnimation)
{
    if (!CoverController::Init(anyway, useLaunchAnimation))
        return false;
    // The number of pieces is taken from the lives, so they are clamped first.
    ClampLives();
    SetChainsByLives();
    return true;
}

void GemChainController::SetChainsByLives()
{
    using enum ChainController::ChainType;
    chains.clear();
    const auto source = AssetBundlesManager::instance()->LoadResource<SceneObject>(spriteBundle(), "Chain_part");
    if (!source)
    {
        // The chain still holds and breaks, only without pieces to show.
        Logger::LogError("The bundle " + spriteBundle() + " has no template Chain_part");
        return;
    }
    for (const auto& child : spriteTransform->Children())
        DestroyImmediate(child);
    // One life makes only the right piece, and two make both. With more lives there are still two
    // pieces, and the first hits crack none.
    for (const auto side : {Right, Left})
        if (std::ssize(chains) < lives)
        {
            chains.push_back(Instantiate(source)->GetComponent<ChainController>());
            chains.back()->Init(spriteTransform, side);
        }
}

void GemChainController::AbsorbGem(const Ref<GemController>& gem)
{
    SeeThroughCover::AbsorbGem(gem);
    // At 0.0005 the gem is pushed back further than the right piece's 0.00025, which keeps both
    // pieces in front of it.
    if (const auto held = absorbedGem())
        held->Owner().SetLocalPosition(held->Owner().LocalPosition() + depthOfChainedGem);
}

void GemChainController::SetColor(Color color, bool withPartner)
{
    for (const auto& piece : chains)
        if (piece)
            piece->SetColor(color);
    if (withPartner && absorbed())
        absorbedGem()->SetColor(color, true);
}

Color GemChainController::GetColor() const
{
    for (const auto& piece : chains)
        if (piece)
            return piece->GetColor();
    return Color::White();
}

Routine GemChainController::ClickEffect()
{
    SoundManager::instance()->PlayClickChain();
    std::vector<TrackedCoroutine> rattles;
    for (const auto& piece : chains)
        if (piece)
            rattles.push_back(piece->PlayClick());
    co_await CommonOperations::WaitCoroutines(std::move(rattles));
}

Routine GemChainController::DoWave(Vec3 direction, bool isVibrated, float timeDurationOn, float timeDurationOff)
{
    return absorbed() ? absorbedGem()->DoWave(direction, isVibrated, timeDurationOn, timeDurationOff) : Routine::Done();
}

Routine GemChainController::WobbleByDragonfly(Ref<GemController> dragonfly, float /*time*/, float /*offset*/)
{
    // The caller's time and offset give way to the chain's own 0.5 and 0.1.
    return absorbed() ? absorbedGem()->WobbleByDragonfly(std::move(dragonfly), wobbleSeconds, wobbleOffset) : Routine::Done();
}

void GemChainController::Vibrate(bool ignoreDestroyed)
{
    if (absorbed())
        CoverController::Vibrate(ignoreDestroyed);
}

Routine GemChainController::VibrateCoroutine(bool ignoreDestroyed)
{
    // The local reference keeps hold of the gem for the whole call, even if the chain lets it go
    // meanwhile.
    if (const auto gem = absorbedGem())
        co_await gem->StartCoroutine(
            GemEffectsDatabase::VibrateCoroutine(gem, this, gem->spriteTransform, ignoreDestroyed, true));
}

Routine GemChainController::ScalingCoroutine(bool ignoreDestroyed)
{
    const int livesAtStart = lives;
    // A change of lives ends the pulse, as the damage flash then scales the same gem. The gem is
    // looked up anew each frame because it may be released between frames.
    for (float time = 0.0f; absorbed() && lives == livesAtStart && (ignoreDestroyed || !destroyed()); time += Time::Delta())
    {
        // A rest as long as the pulse follows each.
        absorbedGem()->spriteTransform->SetLocalScale(ChainedGemScale(std::fmod(time / pulseSeconds, 2.0f)));
        co_await NextFrame();
    }
    // The loop can stop in the middle of a swell, so the scale is put back.
    if (const auto gem = absorbedGem())
        gem->spriteTransform->SetLocalScale(Vec3(1.0f));
}

void GemChainController::CrushChain()
{
    // With two lives, the first hit leaves 1 and cracks chains[1], the left piece. The last leaves
    // 0 and cracks chains[0]. An index past the end means that this life had no piece.
    if (lives < std::ssize(chains) && chains[lives])
        chains[lives]->PlayCrush();
    // The one piece that is left rattles when its neighbour goes.
    if (lives == 1 && !chains.empty() && chains.front())
        chains.front()->PlayClick();
}

void GemChainController::DamageActions(DestroyType /*type*/, std::optional<int> /*relatedMove*/)
{
    Counters::instance()->blockers().AddDamage(1);
    if (absorbed() && !Presentation::silent())
        CoroutineManager::StartRoutine(DamageCoroutine());
    CrushChain();
}

Routine GemChainController::DamageCoroutine()
{
    const Color start = absorbedGem()->GetColor();
    // The callback holds its own reference and tests chain and gem every frame, because either may
    // be gone before the flash ends.
    co_await CommonOperations::EachFrame(2.0f * flashPhaseSeconds, [self = Ref(this), start](float ratio) {
        const auto gem = self ? self->absorbedGem() : nullptr;
        if (!gem)
            return;
        // The flash runs twice in 0.12 seconds: ratios 0.25 and 0.75 are both halfway to the flash
        // colour, and at 0.5 it drops back to the start.
        const Color lit = Lerp(start, BlockerEffects::softFlash, std::fmod(2.0f * ratio, 1.0f));
        // The end goes to the normal colour and not to start, which may itself be tinted if the
        // hit came during an earlier flash.
        gem->SetColor(ratio < 1.0f ? lit : Functions::normalColor, true);
        gem->spriteTransform->SetLocalScale(ChainedGemScale(ratio));
    });
}

Routine GemChainController::CrushCoroutine(DestroyType /*type*/, std::optional<int> /*relatedMove*/)
{
    // Has to come before CrushChain, which reads the lives as what is left after the hit.
    DecreaseLives();
    BeforeCrushActions();
    CrushChain();
    co_await FreeGem();
    co_await Presentation::Pause(secondsAfterRelease);
    FinishCrush();
}

Routine GemChainController::FreeGem()
{
    // Kept in a local, since the steps of the release may clear absorbedGem.
    const auto gem = absorbedGem();
    if (!gem)
        co_return;
    StartReleaseOfAbsorbedGem();
    // Only the show is skipped when silent; the release is still started and finished.
    if (!Presentation::silent())
        co_await CoroutineManager::StartRoutine(gem->GetFreedom());
    FinishReleaseOfAbsorbedGem();
}
}

template class engine::Registered<game::GemChainController>;
