/*
 * Keeps at most two goal counters and a list, `active`, of those that count. `Init` builds the
 * list from the slots, leaving out hidden ones and repeated keys; scoring and the end animation
 * read the list, so it must be rebuilt after the slots change. Scores arrive through the
 * `AddScore` family, which finds counters by exact key or by a looser rule for boxes and bombs.
 * `Done` then looks whether all goals are met and asks the scene for success. Whether books are
 * still wanted is cached, and refreshed by `Init`, `CheckAndCountAutoMax` and `Done`.
 */
#include "board/goals/ScoreController.h"

#include "board/files/Kinds.h"
#include "board/gems/NameBase.h"
#include "board/goals/CounterController.h"
#include "core/tween/CommonOperations.h"
#include "core/util/StringFunctions.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/hud/CoinBarController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneStatusController.h"
#include "sound/SoundManager.h"

namespace game
{
namespace
{
constexpr float atOnce = 0.0f;
constexpr float goalsSwellSeconds = 0.2f;
constexpr float goalsShrinkSeconds = 0.3f;
constexpr float goalsSwellScale = 1.2f;

bool NameHolds(const std::string& name, const std::string& part)
{
    return name.find(part) != std::string::npos;
}

bool MonitorsTag(const Ref<CounterController>& counter, const std::string& tag)
{
    return counter->monitoredObject && counter->monitoredObject->Tag() == tag;
}

bool HasLevelEnded()
{
    const auto status = SceneController::Status();
    return status && status->isEnd();
}
}

void ScoreController::Describe(Description<ScoreController>& d)
{
    d.Field("slots", &ScoreController::slots);
    d.Field("pairPositions", &ScoreController::pairPositions);
    d.Field("divider", &ScoreController::divider);
    d.Field("coin", &ScoreController::coin);
}

void ScoreController::Init()
{
    active.clear();
    // `CounterWithKey` searches the list while it is still being filled, so of two shown slots
    // with the same key the first stays and the second is left out.
    for (const auto& slot : slots)
        if (slot->Owner().ActiveSelf() && !CounterWithKey(slot->key()))
            active.push_back(slot);
    PositionCounters();
    wantsBooks = HasUnfinishedBookGoal();
}

void ScoreController::Init(const std::vector<CounterParametres>& goals)
{
    if (!goals.empty())
    {
        SetCounter(0, goals[0]);
        // Goals beyond the second are dropped. A lone goal gives slot 1 empty parameters, which
        // name no object and so hide it.
        SetCounter(1, goals.size() > 1 ? goals[1] : CounterParametres());
    }
    Init();
}

void ScoreController::SetCounter(int num, const CounterParametres& data)
{
    slots.at(num)->Owner().SetActive(static_cast<bool>(data.monitoredObject));
    slots.at(num)->Init(data);
}

void ScoreController::PositionCounters()
{
    // A goal that is named twice has one counter, and a second that never counts would mislead.
    for (const auto& slot : slots)
        slot->Owner().SetActive(std::ranges::find(active, slot) != active.end());

    // One counter alone is anchored at zero, whichever slot it came from; two take the pair's
    // places in slot order.
    const bool isPair = active.size() == slots.size();
    divider->SetActive(isPair);
    for (std::size_t i = 0; i < active.size(); ++i)
        active[i]->GetComponent<RectTransform>()->SetAnchoredPosition(isPair ? pairPositions[i] : Vec2(0.0f));
}

void ScoreController::Copy(const ScoreController& other)
{
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        const bool isShown = other.slots[i]->Owner().ActiveSelf();
        slots[i]->Owner().SetActive(isShown);
        if (isShown)
            slots[i]->Copy(*other.slots[i]);
    }
}

std::vector<CounterParametres> ScoreController::GetData() const
{
    std::vector<CounterParametres> goals;
    for (const auto& slot : slots)
        if (slot->Owner().ActiveSelf() && slot->monitoredObject)
            goals.push_back(slot->GetData());
    return goals;
}

void ScoreController::CheckAndCountAutoMax()
{
    for (const auto& counter : active)
        counter->UpdateCountIfAuto();
    // Counting can give a goal its maximum for the first time, so the flag is worked out anew and
    // may turn true again.
    wantsBooks = HasUnfinishedBookGoal();
}

void ScoreController::AddScore(const std::string& name, bool ignoreIsEnd)
{
    if (const auto counter = CounterWithKey(name); counter && (ignoreIsEnd || !HasLevelEnded()))
        counter->AddCount(atOnce);
}

void ScoreController::AddScoreBox(const std::string& name)
{
    if (HasLevelEnded())
        return;
    // The loop goes on after a match: a "BoxRed" counts for a "Box" goal and for a "BoxAny" goal
    // in the same call.
    for (const auto& counter : active)
        if (const std::string key = counter->key(); NameHolds(key, "Box") && CompareKeyBoxNameAndBoxName(key, name))
            counter->AddCount(atOnce);
}

bool ScoreController::CompareKeyBoxNameAndBoxName(const std::string& keyName, const std::string& objName)
{
    // What is left of the name without "Box" is the colour: "BoxRed" leaves "Red", while a plain
    // "Box" leaves nothing and so fails a "BoxAny" goal.
    const bool isColoured = !StringFunctions::ReplaceAll(objName, "Box", "").empty();
    return (NameHolds(keyName, "Any") && isColoured) || (keyName == "Box" && NameHolds(objName, "Box")) || objName == keyName;
}

void ScoreController::AddScoreBomb(const std::string& name)
{
    if (HasLevelEnded())
        return;
    for (const auto& counter : active)
        if (counter->key() == name || counter->key() == Kinds::Bombs)
            counter->AddCount(std::nullopt);
}

