/*
 * An egg shows one picture for each number of lives, and hits lower that number until it is
 * crushed. The crush marks the egg destroyed, frees its cell, lays a new egg on another cell, and
 * then sends up a bird whose feathers turn gems red. The old egg stays alive through the flight,
 * since the bird reports back to it, and only then counts itself as crushed and destructs. Fast
 * bot runs, and a missing bird, turn the gems red at once through FlyingForBot.
 */
#include "mechanics/phoenix/PhoenixController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/generation/GenerationController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "core/log/Logger.h"
#include "core/props/SceneProps.h"
#include "core/services/Presentation.h"
#include "debug/bot/BotDebug.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/AnimationObjectPlayer.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"
#include "mechanics/phoenix/FlyingPhoenixController.h"
#include "sound/SoundManager.h"

#include <fmt/format.h>

namespace game
{
void PhoenixController::Describe(Description<PhoenixController>& d)
{
    d.Inherit<GemController>();
    d.Field("maxLives", &PhoenixController::maxLives);
}

AssetRef<Sprite> PhoenixController::CheckAndDestroyOldGem(const Ref<CellController>& targetCell)
{
    const auto gem = targetCell->board->GetGem(targetCell);
    if (!gem)
        return nullptr;
    // The picture has to be read before the gem is destructed. The callers show it in the effect
    // that replaces the gem.
    const AssetRef<Sprite> picture = gem->mySpriteRenderer ? gem->mySpriteRenderer->sprite : nullptr;
    gem->DestructWithoutScore();
    return picture;
}

void PhoenixController::CreateRedGem(const Ref<CellController>& targetCell)
{
    SceneController::Generation()->GenerateSpecificGem(targetCell->column, targetCell->row, std::string("RedGem"),
                                                       targetCell->board, true);
    // The new gem may complete a match without any move by the player, so a search is asked for.
    SceneController::RequestMatchSearch();
}

bool PhoenixController::Init(bool anyway, bool useLaunchAnimation)
{
    if (!GemController::Init(anyway, useLaunchAnimation))
        return false;
    // Keeps the lives between 1 and maxLives: with a maximum of 4, 6 becomes 4 and 0 becomes 1.
    // The lower bound is applied last, so it holds even if maxLives is below 1. SetSprite needs
    // the result, as it picks the picture by lives.
    SetLives(std::max(1, std::min(maxLives, lives)));
    SetSprite();
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(effects);
    return true;
}

AssetRef<Sprite> PhoenixController::GetSpriteImage(int numberSprite) const
{
    // The number becomes part of the resource name, so 3 loads phoenix_3.
    return AssetBundlesManager::instance()->LoadResource<Sprite>(spriteBundle(), fmt::format("phoenix_{}", numberSprite), true);
}

void PhoenixController::SetSprite()
{
    mySpriteRenderer->sprite = GetSpriteImage(lives);
    SetMask();
}

void PhoenixController::UpdateFlags(float deltaTime)
{
    // Phoenixes fly one after another, each in a pause. An egg that waits its turn is not stuck.
    if (const auto status = SceneController::Status(); !status || !status->isPause())
        GemController::UpdateFlags(deltaTime);
}

Routine PhoenixController::ClickEffect()
{
    SoundManager::instance()->PlayClickPhoenix();
    // Each number of lives has its own click animation, such as Click2 for an egg with 2 lives.
    co_await animationObjectPlayer->PlayAnimation(effects, fmt::format("Click{}", lives), OwnerRef());
}

void PhoenixController::DamageActions(DestroyType /*type*/, std::optional<int> /*relatedMove*/)
{
    SetSprite();
    Counters::instance()->blockers().AddDamage(1);
    if (!Presentation::silent())
        PlayDamage();
}

void PhoenixController::PlayDamage()
{
    SoundManager::instance()->PlayCrackPhoenix();
    animationObjectPlayer->PlayAnimation(effects, "Damage", OwnerRef());
    const auto effect = animationObjectPlayer->currentAnimation;
    // Lives are taken as already lowered by one. If a hit has left 2, the effect gets phoenix_3 as
    // the picture before and phoenix_2 as the one after.
    if (const auto images = effect ? effect->GetComponent<DoubleDinamicImageEffectController>() : nullptr)
        images->SetImages({GetSpriteImage(lives + 1), GetSpriteImage(lives)});
}

bool PhoenixController::ConditionToCrush(DestroyType type, KindBomb bombType) const
{
    const auto status = SceneController::Status();
    return GemController::ConditionToCrush(type, bombType) && !(status && status->isSuccess());
}

Routine PhoenixController::DestroyingCoroutine(DestroyType /*type*/)
{
    return GemEffectsDatabase::DestroyingEffect(this);
}

Routine PhoenixController::CrushCoroutine(DestroyType /*type*/, std::optional<int> /*relatedMove*/)
{
    // Stops a second crush while the first is still in its flight. An egg that is being pushed
    // onto the board carries the same flag, so it cannot be crushed either.
    if (destroyed())
        co_return;
    isDestroyed.Set(Ref<GemController>(this));
    ReleaseMyCell();
    // The new egg takes its cell before any feather looks for one.
    AddEgg();
    if (BotDebug::isFast)
        FlyingForBot();
    else
        co_await FlyAway();
    // Counted only after the flight, so the blocker counter does not move while the feathers are
    // still falling.
    Counters::instance()->blockers().AddCrush(1);
    SceneController::MarkBoardMoving();
    Destruct();
}

void PhoenixController::ReleaseMyCell()
{
    myCell()->SetBlocked(false, this);
    CheckBusyMyCell();
}

void PhoenixController::AddEgg() const
{
    const auto generation = SceneController::Generation();
    const auto prefab = generation->GetSceneObject(effects, "Egg");
    const auto cell = SceneController::instance()->GetCellForNewPhoenix(column, row);
    if (!prefab)
        Logger::LogError("The phoenix has no egg to lay");
    if (!prefab || !cell)
        return;
    // The cell is emptied first, and the picture of its gem is kept for the birth effect, which
    // shows it together with the egg.
    const auto pushedOut = CheckAndDestroyOldGem(cell);
    const auto egg = generation->GenerateSpecificGem(cell->column, cell->row, prefab, cell->board).As<PhoenixController>();
    // The routine is started on the new egg, not on this one, which will be destructed. In silent
    // mode the egg is simply there, with no effect and no time in which it cannot be hit.
    if (egg && !Presentation::silent())
        egg->StartCoroutine(egg->PushedOnBoard(pushedOut));
}

Routine PhoenixController::PushedOnBoard(AssetRef<Sprite> gemSprite)
{
    SoundManager::instance()->PlayPhoenixBirth();
    // Nothing hits it until it is there.
    isDestroyed.Set(Ref<GemController>(this));
    SetSpriteDisplay(false);
    const auto effect = EffectPool::Take(effects, "EggSpawn");
    const auto images = effect ? effect->GetComponent<DoubleDinamicImageEffectController>() : nullptr;
    const auto player = effect ? effect->GetComponent<AnimatedEffectController>() : nullptr;
    if (effect)
        effect->SetPosition(Owner().Position());
    if (images)
        images->SetImages({gemSprite, GetSpriteImage(lives)});
    // The egg stays hidden and marked as destroyed while this plays. Without a player both end at
    // once, so the egg still becomes usable.
    if (player)
        co_await player->playing();
    else
        Logger::LogError("The new phoenix egg has no nest to rise from");
    SetSpriteDisplay(true);
    isDestroyed.UnsetAll();
}

Routine PhoenixController::FlyAway()
{
    animationObjectPlayer->Stop();
    SetSpriteDisplay(false);
    const auto object = EffectPool::Make(effects, "Rise", Owner().Position());
    const auto bird = object ? object->GetComponent<FlyingPhoenixController>() : nullptr;
    if (!bird)
    {
        // The hatching still pays out, only without the bird.
        Logger::LogError("The phoenix has no bird to rise");
        if (object)
            Destroy(object);
        FlyingForBot();
        co_return;
    }
    bird->Init(this);
    // Also ends when the bird is gone without having reported, or the crush would never finish.
    co_await Until([this, bird] { return isFlyAway || !bird; });
}

// Does the work of the feathers in one step, with no bird, pause or wait, on the cells given for a
// request of three.
void PhoenixController::FlyingForBot()
{
    for (const auto& cell : SceneController::instance()->GetCellsForFeather(numberOfFeathers))
    {
        CheckAndDestroyOldGem(cell);
        CreateRedGem(cell);
    }
}
}

template class engine::Registered<game::PhoenixController>;
