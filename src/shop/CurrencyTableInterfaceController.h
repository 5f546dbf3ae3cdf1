#pragma once

#include "events/GameEvent.h"
#include "maphud/LocationMapInterfaceController.h"

#include <functional>
#include <optional>

namespace game
{
class CoinsFinishController;

/// The counter of the running event's currency, beside the coins. No event runs in this build, so it stays hidden.
class CurrencyTableInterfaceController final : public LocationMapInterfaceController
{
public:
    static void Describe(Description<CurrencyTableInterfaceController>& d);
    void OnStart() override;

    /// An event's icon; none keeps the icon and takes the kind of the event whose currency runs, if any.
    void SetEventIcon(std::optional<GameEvent> gameEvent);
    /// Shows the collect panel with the count, flies it into `targetCurrency`, then goes.
    Routine CollectCurrency(int count, Ref<LocationMapInterfaceController> targetCurrency, std::function<void()> onEnd);

    Ref<LocationMapInterfaceController> left;
    Ref<Image> x2;
    Ref<CoinsFinishController> finish;
    std::optional<GameEvent> type;

protected:
    void OnClick() override;
    void AddValueOnDebugMode() override;
};

}
