/*
 * A gem that gives its cell over to goo when it is crushed. Init enters it in the level's goo list
 * and registers the shatter effects. CrushCoroutine starts the breaking, pauses for the spill,
 * takes the bottle off the list and pours goo into the same cell, then waits for the animation
 * before it destroys the bottle.
 */
#include "covers/goo/GooBottleController.h"

#include "board/gems/NameBase.h"
#include "board/generation/GenerationController.h"
#include "boot/bundles/Bundles.h"
#include "core/services/Presentation.h"
#include "covers/goo/GooController.h"
#include "covers/goo/GooOnLevelController.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "level/scene/SceneController.h"
#include "sound/SoundManager.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr const char* bottleEffects = "BottleEffects";
constexpr float secondsToSpill = 0.5f;
}

void GooBottleController::Describe(Description<GooBottleController>& d)
{
    d.Inherit<GemController>();
    d.Field("generatedGooLevel", &GooBottleController::generatedGooLevel);
}

std::string GooBottleController::kind() const
{
    return Kinds::Goo;
}

std::string GooBottleController::namebaseName() const
{
    return NameBase::GooBottle;
}

std::string GooBottleController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::goo();
}

std::string GooBottleController::spriteName() const
{
    // Level 2 gives "goo2_bottle", and Shatter builds its effect name from the same number, so
    // each level needs both a sprite and an effect.
    return fmt::format("goo{}_bottle", generatedGooLevel);
}

bool GooBottleController::Init(bool anyway, bool useLaunchAnimation)
{
    if (!GemController::Init(anyway, useLaunchAnimation))
        return false;
    if (const auto service = GooOnLevelController::Enable())
        service->AddToGooList(this, true);
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(bottleEffects);
    return true;
}

Routine GooBottleController::ClickEffect()
{
    SoundManager::instance()->PlayClickBottle();
    co_return;
}

Routine GooBottleController::CrushCoroutine(DestroyType type, std::optional<int> /*relatedMove*/)
{
    BeforeCrushActions();
    SoundManager::instance()->PlayCrackBottle();
    // Started but not awaited yet, so that the goo appears while the bottle is still breaking.
    const TrackedCoroutine animation = Destroying(type);
    co_await Presentation::Pause(secondsToSpill);

    // The goal hears only of the goo that takes its place, or it would be met for a moment.
    if (const auto service = GooOnLevelController::Enable())
        service->DeleteFromGooList(this, false);
    CheckBusyMyCell();
    // Pour may give nothing back; the bottle then still finishes its own end.
    if (const auto goo = GooController::Pour(myCell(), generatedGooLevel))
        goo->IgnoreFlow = true;

    co_await Presentation::Look(animation);
    AfterCrushActions();
    Destruct();
}

Routine GooBottleController::CrushToPositionCoroutine(Vec3 /*targetPosition*/, DestroyType type)
{
    // Breaks where it stands: the target is not used, and the hit belongs to no move.
    return CrushCoroutine(type, std::nullopt);
}

Routine GooBottleController::DestroyingCoroutine(DestroyType /*type*/)
{
    return GemEffectsDatabase::Animate(this, Shatter());
}

Routine GooBottleController::Shatter()
{
    // Hidden first, so that the whole bottle is not drawn along with its pieces. If the effect
    // cannot be made, the bottle just vanishes and the routine ends at once.
    SetSpriteDisplay(false);
    const auto object = EffectPool::Make(bottleEffects, fmt::format("BottleCrush{}", generatedGooLevel), Owner().Position());
    if (const auto effect = object ? object->GetComponent<AnimatedEffectController>() : nullptr)
    {
        // A bottle that is tilted when it is hit breaks at the same tilt.
        object->SetRotation(spriteTransform->Rotation());
        co_await effect->playing();
    }
}

void GooBottleController::AfterCrushActions()
{
    // CrushCoroutine calls this after the animation and not at the spill, so the search for
    // matches is requested only once the shatter is over.
    SceneController::RequestMatchSearch();
    SceneController::MarkBoardMoving();
    DicreaseCrushCounter();
}
}

template class engine::Registered<game::GooBottleController>;
