/*
 * Runs a clock gem that counts down by one with each successful move and, at zero, freezes the
 * cells around it and its own. DecreaseTimer starts TimerTimeoutCoroutine, which waits for a quiet
 * board, marks cells as busy, lays the ice, and then crushes the clock. While it waits and rings,
 * the clock blocks the scene and may hold the static area; the coroutine, the end of a won level
 * and LeaveLevel each release both. The busy list in the level's add-on keeps several clocks from
 * freezing the same cell. Collecting and the choice of a random colour are handled here too.
 */
#include "mechanics/clock/IceAlarmClockController.h"

#include "board/boards/BoardsManager.h"
#include "board/cells/CellController.h"
#include "board/components/AnimatorGemComponent.h"
#include "board/field/BoardController.h"
#include "board/field/ExceptionsData.h"
#include "board/files/PathController.h"
#include "board/gems/NameBase.h"
#include "board/generation/GenerationChance.h"
#include "board/generation/GenerationController.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/TurnController.h"
#include "boot/bundles/Bundles.h"
#include "core/log/Logger.h"
#include "core/services/Presentation.h"
#include "covers/base/BlockerEffects.h"
#include "covers/ice/GemIceController.h"
#include "debug/bot/BotDebug.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/CollectToBarController.h"
#include "mechanics/base/Counters.h"
#include "mechanics/base/OutlinedText.h"
#include "mechanics/clock/IceAlarmClockMechanic.h"
#include "mechanics/clock/IceAlarmClockOnLevelController.h"
#include "mechanics/clock/IceAlarmClockTileMap.h"
#include "sound/SoundManager.h"

#include <algorithm>

namespace game
{
namespace
{
constexpr const char* timerParameter = "timer";
constexpr const char* timerTickTrigger = "timerTick";
constexpr const char* timeoutExplodeParameter = "timeoutExplode";
constexpr const char* jellyAbsorbedParameter = "jellyAbsorbed";
/// It draws over the ice that forms round it.
constexpr float inFrontOfNewIce = 0.001f;

Ref<Animator> AnimatorOf(const Ref<AnimatorGemComponent>& component)
{
    return component ? component->GetAnimator() : nullptr;
}
}

void IceAlarmClockController::Describe(Description<IceAlarmClockController>& d)
{
    d.Inherit<GemController>();
}

std::string IceAlarmClockController::kind() const
{
    return IceAlarmClockKeys::Kind;
}

std::string IceAlarmClockController::namebaseName() const
{
    // The colour stands before the name shared by all clocks, so a goal can ask for one colour.
    // The shared name is scored separately in AddToScore.
    return gemColor + IceAlarmClockKeys::AnyClock;
}

std::string IceAlarmClockController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::ice_alarm_clock();
}

bool IceAlarmClockController::CheckAndCollect()
{
    const auto clock = GetComponent<IceAlarmClockGemComponent>();
    // False means that no copy flies to the goal bar, and the sprite stays visible. It is hidden
    // only when a flying copy takes its place.
    if (!clock || !clock->CollectToGoals())
        return false;
    SetSpriteDisplay(false);
    return true;
}

void IceAlarmClockGemComponent::Describe(Description<IceAlarmClockGemComponent>& d)
{
    using Self = IceAlarmClockGemComponent;
    d.Inherit<GemComponent>();
    d.Field("timerText", &Self::timerText);
    d.Field("delayBeforeFreezeEffect", &Self::delayBeforeFreezeEffect);
    d.Field("iceFadeInDuration", &Self::iceFadeInDuration);
    d.Field("playFreezeFxSound", &Self::playFreezeFxSound);
    d.Field("freezeFxSound", &Self::freezeFxSound);
    d.Field("freezeFxSoundDelay", &Self::freezeFxSoundDelay);
    d.Field("tickSound", &Self::tickSound);
    // The bot's copy of a level goes on from the same countdown.
    d.Field("currentTimer", &Self::currentTimer);
    d.Field("previousTimer", &Self::previousTimer);
}

void IceAlarmClockGemComponent::InputParameters(const IceAlarmClockTileMap& record)
{
    currentTimer = record.StartingTimer();
}

