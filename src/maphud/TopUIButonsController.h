#pragma once

#include "core/Game.h"

namespace game
{
class LocationMapInterfaceController;

/// The counters of hearts, coins and crystals and the settings button, above the map or a level's window.
class TopUIButonsController final : public Component
{
public:
    static void Describe(Description<TopUIButonsController>& d);
    void OnWake() override;
    void OnStart() override { UpdateValues(); }
    void OnDestroy() override;

    void UpdateValues();
    /// At once.
    void DisappearAll();
    /// Slides each of the five in or out, in place of any change that is running. Unless `disableCoinTableMoving` is set,
    /// the first counter that is shown takes the hearts' place.
    RoutineHandle SetAppearance(bool showHeartTable, bool showCoinTable, bool showCrystalTable, bool showSettingsButton,
                                bool showEventCurrencyTable, float time, bool disableCoinTableMoving);
    bool isAnimationInProgress() const { return appearanceCoroutine.IsRunning(); }
    /// A missing element is passed over.
    static Routine SetElementAppearance(const Ref<LocationMapInterfaceController>& element, bool show, float time);

    Ref<LocationMapInterfaceController> heartTable;
    Ref<LocationMapInterfaceController> coinTable;
    Ref<LocationMapInterfaceController> crystalTable;
    Ref<LocationMapInterfaceController> eventCurrencyTable;
    Ref<LocationMapInterfaceController> settingsButton;

private:
    bool setSelfToControllers = false;
    RoutineHandle appearanceCoroutine;
};

}
