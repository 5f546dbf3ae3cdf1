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

    Ref<Image> icon;
    Ref<Text> amount;
    Ref<Image> secondIcon;
    Ref<Text> secondAmount;
    Ref<SceneObject> check;
    Ref<SceneObject> glow;
    Ref<CanvasGroup> group;
};

/// Gives the day's gift at once when it opens, and shows it beside the gifts of the cycle's earlier days.
class WindowDailyRewards final : public WindowController
{
public:
    static void Describe(Description<WindowDailyRewards>& d);
    void OnWake() override;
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
    void ShowScreen(const Ref<CanvasGroup>& shown, const Ref<CanvasGroup>& hidden);

    RoutineHandle showing;
    bool waitingForClose = false;
};
}