void IceAlarmClockGemComponent::Init()
{
    // The countdown must be settled first, because the animator and the text below show it.
    InitCurrentTimer();
    animatorGemComponent = componentsGem()->TryGetGemComponent<AnimatorGemComponent>();
    // The callback captures the bare pointer, so the subscription is kept in animatorReady and
    // cancelled in LeaveLevel, before the component goes.
    if (animatorGemComponent)
        animatorReady = animatorGemComponent->initAnimator.Subscribe([this] { AnimatorGemComponentOnInitAnimator(); });
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(IceAlarmClockKeys::Kind);
    if (const auto addOns = SceneController::AddOns())
    {
        addOns->Add<IceAlarmClockOnLevelController>();
        onLevel = addOns->Get<IceAlarmClockOnLevelController>();
        onLevel->AddToList(this);
    }
    UpdateAnimatorTimer();
    UpdateTimerText();
}

void IceAlarmClockGemComponent::InitCurrentTimer()
{
    // A countdown that came from the level's record or from a copied clock is kept; only a clock
    // without one gets a value here.
    if (currentTimer > 0)
        return;
    const auto& gem = gemController();
    const auto chances = gem->myCell() ? gem->GetGenerationChance() : nullptr;
    if (!chances)
    {
        currentTimer = IceAlarmClockTileMap::defaultTimer;
        return;
    }
    const auto& limits = chances->limits;
    const int least = limits.iceAlarmClocksMinTimer;
    // If the limits are the wrong way round, the minimum wins: 8 and 5 give 8 for both, and so a
    // timer of 8.
    const int most = std::max(least, limits.iceAlarmClocksMaxTimer);
    // The upper end is not part of the draw, hence the added one: limits of 5 and 9 give a timer
    // from 5 to 9.
    currentTimer = Random::Play().Range(least, most + 1);
    // Limits of zero or less could give a clock with nothing to count down, so the default takes
    // over.
    if (currentTimer < 1)
        currentTimer = IceAlarmClockTileMap::defaultTimer;
}

void IceAlarmClockGemComponent::AnimatorGemComponentOnInitAnimator()
{
    const auto animator = AnimatorOf(animatorGemComponent);
    if (!animator)
        return;
    const auto cover = gemController()->isAbsorbed ? gemController()->GetAbsorber() : nullptr;
    // Jelly with two lives counts as holding the clock, jelly on its last life does not. This
    // concerns only the picture; CanTimerBeUpdated stops the countdown in jelly whatever its
    // lives.
    animator->SetBool(jellyAbsorbedParameter, cover && cover->kind() == "Jelly" && cover->lives > 1);
    animator->SetInteger(timerParameter, currentTimer);
}

void IceAlarmClockGemComponent::UpdateAnimatorTimer()
{
    if (const auto animator = AnimatorOf(animatorGemComponent))
    {
        animator->SetInteger(timerParameter, currentTimer);
        // Only a fall triggers the tick: going from 5 to 4 does, while a refresh that finds 4
        // again does not.
        if (currentTimer < previousTimer)
            animator->SetTrigger(timerTickTrigger);
    }
    // Remembered even without an animator, so that one which appears later does not play a tick
    // that is long past.
    previousTimer = currentTimer;
}

void IceAlarmClockGemComponent::UpdateTimerText()
{
    if (timerText)
        timerText->SetText(std::to_string(currentTimer));
}

bool IceAlarmClockGemComponent::CanTimerBeUpdated() const
{
    const auto& gem = gemController();
    const auto scene = SceneController::instance();
    // A clock on a board other than the current one stands still, as does one that is off its
    // cell, destroyed or without lives.
    if (!gem || !gem->myCell() || gem->destroyed() || gem->lives == 0 || !gem->board || !scene ||
        gem->board != scene->currentBoard())
        return false;
    if (!gem->isAbsorbed)
        return true;
    // A clock inside jelly, or inside a cover that hides it, stands still.
    const auto cover = gem->GetAbsorber();
    return !cover || (cover->kind() != "Jelly" && cover->IsAbsorbedVisible);
}

void IceAlarmClockGemComponent::SetSceneBlocked(bool blocked)
{
    // Only a change is passed on, so this clock sends one block and one release however many paths
    // call here. LeaveLevel can therefore call it without knowing whether a block is in force.
    if (sceneIsBlocked == blocked)
        return;
    sceneIsBlocked = blocked;
    if (const auto status = SceneController::Status())
        status->SetBlocked(blocked);
}

