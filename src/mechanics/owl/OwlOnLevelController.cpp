/*
 * Cages are kept in lists by priority, and one picked at random from the highest priority becomes
 * the target of the keys. A destroyed key starts a routine that flies an effect to that cage's
 * lock and damages the cage on arrival, or damages it at once when there is no effect to fly. Keys
 * in flight are counted for the level and for their cage, so a cage leaves the lists as soon as
 * the keys on their way cover its remaining lives.
 */
#include "mechanics/owl/OwlOnLevelController.h"

#include "board/gems/GemController.h"
#include "board/turn/TurnController.h"
#include "core/log/Logger.h"
#include "core/services/Presentation.h"
#include "core/tween/AnimatorFunctions.h"
#include "core/tween/CommonOperations.h"
#include "covers/base/BlockerEffects.h"
#include "effects/pooled/EffectPool.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "level/scene/SceneController.h"
#include "mechanics/owl/OwlController.h"
#include "mechanics/owl/OwlMechanic.h"

namespace game
{
namespace
{
constexpr float longestFlightEnd = 2.0f;
}

void OwlOnLevelController::Init()
{
    listOfOwls.clear();
    listOfOwlKeys.clear();
    currentSelectedOwl = nullptr;
    totalCurrentFlyingOwlKeys = 0;
}

void OwlOnLevelController::AddToList(const Ref<OwlGemComponent>& cage)
{
    if (!cage)
        return;
    auto& cages = listOfOwls[cage->selectPriority];
    // A cage listed twice would have a double chance in the random pick and would count twice in
    // GetNeededKeys.
    if (std::ranges::count(cages, cage) == 0)
        cages.push_back(cage);
}

void OwlOnLevelController::DeleteFromList(const Ref<OwlGemComponent>& cage)
{
    // Looks through the lists of all priorities, not just the one the cage names now. Erasing a
    // priority gives the next iterator, so the loop never steps on from a removed entry.
    for (auto priority = listOfOwls.begin(); priority != listOfOwls.end();)
    {
        std::erase(priority->second, cage);
        priority = priority->second.empty() ? listOfOwls.erase(priority) : std::next(priority);
    }
    // Comes after the removal, so that the new pick cannot be the same cage again.
    if (cage == currentSelectedOwl)
        SelectNewActiveOwl();
}

void OwlOnLevelController::AddKeyToList(const Ref<OwlKeyGemComponent>& key)
{
    if (key && std::ranges::count(listOfOwlKeys, key) == 0)
        listOfOwlKeys.push_back(key);
}

void OwlOnLevelController::DeleteKeyFromList(const Ref<OwlKeyGemComponent>& key)
{
    std::erase(listOfOwlKeys, key);
}

Ref<OwlGemComponent> OwlOnLevelController::GetActiveOwl()
{
    if (!currentSelectedOwl)
        SelectNewActiveOwl();
    return currentSelectedOwl;
}

void OwlOnLevelController::SelectNewActiveOwl()
{
    // With cages at priorities 5 and 2, those at 2 are not picked until the list at 5 is empty. A
    // cage once selected stays so until it is removed, even if a higher priority is added later.
    for (const auto& [priority, cages] : listOfOwls)
        if (!cages.empty())
        {
            currentSelectedOwl = cages[Random::Play().Index(cages.size())];
            currentSelectedOwl->Select();
            return;
        }
    // With no cage left, a key opens nothing rather than a cage that is gone.
    currentSelectedOwl = nullptr;
}

int OwlOnLevelController::GetNeededKeys() const
{
    // A cage with 3 lives and 1 key in flight adds 2. The floor of zero keeps a surplus of keys at
    // one cage from hiding the need of another.
    int needed = 0;
    for (const auto& [priority, cages] : listOfOwls)
        for (const auto& cage : cages)
            if (cage)
                needed += std::max(0, cage->gemController()->lives - cage->currentFlyingKeys);
    return needed;
}

void OwlOnLevelController::OwlKeyOnCrush(const Ref<OwlKeyGemComponent>& key, const TweenSettings& tweenSettings)
{
    StartCoroutine(LaunchKeyAnimation(key->gemController(), tweenSettings));
}

Routine OwlOnLevelController::LaunchKeyAnimation(Ref<GemController> key, TweenSettings tweenSettings)
{
    const Vec3 start = key->Owner().Position() - Vec3(0.0f, 0.0f, 1.0f);
    const std::string effectName = OwlKeys::flights.GetElementNameByColor(ParseGemColor(key->gemColor));
    if (const auto animator = key->GetComponentInChildren<Animator>())
        animator->SetBool("idle0", true);

    const auto cage = GetActiveOwl();
    if (!cage)
        co_return;
    const auto effect = Presentation::silent() || effectName.empty() ? nullptr : EffectPool::Take(OwlKeys::Kind, effectName);
    if (!effect)
    {
        if (!Presentation::silent())
            Logger::LogError("owl key: no flight \"" + effectName + "\"; the cage opens at once");
        MakeDamageToCageFromKey(cage);
        co_return;
    }

    // The turn stays open, and the level undecided, until the key has reached its lock.
    const CollectHold keepsTurnOpen;
    IncreaseFlyingKeysCount(cage);
    // Has to follow the increase, because the test subtracts the flying keys. With 1 life left and
    // this key in flight, 1 - 1 is below 1, so the cage leaves the lists and the next key goes
    // elsewhere.
    DeleteOwlCageFromListIfNeed(cage);
    effect->SetPosition(start);
    effect->SetLocalEuler(Vec3(0.0f));
    const Vec3 lock = cage->LockPosition();
    // Only x and y come from the lock; the effect keeps its starting depth all the way.
    co_await tweenSettings.ApplyEase(Tween::Move(effect, Vec3(Vec2(lock), start.z), tweenSettings.duration));
    MakeDamageToCageFromKey(cage);
    DecreaseFlyingKeysCount(cage);

    const auto animator = effect->GetComponentInChildren<Animator>();
    // The cage has been hit by now. This wait lets the effect finish its state before it goes back
    // to the pool.
    co_await CommonOperations::WaitUntilWithTimer([animator] { return AnimatorFunctions::IsStateEnd(animator); },
                                                  longestFlightEnd);
    EffectPool::Return(OwlKeys::Kind, effectName, effect);
}

void OwlOnLevelController::IncreaseFlyingKeysCount(const Ref<OwlGemComponent>& cage)
{
    ++totalCurrentFlyingOwlKeys;
    if (cage)
        ++cage->currentFlyingKeys;
    else
        Logger::LogError("activeOwl is null");
}

void OwlOnLevelController::DecreaseFlyingKeysCount(const Ref<OwlGemComponent>& cage)
{
    SceneController::MarkBoardMoving();
    totalCurrentFlyingOwlKeys = std::max(0, totalCurrentFlyingOwlKeys - 1);
    if (cage)
        cage->currentFlyingKeys = std::max(0, cage->currentFlyingKeys - 1);
}

void OwlOnLevelController::DeleteOwlCageFromListIfNeed(const Ref<OwlGemComponent>& cage)
{
    if (cage && cage->gemController()->lives - cage->currentFlyingKeys < 1)
        DeleteFromList(cage);
}

void OwlOnLevelController::MakeDamageToCageFromKey(const Ref<OwlGemComponent>& cage)
{
    if (!cage)
        return;
    cage->GetDamageFromKey();
    if (cage->gemController()->lives < 1)
        DeleteFromList(cage);
}
}
