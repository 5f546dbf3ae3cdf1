/*
 * Keeps the picture of the fog on one cell joined to the fog around it, and plays its appearance
 * and calm effects. Availability as a neighbour steers the joining: while it is off, this fog
 * shows default sprites and the fog around it is redrawn without it. Init registers the fog with
 * the level's effect launcher; Appear is a separate step that adds the animation and the goal
 * score.
 */
#include "covers/fog/FogController.h"

#include "board/cells/CellController.h"
#include "board/files/Kinds.h"
#include "board/gems/NameBase.h"
#include "board/goals/ScoreController.h"
#include "boot/bundles/Bundles.h"
#include "covers/fog/FogAppearController.h"
#include "covers/fog/FogOnLevelController.h"
#include "covers/fog/FogOnLevelEffectLauncher.h"
#include "covers/fog/FogSpritesController.h"
#include "debug/bot/BotDebug.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "level/scene/SceneController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr float secondsToAppear = 0.4f;
constexpr float depthOfFogEffects = 0.01f;
}

// Gives the first fog among the covers, and null for a null cell, so callers needn't check the
// cell.
Ref<FogController> FogOn(const Ref<CellController>& cell)
{
    if (cell)
        for (const auto& cover : cell->myCovers)
            if (const auto fog = cover.As<FogController>())
                return fog;
    return nullptr;
}

void FogController::Describe(Description<FogController>& d)
{
    d.Field("spritesController", &FogController::spritesController);
}

std::string FogController::kind() const
{
    return Kinds::Fog;
}

std::string FogController::namebaseName() const
{
    return NameBase::Fog;
}

std::string FogController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::fog();
}

void FogController::Init()
{
    CoverCellController::Init();
    UpdateSprites();
    if (const auto service = FogOnLevelController::Enable())
        service->launcher()->AddToList(this);
}

void FogController::Appear()
{
    if (BotDebug::isFast)
        UpdateOwnAndNeighbourSprites();
    else
        StartCoroutine(AppearCoroutine());
    // Counted at once in both modes, without waiting for the animation.
    if (const auto goals = SceneController::Goals())
        goals->AddScore(namebaseName(), true);
}

Routine FogController::AppearCoroutine()
{
    const auto object = spritesController ? MakeEffect("Appear", depthOfFogEffects) : nullptr;
    if (const auto effect = object ? object->GetComponent<FogAppearController>() : nullptr)
    {
        SetAvailabilityAsNeighbour(false);
        // The call above has put default sprites on this fog. Asking spritesController directly
        // passes by the availability check and gives the joined shape, which Launch then copies.
        spritesController->UpdateSprites();
        spritesController->SetEnable(false);
        effect->Launch(spritesController);
        SoundManager::instance()->PlayFogAppear();
        // A fixed wait of 0.4 s; the coroutine that Launch returns is not awaited.
        co_await Seconds(secondsToAppear);
        spritesController->SetEnable(true);
    }
    // Outside the condition, so fog whose effect could not be made still joins its neighbours.
    SetAvailabilityAsNeighbour(true);
}

void FogController::PlayCalm()
{
    MakeEffect("Calm", -depthOfFogEffects);
}

Ref<SceneObject> FogController::MakeEffect(const std::string& name, float depth) const
{
    const auto effect = EffectPool::Make(effects, name, Owner().Position() + Vec3(0.0f, 0.0f, depth));
    // The parent is the fog's own parent, not the fog, so the effect is its sibling.
    if (effect)
        effect->SetParent(Owner().Parent());
    return effect;
}

void FogController::SetAvailabilityAsNeighbour(bool enable)
{
    isAvailableAsNeighbour = enable;
    UpdateOwnAndNeighbourSprites();
}

void FogController::UpdateSprites()
{
    if (!spritesController)
        return;
    if (isAvailableAsNeighbour)
        spritesController->SetUpdateSprites();
    else
        spritesController->SetDefaultSprites();
}

void FogController::UpdateSpritesImmediately()
{
    if (spritesController && isAvailableAsNeighbour)
        spritesController->UpdateSprites();
    else
        UpdateSprites();
}

void FogController::UpdateOwnAndNeighbourSprites()
{
    // The neighbours are redrawn only if the fog has a cell, but its own sprites are updated in
    // either case.
    if (const auto cell = myCell())
        for (const auto& neighbour : cell->cellAroundForMatch.GetCellsAroundCircle())
            if (const auto fog = FogOn(neighbour); fog && !fog->destroyed())
                fog->UpdateSprites();
    UpdateSprites();
}

void FogController::SetAlpha(float alpha, bool /*withPartner*/)
{
    if (spritesController)
        spritesController->SetAlpha(alpha);
}

Routine FogController::FadingCoroutine(float time, float /*startAlpha*/, float targetAlpha, bool /*withPartner*/, bool /*smooth*/)
{
    if (!spritesController)
        co_return;
    isAnimated = true;
    // The fade starts from the present colour, not from startAlpha, and a negative target counts
    // as 0.
    co_await spritesController->ChangeColor(time, spritesController->GetColor().WithAlpha(std::max(0.0f, targetAlpha)));
    isAnimated = false;
}
}

template class engine::Registered<game::FogController>;
