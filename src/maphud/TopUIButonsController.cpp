/*
 * Shows and hides the counters above the map or a level as one group. SetAppearance decides where
 * each element goes, starts the five slides together and hands back a handle that runs until the
 * last has ended; isAnimationInProgress reads that same handle. UpdateValues only writes numbers
 * and moves nothing. An instance with setSelfToControllers registers itself in Controllers when it
 * wakes and takes itself out when it is destroyed.
 */
#include "maphud/TopUIButonsController.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"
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
    d.Field("besideSidePanel", &TopUIButonsController::besideSidePanel);
    d.Field("belowTopPanel", &TopUIButonsController::belowTopPanel);
}

void TopUIButonsController::OnWake()
{
    if (setSelfToControllers)
        Controllers::topUiButtonsController = this;
}

void TopUIButonsController::OnDestroy()
{
    // Another instance may have registered meanwhile, and its entry must stay.
    if (Controllers::topUiButtonsController == this)
        Controllers::topUiButtonsController = nullptr;
}

void TopUIButonsController::UpdateValues()
{
    const auto write = [](const Ref<LocationMapInterfaceController>& table, TypesOfVariable amount) {
        // SetText(int) is virtual, so a counter with its own version, such as the hearts' with its
        // glow, uses that. The event currency is not written here.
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
    // This stops the wait for the last change; an element stops its own slide when it is given a
    // new direction.
    appearanceCoroutine.Stop();
    // Unless moving is off, coins that are shown without the hearts go to the hearts' place, and
    // with both hidden the event currency takes it. When the hearts are shown the others keep
    // their own places, and the hearts themselves move only over a level, to LevelPlace().
    const bool canMove = heartTable && !disableCoinTableMoving;
    const bool overLevel = canMove && NavigationController::isInMatch3;
    const bool isHeartPlaceFree = canMove && !showHeartTable;
    const Vec2 heartPlace = overLevel ? LevelPlace() : (heartTable ? heartTable->startPosition : Vec2{0.0f});
    const auto slide = [&](const Ref<LocationMapInterfaceController>& element, bool show, bool toHeartPlace = false) {
        return StartCoroutine(element && show && toHeartPlace ? element->Appear(time, heartPlace)
                                                              : SetElementAppearance(element, show, time));
    };
    appearanceCoroutine = StartCoroutine(CommonOperations::WaitCoroutines(
        {slide(heartTable, showHeartTable, overLevel), slide(coinTable, showCoinTable, isHeartPlaceFree),
         slide(crystalTable, showCrystalTable), slide(settingsButton, showSettingsButton),
         slide(eventCurrencyTable, showEventCurrencyTable, isHeartPlaceFree && !showCoinTable)}));
    return appearanceCoroutine;
}

Vec2 TopUIButonsController::LevelPlace() const
{
    const Vec2 fromTopRight = NavigationController::isBarVertical ? besideSidePanel : belowTopPanel;
    const auto rect = GetComponent<RectTransform>();
    // The offset counts from the right edge, so the width is added to count from the left: a width
    // of 1000 and an offset of (-120, -40) give (880, -40). Without a rect the width counts as 0.
    return {(rect ? rect->size().x : 0.0f) + fromTopRight.x, fromTopRight.y};
}

Routine TopUIButonsController::SetElementAppearance(const Ref<LocationMapInterfaceController>& element, bool show, float time)
{
    // A missing element gives a finished routine, so the wait for the five still ends.
    if (!element)
        return Routine::Done();
    return show ? element->Appear(time) : element->Disappear(time);
}

}

template class engine::Registered<game::TopUIButonsController>;
