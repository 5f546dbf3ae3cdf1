/*
 * Takes hits on a cell's grass, shows the tufts falling and keeps the counters and the goal score.
 * A hit enters through DamageActions, which lowers lives and starts either DamageCoroutine or, at
 * the last life, Crush. Crush plays DamageCoroutine itself for the final tuft and destroys the
 * object only after that has ended. While a dragon is set in myBack, damage and crushes are
 * counted separately, and fades and alpha changes made with the partner reach it too.
 */
#include "covers/grass/GrassController.h"

#include "board/cells/CellController.h"
#include "board/gems/GemController.h"
#include "board/goals/ScoreController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/tween/CommonOperations.h"
#include "covers/base/BlockerEffects.h"
#include "debug/bot/BotDebug.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/Counters.h"
#include "mechanics/dragon/DragonController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr const char* grassEffects = "GrassEffects";
constexpr float depthPerRow = 0.00001f;
constexpr float depthPerColumn = 0.0001f;
constexpr float depthOfFallingTuft = 0.001f;
constexpr float dragonFadesLongerBy = 0.1f;
}

void GrassController::Describe(Description<GrassController>& d)
{
    d.Field("lives", &GrassController::lives);
}

std::string GrassController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::grass();
}

void GrassController::Init()
{
    CoverCellController::Init();
    UpdateSprite();
    BlockerEffects::Prepare(grassEffects);
}

void GrassController::UpdateSprite()
{
    spriteRenderer->sprite = AssetBundlesManager::instance()->LoadResource<Sprite>(spriteBundle(), spriteName());
}

void GrassController::UpdatePosition()
{
    CoverCellController::UpdatePosition();
    // A column weighs ten times as much as a row, so cells get different depths while there are at
    // most ten rows. Row 3 in column 2 gives 0.00003 + 0.0002 = 0.00023.
    const float depth = static_cast<float>(row) * depthPerRow + static_cast<float>(column) * depthPerColumn;
    Owner().SetLocalPosition(Vec3(Vec2(Owner().LocalPosition()), -depth));
}

void GrassController::DamageActions(const Ref<GemController>& gem)
{
    // One gem takes one life, however often it reports its hit. The life id is compared as well
    // because a pooled object can return as a new gem, whose hit must count. A hit without a gem
    // is not filtered.
    if (gem && gem == lastGem && gem->lifeId() == lastGemLife)
        return;
    lastGem = gem;
    lastGemLife = gem ? gem->lifeId() : 0;
    --lives;
    // Lives are already lowered here, and both routines rely on that: going from 2 to 1 redraws as
    // grass_1, going from 1 to 0 crushes.
    StartCoroutine(lives < 1 ? Crush() : DamageCoroutine());
}

Routine GrassController::DamageCoroutine()
{
    // Kept before the renderer changes, because the falling tuft must show the grass as it was
    // before the hit.
    const auto tuft = spriteRenderer->sprite;
    AddDamageToGrassCounter();
    if (lives < 1)
        spriteRenderer->SetEnabled(false);
    else
        UpdateSprite();

    SoundManager::instance()->PlayCrackGrass();
    const auto object = BlockerEffects::Launch(grassEffects, "Damage", OwnerRef(), depthOfFallingTuft);
    if (const auto effect = object ? object->GetComponent<AnimatedEffectController>() : nullptr)
    {
        object->GetComponentInChildren<SpriteRenderer>()->sprite = tuft;
        co_await effect->playing();
    }
}

Routine GrassController::Crush()
{
    // A further hit while the last tuft is falling starts Crush again; the flag ends that second
    // run before it can score or destroy twice.
    if (std::exchange(isDestroy, true))
        co_return;
    // Its goal counts only when the tuft has fallen, and the last move must not be judged before.
    const CollectHold hold;
    // The cover leaves its cell before the wait, and before the dragon checks its covers below, so
    // this grass is no longer among them.
    if (const auto cell = myCell())
        cell->RemoveCover(this);
    const TrackedCoroutine hit = BotDebug::isFast ? TrackedCoroutine() : StartCoroutine(DamageCoroutine());
    AddCrushToGrassCounter();
    if (myBack)
        myBack->CheckCovers();
    co_await hit;
    if (const auto goals = SceneController::Goals())
        goals->AddScore(namebaseName(), true);
    Destroy(OwnerRef());
}

void GrassController::AddDamageToGrassCounter() const
{
    GrassCounter& counter = Counters::instance()->grass();
    myBack ? counter.AddDamageOnDragon(1) : counter.AddDamage(1);
}

void GrassController::AddCrushToGrassCounter() const
{
    GrassCounter& counter = Counters::instance()->grass();
    myBack ? counter.AddCrushOnDragon(1) : counter.AddCrush(1);
}

void GrassController::SetAlpha(float alpha, bool withPartner)
{
    CoverCellController::SetAlpha(alpha, withPartner);
    // Passing false keeps the dragon from handing the change on to its own partner.
    if (withPartner && myBack)
        myBack->SetAlpha(alpha, false);
}

Routine GrassController::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth)
{
    TrackedCoroutine dragonFade;
    // Started before the grass's own fade is awaited, so both run together. A negative target is
    // raised to 0 for the dragon.
    if (withPartner && myBack)
        dragonFade = myBack->RequestFading(time + dragonFadesLongerBy, std::max(0.0f, targetAlpha), false, smooth);
    co_await CoverCellController::FadingCoroutine(time, startAlpha, targetAlpha, withPartner, smooth);
    if (!dragonFade)
        co_return;
    // The dragon fades 0.1 seconds longer, so the grass stays marked as animated until that fade
    // has ended too.
    isAnimated = true;
    co_await dragonFade;
    isAnimated = false;
}
}

template class engine::Registered<game::GrassController>;
