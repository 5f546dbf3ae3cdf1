#pragma once

#include "core/Game.h"
#include "story/missions/NodeRefs.h"

#include <vector>

namespace engine
{
class ScrollView;
}

namespace game
{
class ButtonScroll;
class LocationMapController;
class LocationMapInterfaceController;
class LuaController;
class MenuTasksController;

/// A task card of the book: the mission's icon and name, its stage bar, and the price button. A tap pays the stage's
/// crystals, which fly one by one from the counter to the card, and starts the stage.
class MissionController final : public Component
{
public:
    static void Describe(Description<MissionController>& d);

    // What the card shows. Kinds 0 and 2 show the price button; new cards go before the first of kind 1.
    static constexpr int readyKind = 0;
    static constexpr int priceKind = 2;
    /// Waits for the book's own animation, then becomes ready.
    static constexpr int waitingKind = 3;
    static constexpr int completedKind = 4;
    static constexpr int thirdKind = 5;

    /// Seconds the payment takes, and the bounces of a finished stage and of a completed mission.
    static constexpr float runTime = 1.4f;
    static constexpr float progressTime = 0.5f;
    static constexpr float completeTime = 0.225f;
    /// After the book unlocks its cards, before they take taps again.
    static constexpr float unlockDelay = 0.3f;

    /// The price button holds the book's scroll list still while it is pressed.
    void SetParameters(MissionNodePtr mission, const Ref<LuaController>& lua, const Ref<MenuTasksController>& view,
                       const Ref<LocationMapController>& locationMap, const Ref<ScrollView>& scroll = nullptr);
    void SetType(int kind);
    Ref<SceneObject> GetButtonGroup(int kind) const;
    /// Kind 0, taking taps.
    void UpdateType();
    /// The tap on the price button. Without enough crystals the offer opens and the card still takes a later tap.
    void LaunchScript();
    float GetWidth() const;
    float GetHeight() const;
    bool GetId(int id) const;
    void DisableGroupMission();
    /// Shows "-price" on the price effect.
    void SetTextEffectAppear(int value);
    /// A bar of `count` segments with `currentCount` filled; none for a single stage or once all are played.
    void SetCounterProgress(int count, int currentCount);

    /// Takes the price and marks the stage paid in one save, flies the crystals, then hands the mission on.
    Routine RunMission(float time, int value);
    Routine ActivationMissionCoroutine(float time, int value);
    Routine RunCrystals(float time, int value);
    Routine RunCrystal(float time);
    Routine Complete(float time);
    Routine AddProgress(float time);

    const MissionNodePtr& mission() const { return missionNode; }
    int type() const { return kind; }

    /// Cleared while the book locks its cards.
    bool isActive = true;
    /// Set only once the stage launches.
    bool isClicked = false;

    // Set in the template.
    Ref<Image> iconImage;
    Ref<Text> description;
    /// One child per look: the price button, the completed look, a third.
    Ref<SceneObject> right;
    AssetRef<Template> crystalPref;
    /// Its first child holds the price's text.
    Ref<SceneObject> effectAppear;
    Ref<SceneObject> progressBar;
    Ref<Text> progerssText;
    /// The first segments; the others are copies.
    Ref<Image> fillPref;
    Ref<Image> emptyPref;
    Ref<RectTransform> rect;
    /// Off while the map runs its training.
    Ref<SpriteMask> mask;

private:
    MissionNodePtr missionNode;
    Ref<LuaController> lua;
    Ref<MenuTasksController> window;
    Ref<LocationMapController> locationMap;
    /// Where the flying crystals start.
    Ref<LocationMapInterfaceController> crystalTable;
    int kind = readyKind;
    Ref<SceneObject> buttonsGroup;
    Ref<ButtonScroll> button;
    Ref<Image> imageCrystal;
    Ref<Text> textValue;
    std::vector<Ref<Image>> fill;
    std::vector<Ref<Image>> empty;
    /// The last to fly; the run removes it at its end.
    Ref<SceneObject> crystal;
};

}
