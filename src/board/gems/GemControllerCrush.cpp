/*
 * Carries a gem from a hit to its removal. Damage, Crush, CrushAndCreateBomb and CrushToPosition
 * all ask IsFatalHit first, which refuses the hit, takes a life, or lets the crush start. The
 * coroutine that follows opens with BeginCrush, waits for the pause and the animation, and ends in
 * DestructWithoutScore, directly or through Destruct. The destroyed flag, the hit block and the
 * crush counter are shared between these steps, so their order matters.
 */
#include "board/gems/GemController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/generation/GenerationController.h"
#include "board/goals/LimitationController.h"
#include "board/turn/Match3EventManager.h"
#include "board/turn/TurnController.h"
#include "core/services/Presentation.h"
#include "debug/bot/BotDebug.h"
#include "effects/gems/GemEffectsDatabase.h"
#include "effects/pooled/GemMatchEffectController.h"
#include "engine/render/SpriteRenderer.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"

namespace game
{
namespace
{
constexpr float secondsBetweenHits = 0.1f;
// With crushTime at 0.4 s, the special appears after 0.12 s and the pull to a point lasts 0.24 s,
// so both fall within the crush.
constexpr float secondsBeforeSpecial = 0.3f * GemController::crushTime;
constexpr float secondsOfPull = 0.6f * GemController::crushTime;
constexpr float scaleUnderSpecial = 0.3f;
constexpr int lightOfCrush = 2;
constexpr int lightOfNewSpecial = 3;

std::optional<int> MovesMadeSoFar()
{
    const auto panel = SceneController::Panel();
    const auto limit = panel ? panel->limit() : nullptr;
    return limit ? std::optional(limit->madeMoves()) : std::nullopt;
}

void LightCell(Vec2i place, int level)
{
    if (const auto turn = SceneController::Turn())
        turn->HighlightCell(place.x, place.y, false, level);
}
}

void GemController::DecreaseLives()
{
    // An indestructible gem with two or more lives keeps them, so by the base rules no hit on it
    // becomes fatal.
    if (!indestructible)
        SetLives(lives - 1);
}

TrackedCoroutine GemController::Damage(DestroyType type, const std::string& sourceColor)
{
    // Crush repeats the IsFatalHit check, but that costs no second life: it is reached only when
    // the first check found no life to spare.
    if (!CanBeDamaged(sourceColor) || !IsFatalHit(type, KindBomb::None, std::nullopt))
        return {};
    return Crush(type, KindBomb::None, std::nullopt);
}

void GemController::GetDamage(DestroyType type, std::optional<int> /*relatedMove*/)
{
    DecreaseLives();
    DamageActions(type, std::nullopt);
    if (blockDamageForBomb)
        SetBlockDamage(secondsBetweenHits);
}

void GemController::SetBlockDamage(float time)
{
    // The earlier timer has to go first, or it would lift the new block too soon. A 0.1 s block
    // renewed after 0.06 s thus ends at 0.16 s.
    StopCoroutine(blockDamageCoroutineInstance);
    blockDamageCoroutineInstance = StartCoroutine(BlockDamage(time));
}

Routine GemController::BlockDamage(float time)
{
    blockDamage = true;
    co_await Seconds(time);
    blockDamage = false;
    blockDamageCoroutineInstance = {};
}

void GemController::UnsetBlockDamage()
{
    StopCoroutine(std::exchange(blockDamageCoroutineInstance, {}));
    // A stopped coroutine never reaches the line that lowers the flag, so it is lowered here.
    blockDamage = false;
}

bool GemController::ConditionToCrush(DestroyType /*type*/, KindBomb /*bombType*/) const
{
    const auto status = SceneController::Status();
    return !blockDamage && !destroyed() && isCanBeCrushed && !(status && status->isInterrupted());
}

// This check has a side effect. False means either that the hit was refused or that it cost a
// life; true means that nothing was taken and the caller must crush the gem. With three lives, two
// accepted hits leave 2 and then 1, and the third returns true.
bool GemController::IsFatalHit(DestroyType type, KindBomb bombType, std::optional<int> relatedMove)
{
    if (!ConditionToCrush(type, bombType))
        return false;
    if (!CanGetDamage())
        return true;
    GetDamage(type, relatedMove);
    return false;
}

TrackedCoroutine GemController::Crush(DestroyType type, KindBomb bombType, std::optional<int> relatedMove)
{
    if (!relatedMove)
        relatedMove = MovesMadeSoFar();
    if (!IsFatalHit(type, bombType, relatedMove))
        return {};
    // The add-ons hear of the crush before its coroutine starts, while the gem is not yet marked
    // as destroyed.
    if (const auto addOns = SceneController::AddOns())
        addOns->OnGemCrush(this, type, bombType, relatedMove);
    return StartCoroutine(CrushCoroutine(type, relatedMove));
}

TrackedCoroutine GemController::CrushAndCreateBomb(KindBomb bombToCreate)
{
    if (!IsFatalHit(DestroyType::Match, KindBomb::None, std::nullopt))
        return {};
    return StartCoroutine(CrushAndCreateBombCoroutine(bombToCreate, DestroyType::Match));
}

TrackedCoroutine GemController::CrushToPosition(Vec3 targetPosition)
{
    if (!IsFatalHit(DestroyType::Match, KindBomb::None, std::nullopt))
        return {};
    return StartCoroutine(CrushToPositionCoroutine(targetPosition, DestroyType::Match));
}

// The gem is marked destroyed before its cover, the event listeners and the collectors are called,
// so a hit they send back is refused. A collected gem gets no animation because its sprite is
// already hidden.
bool GemController::BeginCrush(DestroyType type, bool damageCell)
{
    BeforeCrushActions(std::nullopt);
    if (damageCell)
        DamageCellBeforeCrush();
    SendDestroyEvent(type);
    const bool isCollected = checkAndCollect && CheckAndCollect();
    return !isCollected && !BotDebug::isFast;
}

void GemController::RemoveAfterCrush()
{
    // What a goal wanted of a collectable object is counted by its flight.
    if (checkAndCollect)
        DestructWithoutScore();
    else
        Destruct();
}

Routine GemController::CrushCoroutine(DestroyType type, std::optional<int> /*relatedMove*/)
{
    TrackedCoroutine animation;
    if (BeginCrush(type, damageCellBeforeCrush))
        animation = Destroying(type);
    if (waitForCrushTime)
        co_await Presentation::Pause(crushTime);
    // The cell stays occupied until both waits are over, so a long animation also delays the falls
    // into it.
    co_await Presentation::Look(animation);
    AfterCrushActions();
    RemoveAfterCrush();
}

Routine GemController::CrushAndCreateBombCoroutine(KindBomb bombType, DestroyType type)
{
    TrackedCoroutine animation;
    if (BeginCrush(type, damageCellBeforeCrush))
        animation = scalingDownForBomb ? StartScalingDown(crushTime) : Destroying(type);
    if (waitForCrushTime)
        co_await Presentation::Pause(secondsBeforeSpecial);

    // The cell is never freed in between, so nothing can fall into the special's place.
    const auto generation = SceneController::Generation();
    // SetGem puts the special in the old gem's place, so CheckBusyMyCell later sees another
    // occupant and leaves the cell alone. If no special was made, the old gem is still there and
    // its removal frees the cell.
    if (const auto special = generation ? generation->GenerateBomb(column, row, bombType, board, false) : nullptr)
        board->SetGem(myCell(), special);
    LightCell(coordinates(), lightOfNewSpecial);

    if (animation)
        co_await Presentation::Look(animation);
    SceneController::MarkBoardMoving();
    RemoveAfterCrush();
}

Routine GemController::CrushToPositionCoroutine(Vec3 targetPosition, DestroyType type)
{
    TrackedCoroutine animation;
    // Here the cell's cover is damaged whatever damageCellBeforeCrush says.
    if (BeginCrush(type, true))
        animation = StartCoroutine(MoveToEpicentr(targetPosition, secondsOfPull));
    co_await Presentation::Pause(crushTime);
    co_await Presentation::Look(animation);
    AfterCrushActions();
    DestructWithoutScore();
}

void GemController::BeforeCrushActions(std::optional<int> /*relatedMove*/)
{
    // The gem holds its own flag; from here on ConditionToCrush turns down further hits.
    isDestroyed.Set(Ref<GemController>(this));
    StopMovingImmediate();
    IncreaseCrushCounter();
    SceneController::MarkBoardMoving();
    if (const auto& level = SceneController::instance())
        level->CheckSelectMarker(column, row);
    LightCell(coordinates(), lightOfCrush);
}

void GemController::DamageCellBeforeCrush()
{
    if (const auto cell = myCell())
        cell->DamageCover(this);
}

void GemController::SendDestroyEvent(DestroyType type)
{
    const auto& level = SceneController::instance();
    if (level && level->eventManager())
        level->eventManager()->InvokeDestroyEvent(this, type);
}

void GemController::AfterCrushActions()
{
    SceneController::RequestMatchSearch();
    SceneController::MarkBoardMoving();
    if (const auto cell = myCell())
    {
        if (blockCell)
            cell->SetBlocked(false, this);
        // Another gem may have taken the cell during the crush, and it must keep both its place
        // and the busy mark. An empty cell is still released.
        if (const auto occupant = board->GetGem(cell); !occupant || occupant == this)
        {
            cell->SetBusy(false, this);
            board->SetGem(cell, nullptr);
        }
    }
    // Outside the cell test, so that a gem without a cell also gives back its count and the turn
    // does not wait for it.
    DicreaseCrushCounter();
}

TrackedCoroutine GemController::Destroying(DestroyType type)
{
    // A destruction is only seen: a silent level plays none.
    if (Presentation::silent())
        return {};
    isUnderWave = isUnderLongWave = false;
    return StartCoroutine(DestroyingCoroutine(type));
}

Routine GemController::DestroyingCoroutine(DestroyType /*type*/)
{
    // ShowMatchEffect reads the renderer and the transform without testing them, so a gem lacking
    // either finishes at once.
    if (mySpriteRenderer && myTransform)
        co_await GemEffectsDatabase::Animate(this, ShowMatchEffect());
}

Routine GemController::ShowMatchEffect()
{
    spriteTransform->SetActive(false);
    if (const auto flash = GemEffectsDatabase::GetMatchEffect(myTransform, spriteTransform))
        flash->Init(mySpriteRenderer->sprite, gemColor);
    // The wait runs even when there was no flash to show, keeping the length of the crush the
    // same.
    co_await Seconds(crushTime);
}

TrackedCoroutine GemController::StartScalingDown(float time)
{
    // Starts from the present scale rather than from 1, so a gem already squashed by another
    // effect does not jump.
    return StartCoroutine(Scaling(spriteTransform, time, spriteTransform->LocalScale().x, scaleUnderSpecial, false));
}

Routine GemController::WaitIfByMatch(DestroyType type)
{
    if (type != DestroyType::Bomb)
        co_await Seconds(secondsBetweenHits);
}

Wait GemController::PauseBetweenHits(DestroyType type) const
{
    return type == DestroyType::Bomb ? Frames(0) : Presentation::Pause(secondsBetweenHits);
}

void GemController::IncreaseCrushCounter()
{
    const auto turn = SceneController::Turn();
    if (isSetCrushCounter || !turn)
        return;
    // Set only when the turn really counted the gem. The flag pairs each raise with one lowering,
    // and repeated calls change nothing.
    isSetCrushCounter = true;
    turn->IncreaseCrushingCounter();
}

void GemController::DicreaseCrushCounter()
{
    const auto turn = SceneController::Turn();
    if (!isSetCrushCounter || !turn)
        return;
    isSetCrushCounter = false;
    turn->DicreaseCrushingCounter();
}

void GemController::Destruct()
{
    // Scored first, because after the removal the object may already be back in the pool.
    AddToScore();
    DestructWithoutScore();
}

void GemController::DestructWithoutScore()
{
    // An inactive object is left alone, so a second call on a gem that was switched off below
    // neither lowers the gem count again nor destroys it twice.
    if (!IsAlive() || !mySceneObject || !mySceneObject->ActiveInHierarchy())
        return;
    OnDestroyActions();
    // This can stop the very crush coroutine that called it, which is why removal is the last step
    // of all three.
    StopAllCoroutines();
    // The cell must be freed before the reset, since finding it depends on the gem's place on the
    // board.
    CheckBusyMyCell();
    SetInitialState();

    const auto generation = SceneController::Generation();
    if (generation)
        generation->DicreaseGemCount(namebaseName());
    // A poolable gem is destroyed like any other when there is no generation controller.
    if (usePool && generation)
    {
        AddToPool();
        return;
    }
    // It has just been made fresh, and must not pass for a live object during the rest of the frame.
    Owner().SetActive(false);
    Destroy(OwnerRef());
}

void GemController::CheckBusyMyCell()
{
    const auto cell = myCell();
    // After AfterCrushActions the board no longer lists this gem, so the call ends here and a
    // newcomer's cell is not disturbed.
    if (!cell || board->GetGem(cell) != this)
        return;
    board->SetGem(cell, nullptr);
    cell->SetBusy(false, this);
}
}
