/*
 * Runs meadows that may hold a unicorn, which flees to an empty neighbouring meadow when its own
 * is hit or destroyed. No object travels: MoveTo empties one meadow and fills another, and the
 * animators show the rest. A hit starts EscapeToOtherCellIfNeedCoroutineHit and a destruction runs
 * EscapeOnDamageCoroutine; both share the escaping flag, so that the second can wait for the
 * first. Each meadow joins a list for the level in Init and leaves it before it is destroyed, and
 * the last one to leave triggers a check of the unicorn goal.
 */
#include "mechanics/unicorn/UnicornController.h"

#include "board/cells/CellController.h"
#include "board/components/AnimatorGemComponent.h"
#include "board/components/IComponentsGem.h"
#include "board/field/BoardController.h"
#include "board/files/Kinds.h"
#include "board/gems/NameBase.h"
#include "board/goals/CounterController.h"
#include "board/goals/ScoreController.h"
#include "boot/bundles/Bundles.h"
#include "core/frame/UpdateManager.h"
#include "core/log/Logger.h"
#include "core/services/Presentation.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "core/tween/AnimatorFunctions.h"
#include "debug/bot/BotDebug.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/routine/Time.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "level/status/SceneStatusController.h"
#include "mechanics/base/Counters.h"
#include "mechanics/unicorn/UnicornOnLevelController.h"
#include "sound/SoundManager.h"

#include <fmt/format.h>

namespace game
{
namespace
{
// These names go to the animator as they are, so they must match its own parameters.
constexpr const char* emotion1 = "emotion1";
constexpr const char* emotion2 = "emotion2";
constexpr const char* isEmptyChanged = "isEmptyChanged";
constexpr const char* isEmptyParameter = "isEmpty";
constexpr const char* escapingParameter = "escaping";
constexpr const char* appearToFinish = "appearToFinish";
constexpr const char* escapingLives = "escapingLives";
/// The time special gems take from one cell to the next.
constexpr float bombStepSeconds = 0.023f;
// The two limits keep a stuck animation from holding up an escape for good.
constexpr float maxSecondsOfLeaving = 10.0f;
constexpr float maxSecondsOfHit = 2.0f;

/// Waits while the condition holds, at most so long.
Wait WhileFor(std::function<bool()> condition, float seconds)
{
    // The time runs from this call, not from the first check of the condition.
    const float end = Time::Now() + seconds;
    return While([condition = std::move(condition), end] { return condition() && Time::Now() < end; });
}

Ref<UnicornGemComponent> MeadowOf(const Ref<GemController>& gem)
{
    return gem ? gem->GetComponent<UnicornGemComponent>() : nullptr;
}
}

void UnicornController::Describe(Description<UnicornController>& d)
{
    d.Inherit<GemController>();
    d.Field("isEmpty", &UnicornController::isEmpty);
}

std::string UnicornController::kind() const
{
    return Kinds::Unicorn;
}

std::string UnicornController::namebaseName() const
{
    // The name follows the flag, so a meadow counts under another name as soon as its unicorn has
    // left.
    return isEmpty ? NameBase::UnicornEmpty : NameBase::Unicorn;
}

std::string UnicornController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::unicorn();
}

void UnicornGemComponent::Describe(Description<UnicornGemComponent>& d)
{
    d.Inherit<GemComponent>();
    d.Field("escapeSound", &UnicornGemComponent::escapeSound);
    d.Field("crushSound", &UnicornGemComponent::crushSound);
    d.Field("maxTimeToWaitForEscaping", &UnicornGemComponent::maxTimeToWaitForEscaping);
    d.Field("additionalTimeToWait", &UnicornGemComponent::additionalTimeToWait);
    d.Field("framesBeforeStatesUpdate", &UnicornGemComponent::framesBeforeStatesUpdate);
    d.Field("emotionPeriodicityRange", &UnicornGemComponent::emotionPeriodicityRange);
}

bool UnicornGemComponent::isEmpty() const
{
    // A gem that is no UnicornController counts as empty, which makes the escapes and emotions
    // return early.
    const auto meadow = gemController().As<UnicornController>();
    return !meadow || meadow->isEmpty;
}

void UnicornGemComponent::SetIsEmptyFlag(bool value)
{
    if (const auto meadow = gemController().As<UnicornController>())
        meadow->isEmpty = value;
}

void UnicornGemComponent::OnEnable()
{
    // The frame count is also the key that OnDisable removes and UpdateByObservable compares, so
    // it must not change while the component is enabled.
    UpdateManager::instance()->AddObserver(this, framesBeforeStatesUpdate);
}

void UnicornGemComponent::OnDisable()
{
    UpdateManager::instance()->RemoveObserver(this, framesBeforeStatesUpdate);
}

