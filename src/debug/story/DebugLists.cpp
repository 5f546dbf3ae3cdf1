/*
 * Carries out the buttons of two debug lists: one changes game state directly, the other opens
 * windows that normally wait for conditions. Init hands each list the story player, and many
 * actions end in ClosePlayer so that their result can be seen. Actions that change saved progress
 * mostly finish with GameState::SaveAsync, after the change, so that the save includes it.
 * Feedback goes through DebugWindowsList::Toast, which both lists share.
 */
#include "debug/story/DebugLists.h"

#include "board/files/LevelConfig.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "boot/start/GameConfig.h"
#include "core/frame/CoroutineManager.h"
#include "core/services/TimeController.h"
#include "debug/DebugMode.h"
#include "debug/KeyCatcher.h"
#include "debug/clock/DebugPanelTimeController.h"
#include "debug/story/DebugScrollScriptController.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Description.h"
#include "events/GameEventController.h"
#include "events/SafeEventController.h"
#include "events/TransitEventManager.h"
#include "events/TypesOfEvents.h"
#include "events/beginners/MagicForBeginnersSettings.h"
#include "events/genie/GenieSettings.h"
#include "events/newyear/NewYearSettings.h"
#include "map/LocationMapController.h"
#include "maphud/PlayButtonInterfaceController.h"
#include "objects/variants/ChangingVariants.h"
#include "services/UniversalAnalyticsController.h"
#include "services/reviews/InAppReviewsManager.h"
#include "shop/rewards/DailyRewards.h"
#include "shop/rewards/SystemLetter.h"
#include "shop/rewards/WelcomeBackBonus.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/DictionarySaveData.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"
#include "ui/hints/TextNotificationController.h"
#include "ui/system/WindowManager.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr int vaultCapitalStep = 1000;
constexpr int chapterOfTheFinishWindow = 2;
// Forms the last part of the asset paths that HasChestWindow looks up, so its spelling has to
// match the asset's name.
constexpr const char* chestWindow = "WindowChestAdversiting";
/// One text in every script the game writes, to see that a letter shows them all.
constexpr const char* testLetterText = "Aufträge abschließen Achète des pièces ! ¡Más vidas! Больше жизней!";

// Builds the letter that OpenSystemLetterWindow queues. Its gifts mix whole counts with fractional
// amounts, so both kinds of number get displayed.
InGameSystemLetter TestLetter()
{
    InGameSystemLetterData data;
    data.bonuses = {{Boosters::Coins, 200},
                    {Boosters::Booster1, 3},
                    {Boosters::InfinityLives, 0.5f},
                    {Boosters::Crystals, 5},
                    {Boosters::InfinityBooster2, 0.5f},
                    {Boosters::AddLevel, 2}};
    // A single English entry fills all three texts of the letter.
    data.label = data.description = data.sign = {{Locale::en, testLetterText}};
    InGameSystemLetter letter;
    letter.letterData = std::move(data);
    return letter;
}
}

void DebugFunctionsList::EventShortcut::Describe(Description<EventShortcut>& d)
{
    d.Field("gameEvent", &EventShortcut::gameEvent);
    d.Field("row", &EventShortcut::row);
}

