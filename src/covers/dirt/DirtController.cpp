/*
 * Runs a dirt piece from its start on the board to its break: it redraws its joined picture, asks
 * leave to fall, and shows taps, hits and crumbling. Its own frame update catches changes of cell,
 * while changes of motion and breaks redraw it and its neighbours directly. Falls and redraws
 * after a hit go through the level's DirtOnLevelController, which Init enables. A break runs
 * BeginBreak, then the animation if one was given, then FinishBreak.
 */
#include "covers/dirt/DirtController.h"

#include "board/generation/GenerationController.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "covers/dirt/DirtOnLevelController.h"
#include "debug/bot/BotDebug.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr const char* dirtEffects = "DirtEffects";
constexpr Vec3 offsetOfDirtEffect{0.0f, 0.0f, -1.0f};
constexpr Vec3 swellOfTap{1.05f, 1.05f, 1.0f};
constexpr float tapStepSeconds = 0.05f;

// Null when the level has no add-ons or lacks this one. Then GoToDiretction steps without asking,
// and a hit skips the redraw of the patch.
Ref<DirtOnLevelController> DirtOfLevel()
{
    const auto addOns = SceneController::AddOns();
    return addOns ? addOns->Get<DirtOnLevelController>() : nullptr;
}
}

void DirtController::Describe(Description<DirtController>& d)
{
    d.Inherit<GemController>();
    d.Field("spritesController", &DirtController::spritesController);
    d.Field("maxLives", &DirtController::maxLives);
    d.Field("pebbles", &DirtController::pebbles);
}

bool DirtController::Init(bool anyway, bool useLaunchAnimation)
{
    if (!GemController::Init(anyway, useLaunchAnimation))
        return false;
    // The outer max wins, so at least one life is left: with maxLives 3, 5 lives become 3 and 0
    // become 1. SetPebbles reads the result, so this comes first.
    SetLives(std::max(1, std::min(maxLives, lives)));
    SetSprite();
    SetPebbles();
    lastPlace = coordinates();
    if (const auto addOns = SceneController::AddOns())
        addOns->SetEnabled<DirtOnLevelController>(true);
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(dirtEffects);
    return true;
}

void DirtController::UpdateByObservable(int key, float deltaTime)
{
    GemController::UpdateByObservable(key, deltaTime);
    // lastPlace stays as it was when the level is paused or not ready, so the change of place is
    // still noticed at a later update.
    if (key != framesBeforeUpdate || lastPlace == coordinates() || isAbsorbed || destroyed())
        return;
    if (!SceneController::IsReady() || SceneController::Status()->isPause())
        return;
    UpdateOwnAndNeighbourSprites();
    lastPlace = coordinates();
}

bool DirtController::CanBeCountedAsNeighbour(bool compareMove) const
{
    return !destroyed() && isMove == compareMove && !change() && isAvailableAsNeighbour;
}

void DirtController::SetPebbles()
{
    // Three lives show dirt_pebble_1 and two show dirt_pebble_2. Any other count, such as 1,
    // clears the picture.
    ShowSprite(pebbles, lives == 3 ? "dirt_pebble_1" : lives == 2 ? "dirt_pebble_2" : "");
}

void DirtController::ShowSprite(const Ref<SpriteRenderer>& renderer, const std::string& name) const
{
    if (renderer)
        renderer->sprite =
            name.empty() ? nullptr : AssetBundlesManager::instance()->LoadResource<Sprite>(spriteBundle(), name, true);
}

void DirtController::SetMove(bool enabled)
{
    GemController::SetMove(enabled);
    // Neighbours compare isMove in CanBeCountedAsNeighbour, so they are redrawn after the base
    // call, not before it.
    UpdateOwnAndNeighbourSprites();
}

void DirtController::GoToDiretction(Direction step)
{
    UpdateOwnAndNeighbourSprites();
    // A refusal drops this step altogether. The patch sends the piece on later, and the request
    // made then passes because the piece is marked as released.
    if (const auto patches = DirtOfLevel(); !patches || patches->CanGoToDirection(this))
        GemController::GoToDiretction(step);
}

