#include "maphud/TopUIButonsController.h"

#include "boot/loading/Controllers.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "maphud/LocationMapInterfaceController.h"
#include "state/GameState.h"

namespace game
{

void TopUIButonsController::Describe(Description<TopUIButonsController>& d)
{
    d.Field("setSelfToControllers", &TopUIButonsController::setSelfToControllers);
    d.Field("heartTable", &TopUIButonsController::heartTable);
    d.Field("coinTable", &TopUIButonsController::coinTable);
    d.Field("crystalTable", &TopUIButonsController::crystalTable);
    d.Field("eventCurrencyTable", &TopUIButonsController::eventCurrencyTable);
    d.Field("settingsButton", &TopUIButonsController::settingsButton);
}

void TopUIButonsController::OnWake()
{
    if (setSelfToControllers)
        Controllers::topUiButtonsController = this;
}

void TopUIButonsController::OnDestroy()
{
    if (Controllers::topUiButtonsController == this)
        Controllers::topUiButtonsController = nullptr;
}

void TopUIButonsController::UpdateValues()
{
    const auto write = [](const Ref<LocationMapInterfaceController>& table, TypesOfVariable amount) {
        if (table)
            table->SetText(GameState::GetVariable(amount));
    };
    write(coinTable, TypesOfVariable::Coin);
    write(heartTable, TypesOfVariable::Heart);
    write(crystalTable, TypesOfVariable::Crystal);
}

void TopUIButonsController::DisappearAll()
{
    for (const auto& element : {heartTable, coinTable, crystalTable, settingsButton, eventCurrencyTable})
        if (element)
            element->Disappear();
}

RoutineHandle TopUIButonsController::SetAppearance(bool showHeartTable, bool showCoinTable, bool showCrystalTable,
                                                   bool showSettingsButton, bool showEventCurrencyTable, float time,
                                                   bool disableCoinTableMoving)
{
    appearanceCoroutine.Stop();
    const bool isHeartPlaceFree = heartTable && !showHeartTable && !disableCoinTableMoving;
    const auto slide = [&](const Ref<LocationMapInterfaceController>& element, bool show, bool toHeartPlace = false) {
        return StartCoroutine(element && show && toHeartPlace ? element->Appear(time, heartTable->startPosition)
                                                              : SetElementAppearance(element, show, time));
    };
    appearanceCoroutine = StartCoroutine(CommonOperations::WaitCoroutines(
        {slide(heartTable, showHeartTable), slide(coinTable, showCoinTable, isHeartPlaceFree),
         slide(crystalTable, showCrystalTable), slide(settingsButton, showSettingsButton),
         slide(eventCurrencyTable, showEventCurrencyTable, isHeartPlaceFree && !showCoinTable)}));
    return appearanceCoroutine;
}

Routine TopUIButonsController::SetElementAppearance(const Ref<LocationMapInterfaceController>& element, bool show, float time)
{
    if (!element)
        return Routine::Done();
    return show ? element->Appear(time) : element->Disappear(time);
}

}

template class engine::Registered<game::TopUIButonsController>;
