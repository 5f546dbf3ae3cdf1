/*
 * Picks the gem under a surprise box and plays its appearance, along with the box's answers to
 * hits, taps and shaking. The choice draws on the items of SurpriseBoxController, whose
 * CrushCoroutine later calls StartReleaseOfAbsorbedGem; the gem then grows and fades in by itself.
 */
#include "covers/surprise/SurpriseBoxGemComponent.h"

#include "board/files/PathController.h"
#include "board/generation/GenerationController.h"
#include "core/services/Presentation.h"
#include "core/util/StringFunctions.h"
#include "covers/base/BlockerEffects.h"
#include "covers/surprise/SurpriseBoxController.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "engine/describe/Description.h"
#include "level/scene/SceneController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
// Growing and settling take 0.4 + 0.1 seconds, so the gem reaches full size just as the fade ends.
constexpr float fadeInSeconds = 0.5f;
constexpr float growSeconds = 0.4f;
constexpr float settleSeconds = 0.1f;
constexpr float packedScale = 0.4f;
constexpr float poppedScale = 1.05f;
}

Ref<GemController> SurpriseBoxGemComponent::GetAbsorbingGemOrCreate(const Ref<GemController>& gem, std::optional<int> /*column*/,
                                                                    std::optional<int> /*row*/)
{
    const auto generation = SceneController::Generation();
    // A gem already in the cell is kept; without a generator the result is null.
    if (gem || !generation)
        return gem;
    const auto box = gemController().As<SurpriseBoxController>();
    // No selection and an empty entry both end up as a random gem. The name "gems", in any case,
    // asks for an initial gem, and other names are loaded as prefabs.
    const std::string name = ItemSelector(box->items).SelectItem().value_or("");
    if (name.empty())
        return generation->GenerateRandomGem(box->column, box->row, box->board);
    if (StringFunctions::ToLower(name) == "gems")
        return generation->GenerateInitialGem(box->column, box->row, box->board, nullptr, true);
    return generation->GenerateSpecificGem(box->column, box->row, PrefabLoader::LoadSceneObject(name), box->board);
}

void SurpriseBoxGemComponent::StartReleaseOfAbsorbedGem()
{
    CoverGemComponent::StartReleaseOfAbsorbedGem();
    const auto gem = absorbedGem();
    if (!gem || Presentation::silent())
        return;
    // Made invisible first, so that the gem isn't seen at full strength before the fade.
    gem->SetAlpha(0.0f);
    gem->StartFadingIn(fadeInSeconds, true);
    // On the gem, so that it reaches its full size also when the box goes first.
    gem->StartCoroutine(ShowAbsorbedGem(gem));
}

// Static and with its own reference to the gem, so it needs nothing from the box.
Routine SurpriseBoxGemComponent::ShowAbsorbedGem(Ref<GemController> gem)
{
    co_await GemController::Scaling(gem->OwnerRef(), growSeconds, packedScale, poppedScale, true);
    co_await GemController::Scaling(gem->OwnerRef(), settleSeconds, poppedScale, 1.0f, true);
}

GemComponent::OverrideStatus SurpriseBoxGemComponent::DamageActions(DestroyType /*type*/)
{
    SoundManager::instance()->PlayCrackSurpriseBox();
    return None;
}

Routine SurpriseBoxGemComponent::ClickEffect(StatusHolder status)
{
    *status = OneCall;
    // Each tap gets its effect, even when the squash is still running.
    BlockerEffects::Attach(SurpriseBoxController::effectsKind, "Click", OwnerRef());
    // A second tap in mid-squash would take the sunken place for the one to return to.
    if (squash.keepWaiting())
        co_return;
    squash = StartCoroutine(BlockerEffects::Squash(OwnerRef(), Owner().LocalPosition()));
    co_await squash;
}

Routine SurpriseBoxGemComponent::VibrateCoroutine(bool ignoreDestroyed, StatusHolder status)
{
    *status = OneCall;
    return GemEffectsDatabase::VibrateCoroutine(gemController(), gemController(), OwnerRef(), ignoreDestroyed, false);
}
}

template class engine::Registered<game::SurpriseBoxGemComponent>;