void UnicornGemComponent::Init()
{
    // Init may run again on the same component: the holder is made once, and the check on
    // animatorGemComponent below keeps it from subscribing twice.
    if (!staticHolder)
        staticHolder.emplace(true);
    ResetNextEmotionTime();
    if (const auto components = componentsGem(); components && !animatorGemComponent)
    {
        animatorGemComponent = components->TryGetGemComponent<AnimatorGemComponent>();
        // Each change of lives lowers isEmptyChanged, which the escapes fire as a trigger.
        if (animatorGemComponent)
            livesChangedSubscription = animatorGemComponent->livesChanged.Subscribe([this] { SetBool(isEmptyChanged, false); });
    }
    SetBool(isEmptyParameter, isEmpty());
    const auto addOns = SceneController::AddOns();
    if (!addOns)
        return;
    addOns->Add<UnicornOnLevelController>();
    unicornOnLevelController = addOns->Get<UnicornOnLevelController>();
    if (unicornOnLevelController)
        unicornOnLevelController->AddToList(this);
}

void UnicornGemComponent::ResetNextEmotionTime()
{
    // Drawing from Looks and not from Play keeps the emotions from shifting the draws that decide
    // the play.
    timeToNextEmotion = emotionPeriodicityRange.Random(Random::Looks());
}

void UnicornGemComponent::SetBool(const char* parameter, bool value) const
{
    if (const auto animator = animatorGemComponent ? animatorGemComponent->GetAnimator() : nullptr)
        animator->SetBool(parameter, value);
}

void UnicornGemComponent::SetTrigger(const char* parameter) const
{
    if (const auto animator = animatorGemComponent ? animatorGemComponent->GetAnimator() : nullptr)
        animator->SetTrigger(parameter);
}

void UnicornGemComponent::PlaySound(const AssetRef<AudioClip>& clip) const
{
    if (clip && SoundManager::isReady())
        SoundManager::instance()->PlaySound(clip);
}

void UnicornGemComponent::HoldStaticArea(bool hold)
{
    // Repeated calls with the same value do nothing, so an extra release on the way out of a
    // routine can't undo a hold that this meadow doesn't have.
    if (hold == staticAreaHolding || !staticHolder)
        return;
    staticAreaHolding = hold;
    staticHolder->SetHoldStaticArea(hold);
}

// Looks at the four direct neighbours and takes the empty meadow with the most lives. On a tie the
// first in the order up, down, left, right wins: with 1 up, 2 left and 2 right, it is the left
// one. Null means that there is nowhere to go.
Ref<UnicornGemComponent> UnicornGemComponent::FindEmptyGrassWithMaxLives() const
{
    const auto& gem = gemController();
    const auto cell = gem && gem->board ? gem->myCell() : nullptr;
    if (!cell)
        return nullptr;
    const CellAroundForMatch& around = cell->cellAroundForMatch;
    Ref<UnicornGemComponent> best;
    for (const auto& next : {around.up(), around.down(), around.left(), around.right()})
    {
        const auto neighbour = next ? gem->board->GetGem(next) : nullptr;
        // A neighbour without lives is on its way out, so a unicorn sent there would be lost with
        // it.
        if (!neighbour || neighbour->destroyed() || neighbour->lives <= 0)
            continue;
        const auto meadow = MeadowOf(neighbour);
        if (meadow && meadow->isEmpty() && (!best || neighbour->lives > best->gemController()->lives))
            best = meadow;
    }
    return best;
}

void UnicornGemComponent::SetIsEmpty(bool status, bool dontChangeTheFlag)
{
    // The old state must be read before the flag changes, or the comparison below would find no
    // difference and the sound would be missing.
    const bool before = isEmpty();
    // With dontChangeTheFlag, just the animator hears of the change. The meadow can then play the
    // leaving while isEmpty still reports a unicorn.
    if (!dontChangeTheFlag)
        SetIsEmptyFlag(status);
    SetBool(isEmptyParameter, status);
    if (status == before)
        return;
    ResetNextEmotionTime();
    PlaySound(escapeSound);
}

void UnicornGemComponent::SetIsEmptyWithTrigger(bool status, bool dontChangeTheFlag)
{
    SetIsEmpty(status, dontChangeTheFlag);
    SetTrigger(isEmptyChanged);
}

Routine UnicornGemComponent::SetIsEmptyWithTriggerAndWaitForEnd(bool status, bool dontChangeTheFlag)
{
    SetIsEmpty(status, dontChangeTheFlag);
    // Without an animator there is nothing to wait for, and the routine ends at once.
    const auto animator = animatorGemComponent ? animatorGemComponent->GetAnimator() : nullptr;
    if (animator)
        co_await AnimatorFunctions::SetTriggerAndWaitForNextStateEnd(animator, isEmptyChanged, maxSecondsOfLeaving);
}

