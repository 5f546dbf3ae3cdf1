/*
 * Reports the end of the intro to each active sender, as skipped or watched.
 */
#include "services/StatisticSenderHandle.h"
#include "services/UniversalAnalyticsController.h"

namespace game
{

void UniversalAnalyticsController::IntroEnded(bool skipped) const
{
    for (const auto& sender : analytics())
        sender->IntroEnded("Intro_Finished", skipped ? "skipped" : "watched");
}

}
