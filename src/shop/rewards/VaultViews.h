#pragma once

#include "shop/rewards/WindowVault.h"
#include "ui/system/ViewController.h"

namespace engine
{
class Animation;
}

namespace game
{

/// The bubble of the vault's icon on the map: its capital, or a label once the vault is full.
class VaultCapitalBubbleIconController final : public VaultCapitalBubbleController
{
public:
    static void Describe(Description<VaultCapitalBubbleIconController>& d);

    void SetCapital(int value) override;
    void UpdateImage();
    void ShowFullLabel();
    void ShowCapitalArea();

    Ref<SceneObject> capitalArea;
    Ref<SceneObject> fullLabelArea;

protected:
    Routine ChangeScoreCoroutine(int targetScore, float time) override;
};

/// The vault's icon in the map's event queue: its picture for the capital, the capital, and a shine when full.
class VaultUiButton final : public Component
{
public:
    static void Describe(Description<VaultUiButton>& d);
    void OnStart() override;
    /// Shown again, it shows the capital of now: the vault may have filled or been bought meanwhile.
    void OnEnable() override { InvokeStartApper(); }

    /// As its queue comes in: the picture and the capital of now.
    void InvokeStartApper();
    void InvokeStartDisappear() {}
    void UpdateImage();
    void UpdateCapitalInBubble();
    void UdpateShineEnable();

    Ref<Image> image;
    Ref<VaultCapitalBubbleIconController> bubbleCapital;
    Ref<SceneObject> shine;
    /// Start, sufficient, final.
    std::vector<AssetRef<Sprite>> pictures;
};

/// The effect of a bought vault: its door swings open over the window and its capital bursts out.
class VaultBuyEffectController final : public Component
{
public:
    static void Describe(Description<VaultBuyEffectController>& d);

    void Init(bool full, int currentCapital, const Ref<WindowVaultController>& window);
    RoutineHandle Launch();
    RoutineHandle LaunchFull() { return Play("VaultFullOpen"); }
    RoutineHandle LaunchHalfFull() { return Play("VaultFullOpen"); }
    void EnableDisplaying(bool enable);

    // Called by the clip at its moments.
    void EnablePlaying() { isPlaying = true; }
    void DisablePlaying() { isPlaying = false; }
    void HideVaultWindow();

    Ref<engine::Animation> animationComponent;
    Ref<Text> scoreBubble;
    Ref<CanvasGroup> canvasGroup;
    Ref<WindowVaultController> windowVaultController;
    bool isFull = false;
    bool isPlaying = false;

private:
    RoutineHandle Play(const std::string& clip);
    Routine Playing(std::string clip);
};

/// How the vault works, in three steps joined by arrows; a tap or Escape closes it.
class ViewVaultController final : public ViewController
{
public:
    static void Describe(Description<ViewVaultController>& d);
    void OnStart() override;
    void OnUpdate() override;
    void Click();

    std::vector<Ref<RectTransform>> arrows;
    std::vector<Ref<RectTransform>> steps;
    bool isClicked = false;

private:
    void PlaceArrows();
};

/// A count of days, as a badge.
class VaultTimerController final : public Component
{
public:
    static void Describe(Description<VaultTimerController>& d);

    void SetDays(int value);
    void UpdateText();
    /// Shows the days, or nothing at all without a count.
    void Show(std::optional<int> value);

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> background;
    Ref<Text> textArea;
    int days = 0;
};

}
