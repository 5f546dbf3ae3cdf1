/*
 * Runs a rock from its placing to its destruction. It blocks the cell that it takes, shows a
 * picture for its remaining lives, and reports damage and crushing to the blockers' counters.
 * CrushCoroutine frees the cell after the effects have ended, so the cell stays blocked while the
 * rock is still breaking.
 */
#include "mechanics/stone/StoneController.h"

#include "board/cells/CellController.h"
#include "boot/bundles/Bundles.h"
#include "core/services/Presentation.h"
#include "covers/base/BlockerEffects.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr const char* stoneEffects = "StoneEffects";
constexpr float flashStepSeconds = 0.1f;
constexpr float depthOfRubble = 0.1f;
}

void StoneController::Describe(Description<StoneController>& d)
{
    d.Inherit<GemController>();
    d.Field("maxLives", &StoneController::maxLives);
}

std::string StoneController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::stone();
}

bool StoneController::Init(bool anyway, bool useLaunchAnimation)
{
    if (!GemController::Init(anyway, useLaunchAnimation))
        return false;
    // Setting lives to itself clamps it to maxLives. This must come before SetSprite, since the
    // picture's name is made from lives: with a maxLives of 3, 5 lives become 3 and the name is
    // "stone_3".
    SetLives(lives);
    SetSprite();
    BlockerEffects::Prepare(stoneEffects);
    return true;
}

bool StoneController::TakeTheCell(int column, int row)
{
    if (!GemController::TakeTheCell(column, row))
        return false;
    myCell()->SetBlocked(true, this);
    return true;
}

Routine StoneController::ClickEffect()
{
    SoundManager::instance()->PlayClickStone();
    co_return;
}

void StoneController::DamageActions(DestroyType /*type*/, std::optional<int> /*relatedMove*/)
{
    SoundManager::instance()->PlayCrackStone();
    SetSprite();
    Counters::instance()->blockers().AddDamage(1);
    StartCoroutine(BlockerEffects::Flash(this, {mySpriteRenderer}, BlockerEffects::softFlash, flashStepSeconds));
}

Routine StoneController::CrushCoroutine(DestroyType type, std::optional<int> /*relatedMove*/)
{
    BeforeCrushActions();
    // Silent play leaves out the sound, the rubble and the wait, but the crush is still counted,
    // the cell freed and the rock destructed.
    if (!Presentation::silent())
    {
        Destroying(type);
        SoundManager::instance()->PlayCrackStone();
        BlockerEffects::Launch(stoneEffects, "Crush", OwnerRef(), depthOfRubble);
        co_await While([this] { return animated(); });
    }
    Counters::instance()->blockers().AddCrush(1);
    // Undoes the block that TakeTheCell set, with the same owner. The rock may have no cell by
    // now.
    if (const auto cell = myCell())
        cell->SetBlocked(false, this);
    AfterCrushActions();
    Destruct();
}

Routine StoneController::DestroyingCoroutine(DestroyType /*type*/)
{
    return GemEffectsDatabase::DestroyingEffect(this);
}
}

template class engine::Registered<game::StoneController>;