// The strings are the names under which the fields and operations are exposed, separate from the
// C++ names beside them. The controller is not among them, since Init supplies it at run time.
void DebugFunctionsList::Describe(Description<DebugFunctionsList>& d)
{
    d.Field("eventShortcuts", &DebugFunctionsList::eventShortcuts);
    d.Operation("GenieNextLevel", &DebugFunctionsList::GenieNextLevel);
    d.Operation("GenieNextChain", &DebugFunctionsList::GenieNextChain);
    d.Operation("MagicForBeginnersIncreaseWinCount", &DebugFunctionsList::MagicForBeginnersIncreaseWinCount);
    d.Operation("NewYearMaxProgress", &DebugFunctionsList::NewYearMaxProgress);
    d.Operation("NewYearBuyAlmostAll", &DebugFunctionsList::NewYearBuyAlmostAll);
    d.Operation("SetMatch3LevelToLastAvailable", &DebugFunctionsList::SetMatch3LevelToLastAvailable);
    d.Operation("SetMatch3LevelToPrevious", &DebugFunctionsList::SetMatch3LevelToPrevious);
    d.Operation("AddCapitalToVault", &DebugFunctionsList::AddCapitalToVault);
    d.Operation("ChangeTime", &DebugFunctionsList::ChangeTime);
    d.Operation("HideCharacters", &DebugFunctionsList::HideCharacters);
    d.Operation("ShowCharacters", &DebugFunctionsList::ShowCharacters);
    d.Operation("HideInterface", &DebugFunctionsList::HideInterface);
    d.Operation("DisableDebug", &DebugFunctionsList::DisableDebug);
    d.Operation("ToggleAnalytics", &DebugFunctionsList::ToggleAnalytics);
    d.Operation("CloseFunctionsList", &DebugFunctionsList::CloseFunctionsList);
}

// Until this has run, controller is empty and ClosePlayer does nothing, while the actions
// themselves still work.
void DebugFunctionsList::Init(const Ref<DebugScrollScriptController>& player)
{
    controller = player;
    // A shortcut of an event that the content lacks would change nothing.
    for (const EventShortcut& shortcut : eventShortcuts)
        if (shortcut.row)
            shortcut.row->SetActive(static_cast<bool>(GameEventController::GetGameEvent(shortcut.gameEvent)));
}

void DebugFunctionsList::ClosePlayer()
{
    if (controller)
        controller->Close();
}

// Sets the level first, then has the play button redraw its text from it, then saves. The map, its
// button and the button's type are each checked, so the level changes even when no map is loaded.
void DebugFunctionsList::SetMatch3Level(int level)
{
    PlayingData::instance().SetCurrentLevel(level, true);
    if (const auto& map = Controllers::locationMap(); map && map->playButton)
        if (const auto playButton = map->playButton.As<PlayButtonInterfaceController>())
            playButton->SetText();
    GameState::SaveAsync();
}

void DebugFunctionsList::SetMatch3LevelToLastAvailable()
{
    // With a MaxLevel of 500 this sets level 499.
    SetMatch3Level(LevelConfig::instance()->MaxLevel - 1);
}

void DebugFunctionsList::SetMatch3LevelToPrevious()
{
    SetMatch3Level(PlayingData::instance().currentLevel() - 1);
}

void DebugFunctionsList::AddCapitalToVault()
{
    SafeEventController::instance().AddCapital(vaultCapitalStep);
}

void DebugFunctionsList::GenieNextLevel()
{
    GenieSettings::IncrementWinCount();
    GameState::SaveAsync();
    // Read after the increment, so the toast names the level just reached; GenieNextChain does the
    // same for the chain. The player stays open, which allows repeated presses.
    DebugWindowsList::Toast(fmt::format("The next level: {}", GenieSettings::currentChainLevel()));
}

void DebugFunctionsList::GenieNextChain()
{
    GenieSettings::IncrementCurrentChain();
    GameState::SaveAsync();
    DebugWindowsList::Toast(fmt::format("The next chain: {}", GenieSettings::currentChain()));
}

void DebugFunctionsList::MagicForBeginnersIncreaseWinCount()
{
    MagicForBeginnersSettings::IncrementWinCountAndGiveReward();
    GameState::SaveAsync();
}

void DebugFunctionsList::NewYearMaxProgress()
{
    NewYearSettings* const settings = NewYearSettings::instance();
    if (!settings)
        return;
    // The method takes an increase, not a target: with a maxScore of 500 and a Progress of 120 it
    // is given 380, and at the top it is given 0. Writing Progress directly would skip the
    // rewards.
    settings->IncreaseProgressAndGiveReward(settings->maxScore - settings->Progress);
    GameState::SaveAsync();
}

