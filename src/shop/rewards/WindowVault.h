#pragma once

#include "events/SafeEventController.h"
#include "shop/store/IAPController.h"
#include "ui/system/WindowController.h"

namespace game
{

/// One threshold mark under the vault's bar: its amount while not yet reached, a check once it is.
class CheckpointValueController final : public Component
{
public:
    static void Describe(Description<CheckpointValueController>& d);

    void Init(int score, bool done);
    void SetDone(bool done);
    /// Plays "CheckpointDone" or "CheckpointUndone" when the mark changes; an idle routine when it keeps its state.
    Routine SetDoneWithAnimation(bool done);

    Ref<Text> textArea;
    Ref<SceneObject> cost;
    Ref<SceneObject> check;
    bool isDone = false;
};

/// The bubble with the vault's capital, which counts to a new value over a time.
class VaultCapitalBubbleController : public Component
{
public:
    static void Describe(Description<VaultCapitalBubbleController>& d);

    virtual void SetCapital(int value);
    void AddCapital(int addition) { SetCapital(capital + addition); }
    void Hide();
    void Unhide();
    /// Replaces a count in progress.
    RoutineHandle PlayChangeScore(int targetScore, float time);
    void StopCurrentAnimation();

    Ref<CanvasGroup> canvasGroup;
    Ref<Text> scoreText;
    int capital = 0;

protected:
    virtual Routine ChangeScoreCoroutine(int targetScore, float time);

    RoutineHandle currentAnimation;
};

/// The vault's fill bar with its three marks: empty, the middle from which it can be bought, and full.
class VaultProgressInWindow final : public Component
{
public:
    static void Describe(Description<VaultProgressInWindow>& d);

    void Init();
    /// Sets the bar to the fill of `fill` percent at once.
    void UpdateProgressBar(float fill);
    /// Passes or clears each mark for `fill` percent, with their clips.
    void UpdateCostArea(float fill);
    /// Moves the bar to the fill of `target` percent over `time`, then updates the marks.
    RoutineHandle PlayChangeProgress(float target, float time);
    /// The bar's current fill in percent of its length.
    float progress() const;

    Ref<Image> progressBar;
    Ref<CheckpointValueController> minCostArea;
    Ref<CheckpointValueController> midCostArea;
    Ref<CheckpointValueController> maxCostArea;

private:
    Routine ChangeProgress(float target, float time);

    RoutineHandle running;
};

class WindowVaultController;
class VaultTimerController;

/// What the vault window shows of the vault: hint, picture, fill bar and capital.
class VaultInWindowController final : public Component
{
public:
    static void Describe(Description<VaultInWindowController>& d);
    void OnUpdate() override;

    void Init();
    /// Counts up from the capital last shown to the capital, at 600 coins a second.
    void PlayFillingSafe();
    float GetFillingTime() const;
    /// Empties the view after the vault has been bought.
    void Devaste();
    /// Adds coins to the vault and animates the view to the new capital.
    void AddCapital(int addition);
    /// A tester's way to fill the vault; nothing outside the debug mode.
    void AddCapitalByClick();
    void EnableDisplay(bool enable);
    void Refresh();

    Ref<Text> hint;
    Ref<Image> image;
    Ref<VaultProgressInWindow> progress;
    Ref<VaultCapitalBubbleController> bubbleCapital;
    /// Days of the vault left, shown only when it has an end.
    Ref<VaultTimerController> timer;
    Ref<WindowVaultController> windowController;
    Ref<CanvasGroup> group;
    std::vector<AssetRef<Sprite>> pictures;
};

class CoinsFinishController;
class VaultTimerController;

/// The vault's window: shows what it holds and buys it open through the store from the middle mark on.
class WindowVaultController final : public WindowController, public IAPResult
{
public:
    static constexpr const char* productId = SafeEventController::productId;

    static void Describe(Description<WindowVaultController>& d);
    void OnDestroy() override;

    void Launch() override;
    void LaunchFirst();
    /// Active when first shown or once the vault can be bought; labelled to match.
    void UpdateMainButton();
    std::string GetTextForButton() const;
    /// Tests the game server first when the settings ask for it, then buys.
    Routine BuyOperation();
    /// The store controller has paid the vault into the wallet and saved it: the opening plays.
    void OnPurchaseSuccess(const std::string& id) override;
    /// Closes and tells why: no store to reach, or the purchase cancelled.
    void OnPurchaseFailed(bool noConnection) override;
    /// A tester's way to open the vault without a purchase.
    void LongClick();
    void InfoClick();
    /// Called by the opening effect as the door swings open.
    void OnNeedToHideWindow();

    Ref<VaultInWindowController> vault;
    Ref<CoinsFinishController> coinsController;
    bool isFirst = false;
    bool isInCheckingForServer = false;
    bool checkServerConnectionAfterVaultOpen = false;

private:
    void SetBoosters() override {}
    void SetHead() override {}
    void SetIcon() override {}
    void SetTasks() override {}
    void UpdateBoostersCount() override {}
    Routine AppearWindow() override;
    Routine AppearItems() override;
    Routine MainCoroutine() override;
    /// Not while its explanation lies over it: the tap that closes that is the explanation's own.
    bool CanUpdate() const override;
    Routine CheckingForServer();
    void Buy();
    void CreateInfoView();
    Ref<class VaultBuyEffectController> GetBuyEffect(int capital);
    Routine OpeningCoroutine(int capital);
    Routine ReceivingCoroutine(int capital);

    bool opening = false;
    Ref<class ViewVaultController> infoView;
};
}
