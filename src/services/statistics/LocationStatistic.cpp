/*
 * Closes the record of a stay on the map and sends it to the analytics, with the counters packed
 * into two labelled strings.
 */
#include "services/statistics/LocationStatistic.h"

#include "services/UniversalAnalyticsController.h"

#include <fmt/format.h>

namespace game
{

void LocationStatistic::SendStatistic(float now)
{
    // Must come before the report, since duration() subtracts from endTime: arriving at 12.5 and
    // leaving at 40 gives 27.5.
    endTime = now;
    const std::string inputs =
        fmt::format("clicks - {} | swipes - {} | zoomIn - {} | zoomOut - {} | ", clicks, swipes, zoomIn, zoomOut);
    const std::string openData =
        fmt::format("hearts - {} | crystals - {} | bank - {} | settings - {} | tasks - {} | play - {} | change - {} | safe - {}",
                    openHeart, openCrystal, openBank, openSettings, openTasks, openPlay, openChange, openVault);
    UniversalAnalyticsController::instance().GoToLevel(hearts, crystals, duration(), missions, inputs, openData);
}

}