// Passes on a total, not a step, and does so even after the level has ended.
void ScoreController::UpdateGooCount(int count)
{
    if (const auto counter = CounterWithKey(NameBase::Goo))
        counter->UpdateCounter(count);
}

void ScoreController::Done()
{
    // The check for the end keeps a counter that finishes late from invoking success again. In the
    // other branch the book flag can drop but not rise.
    if (IsAllCountersDone() && !HasLevelEnded())
        SceneController::instance()->InvokeSuccessLevel();
    else
        wantsBooks = wantsBooks && HasUnfinishedBookGoal();
}

bool ScoreController::HasUnfinishedBookGoal() const
{
    // A goal whose books have still to be counted on the boards reads as done, but is not.
    return std::ranges::any_of(active, [](const auto& counter) {
        return MonitorsTag(counter, NameBase::Book) && (counter->max < 0 || !counter->isDone());
    });
}

Ref<CounterController> ScoreController::CounterWithKey(const std::string& key) const
{
    const auto found = std::ranges::find(active, key, [](const auto& counter) { return counter->key(); });
    return found != active.end() ? *found : nullptr;
}

Ref<CounterController> ScoreController::GetCounter(int id) const
{
    // Reads the slots, not the list, and any id above 0 means slot 1.
    const auto& slot = id < 1 ? slots[0] : slots[1];
    return slot->Owner().ActiveSelf() ? slot : nullptr;
}

// The test is containment, in slot order: with the goals "Pot" and "Potion", the name "Potion"
// yields the counter of "Pot". `CounterWithKey` is the lookup for exact names.
Ref<CounterController> ScoreController::GetCounter(const std::string& name) const
{
    const auto found = std::ranges::find_if(active, [&](const auto& counter) { return NameHolds(name, counter->key()); });
    return found != active.end() ? *found : nullptr;
}

std::vector<std::string> ScoreController::GetObjects() const
{
    std::vector<std::string> keys;
    keys.reserve(active.size());
    for (const auto& counter : active)
        keys.push_back(counter->key());
    return keys;
}

std::array<std::string, 2> ScoreController::GetNames() const
{
    std::array<std::string, 2> names;
    // The array has room for all the keys, since the list holds no more than the two slots.
    std::ranges::copy(GetObjects(), names.begin());
    return names;
}

std::vector<Ref<SceneObject>> ScoreController::GetItems() const
{
    std::vector<Ref<SceneObject>> items;
    for (const auto& counter : active)
        if (MonitorsTag(counter, NameBase::Book))
            items.push_back(counter->monitoredObject);
    return items;
}

bool ScoreController::IsAllCountersDone() const
{
    // True for an empty list as well, so a panel without goals counts as done.
    return std::ranges::all_of(active, [](const auto& counter) { return counter->isDone(); });
}

bool ScoreController::IsThatCounts(const std::string& name) const
{
    return std::ranges::any_of(active,
                               [&](const auto& counter) { return !counter->isDone() && NameHolds(name, counter->key()); });
}

bool ScoreController::AwaitsFlightOf(const std::string& name) const
{
    const auto counter = CounterWithKey(name);
    return counter && !counter->isDone();
}

bool ScoreController::IsBombCounts(const std::string& name) const
{
    const auto anyBombs = CounterWithKey(Kinds::Bombs);
    return IsThatCounts(name) || (anyBombs && !anyBombs->isDone());
}

int ScoreController::GetRestByName(const std::string& name) const
{
    const auto counter = GetCounter(name);
    // Zero can mean a goal just met or no such goal. A surplus shows in the sign: a maximum of 10
    // with 12 collected gives -2.
    return counter ? counter->max - counter->count : 0;
}

int ScoreController::GetRestByTag(const std::string& tag) const
{
    int rest = 0;
    for (const auto& counter : active)
        if (MonitorsTag(counter, tag))
            rest += counter->max - counter->count;
    return rest;
}

Vec3 ScoreController::GetPosition(const std::string& name) const
{
    // Here an unknown goal can't be told from one that stands at the origin; `TryGetPosition`
    // makes the difference.
    return TryGetPosition(name).value_or(Vec3(0.0f));
}

std::optional<Vec3> ScoreController::TryGetPosition(const std::string& namebaseName) const
{
    const auto counter = CounterWithKey(namebaseName);
    return counter ? std::optional(counter->image->Owner().Position()) : std::nullopt;
}

GoalsStatistic ScoreController::GetGoalsForAnalytics() const
{
    GoalsStatistic goals;
    for (const auto& counter : active)
    {
        goals.goalsLeft.push_back(counter->rest());
        goals.goalsTotal.push_back(counter->max);
    }
    return goals;
}

Routine ScoreController::Hide()
{
    std::vector<TrackedCoroutine> parts;
    for (const auto& counter : active)
    {
        // Both parts start together and run side by side. The scale goes from 1 to 1.2 in 0.2
        // seconds and from there to 0 in 0.3, half a second in all.
        parts.push_back(StartCoroutine(counter->Dissolve(goalsSwellSeconds, goalsShrinkSeconds)));
        parts.push_back(StartCoroutine(CommonOperations::Scaling(
            counter->OwnerRef(), {Vec3(1.0f), Vec3(goalsSwellScale), Vec3(0.0f)}, {goalsSwellSeconds, goalsShrinkSeconds})));
    }
    co_await CommonOperations::WaitCoroutines(std::move(parts));
}

Routine ScoreController::UnhideCoin()
{
    coin->Owner().SetActive(true);
    divider->SetActive(false);
    SoundManager::instance()->PlayCollectCoinAppear();
    co_await coin->Unhide();
}
}

template class engine::Registered<game::ScoreController>;