void IceAlarmClockGemComponent::OnChangingStart()
{
    // At 1 the move now starting will bring the clock to zero if it succeeds, so the scene is
    // blocked from the start of that move.
    if (CanTimerBeUpdated() && currentTimer == 1)
        SetSceneBlocked(true);
}

void IceAlarmClockGemComponent::OnChangingEnd(bool success)
{
    // The block is lifted after a failed move as well. After a successful one that ends the
    // countdown, the timeout coroutine sets it again.
    SetSceneBlocked(false);
    if (success && CanTimerBeUpdated())
        DecreaseTimer();
}

void IceAlarmClockGemComponent::DecreaseTimer()
{
    if (currentTimer > 0)
    {
        --currentTimer;
        UpdateAnimatorTimer();
        UpdateTimerText();
        if (tickSound)
            SoundManager::instance()->PlaySound(tickSound);
        if (currentTimer > 0)
            return;
    }
    // A clock going from 2 to 1 has already returned above; from 1 to 0 it arrives here. The two
    // flags make sure that the timeout is started once, even if further moves end while the clock
    // waits at zero.
    if (waitingForStatic || hasTimeoutExploded)
        return;
    waitingForStatic = true;
    // The handle is kept because OnLevelSuccessEnd has to stop a clock that is still waiting.
    timeout = gemController()->StartCoroutine(TimerTimeoutCoroutine());
}

bool IceAlarmClockGemComponent::IsLevelEnding()
{
    const auto status = SceneController::Status();
    // The level has failed but has not yet closed, which is the span in which a ringing clock can
    // still count.
    return status && status->isFailed() && !status->isEnd();
}

bool IceAlarmClockGemComponent::CanDestroySelfByTimeout() const
{
    const auto status = SceneController::Status();
    const auto scene = SceneController::instance();
    // On a won level the clock does not go off by itself; OnLevelSuccessEnd crushes it instead.
    if (!status || !scene || !status->isReady() || status->isSuccess())
        return false;
    const auto turn = SceneController::Turn();
    const auto panel = SceneController::Panel();
    const auto limit = panel ? panel->limit() : nullptr;
    // Idle means that no bomb is at work, no turn is changing or crushing, and the limit shows no
    // animation. A missing turn or limit does not stand in the way.
    const bool isIdle =
        !scene->isBombWork().Get() && (!turn || (!turn->changing() && !turn->crushing())) && !(limit && limit->isInAnimation());
    // The moves have run out, and the level waits for the board (and for this clock, which holds it) to end. The clock
    // still rings, since its crush may reach the goal.
    if (IsLevelEnding())
        return isIdle && scene->UpdateStaticArea();
    // The clock discounts its own block, or it would wait for itself for ever.
    const bool isFree = !status->isStopped() && (!status->isBlocked() || sceneIsBlocked || BotDebug::isBot);
    // forceAllowExplode passes over the idle, blocked and static tests, but not over the returns
    // above.
    return (isFree && isIdle && status->isStaticArea()) || forceAllowExplode;
}

void IceAlarmClockGemComponent::SetFlagsToTimeoutDestroy()
{
    // Stays true from here on: DecreaseTimer starts no second timeout, and DestroyingCoroutine
    // shows no second effect.
    hasTimeoutExploded = true;
    waitingForStatic = false;
    forceAllowExplode = false;
    // Nothing else may destroy the clock while it lays the ice; the coroutine lifts this just
    // before its own crush.
    gemController()->indestructible = true;
}

