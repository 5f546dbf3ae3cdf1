#include "shop/CurrencyTableInterfaceController.h"

#include "boot/loading/Controllers.h"
#include "core/log/Logger.h"
#include "engine/describe/Description.h"
#include "engine/ui/RectTransform.h"
#include "events/GameEventController.h"
#include "events/GameEventDefinition.h"
#include "level/ending/CoinsFinishController.h"
#include "maphud/TopUIButonsController.h"
#include "state/GameState.h"

namespace game
{
namespace
{
/// Between it and the counter on its left.
constexpr float gap = 50.0f;
constexpr float collectSeconds = 1.0f;
constexpr int flyingItems = 5;
constexpr float goneSeconds = 0.3f;
}

void CurrencyTableInterfaceController::Describe(Description<CurrencyTableInterfaceController>& d)
{
    d.Inherit<LocationMapInterfaceController>();
    d.Field("left", &CurrencyTableInterfaceController::left);
    d.Field("x2", &CurrencyTableInterfaceController::x2);
    d.Field("finish", &CurrencyTableInterfaceController::finish);
}

void CurrencyTableInterfaceController::OnStart()
{
    LocationMapInterfaceController::OnStart();
    if (left && left->rect)
        startPosition.x = left->startPosition.x + left->rect->size().x + gap;
    SetEventIcon(std::nullopt);
    // There is no currency to count while no event runs.
    if (!type)
        Owner().SetActive(false);
}

void CurrencyTableInterfaceController::SetEventIcon(std::optional<GameEvent> gameEvent)
{
    if (gameEvent)
        type = gameEvent;
    else if (GameEventController::IsRunningEventCurrency())
        type = GameEvent::NewYear;
    if (const auto& top = Controllers::topUiButtonsController)
        top->UpdateValues();
    else
        Logger::LogError("Controllers.tupUiButtonsController is null");
}

void CurrencyTableInterfaceController::OnClick()
{
    // The New Year's window is the only one a currency leads to; that event never runs in this build, and the counter
    // is hidden while no event runs, so a tap cannot reach it.
}

void CurrencyTableInterfaceController::AddValueOnDebugMode()
{
    // A tester's hold adds to the currency of the event that the counter shows.
    constexpr int debugAddition = 100;
    if (!type)
        return;
    GameState::SetIntGlobalVariable(engine::EnumName(*type) + "Currency",
                                    GameEventDefinition::GetCurrency(*type) + debugAddition);
    if (const auto& top = Controllers::topUiButtonsController)
        top->UpdateValues();
    GameState::SaveAsync();
}

Routine CurrencyTableInterfaceController::CollectCurrency(int count, Ref<LocationMapInterfaceController> targetCurrency,
                                                          std::function<void()> onEnd)
{
    if (finish)
    {
        finish->Owner().SetActive(true);
        co_await finish->Appear(0.0f, nullptr, std::to_string(count));
        co_await finish->StartCollect(collectSeconds, targetCurrency, flyingItems, false);
    }
    if (onEnd)
        onEnd();
    co_await Disappear(goneSeconds);
}

}

template class engine::Registered<game::CurrencyTableInterfaceController>;