void DirtController::GoThroughPortal(const Ref<CellController>& mainCell, Direction step)
{
    // It joins again at the end of its appearance, and fast mode plays none.
    SetAvailabilityAsNeighbour(BotDebug::isFast);
    GemController::GoThroughPortal(mainCell, step);
}

Routine DirtController::DropAppearance(bool changeScale)
{
    SetAvailabilityAsNeighbour(false);
    co_await GemController::DropAppearance(changeScale);
    SetAvailabilityAsNeighbour(true);
}

void DirtController::LaunchEffect(const std::string& name) const
{
    if (const auto effect = EffectPool::Take(dirtEffects, name))
        effect->SetPosition(Owner().Position() + offsetOfDirtEffect);
}

Routine DirtController::ClickEffect()
{
    SoundManager::instance()->PlayClickDirt();
    LaunchEffect("Click");
    const std::vector scales{Vec3(1.0f), swellOfTap, Vec3(1.0f)};
    // Three scales make two steps, hence two durations: 1 to 1.05 in 0.05 s and back in 0.05 s,
    // 0.1 s in all.
    co_await CommonOperations::Scaling(spriteTransform, scales, std::vector(2, tapStepSeconds));
}

Routine DirtController::VibrateCoroutine(bool ignoreDestroyed)
{
    return GemEffectsDatabase::VibrateWithScaleCoroutine(this, ignoreDestroyed, true);
}

bool DirtController::CanBeDamaged(const std::string& /*sourceColor*/) const
{
    // The colour is ignored, and a falling piece takes no damage.
    return isCanBeDamaged && !isMove;
}

void DirtController::DamageActions(DestroyType /*type*/, std::optional<int> /*relatedMove*/)
{
    Counters::instance()->blockers().AddDamage(1);
    // The count and the pebbles change in silent mode too; only sound, effect and the patch's
    // redraw are left out below.
    SetPebbles();
    if (Presentation::silent())
        return;
    SoundManager::instance()->PlayCrackDirt();
    LaunchEffect("Damage");
    if (const auto patches = DirtOfLevel())
        patches->AfterDamageActions(this);
}

TrackedCoroutine DirtController::BeginBreak(DestroyType type)
{
    BeforeCrushActions();
    UpdateOwnAndNeighbourSprites();
    // The empty coroutine tests as false, so callers skip the wait and go straight to FinishBreak.
    if (Presentation::silent())
        return {};
    LaunchEffect("Crush");
    return Destroying(type);
}

void DirtController::FinishBreak()
{
    Counters::instance()->blockers().AddCrush(1);
    AfterCrushActions();
    // This comes last, as the steps before it still work on the living piece.
    Destruct();
}

Routine DirtController::CrushCoroutine(DestroyType type, std::optional<int> /*relatedMove*/)
{
    if (const auto animation = BeginBreak(type))
    {
        SoundManager::instance()->PlayCrackDirt();
        co_await animation;
    }
    FinishBreak();
}

Routine DirtController::DestroyingCoroutine(DestroyType /*type*/)
{
    return GemEffectsDatabase::Animate(this, Crumble());
}

Routine DirtController::Crumble()
{
    // Nothing is drawn here. The wait keeps the piece in place for 0.1 s while the effect from
    // BeginBreak plays.
    co_await Seconds(secondsOfCrumbling);
}

bool DirtSpritesController::CheckIfGemIsNeighbour(const Ref<GemController>& gem) const
{
    // The cast gives null for other gems, so they never join. Emerald dirt derives from
    // DirtController and joins plain dirt.
    const auto dirt = gem.As<DirtController>();
    return dirt && dirt->CanBeCountedAsNeighbour(gemController->isMove);
}
}

template class engine::Registered<game::DirtController>;
template class engine::Registered<game::DirtSpritesController>;
