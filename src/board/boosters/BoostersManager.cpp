/*
 * Keeps the player's boosters: counts go to the save through GameState, while choices, bonus
 * boosters and listeners live in memory in the single instance. A purchase, a reward or an opening
 * goes through AddBooster, which works out the new count and hands it to SetBooster to store,
 * announce and save. SetActive records a choice, and PopActivatedBoostersList hands the choices
 * over and clears them. Listeners are given no data and read the new state back from the manager.
 * The static functions at the end fly a reward's icon to its counter.
 */
#include "board/boosters/BoostersManager.h"

#include "board/boosters/BoosterIssues.h"
#include "board/files/TileMapLevelLoader.h"
#include "boot/loading/NavigationController.h"
#include "core/frame/CoroutineManager.h"
#include "core/tween/MoveAnimationController.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "events/TransitEventManager.h"
#include "level/scene/SceneController.h"
#include "services/UniversalAnalyticsController.h"
#include "shop/BonusItem.h"
#include "state/GameState.h"
#include "state/PlayingData.h"

namespace game
{
namespace
{

// A change of 0 or more opens a locked stock: -1 with +3 gives 3, and -1 with 0 gives 0. Spending
// 5 out of 2 gives 0, and spending from -1 leaves -1.
int ChangedStock(int stock, int change)
{
    return stock < 0 && change < 0 ? BoostersManager::locked : std::max(0, std::max(0, stock) + change);
}

}

BoostersManager& BoostersManager::instance()
{
    static BoostersManager manager;
    return manager;
}

// Another call replaces the table, so a reference from boosterIssues must not be held across it.
void BoostersManager::LoadFromBundles()
{
    issues = BoosterIssues::CreateScriptableObject();
}

const BoosterIssues& BoostersManager::boosterIssues()
{
    if (!issues)
        LoadFromBundles();
    return *issues;
}

int BoostersManager::GetBooster(Boosters type) const
{
    // Saves may hold this mark for a booster that was opened with its first three.
    constexpr int justOpened = -2;
    constexpr int firstStock = 3;
    // The mark is translated on reading and stays in the save until the next write: with -2
    // stored, AddBooster with -1 starts from 3 and stores 2. A booster that was never stored reads
    // as locked.
    const int stored = GameState::GetIntGlobalVariable(EnumName(type), locked);
    return stored == justOpened ? firstStock : stored;
}

// Stores the value as given, without limits. The listeners come after the storing, since they read
// the count back while they redraw.
void BoostersManager::SetBooster(Boosters type, int value, bool autoSave, bool updateListeners)
{
    GameState::SetIntGlobalVariable(EnumName(type), value);
    if (updateListeners)
        UpdateListeners();
    if (autoSave)
        GameState::SaveAsync();
}

void BoostersManager::AddBooster(Boosters type, int value, bool autoSave, bool updateListeners)
{
    SetBooster(type, ChangedStock(GetBooster(type), value), autoSave, updateListeners);
}

int BoostersManager::GetMortar() const
{
    return GameState::GetIntGlobalVariable(EnumName(Boosters::Mortar), locked);
}

void BoostersManager::AddMortar(int value, bool autoSave)
{
    SetMortar(ChangedStock(GetMortar(), value), autoSave);
}

// Listeners are told, but no save is started; that is left to the caller.
void BoostersManager::SetDefultBoosterCounts()
{
    for (const Boosters type : {Boosters::Booster1, Boosters::Booster2, Boosters::Booster3, Boosters::Mortar})
        SetBooster(type, locked, false, true);
}

void BoostersManager::BuyBooster(Boosters booster, int value, int cost)
{
    Purchase(booster, value, cost, false);
}

void BoostersManager::BuyBoosterByOffer(Boosters booster, int value, int cost)
{
    Purchase(booster, value, cost, true);
}

// `cost` is only reported here. The stock is added and its save started before the reports go out,
// and a mortar bought while a scene controller exists is also counted in that scene's statistic.
void BoostersManager::Purchase(Boosters booster, int value, int cost, bool byOffer)
{
    AddBooster(booster, value, true, true);
    auto& analytics = UniversalAnalyticsController::instance();
    const int hearts = GameState::GetVariable(TypesOfVariable::Heart);
    if (byOffer)
        analytics.PurchaseBoosterByOffer(booster, value, cost, GetCurrentLevel(), hearts);
    else
        analytics.PurchaseBoosterByUser(booster, value, cost, GetCurrentLevel(), hearts);
    analytics.AccrualResource(GameResources::ConvertBoosterToResource(booster), value, AccrualType::Purchased);
    if (booster == Boosters::Mortar && SceneController::instance())
        SceneController::instance()->statistic.mortarBought += value;
}

void BoostersManager::EarnBooster(Boosters booster, int value)
{
    AddBooster(booster, value, true, true);
    UniversalAnalyticsController::instance().AccrualResource(GameResources::ConvertBoosterToResource(booster), value,
                                                             AccrualType::Earned);
}

// The tile map's name is used only in a match-3 level whose type and map are known. Otherwise the
// result is the player's level number as text, such as "12".
std::string BoostersManager::GetCurrentLevel()
{
    const auto& level = SceneController::instance();
    if (NavigationController::isInMatch3 && NavigationController::lastLevelType != LevelType::None && level &&
        level->levelTileMap())
        return level->levelTileMap()->GetCurrentLevelName();
    return std::to_string(PlayingData::instance().currentLevel());
}

void BoostersManager::CheckLevelAndOpenBoosters(int level)
{
    for (const BoosterIssueInfo& issue : boosterIssues().OpenedOnCurrentLevel(level))
        OpenNewBooster(issue);
}

// The count is added to the stock, so opening the same booster twice with an initial count of 3
// gives 6. If the flag for icons is off, buttons keep their old look until their next redraw.
void BoostersManager::OpenNewBooster(const BoosterIssueInfo& booster)
{
    AddBooster(booster.type, booster.initialCount, true, booster.updateIconsImmediatelyAfterOpening);
    if (booster.showNotificationWindow)
        TransitEventManager::instance().AddEvent("GetBooster", static_cast<int>(booster.type));
}

bool BoostersManager::GetActive(Boosters booster) const
{
    return std::ranges::count(mainBoosters, std::pair(booster, true)) > 0;
}

// Listeners are called even if nothing changed, so an UpdateAsListener that calls SetActive would
// never come to an end.
void BoostersManager::SetActive(Boosters booster, bool activate)
{
    const auto entry = std::ranges::find(mainBoosters, booster, &std::pair<Boosters, bool>::first);
    if (entry == mainBoosters.end())
        mainBoosters.emplace_back(booster, activate);
    else
        entry->second = activate;
    UpdateListeners();
}

std::vector<Boosters> BoostersManager::GetChoosedBoosters() const
{
    std::vector<Boosters> chosen;
    for (const auto& [booster, isChosen] : mainBoosters)
        if (isChosen)
            chosen.push_back(booster);
    return chosen;
}

// The entries stay in the list as false, which keeps their order for later choices. Neither the
// stock nor the listeners are touched, so the caller has to spend the boosters, and buttons show
// the tick until their next redraw.
std::vector<Boosters> BoostersManager::PopActivatedBoostersList()
{
    std::vector<Boosters> chosen = GetChoosedBoosters();
    for (auto& entry : mainBoosters)
        entry.second = false;
    return chosen;
}

void BoostersManager::Reset()
{
    PopBonusBoostersList();
    PopActivatedBoostersList();
}

void BoostersManager::AddBonusBooster(Boosters booster, int count)
{
    // A count of 3 adds three entries. A negative count is raised to 0, because insert takes an
    // unsigned number and would read it as a huge one.
    bonusBoosters.insert(bonusBoosters.end(), std::max(count, 0), booster);
}

void BoostersManager::AddListener(const Ref<BoosterListener>& listener)
{
    std::erase(listeners, nullptr);
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void BoostersManager::RemoveListener(const Ref<BoosterListener>& listener)
{
    std::erase(listeners, listener);
}

void BoostersManager::UpdateListeners()
{
    // Runs over a copy, because a listener may add or remove listeners while it is being called,
    // which would break a loop over the list itself.
    for (const auto& listener : std::vector(listeners))
        if (listener)
            listener->UpdateAsListener();
}

// The parameters are taken by value because the coroutine can outlive the caller's own objects.
Routine BoostersManager::MoveBonus(BonusItem bonus, BonusTargets targets, Ref<SceneObject> imageBonus, Ref<SceneObject> parent,
                                   Ref<RectTransform> canvas)
{
    const auto mover = imageBonus ? makeBonusCopy(imageBonus, parent)->GetComponent<MoveAnimationController>() : nullptr;
    if (mover)
        co_await LaunchMovingBonus(mover, GetTargetPosition(bonus.name, targets), canvas);
}

TrackedCoroutine BoostersManager::LaunchMovingBonus(const Ref<MoveAnimationController>& mover, Vec3 targetPosition,
                                                    const Ref<RectTransform>& canvas)
{
    if (!mover)
        return nullptr;
    mover->moveDuration = 1.0f;
    mover->middlePointDistance = GetMiddlePointDistance(canvas);
    // On the icon itself, so that the flight ends with the icon's scene.
    return CoroutineManager::StartRoutine(mover, mover->MoveToPosition(targetPosition, true));
}

Vec3 BoostersManager::GetTargetPosition(Boosters type, const BonusTargets& targets)
{
    if (isCoinBonus(type))
        return targets.coinsPosition;
    if (isHeartBonus(type))
        return targets.livesPosition;
    return isCrystalsBonus(type) ? targets.crystalsPosition : targets.bonusPosition;
}

float BoostersManager::GetMiddlePointDistance(const Ref<RectTransform>& canvas)
{
    constexpr float shareOfWidth = 1.0f / 6.0f;
    constexpr float withoutCanvas = 1000.0f;
    // A canvas 1200 wide gives 200.
    return canvas ? canvas->sizeDelta().x * shareOfWidth : withoutCanvas;
}

Ref<SceneObject> BoostersManager::makeBonusCopy(const Ref<SceneObject>& bonus, const Ref<SceneObject>& parent)
{
    const auto copy = engine::Instantiate(bonus, bonus->Parent());
    copy->SetParent(parent);
    bonus->SetActive(false);
    const auto canvas = copy->GetOrAddComponent<Canvas>();
    canvas->sortingLayer = "Dialogs";
    canvas->sortingOrder = 5;
    return copy;
}

}
