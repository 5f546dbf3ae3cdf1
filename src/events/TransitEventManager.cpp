/*
 * Collects what the map has to show and plays it back one event at a time. InitEvents fills the
 * queue from the save, the rewards, the server's letters and the vault; other code adds events by
 * kind or by name. ExecuteEvents takes them from the front, waits for a free screen and passes
 * them to Show, which picks the window. System letters travel in a second queue beside their
 * events, and two flags limit the letter and daily reward checks to one each until Clear.
 */
#include "events/TransitEventManager.h"

#include "board/boosters/Boosters.h"
#include "boot/loading/Controllers.h"
#include "core/log/Logger.h"
#include "engine/base/EnumNames.h"
#include "events/MessageQuereController.h"
#include "events/SafeEventController.h"
#include "map/LocationMapController.h"
#include "server/CloudSaveManager.h"
#include "server/ServerManager.h"
#include "services/reviews/InAppReviewsManager.h"
#include "services/reviews/ReviewsConfig.h"
#include "shop/rewards/DailyRewards.h"
#include "shop/rewards/SystemLetterWindow.h"
#include "shop/rewards/WelcomeBackBonus.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "ui/system/WindowManager.h"

#include <algorithm>

namespace game
{
namespace
{
/// The daily rewards are offered from this level on.
constexpr int dailyRewardsFromLevel = 15;
}

TransitEventManager& TransitEventManager::instance()
{
    // Held by a shared pointer because shared_from_this works only on an object that one owns.
    static const auto manager = std::make_shared<TransitEventManager>();
    return *manager;
}

void TransitEventManager::AddEvent(TypesOfEvents type, int value, float waitTime)
{
    // The event that waits already keeps its own value and wait time; the new ones are dropped.
    if (CountQueued(type) > 0)
        return;
    events.push_back({type, value, waitTime});
}

void TransitEventManager::AddEvent(const std::string& name, int value)
{
    // Always queued: several boosters may open at once, each with its window.
    if (const auto type = ParseEnum<TypesOfEvents>(name))
        events.push_back({*type, value, 0.0f});
    else
        Logger::LogError("The map has no event called " + name);
}

void TransitEventManager::SystemAddEvent(TypesOfEvents type, std::any value, float waitTime)
{
    // Each letter goes in with an event of its own, past the check for duplicates: three letters
    // make three events, so each gets its turn. Both queues run first in, first out, which keeps
    // them in step.
    if (type == TypesOfEvents::SystemEvent)
    {
        systemLetters.push_back(std::move(value));
        events.push_back({type, 0, waitTime});
    }
    if (const auto& queue = Controllers::messageQuereController)
        queue->AddToQuere(type);
}

std::any TransitEventManager::PopSystemValue(TypesOfEvents type)
{
    if (type != TypesOfEvents::SystemEvent || systemLetters.empty())
        return {};
    std::any letter = std::move(systemLetters.front());
    systemLetters.pop_front();
    return letter;
}

void TransitEventManager::InitEvents()
{
    if (!GameState::saveIsLoaded || GameState::isNewGame())
        return;
    const int level = PlayingData::instance().currentLevel();
    const auto& missions = GameState::saveData().missionsSaveData().completedMissionsIdsList;
    const bool missionDone = std::ranges::any_of(missions, [](const auto& entry) { return entry.second.Completed; });
    // A player back after days away gets the welcome-back gift, and no daily gift in this run.
    if (WelcomeBackBonus::CanReceiveWelcomeBackBonus(false))
    {
        AddEvent(TypesOfEvents::WelcomeBackBonus, 0, 0.5f);
        // Set here so that the daily check below is passed over, in this call and in later ones
        // until Clear.
        dailyRewardsAlreadyChecked = true;
    }
    WelcomeBackBonus::RecordLaunch();
    if (!dailyRewardsAlreadyChecked && missionDone)
    {
        // One check counts for the run whatever its result. While no mission is done the flag
        // stays unset, so a later call can still check.
        dailyRewardsAlreadyChecked = true;
        if (level >= dailyRewardsFromLevel && DailyRewards::CheckDailyRewards(false))
            AddEvent(TypesOfEvents::DailyRewards, 0, 0.5f);
    }
    if (!systemEventsAlreadyChecked && missionDone)
        InitSystemLetters();
    if (ReviewsConfig::CanShowEstimateWindow())
        AddEvent(TypesOfEvents::EvaluateGameView);
    if (SafeEventController::IsNeedToCollect())
    {
        // The first time, this activates the vault, which also queues its first window; later
        // calls change nothing. The icon is added either way. No save is asked for here.
        SafeEventController::CheckAndActivate(false);
        if (const auto& queue = Controllers::messageQuereController)
            queue->AddToQuere(TypesOfEvents::Vault);
    }
}

void TransitEventManager::InitSystemLetters()
{
    systemEventsAlreadyChecked = true;
    auto sorting = SortSystemLetters(SystemLetter::ServerLetters());
    // Read on this device before: the server is told again for as long as it keeps sending them.
    for (const ServerMessage& message : sorting.toAcknowledge)
        ServerManager::Start(SystemLetter::Acknowledge(message));
    for (InGameSystemLetter& letter : sorting.toShow)
        SystemAddEvent(TypesOfEvents::SystemEvent, std::move(letter), 0.0f);
}

// Several runs may share the queue, as OfferFoundSaves can start one beside another. The queue is
// therefore read afresh after each wait, and events added meanwhile are played too.
Routine TransitEventManager::ExecuteEvents(bool wait)
{
    const auto isScreenTaken = [] { return WindowManager::instance()->IsOpened(true); };
    while (!events.empty())
    {
        co_await While(isScreenTaken);
        // Another run may have taken the last one meanwhile.
        if (events.empty())
            break;
        // Copied and removed before the next wait, so that no other run shows the same event. From
        // here on CountQueued leaves it out, and another of its kind can be queued.
        const Event event = events.front();
        events.pop_front();
        if (event.waitTime > 0.0f)
            co_await Seconds(event.waitTime);
        // A window may have opened during the event's own wait, so the screen is checked once
        // more.
        co_await While(isScreenTaken);
        // The review routine is awaited here, which Show, being no coroutine, could not do.
        if (event.type == TypesOfEvents::EvaluateGameView)
            co_await InAppReviewsManager::instance().TryShow();
        else
            Show(event);
        // Keeps the next look at the screen out of the frame in which this window was launched.
        co_await NextFrame();
    }
    if (wait)
        co_await While(isScreenTaken);
}

void TransitEventManager::Show(const Event& event)
{
    const auto windows = WindowManager::instance();
    switch (event.type)
    {
    // Only this kind reads the event's value, as the number of a Boosters entry.
    case TypesOfEvents::GetBooster:
        return windows->LaunchGetBooster(static_cast<Boosters>(event.value));
    case TypesOfEvents::NoLives:
        return windows->LaunchNoLives();
    case TypesOfEvents::OpenVaultWindow:
        return windows->LaunchVaultWindow();
    case TypesOfEvents::OpenVaultWindowFirst:
        return windows->LaunchVaultWindowFirst();
    case TypesOfEvents::DailyRewards:
        return windows->LaunchDailyRewards();
    case TypesOfEvents::WelcomeBackBonus:
        return windows->LaunchWelcomeBackBonus();
    // Opens no window itself: the icon queue starts the letter, which stays in systemLetters until
    // PopSystemValue takes it.
    case TypesOfEvents::SystemEvent:
        if (const auto& queue = Controllers::messageQuereController)
            queue->RunSystemEventCoroutine();
        return;
    case TypesOfEvents::EvaluateGameView:
        return windows->LaunchEstimateGameView();
    case TypesOfEvents::RunTaskWindow:
        return windows->LaunchTasks(0, false);
    case TypesOfEvents::HeartEvent:
        return windows->LaunchTasks(1, false);
    case TypesOfEvents::FoundSavesWindow:
        return CloudSaveManager::ShowConfirmationWindow();
    default:
        Logger::LogError("The map cannot show the event " + EnumName(event.type));
    }
}

void TransitEventManager::OfferFoundSaves()
{
    if (!CloudSaveManager::hasSavesForConfirmation())
        return;
    instance().AddEvent(TypesOfEvents::FoundSavesWindow);
    // Without a map the window manager runs the routine, so the offer can also appear on other
    // screens.
    if (const auto& map = Controllers::locationMap())
        map->StartCoroutine(instance().ExecuteEvents(false));
    else
        WindowManager::instance()->StartCoroutine(instance().ExecuteEvents(false));
}

int TransitEventManager::CountQueued(TypesOfEvents type) const
{
    return static_cast<int>(std::ranges::count(events, type, &Event::type));
}

int TransitEventManager::CountQueued(const std::string& name) const
{
    // An unknown name counts as 0 and, unlike in AddEvent, is not logged.
    const auto type = ParseEnum<TypesOfEvents>(name);
    return type ? CountQueued(*type) : 0;
}

void TransitEventManager::Clear()
{
    // A run in progress ends at its next look at the empty queue, but still shows the event it has
    // taken out.
    events.clear();
    systemLetters.clear();
    systemEventsAlreadyChecked = false;
    dailyRewardsAlreadyChecked = false;
}

}
