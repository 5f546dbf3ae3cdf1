/*
 * Runs goo that no hit wears down: SetLives is empty and CrushCoroutine is done at once, so hits
 * end in ReportHit, which stops the flow for that move. A timer sets off bubbles at random
 * intervals, and Play shows the click, flow and impact animations with the cauldron's own picture.
 */
#include "covers/goo/GooCauldronController.h"

#include "board/generation/GenerationController.h"
#include "board/goals/LimitationController.h"
#include "core/services/Presentation.h"
#include "effects/pooled/AnimatedEffectController.h"
#include "effects/pooled/AnimationObjectPlayer.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "sound/SoundManager.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr const char* cauldronEffects = "CauldronEffects";
constexpr int fewestSecondsBetweenBoils = 3;
constexpr int mostSecondsBetweenBoils = 5;
}

void GooCauldronController::Describe(Description<GooCauldronController>& d)
{
    d.Inherit<GooController>();
    d.Field("cauldronSprite", &GooCauldronController::cauldronSprite);
}

std::string GooCauldronController::spriteName() const
{
    // With three lives the name is "goo3_cauldron".
    return fmt::format("goo{}_cauldron", lives);
}

bool GooCauldronController::Init(bool anyway, bool useLaunchAnimation)
{
    if (!GooController::Init(anyway, useLaunchAnimation))
        return false;
    RestartBubblingTimer();
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(cauldronEffects);
    return true;
}

void GooCauldronController::RestartBubblingTimer()
{
    // The upper bound is raised by one so that 5 can be drawn as well: the wait is 3, 4 or 5 whole
    // seconds.
    timerBubbling.SetTargetTimer(
        static_cast<float>(Random::Looks().Range(fewestSecondsBetweenBoils, mostSecondsBetweenBoils + 1)));
    timerBubbling.Start();
}

void GooCauldronController::UpdateByObservable(int key, float deltaTime)
{
    GooController::UpdateByObservable(key, deltaTime);
    // The base gets every key, but the timer is looked at on one key only. It is set again after
    // each boil, so each gap is drawn afresh.
    if (key != framesBeforeUpdate || !timerBubbling.Check())
        return;
    Bubbling();
    RestartBubblingTimer();
}

Ref<AnimatedEffectController> GooCauldronController::GetBubblingAnimation()
{
    constexpr float size = 0.5f;
    const auto effect = GooController::GetBubblingAnimation();
    if (effect)
        effect->SetScale(size, size, size);
    return effect;
}

Routine GooCauldronController::ClickEffect()
{
    if (Presentation::silent())
        co_return;
    SoundManager::instance()->PlayClickGoo();
    co_await Play("Click");
}

void GooCauldronController::Flow(const Ref<CellController>& cell, float delayStart, float delayAfterBubbles)
{
    // The base does the flowing; the animation only runs beside it and is not waited for.
    GooController::Flow(cell, delayStart, delayAfterBubbles);
    Play("Produce");
}

TrackedCoroutine GooCauldronController::Crush(DestroyType type, KindBomb /*bombType*/, std::optional<int> relatedMove)
{
    // Other types end here with no report and no animation, so through this method they do not
    // hold the goo back.
    if (type != DestroyType::Bomb)
        return {};
    // A bomb hit that names no move is put down to the count of moves made so far. Without a panel
    // it stays unnamed.
    if (const auto panel = SceneController::Panel(); panel && !relatedMove)
        relatedMove = panel->limit()->madeMoves();
    ReportHit(relatedMove);
    Play("Impact");
    return {};
}

TrackedCoroutine GooCauldronController::Play(const std::string& animation)
{
    if (Presentation::silent() || !animationObjectPlayer)
        return {};
    const auto playing = animationObjectPlayer->PlayAnimation(cauldronEffects, animation, OwnerRef());
    // Done after PlayAnimation, since the effect to be dressed is the player's current one.
    // Without the swap it would show its own picture instead of the cauldron's.
    if (const auto& effect = animationObjectPlayer->currentAnimation; effect && cauldronSprite)
        if (const auto picture = effect->GetComponentInChildren<SpriteRenderer>())
            picture->sprite = cauldronSprite->sprite;
    return playing;
}
}

template class engine::Registered<game::GooCauldronController>;
