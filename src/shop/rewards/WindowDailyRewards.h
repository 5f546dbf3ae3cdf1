#pragma once

#include "ui/system/WindowController.h"

namespace game
{
class CardController;
struct XmlTier;

/// Gives the day's gift at once when it opens, and shows it beside the gifts of the cycle's earlier days.
class WindowDailyRewards final : public WindowController
{
public:
    static void Describe(Description<WindowDailyRewards>& d);
    void OnWake() override;
    void OnDestroy() override;
    void Launch() override;

    std::vector<Ref<CardController>> cardList;
    Ref<CanvasGroup> buttonCanvasGroup;
    Ref<CanvasGroup> ScreenDailyReward;
    Ref<CanvasGroup> ScreenNoConnection;
    /// Where collected gifts fly: the boosters and crystals, the first counter's place (lives, or coins without them),
    /// and the coin counter's place beside the lives. All three share a parent, in which the flights run.
    Ref<RectTransform> BonusTarget;
    Ref<RectTransform> Target1;
    Ref<RectTransform> Target2;
    int currentDayRewardsID = -1;

private:
    void SetHead() override {}
    void SetTasks() override {}
    Routine MainCoroutine() override;
    Routine CloseCoroutineByUser() override;
    /// Builds the rewards screen; false when there is no table to draw from.
    bool InternalShowDailyRewardsScreen();
    Routine DailyRewardsShowingCoroutine();
    /// Flies today's gifts to the map's counters, which come in for them, and closes.
    Routine ReceiveRewardCoroutine();
    void ShowScreen(const Ref<CanvasGroup>& shown, const Ref<CanvasGroup>& hidden);
    /// Puts the targets of the lives and coins over the places of the map's counters, as they stand once shown.
    void PlaceTargetsOverCounters();

    /// Once the game server answers again: the day's gift, or the window goes when none is due any more.
    void OnConnectionReady();

    RoutineHandle showing;
    bool waitingForClose = false;
    /// The wait for the server while the no-connection screen stands; 0 when none.
    int connectionWait = 0;
};
}
