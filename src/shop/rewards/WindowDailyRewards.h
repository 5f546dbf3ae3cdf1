#pragma once

#include "ui/system/WindowController.h"

namespace game
{
struct XmlTier;

/// A day of the daily gifts' cycle: its gift (two on the last day), a mark once collected, a glow on today.
class DailyRewardCard final : public Component
{
public:
    static void Describe(Description<DailyRewardCard>& d);

    /// Puts a gift into the first or the second slot.
    void SetBonusImage(int kind, float amount, bool second);
    /// Shows the day as collected on an earlier day.
    void OpenAnimation();
    /// Lights today's card and plays its reveal.
    Routine NextAnimation();
    /// Whether a gift of the card is lives or coins.
    bool hasHeartBonus() const;
    bool hasCoinBonus() const;
    /// Flies copies of the card's gifts under `parent` to the map's counter of the first gift's kind (a gift of
    /// another kind rises), and waits until they have landed.
    Routine MoveBonus(Ref<SceneObject> parent);

    Ref<Image> icon;
    Ref<Text> amount;
    Ref<Image> secondIcon;
    Ref<Text> secondAmount;
    Ref<SceneObject> check;
    Ref<SceneObject> glow;
    Ref<CanvasGroup> group;
    /// The kinds in the first and second slot; -1 while empty.
    int bonusId = -1;
    int bonusId2 = -1;
};

/// Gives the day's gift at once when it opens, and shows it beside the gifts of the cycle's earlier days.
class WindowDailyRewards final : public WindowController
{
public:
    static void Describe(Description<WindowDailyRewards>& d);
    void OnWake() override;
    void OnDestroy() override;
    void Launch() override;

    std::vector<Ref<DailyRewardCard>> cardList;
    Ref<CanvasGroup> buttonCanvasGroup;
    Ref<CanvasGroup> ScreenDailyReward;
    Ref<CanvasGroup> ScreenNoConnection;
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

    /// Once the game server answers again: the day's gift, or the window goes when none is due any more.
    void OnConnectionReady();

    RoutineHandle showing;
    bool waitingForClose = false;
    /// The wait for the server while the no-connection screen stands; 0 when none.
    int connectionWait = 0;
};
}