Routine IceAlarmClockGemComponent::TimerTimeoutCoroutine()
{
    SetSceneBlocked(true);
    co_await While([this] {
        // The hold is taken during the wait only if the level is ending, so that the level does
        // not close before the clock has rung. Otherwise it is taken after the wait.
        if (IsLevelEnding())
            staticHolder.SetHoldStaticArea(true);
        return !CanDestroySelfByTimeout();
    });

    const Ref<GemController> gem = gemController();
    // Keeps an ending level waiting until the clock has been counted.
    const CollectHold keepsLevelOpen;
    SetFlagsToTimeoutDestroy();
    staticHolder.SetHoldStaticArea(true);
    if (onLevel)
        onLevel->AllowExplodeToOtherIceAlarmClocks(this);
    if (const auto animator = AnimatorOf(animatorGemComponent))
        animator->SetBool(timeoutExplodeParameter, true);
    if (tickSound)
        SoundManager::instance()->PlaySound(tickSound);

    // Taken before the crush, because the cell must still be released from the busy list once the
    // clock has left it.
    const auto cell = gem->myCell();
    const auto existingIce = PrepareMyCell(cell);
    ResetNeighbourBombsAnimation(cell);
    co_await Presentation::Pause(delayBeforeFreezeEffect);

    const auto ice = PrefabLoader::LoadSceneObject(KindObject::Mechanics, "Ice");
    if (ice)
    {
        FreezeNeighbourCells(cell, ice);
        // The new gem and ice enter the cell while the clock is still there. The clock is crushed
        // only afterwards, drawn in front of them by the shift made in PrepareMyCell.
        FreezeMyCell(cell, ice, existingIce);
    }
    else
        Logger::LogError("IceAlarmClock: no template \"Ice\"; the clock breaks without freezing");

    if (animatorGemComponent)
        animatorGemComponent->callDestroyNotCounted = false;
    gem->damageCellBeforeCrush = false;
    gem->indestructible = false;
    co_await gem->Crush(DestroyType::None);
    SetSceneBlocked(false);
    staticHolder.SetHoldStaticArea(false);
    FreeCellNextFrame(cell);
}

Ref<GemIceController> IceAlarmClockGemComponent::PrepareMyCell(const Ref<CellController>& cell)
{
    // The clock's own cell is marked first, so that a neighbouring clock ringing at the same time
    // leaves it alone.
    if (onLevel)
        onLevel->AddToBusyList(cell);
    CreateEffect(cell);
    const auto& gem = gemController();
    Ref<GemIceController> kept;
    if (const auto cover = gem->isAbsorbed ? gem->GetAbsorber() : nullptr)
    {
        // Ice round the clock is kept and returned, to be used again by FreezeMyCell. Any other
        // cover is crushed, which makes room for the new ice.
        kept = cover.As<GemIceController>();
        if (!kept)
            cover->Crush(DestroyType::None);
    }
    const auto& owner = gem->OwnerRef();
    // A smaller z lies nearer to the viewer.
    owner->SetLocalPosition(owner->LocalPosition() - Vec3(0.0f, 0.0f, inFrontOfNewIce));
    return kept;
}

void IceAlarmClockGemComponent::ResetNeighbourBombsAnimation(const Ref<CellController>& cell) const
{
    for (const auto& neighbour : GetNeighbourCellsForAbsorb(cell))
        if (const auto special = neighbour->board->GetGem(neighbour); special && special->bombType != KindBomb::None)
        {
            special->StopAnimation();
            special->UpdateStatus();
        }
}

std::vector<Ref<CellController>> IceAlarmClockGemComponent::GetNeighbourCellsForAbsorb(const Ref<CellController>& cell) const
{
    std::vector<Ref<CellController>> cells;
    if (!cell)
        return cells;
    for (const auto& neighbour : cell->cellAroundInFact.GetCellsAroundCircle())
        if (CanAbsorbByIce(neighbour))
            cells.push_back(neighbour);
    return cells;
}

bool IceAlarmClockGemComponent::CanAbsorbByIce(const Ref<CellController>& cell) const
{
    // A busy cell is already being frozen by this clock or another, and a second layer of ice must
    // not be laid there.
    if (!cell || !cell->isGemmed || cell->isEmpty || (onLevel && onLevel->IsCellBusy(cell)))
        return false;
    const auto occupant = cell->board->GetGem(cell);
    return occupant && occupant->CanBeAbsorbedByIce();
}

void IceAlarmClockGemComponent::FreezeNeighbourCells(const Ref<CellController>& cell, const Ref<SceneObject>& ice)
{
    const auto generation = SceneController::Generation();
    // The list is complete before the loop begins, so marking cells as busy inside it does not
    // drop any that are still to come.
    for (const auto& neighbour : GetNeighbourCellsForAbsorb(cell))
    {
        if (onLevel)
            onLevel->AddToBusyList(neighbour);
        // The effect needs the gem that stands in the cell, so it is launched before the ice is
        // generated there.
        CreateEffect(neighbour);
        const auto made =
            generation ? generation->GenerateSpecificGem(neighbour->column, neighbour->row, ice, neighbour->board) : nullptr;
        if (const auto newIce = made.As<GemIceController>(); newIce && !Presentation::silent())
            newIce->StartCoroutine(newIce->FadingCoroutineWithoutAbsorbed(iceFadeInDuration, false));
        Counters::instance()->iceAlarmClocks().AddFreeze(1);
        FreeCellNextFrame(neighbour);
    }
}

