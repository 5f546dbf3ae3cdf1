#pragma once

#include "core/Game.h"

namespace game
{
class LocationMapInterfaceController;
enum class TypesOfVariable;

/// The counters of hearts, coins and crystals and the settings button, above the map or a level's window.
class TopUIButonsController final : public Component
{
public:
    static void Describe(Description<TopUIButonsController>& d);
    void OnWake() override;
    void OnStart() override { UpdateValues(); }
    void OnDestroy() override;

    void UpdateValues();
    /// The same for any currency: every counter is written.
    void UpdateValues(TypesOfVariable /*specificType*/) { UpdateValues(); }
    /// At once.
    void DisappearAll();
    /// Slides each of the five in or out, in place of any change that is running. Unless `disableCoinTableMoving` is set,
    /// the first counter that is shown takes the hearts' place; over a level, that place is clear of the level's panel.
    RoutineHandle SetAppearance(bool showHeartTable, bool showCoinTable, bool showCrystalTable, bool showSettingsButton,
                                bool showEventCurrencyTable, float time, bool disableCoinTableMoving);
    bool isAnimationInProgress() const { return appearanceCoroutine.IsRunning(); }
    /// A missing element is passed over.
    static Routine SetElementAppearance(const Ref<LocationMapInterfaceController>& element, bool show, float time);
    /// The element's slide to that place, not started.
    static Routine SetElementAppearance(const Ref<LocationMapInterfaceController>& element, Vec2 targetPosition, bool show,
                                        float time);

    /// A counter with the places it slides between.
    struct LocationMapInterfaceHelperData
    {
        LocationMapInterfaceHelperData(Ref<LocationMapInterfaceController> interfaceController, Vec3 appearPosition,
                                       bool isPositionUsing)
            : interfaceController(std::move(interfaceController)), appearPosition(appearPosition),
              isPositionUsing(isPositionUsing), needPush(isPositionUsing)
        {
        }

        Ref<LocationMapInterfaceController> interfaceController;
        Vec3 appearPosition{0.0f};
        Vec3 targetPosition{0.0f};
        bool isPositionUsing = false;
        bool needPush = false;
        bool isPushed = false;
    };

    Ref<LocationMapInterfaceController> heartTable;
    Ref<LocationMapInterfaceController> coinTable;
    Ref<LocationMapInterfaceController> crystalTable;
    Ref<LocationMapInterfaceController> eventCurrencyTable;
    Ref<LocationMapInterfaceController> settingsButton;

private:
    /// The hearts' place over a level, whose panel holds the top left.
    Vec2 LevelPlace() const;

    bool setSelfToControllers = false;
    /// From the top right, beside a panel down the side or below one across the top.
    Vec2 besideSidePanel{0.0f};
    Vec2 belowTopPanel{0.0f};
    RoutineHandle appearanceCoroutine;
};

}
