/*
 * Drives a wrapped bomb's visuals and launches its blasts, alone or with a second wrapped bomb. A
 * blast of its own goes through LaunchWrappedGemDestroyer, awaited in normal play and left running
 * for the bot. For a pair, WithWrappedCoroutine passes the combination type to the base, and the
 * overrides below supply the absorb animation, the destroyer and the wait.
 */
#include "specials/wrapped/WrappedBombController.h"

#include "board/cells/CellController.h"
#include "core/services/Presentation.h"
#include "engine/describe/Description.h"
#include "specials/base/BombAnimationEffectController.h"
#include "specials/base/ComboBombsLibrary.h"
#include "specials/wrapped/WrappedAnimatedEffectController.h"
#include "specials/wrapped/WrappedGemDestroyer.h"

namespace game
{
namespace
{
constexpr float drawBackSeconds = 0.15f;
constexpr float crashSeconds = 0.1f;
}

void WrappedBombController::Describe(Description<WrappedBombController>& d)
{
    d.Inherit<BombCrushController>();
    d.Field("effects", &WrappedBombController::effects);
    d.Field("torch", &WrappedBombController::torch);
}

void WrappedBombController::SetInitialState()
{
    BombCrushController::SetInitialState();
    EnableTorch(false);
}

void WrappedBombController::SetAbsorbed(bool absorbed)
{
    BombCrushController::SetAbsorbed(absorbed);
    SetEnbaleEffects(!absorbed);
}

void WrappedBombController::SetEnbaleEffects(bool enable)
{
    EnableTorch(enable);
    effects->isActive = enable;
}

void WrappedBombController::EnableTorch(bool enable)
{
    // The torch is optional here, while SetEnbaleEffects uses `effects` unchecked, so that field
    // must be set.
    if (torch)
        torch->SetActive(enable);
}

Ref<AnimatedEffectController> WrappedBombController::GetAppearAnimation()
{
    const auto effect = TakeAppearEffect("WrappedEffects").As<WrappedAnimatedEffectController>();
    // The effect needs the bomb before it finishes, or its torch has nowhere to go.
    if (effect)
        effect->SetOriginalBomb(this);
    return effect;
}

void WrappedBombController::ReplaceTorch(const Ref<SceneObject>& input)
{
    // With either torch missing nothing changes, so a null input can't cost the bomb the flame it
    // has.
    if (!torch || !input)
        return;
    input->SetParent(torch->Parent(), SceneObject::Keep::Local);
    input->SetLocalPosition(torch->LocalPosition());
    // Copies the old torch's state before that one is switched off; a bomb with its effects
    // disabled thus gets a dark torch.
    input->SetActive(torch->ActiveSelf());
    torch->SetActive(false);
    // The field already holds the new torch when the old one goes to Destroy.
    Destroy(std::exchange(torch, input));
}

TrackedCoroutine WrappedBombController::LaunchWrappedGemDestroyer(const Ref<CellController>& startCell)
{
    // Hidden before the blast is created, so the sprite goes even if Create gives nothing and null
    // is returned.
    SetSpriteDisplay(false);
    const auto blast = WrappedGemDestroyer::Create();
    return blast ? blast->Launch(startCell, isFogCarrier) : nullptr;
}

Routine WrappedBombController::DestroyGemsNormal(Ref<CellController> startCell, KindBomb /*type*/)
{
    co_await LaunchWrappedGemDestroyer(startCell);
}

void WrappedBombController::DestroyGemsBot(const Ref<CellController>& startCell, KindBomb /*type*/)
{
    LaunchWrappedGemDestroyer(startCell);
}

Routine WrappedBombController::WithWrappedCoroutine(Bomb pair, bool isMoved)
{
    return CombinationCoroutine(ComboBombsLibrary::RoundRound, std::move(pair), isMoved);
}

TrackedCoroutine WrappedBombController::AbsorbCoroutine(const Bomb& pair, bool /*isMoved*/)
{
    // A silent presentation has no absorb animation, and null stands for that.
    return Presentation::silent() ? nullptr : StartCoroutine(AbsorbPairAndDisableSprites(pair.As<WrappedBombController>()));
}

Routine WrappedBombController::AbsorbPairAndDisableSprites(Ref<WrappedBombController> pair)
{
    if (!pair)
        co_return;
    effects->StartFlame();
    pair->effects->StartFlame();
    // Both flames burn through the whole movement; sprites and flames are turned off only after
    // it, on both bombs alike.
    co_await AbsorbTheBoth(pair, drawBackSeconds, crashSeconds);
    for (const auto& bomb : {Ref<WrappedBombController>(this), pair})
    {
        bomb->SetSpriteDisplay(false);
        bomb->effects->StopFlame();
    }
}

TrackedCoroutine WrappedBombController::GetComboDestroyer(const std::string& comboType, const Ref<CellController>& startCell,
                                                          const Ref<CellController>& pairCell, KindBomb /*bombType*/,
                                                          bool isFogCarrier)
{
    const auto blast = comboType == ComboBombsLibrary::RoundRound ? WrappedWrappedCombination::Create() : nullptr;
    return blast ? blast->Launch(startCell, pairCell, isFogCarrier) : nullptr;
}

Routine WrappedBombController::GetSecondWaiting(std::string comboType, TrackedCoroutine destroyer)
{
    // Any other combination type ends this wait at once.
    if (comboType == ComboBombsLibrary::RoundRound)
        co_await destroyer;
}
}

template class engine::Registered<game::WrappedBombController>;