void DebugFunctionsList::NewYearBuyAlmostAll()
{
    NewYearSettings* const settings = NewYearSettings::instance();
    if (!settings)
        return;
    // A copy, so that the final object can be appended without changing the event's own list.
    std::vector<NewYearSettings::EventObject> entries = settings->objects;
    if (settings->finalObject)
        entries.push_back(*settings->finalObject);
    for (const auto& entry : entries)
    {
        // Starts as null for each object, so a variant found for the previous one can't be
        // recorded again. Objects without variants, or without one for the New Year, are passed
        // over.
        const ChangingVariant* variant = nullptr;
        if (entry.variants && entry.variants->TryGetEventVariant(GameEvent::NewYear, variant) && variant)
        {
            GameState::saveData().playerSaveData().AddPurchasedVariant(entry.ObjectId, variant->GetVariantId());
            // Added straight to the field, without the reward call that NewYearMaxProgress makes:
            // variants costing 30 and 50 take a Progress of 100 to 180.
            settings->Progress += variant->Cost;
        }
    }
    GameState::SaveAsync();
}

void DebugFunctionsList::ChangeTime()
{
    DebugPanelTimeController::Instantiate();
    ClosePlayer();
}

void DebugFunctionsList::HideCharacters()
{
    // Without a map there are no characters to hide, yet the player closes all the same.
    // ShowCharacters differs only in the first argument.
    if (const auto& map = Controllers::locationMap())
        map->SetCharactersVisibilityAndPauseStatus(false, true);
    ClosePlayer();
}

void DebugFunctionsList::ShowCharacters()
{
    if (const auto& map = Controllers::locationMap())
        map->SetCharactersVisibilityAndPauseStatus(true, true);
    ClosePlayer();
}

void DebugFunctionsList::HideInterface()
{
    KeyCatcher::HandleToggleInterface(false);
    ClosePlayer();
}

void DebugFunctionsList::DisableDebug()
{
    CoroutineManager::StartRoutine(DebugMode::TryToSwitch());
    ClosePlayer();
}

void DebugFunctionsList::ToggleAnalytics()
{
    auto& analytics = UniversalAnalyticsController::instance();
    // Flipped before Init, so that Init runs with the new value; the toast reports that value as
    // well.
    analytics.forceEnabled = !analytics.forceEnabled;
    analytics.Init();
    DebugWindowsList::Toast(analytics.forceEnabled ? "Analytics on" : "Analytics off");
}

void DebugFunctionsList::CloseFunctionsList()
{
    // Hides just this list and leaves the player open.
    Owner().SetActive(false);
}

void DebugWindowsList::Describe(Description<DebugWindowsList>& d)
{
    d.Operation("OpenWindowDailyRewards", &DebugWindowsList::OpenWindowDailyRewards);
    d.Operation("OpenWelcomeBack", &DebugWindowsList::OpenWelcomeBack);
    d.Operation("OpenEstimateWindow", &DebugWindowsList::OpenEstimateWindow);
    d.Operation("OpenDayFinishView", &DebugWindowsList::OpenDayFinishView);
    d.Operation("OpenChapterFinishWindow", &DebugWindowsList::OpenChapterFinishWindow);
    d.Operation("OpenSystemLetterWindow", &DebugWindowsList::OpenSystemLetterWindow);
    d.Operation("OpenWindowChestAdversiting", &DebugWindowsList::OpenWindowChestAdversiting);
    d.Field("chestRow", &DebugWindowsList::chestRow);
    d.Operation("CloseWindowsList", &DebugWindowsList::CloseWindowsList);
}

// The content is checked once, here, so the row keeps its state until the next Init.
void DebugWindowsList::Init(const Ref<DebugScrollScriptController>& player)
{
    controller = player;
    if (chestRow)
        chestRow->SetActive(HasChestWindow());
}