void UnicornGemComponent::SetEscapingWithTrigger(bool status)
{
    // The sound marks a change in either direction, so code that sets escaping directly beforehand
    // keeps this call quiet.
    if (status != escaping)
        PlaySound(escapeSound);
    escaping = status;
    SetBool(escapingParameter, escaping);
    if (const auto animator = animatorGemComponent ? animatorGemComponent->GetAnimator() : nullptr)
        animator->SetInteger(escapingLives, gemController()->lives);
}

// The caller must pass a meadow that exists, as FindEmptyGrassWithMaxLives may return null. This
// one's flag is cleared and the other's set without a pause between them, so no routine finds the
// unicorn in both or in neither.
void UnicornGemComponent::MoveTo(const Ref<UnicornGemComponent>& meadow)
{
    SetIsEmpty(true);
    meadow->SetIsEmptyWithTrigger(false);
}

void UnicornGemComponent::EscapeAtOnce()
{
    if (isEmpty())
        return;
    // Fast play goes straight to the result, with no wait for animations. If no neighbour is free,
    // the unicorn stays where it is.
    escaping = false;
    if (const auto meadow = FindEmptyGrassWithMaxLives())
        MoveTo(meadow);
}

GemComponent::OverrideStatus UnicornGemComponent::DamageActions(DestroyType /*type*/)
{
    Counters::instance()->blockers().AddDamage(1);
    SoundManager::instance()->PlayCrackGrass();
    if (isEmpty())
        return None;
    // The escape runs as a coroutine of its own, so the damage doesn't wait for it.
    if (BotDebug::isFast)
        EscapeAtOnce();
    else
        StartCoroutine(EscapeToOtherCellIfNeedCoroutineHit());
    return None;
}

Routine UnicornGemComponent::EscapeToOtherCellIfNeedCoroutineHit()
{
    // A second hit during an escape starts nothing new; the first routine finishes the move.
    if (isEmpty() || escaping)
        co_return;
    SetEscapingWithTrigger(FindEmptyGrassWithMaxLives() != nullptr);
    if (!escaping)
        co_return;

    // The board's static area is held until the hit animation ends, so that the move isn't
    // overtaken by whatever waits for a still board.
    HoldStaticArea(true);
    // The animation gets a frame to begin; otherwise animated() could still be false and the wait
    // would end at once.
    co_await NextFrame();
    const auto& meadow = gemController();
    co_await WhileFor([&] { return meadow && meadow->animated(); }, maxSecondsOfHit);
    HoldStaticArea(false);

    // EscapeOnDamageCoroutine may have called the escape off during the wait. If not, the target
    // is looked up again, because the neighbours may have been damaged or filled meanwhile.
    if (escaping)
    {
        if (const auto target = FindEmptyGrassWithMaxLives())
            MoveTo(target);
        else
            SetIsEmptyWithTrigger(false);
    }
    SetEscapingWithTrigger(false);
}

Routine UnicornGemComponent::DestroyingCoroutine(DestroyType /*type*/, StatusHolder /*status*/)
{
    // Awaiting the escape here keeps the destruction from going on before the unicorn has left or
    // found no way out.
    if (!isEmpty())
        co_await EscapeOnDamageCoroutine();
}

Routine UnicornGemComponent::EscapeOnDamageCoroutine()
{
    if (isEmpty())
        co_return;
    // A hit routine is already moving the unicorn. With no free neighbour left its escape is
    // called off; otherwise it gets up to maxTimeToWaitForEscaping to finish, and if the meadow is
    // empty afterwards, the work is done.
    if (escaping)
    {
        if (!FindEmptyGrassWithMaxLives())
        {
            SetEscapingWithTrigger(false);
            co_return;
        }
        co_await WhileFor([this] { return escaping; }, maxTimeToWaitForEscaping);
        if (isEmpty())
            co_return;
    }

    // Set directly and not through SetEscapingWithTrigger, so neither the sound nor the animator
    // reacts yet. With no neighbour, the crush sound is then heard without the escape sound.
    escaping = FindEmptyGrassWithMaxLives() != nullptr;
    if (!escaping)
    {
        PlaySound(crushSound);
        SetEscapingWithTrigger(false);
        co_return;
    }

    HoldStaticArea(false);
    // Special gems may need this long to reach the next cell. A neighbour that looked free can be
    // destroyed by the same blast, so the search is repeated afterwards.
    co_await Seconds(bombStepSeconds + additionalTimeToWait);
    if (!FindEmptyGrassWithMaxLives())
    {
        HoldStaticArea(false);
        SetEscapingWithTrigger(false);
        co_return;
    }
    // The flag is already true, so this plays no sound; it passes the state and the lives to the
    // animator. The sound follows in SetIsEmpty.
    SetEscapingWithTrigger(true);
    co_await EscapeToNeighbour();
    HoldStaticArea(false);
    SetEscapingWithTrigger(false);
}