void IceAlarmClockGemComponent::FreezeMyCell(const Ref<CellController>& cell, const Ref<SceneObject>& ice,
                                             const Ref<GemIceController>& existingIce)
{
    const auto generation = SceneController::Generation();
    const auto& gem = gemController();
    if (!generation || !cell)
        return;
    // The clock leaves behind an ordinary gem of its own colour.
    const KindName plain{Kinds::Gems, PathController::GetPrefabPath(KindObject::Gems, gem->gemColor).name};
    Ref<GemController> faded;
    if (existingIce)
    {
        // The ice that held the clock holds the new gem instead.
        faded = generation->GenerateSpecificGem(cell->column, cell->row, plain, cell->board, false);
        if (faded)
            existingIce->AbsorbGem(faded);
    }
    else if (generation->GenerateSpecificGem(cell->column, cell->row, plain, cell->board, true))
        faded = generation->GenerateSpecificGem(cell->column, cell->row, ice, cell->board);
    Counters::instance()->iceAlarmClocks().AddFreeze(1);
    if (!faded || Presentation::silent())
        return;
    // What fades in depends on the branch taken: the new gem if the old ice was kept, otherwise
    // the new ice.
    faded->SetAlpha(0.0f);
    faded->StartFading(iceFadeInDuration, 1.0f, false);
}

void IceAlarmClockGemComponent::CreateEffect(const Ref<CellController>& cell)
{
    const auto occupant = cell ? cell->board->GetGem(cell) : nullptr;
    if (!occupant || Presentation::silent())
        return;
    if (playFreezeFxSound && onLevel)
        onLevel->TryPlayFreezeFxSound(freezeFxSound, freezeFxSoundDelay);
    // The effect starts at the occupant but is then handed to the board, so that it does not
    // vanish with an occupant that is crushed.
    if (const auto effect =
            BlockerEffects::Launch(IceAlarmClockKeys::Kind, IceAlarmClockKeys::FreezeEffect, occupant->OwnerRef(), 1.0f))
        effect->SetParent(cell->board->OwnerRef());
}

void IceAlarmClockGemComponent::FreeCellNextFrame(const Ref<CellController>& cell)
{
    if (onLevel && cell)
        onLevel->DeleteFromBusyListNextFrame(cell);
}

Routine IceAlarmClockGemComponent::DestroyingCoroutine(DestroyType /*type*/, StatusHolder /*status*/)
{
    // A clock that rang has already shown its effect in PrepareMyCell. One destroyed in any other
    // way shows it here.
    if (!hasTimeoutExploded)
        CreateEffect(gemController()->myCell());
    return Routine::Done();
}

GemComponent::OverrideStatus IceAlarmClockGemComponent::AddToScore()
{
    // Counted before the goals are looked up, so the crush is recorded even if there are none.
    Counters::instance()->iceAlarmClocks().AddCrush(1);
    const auto goals = SceneController::Goals();
    if (!goals)
        return OneCall;
    const std::string own = gemController()->namebaseName();
    goals->AddScore(own, true);
    // A coloured clock scores twice, under its own name and under the shared one. If the two names
    // are equal, it scores once.
    if (own != IceAlarmClockKeys::AnyClock)
        goals->AddScore(IceAlarmClockKeys::AnyClock, true);
    return OneCall;
}

