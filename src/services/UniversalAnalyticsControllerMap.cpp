// The map's own events.
#include "services/UniversalAnalyticsController.h"

namespace game
{
namespace
{
constexpr const char* tutorialLocationEvent = "Tutorial_Location";
/// The map's steps belong to no level.
constexpr int noLevel = 0;
}

void UniversalAnalyticsController::StartTutorialLocation(int type) const
{
    for (const auto& sender : analytics())
        sender->TutorialMatch(tutorialLocationEvent, "start", noLevel, type, 0.0f);
}

void UniversalAnalyticsController::FinishTutorialLocation(int type, float spentSeconds) const
{
    for (const auto& sender : analytics())
        sender->TutorialMatch(tutorialLocationEvent, "finish", noLevel, type, spentSeconds);
}

}