Routine UnicornGemComponent::EscapeToNeighbour()
{
    // The first true plays the leaving, the second keeps the flag. Until MoveTo, this meadow still
    // owns the unicorn, so it isn't lost if the neighbour goes during the animation.
    co_await SetIsEmptyWithTriggerAndWaitForEnd(true, true);
    SetEscapingWithTrigger(false);
    if (const auto target = FindEmptyGrassWithMaxLives())
        MoveTo(target);
    else
    {
        // The flag was never cleared, so this just turns the animator back and plays no sound.
        SetIsEmpty(false);
        SetBool(appearToFinish, true);
    }
}

GemComponent::OverrideStatus UnicornGemComponent::AddToScore()
{
    // The bot's fast play skips the destruction, and with it the flight.
    if (BotDebug::isFast && gemController()->destroyed())
        EscapeAtOnce();
    // Tells BeforeOnDestroyActions that the goal has had its count.
    scored = true;
    return None;
}

GemComponent::OverrideStatus UnicornGemComponent::BeforeOnDestroyActions()
{
    const auto& meadow = gemController();
    // Makes up for a destruction that skipped AddToScore: the meadow has no lives left, still
    // holds its unicorn and wasn't scored. Setting scored keeps a second call from counting it
    // again.
    if (meadow && !isEmpty() && meadow->lives == 0 && !scored && SceneController::IsReady())
    {
        Logger::LogError("Unicorn not scored, but not is empty!!!");
        scored = true;
        if (const auto goals = SceneController::Goals())
            goals->AddScore(meadow->namebaseName(), true);
    }
    // A meadow destroyed in the middle of an escape must give up its hold, or the static area
    // would stay held.
    HoldStaticArea(false);
    livesChangedSubscription.Cancel();
    // The pointer is cleared before the call, so running these actions again doesn't remove the
    // meadow a second time.
    if (unicornOnLevelController)
        std::exchange(unicornOnLevelController, nullptr)->DeleteFromList(this);
    return None;
}

void UnicornGemComponent::UpdateByObservable(int key, float deltaTime)
{
    if (key != framesBeforeStatesUpdate || isEmpty())
        return;
    timeToNextEmotion -= deltaTime;
    // During an escape the timer stays expired, so an emotion can follow soon after it ends.
    if (timeToNextEmotion > 0.0f || escaping)
        return;
    // The reset comes before the checks below, so an emotion that falls in a busy or silent moment
    // is skipped, not put off.
    ResetNextEmotionTime();
    const auto status = SceneController::Status();
    if (!status || !status->isStaticArea() || Presentation::silent())
        return;
    SetTrigger(Random::Looks().Range(0.0f, 1.0f) < 0.5f ? emotion1 : emotion2);
}

void UnicornOnLevelController::AddToList(const Ref<UnicornGemComponent>& unicorn)
{
    // Empty meadows are listed as well, since Init doesn't look at the flag. An empty list
    // therefore means that no meadow is left, not just no unicorn.
    if (unicorn && std::ranges::find(listOfUnicorns, unicorn) == listOfUnicorns.end())
        listOfUnicorns.push_back(unicorn);
}

void UnicornOnLevelController::DeleteFromList(const Ref<UnicornGemComponent>& unicorn)
{
    const auto before = listOfUnicorns.size();
    std::erase(listOfUnicorns, unicorn);
    // The goal is checked when the list goes from filled to empty. Deleting from a list that was
    // already empty does nothing.
    if (before > 0 && listOfUnicorns.empty())
        FixTheLastUnicornIfNeed();
}

void UnicornOnLevelController::FixTheLastUnicornIfNeed()
{
    const auto goals = SceneController::Goals();
    if (!ExternalSettingsDefinition::instance()->fixTheLastUnicorn || !goals)
        return;
    for (const auto& counter : goals->counters())
    {
        if (!counter || counter->key() != NameBase::Unicorn || counter->isDone())
            continue;
        // The number is taken before the loop, because adding to the score may change rest(). With
        // 2 missing, AddScore runs twice, whatever the counter shows in between.
        const int missing = counter->rest();
        Logger::LogError(fmt::format("The last unicorn destroyed, but counter is not done ({})!", missing));
        for (int point = 0; point < missing; ++point)
            goals->AddScore(NameBase::Unicorn, true);
    }
}
}

template class engine::Registered<game::UnicornController>;
template class engine::Registered<game::UnicornGemComponent>;
