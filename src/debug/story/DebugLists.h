#pragma once

#include "core/Game.h"
#include "events/GameEvent.h"

namespace game
{
class DebugScrollScriptController;

/// The story player's shortcuts that change the progress, the clock, what the map shows, the debug mode and the analytics.
/// Most of them close the player.
class DebugFunctionsList final : public Component
{
public:
    static void Describe(Description<DebugFunctionsList>& d);

    /// A shortcut that acts on one limited-time event, shown only while the content has that event.
    struct EventShortcut
    {
        static void Describe(Description<EventShortcut>& d);

        GameEvent gameEvent = GameEvent::Genie;
        Ref<SceneObject> row;
    };

    void Init(const Ref<DebugScrollScriptController>& player);

    void SetMatch3LevelToLastAvailable();
    void SetMatch3LevelToPrevious();
    /// When the vault is running and not full.
    void AddCapitalToVault();
    /// One more won level of the Genie's chain, and a toast of the level.
    void GenieNextLevel();
    /// The Genie's next chain, and a toast of it.
    void GenieNextChain();
    void MagicForBeginnersIncreaseWinCount();
    /// The New Year event's progress at its top, with its rewards.
    void NewYearMaxProgress();
    /// Every look of the New Year decor recorded as bought, each adding its price to the progress.
    void NewYearBuyAlmostAll();
    void ChangeTime();
    void HideCharacters();
    void ShowCharacters();
    void HideInterface();
    /// Runs on the routine manager, which outlives the player.
    void DisableDebug();
    void ToggleAnalytics();
    void CloseFunctionsList();

private:
    void SetMatch3Level(int level);
    void ClosePlayer();

    Ref<DebugScrollScriptController> controller;
    std::vector<EventShortcut> eventShortcuts;
};

/// The story player's buttons that open the windows which the game shows only under conditions.
class DebugWindowsList final : public Component
{
public:
    static constexpr int daysBackForTheDailyGift = 2;

    static void Describe(Description<DebugWindowsList>& d);

    void Init(const Ref<DebugScrollScriptController>& player);

    /// Opens the daily gifts when one is due, else moves their last day back so that the next press opens them.
    void OpenWindowDailyRewards();
    /// Opens the welcome-back gift when it is due, else moves the last start back by the days it needs.
    void OpenWelcomeBack();
    /// The request for a rating, as the map asks for one.
    void OpenEstimateWindow();
    void OpenDayFinishView();
    void OpenChapterFinishWindow();
    /// Queues a test letter with six gifts; the player stays open.
    void OpenSystemLetterWindow();
    /// The chest of coins that a watched advert pays.
    void OpenWindowChestAdversiting();
    /// Whether the content holds the advert chest's window.
    static bool HasChestWindow();
    void CloseWindowsList();

    static void Toast(const std::string& text);

private:
    void ClosePlayer();

    Ref<DebugScrollScriptController> controller;
    /// Hidden while the content has no advert chest.
    Ref<SceneObject> chestRow;
};

}
