#pragma once

#include "shop/BonusItem.h"
#include "ui/system/ViewController.h"

#include <vector>

namespace game
{
class CoinsFinishController;
class GreatTextController;
class LocationMapCanvasController;
class LocationMapInterfaceController;

/// One reward of the day-finished row.
class BonusController final : public Component
{
public:
    static void Describe(Description<BonusController>& d);

    Ref<Animator> animator;
    Ref<Image> x2;
    Ref<Image> x3;
    /// A duration.
    Ref<Text> timeText;
    /// What flies at collection.
    Ref<SceneObject> icon;
};

/// The row of a finished day's rewards, joined by plus signs.
class FinishDayBottomUIController final : public Component
{
public:
    static void Describe(Description<FinishDayBottomUIController>& d);

    /// An item from template `number`, the reward's kind.
    void Add(int number, float value);
    /// Starts the items one after another, then fades the plus signs in.
    Routine StartAnimation(float time);
    /// A copy of every item's icon flies to its target, and the emptied discs and the plus signs go.
    Routine MoveBonusesToTarget(float duration);

    Ref<RectTransform> BonusTarget;
    Ref<RectTransform> HeartsTarget;
    int HeartsPrefsIndex = -1;
    int bonusWidth = 300;
    int plusWidthDistanse = 70;
    /// By the kind of the reward.
    std::vector<AssetRef<Template>> bonusPrefs;
    AssetRef<Template> plusWidthPref;
    Ref<RectTransform> rect;

private:
    int count = 0;
    std::vector<Ref<BonusController>> bonusControllers;
    std::vector<Ref<Image>> pluses;
    int heartsBonusControllerIndex = -1;
};

/// The view of a finished day: the chest flies from the book, opens on the day's rewards and a praise word, and a tap
/// collects them. The rewards are paid at the tap; a day still unpaid is paid at the next start of the map.
class FinishDayController final : public ViewController
{
public:
    static void Describe(Description<FinishDayController>& d);

    void OnUpdate() override;

    using ViewController::Launch;
    void Launch(const Ref<LocationMapCanvasController>& canvas, int finishedDayNumber);
    /// For the animator's clip: the praise word may start.
    void GreatTextMayStart();
    /// The day's fixed rewards and one drawn from each random set, the coins apart.
    void FillBonus();
    const std::vector<BonusItem>& rewards() const { return dayFinishParametrs; }
    int coinReward() const { return coins; }
    /// A tap is taken.
    bool isReady() const { return isActive; }

    Routine LaunchCoroutine();
    Routine ChestAppear(float time);
    Routine Clicked();
    /// Fireworks for as long as it runs.
    Routine PlaySound();

    Ref<LocationMapCanvasController> canvasLocationMap;
    Ref<FinishDayBottomUIController> botomUI;
    /// Its int "Stage" drives the view; it sets "GreatTextStart" when the praise may start.
    Ref<Animator> animator;
    Ref<CoinsFinishController> coinsController;
    float timeCollectCoin = 0.65f;
    float timeChestFly = 0.85f;
    Ref<RectTransform> chestFinishRect;
    Ref<Image> chestFinishImage;
    Ref<SceneObject> greatTextContainer;

private:
    void AddStage();

    Ref<LocationMapInterfaceController> coinTable;
    /// A copy of the day's rewards, with the random ones drawn.
    std::vector<BonusItem> dayFinishParametrs;
    Ref<Image> canvasImage;
    RoutineHandle soundCoroutine;
    /// A tap is accepted.
    bool isActive = false;
    Ref<GreatTextController> greatTextController;
    int coins = 0;
    int stage = 0;
    int finishedDayNumber = 0;
};

}
