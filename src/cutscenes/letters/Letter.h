#pragma once

#include "core/Game.h"
#include "ui/system/UIEntityBehavour.h"

#include <string>

namespace game
{
class Chapter;
class CoinsFinishController;
class LocationMapInterfaceController;

/// A letter of the story: its texts among the chapter's letters, and the coins that it pays.
class LetterInfo final : public SettingsAsset
{
public:
    static void Describe(Description<LetterInfo>& d);

    /// Only its number is read.
    AssetRef<Chapter> letterChapter;
    std::string letterTag;
    /// Paid as the letter closes; 0 for none.
    int coins = 0;
    /// The wax its writer seals it with; none for the manor's own seal.
    AssetRef<Sprite> seal;
};

/// The letter window: the sheet flies in turning, shows its heading, body and signature, and pays its coins as it goes.
class Letter : public Component, public UIEntityBehavour
{
public:
    static void Describe(Description<Letter>& d);
    void OnWake() override;
    /// A press or the Escape key closes it.
    void OnUpdate() override;

    std::string prefabName() const override;
    std::vector<RoutineHandle> ActiveCoroutines() const override { return {currentAnimation, currentAnimationCanvas}; }
    void Launch() override;
    /// Leaves without going.
    void Hide() override;
    void CloseBySystem() override { Close(); }
    void CloseByUser() override { Close(); }

    virtual void Launch(AssetRef<LetterInfo> letterInfo);
    /// Once however often it is called.
    virtual void Close();
    virtual void HideInterface();
    virtual void UnhideInterface();
    virtual Routine DisappearCoroutine(bool isDestroy);
    virtual Routine CloseCoroutine();
    Routine FlyCoins(bool isDestroy);

protected:
    Routine AppearCoroutine();

    Ref<Text> text;
    Ref<Text> label;
    Ref<Text> sign;
    /// Pressed on the sheet's ribbon: the manor's own, or the writer's.
    Ref<Image> seal;
    Ref<CoinsFinishController> coinsController;
    /// The sheet.
    Ref<RectTransform> mainWindow;
    Ref<CanvasGroup> bottomGroup;
    Ref<Button> mainButton;
    Ref<CanvasGroup> group;
    Ref<LocationMapInterfaceController> coinTable;
    /// The unit of its animations, in seconds.
    float time = 0.2f;
    /// How far beyond the screen's edge the sheet starts and ends.
    float minWidth = 100.0f;
    int coins = 0;
    bool isClose = false;
    /// The letter showed the top bar's counters itself and hides them as it leaves.
    bool disappearInterface = false;
    RoutineHandle currentAnimation;
    RoutineHandle currentAnimationCanvas;
    RoutineHandle tableInterfaceCoroutine;
    RoutineHandle buttonInterfaceCoroutine;
};

}