bool IceAlarmClockGemComponent::CollectToGoals()
{
    const auto goals = SceneController::Goals();
    const auto turn = SceneController::Turn();
    const auto clock = gemController();
    std::vector<std::string> awaiting;
    // The clock's own name comes first and so wins the flight when both goals are waiting. The
    // search keeps a name from entering twice if the two are equal.
    for (const std::string& name : {clock->namebaseName(), std::string(IceAlarmClockKeys::AnyClock)})
        if (goals && goals->AwaitsFlightOf(name) && std::ranges::find(awaiting, name) == awaiting.end())
            awaiting.push_back(name);

    // A list that is not empty also proves that goals exists, which the code below relies on. The
    // fast bot gets no flight and scores at once.
    const auto flight = !awaiting.empty() && turn && !BotDebug::isFast ? clock->GetCollectPrefab() : nullptr;
    if (!flight)
    {
        AddToScore();
        return false;
    }
    // Its picture is drawn in parts, so the copy shows the clock as its goal does.
    const auto cell = clock->myCell();
    flight->Init(NameBase::GetImage(awaiting.front()), awaiting.front(), cell ? cell->outputDirection : Direction::None,
                 clock->myTransform, clock->spriteTransform);
    turn->AddToCollectlist(flight);
    // This path does not go through AddToScore, so the crush has to be counted here.
    Counters::instance()->iceAlarmClocks().AddCrush(1);
    // A level with a goal on its colour and one on every clock has one copy fly; the other goal counts at once.
    for (std::size_t i = 1; i < awaiting.size(); ++i)
        goals->AddScore(awaiting[i], true);
    return true;
}

void IceAlarmClockGemComponent::OnLevelSuccessEnd()
{
    SetSceneBlocked(false);
    staticHolder.SetHoldStaticArea(false);
    // Only a clock that reached zero and still waits for its moment goes on; one that is ticking
    // or has already rung is left as it is.
    if (!waitingForStatic || currentTimer >= 1)
        return;
    // On a won level the waiting condition stays unmet, so the coroutine is stopped and the clock
    // is crushed directly.
    gemController()->StopCoroutine(timeout);
    waitingForStatic = false;
    gemController()->Crush(DestroyType::None);
}

void IceAlarmClockGemComponent::LeaveLevel()
{
    // Everything that reaches beyond the clock is undone here: its place in the add-on's list, the
    // block, the hold and the subscription. Repeating the two releases is harmless if the
    // coroutine has made them already.
    if (onLevel)
        onLevel->DeleteFromList(this);
    SetSceneBlocked(false);
    staticHolder.SetHoldStaticArea(false);
    animatorReady.Cancel();
}

void IceAlarmClockGemComponent::OnDestroy()
{
    LeaveLevel();
    GemComponent::OnDestroy();
}

void IceAlarmClockRandomColorToSpecificGemComponent::Describe(Description<IceAlarmClockRandomColorToSpecificGemComponent>& d)
{
    d.Inherit<RandomColorToSpecificGemComponent>();
}

GemColor IceAlarmClockRandomColorToSpecificGemComponent::GetRandomKeyColorConsiderChancesAndNeighbours(
    const Ref<BoardController>& board, int column, int row)
{
    if (const auto generation = SceneController::Generation())
        generation->AddDictionary(IceAlarmClockKeys::Kind);
    const ExceptionsData exceptions = board->FindGemExceptions(column, row);
    // The table draws an element name by the board's chances, taking the exceptions for this cell
    // into account, and the name is turned back into a colour. GetKindName goes the other way,
    // from colour to name.
    return IceAlarmClockKeys::table.GetColorByElementName(
        IceAlarmClockKeys::table.GetRandomKeyColorConsiderChances(board, &exceptions));
}

KindName IceAlarmClockRandomColorToSpecificGemComponent::GetKindName(GemColor gemColor) const
{
    return {IceAlarmClockKeys::Kind, IceAlarmClockKeys::table.GetElementNameByColor(gemColor)};
}

void IceAlarmClockRandomColorToSpecificGemComponent::AdditionalProcess(const Ref<GemController>& myGemController,
                                                                       const Ref<GemController>& newGemController)
{
    const auto mine = myGemController->GetComponent<IceAlarmClockGemComponent>();
    const auto theirs = newGemController->GetComponent<IceAlarmClockGemComponent>();
    // From now on this clock writes its countdown to the other one's label. If either gem is not a
    // clock, nothing is handed over.
    if (mine && theirs)
        mine->timerText = theirs->timerText;
}
}

template class engine::Registered<game::IceAlarmClockController>;
template class engine::Registered<game::IceAlarmClockGemComponent>;
template class engine::Registered<game::IceAlarmClockRandomColorToSpecificGemComponent>;