// The window may lie in either of two bundles, and one hit is enough; the second is searched only
// when the first has none.
bool DebugWindowsList::HasChestWindow()
{
    return Assets::Find<SceneObject>(std::string(Bundles::ui()) + "/" + chestWindow) ||
           Assets::Find<SceneObject>(std::string(Bundles::firstrun_ui()) + "/" + chestWindow);
}

void DebugWindowsList::OpenWindowChestAdversiting()
{
    // Checked again at the press, because the operation can be called without the row, which is
    // optional. When the window is missing the player stays open.
    if (!HasChestWindow())
        return;
    WindowManager::instance()->LaunchChestAdversiting();
    ClosePlayer();
}

// Static, so that DebugFunctionsList can use it without an instance. The text is dropped when
// there is no notification controller.
void DebugWindowsList::Toast(const std::string& text)
{
    if (const auto toasts = TextNotificationController::instance())
        toasts->ShowNotification(text);
}

void DebugWindowsList::ClosePlayer()
{
    if (controller)
        controller->Close();
}

void DebugWindowsList::OpenWindowDailyRewards()
{
    // The two outcomes need different endings: a due gift opens and closes the player, while the
    // other path keeps the player open for the second press that its toast announces.
    if (DailyRewards::CheckDailyRewards(true))
    {
        WindowManager::instance()->LaunchDailyRewards();
        ClosePlayer();
        return;
    }
    Toast("Taken already: due again at the next press");
    // With daysBackForTheDailyGift at 2, a press on day 10 records day 8 as the last one.
    DailyRewards::SetLastDay(TimeController::UtcNow().AddDays(-daysBackForTheDailyGift));
    GameState::SaveAsync();
}

void DebugWindowsList::OpenWelcomeBack()
{
    if (WelcomeBackBonus::CanReceiveWelcomeBackBonus(true))
    {
        WindowManager::instance()->LaunchWelcomeBackBonus();
        ClosePlayer();
        return;
    }
    Toast("Not due yet: due at the next press");
    const auto config = GameConfig::instance();
    // Null when there is no game config or when the asset is of another type. The shift is then 0
    // days, and the last launch is simply set to the present.
    const auto gift = config ? std::dynamic_pointer_cast<WelcomeBackBonusConfig>(config->welcomeBackBonusConfig) : nullptr;
    // A gift that needs 7 days puts the last launch 7 days before now.
    DictionarySaveData::lastLaunch.Set(TimeController::UtcNow().AddDays(-(gift ? gift->daysToBonus : 0)));
    GameState::SaveAsync();
}

void DebugWindowsList::OpenEstimateWindow()
{
    // Started on CoroutineManager and not on this list, so the request does not hang on the player
    // that closes next.
    CoroutineManager::StartRoutine(InAppReviewsManager::instance().TryShow());
    ClosePlayer();
}

void DebugWindowsList::OpenDayFinishView()
{
    // The story controller may be absent; the press then only closes the player.
    // OpenChapterFinishWindow behaves alike.
    if (const auto& story = Controllers::lua)
        story->StartTestShowFinishDayScreen();
    ClosePlayer();
}

void DebugWindowsList::OpenChapterFinishWindow()
{
    if (const auto& story = Controllers::lua)
        story->StartShowFinishChapterWindow(chapterOfTheFinishWindow);
    ClosePlayer();
}

void DebugWindowsList::OpenSystemLetterWindow()
{
    // Goes through the event queue, not through WindowManager as the reward windows do.
    TransitEventManager::instance().SystemAddEvent(TypesOfEvents::SystemEvent, TestLetter(), 0.0f);
}

void DebugWindowsList::CloseWindowsList()
{
    Owner().SetActive(false);
}

}

// Both lists need their own instantiation, as Registered is a separate class for each type.
template class engine::Registered<game::DebugFunctionsList>;
template class engine::Registered<game::DebugWindowsList>;
