// The events of the map, the story and the lessons.
#include "services/UniversalAnalyticsController.h"

#include "engine/base/EnumNames.h"
#include "events/genie/GenieProgress.h"
#include "map/LocationMapController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"

namespace game
{
namespace
{
// Supplies the level for the change-object events, whose callers don't pass one. It is called
// inside their loops, so the playing data is asked again for each sender and the level is the one
// at the moment of sending.
int Level()
{
    return PlayingData::instance().currentLevel();
}
}

// The caller gives the tutorial's type as a plain int, and the senders get its name as text. The
// status matters beyond its wording: DevToDevStatisticSender leaves the time out when it is
// exactly "start".
void UniversalAnalyticsController::TutorialLocation(const std::string& eventStatus, int type, float spentSeconds) const
{
    // The int has to be the number of a TutorialType, as the cast itself checks nothing. The name
    // is made once, ahead of the loop, because it is the same for the senders.
    const std::string typeName = engine::EnumName(static_cast<LocationMapController::TutorialType>(type));
    for (const auto& sender : analytics())
        sender->TutorialLocation("Tutorial_Location", typeName, eventStatus, spentSeconds);
}

// Status, level, step and time go on as they come. Here the level is the caller's, not the one
// from Level().
void UniversalAnalyticsController::TutorialMatch(const std::string& status, int level, int step, float spentSeconds) const
{
    for (const auto& sender : analytics())
        sender->TutorialMatch("Tutorial_Match", status, level, step, spentSeconds);
}

void UniversalAnalyticsController::GameTutorialStart() const
{
    for (const auto& sender : analytics())
        sender->GameTutorialStart("Game_Tutorial_Start");
}

void UniversalAnalyticsController::GameTutorialStep(int tutorialStep) const
{
    for (const auto& sender : analytics())
        sender->GameTutorialStep("Game_Tutorial_Step", tutorialStep);
}

void UniversalAnalyticsController::GameTutorialFinish() const
{
    for (const auto& sender : analytics())
        sender->GameTutorialFinish("Game_Tutorial_Finish");
}

void UniversalAnalyticsController::GameTutorialSkip() const
{
    for (const auto& sender : analytics())
        sender->GameTutorialSkip("Game_Tutorial_Skip");
}

// Reports the object with the variant it had and the one now chosen. The two variants are both
// texts, so the previous one must stay ahead of the new one. The level is added here.
void UniversalAnalyticsController::LocationChangeObjectSelect(const std::string& objName, const std::string& previousVariant,
                                                              const std::string& newVariant) const
{
    for (const auto& sender : analytics())
        sender->LocationChangeObjectSelect("Location_ChangeObject_Select", objName, previousVariant, newVariant, Level());
}

void UniversalAnalyticsController::LocationChangeObjectCancel(const std::string& objName, const std::string& currentVariant) const
{
    for (const auto& sender : analytics())
        sender->LocationChangeObjectCancel("Location_ChangeObject_Cancel", objName, currentVariant, Level());
}

// Cost and level are neighbouring ints in the sender's call: the caller's cost comes first, then
// the value of Level().
void UniversalAnalyticsController::LocationChangeObjectBuy(const std::string& objName, const std::string& variant, int cost) const
{
    for (const auto& sender : analytics())
        sender->LocationChangeObjectBuy("Location_ChangeObject_Buy", objName, variant, cost, Level());
}

// Carries the same values in the same order as LocationChangeObjectBuy, so the event name alone
// tells a purchase from one that was called off.
void UniversalAnalyticsController::LocationChangeObjectBuyCancel(const std::string& objName, const std::string& variant,
                                                                 int cost) const
{
    for (const auto& sender : analytics())
        sender->LocationChangeObjectBuyCancel("Location_ChangeObject_BuyCancel", objName, variant, cost, Level());
}

// Uses the level given by the caller and doesn't ask Level(), so the caller decides which level
// the mission is counted under. The price is reported by DevToDevStatisticSender under the name
// "cost".
void UniversalAnalyticsController::MissionComplete(const std::string& mission, int level, int price) const
{
    for (const auto& sender : analytics())
        sender->MissionComplete("Mission_Complete", mission, level, price);
}

void UniversalAnalyticsController::SelectItemInMission(const std::string& mission, int eventVariant) const
{
    for (const auto& sender : analytics())
        sender->SelectItemInMission("Select_Item_In_Mission", mission, eventVariant);
}

// The inputs and the open data arrive as finished texts and are not parsed or checked here;
// whoever calls this settles their format.
void UniversalAnalyticsController::GoToLevel(int hearts, int crystals, float duration, int missions, const std::string& inputs,
                                             const std::string& openData) const
{
    for (const auto& sender : analytics())
        sender->GoToLevel("Go_to_Level", hearts, crystals, duration, missions, inputs, openData);
}

// The number is the last completed level as the caller knows it, which need not equal the current
// level that Level() gives to the change-object events.
void UniversalAnalyticsController::EstimateClick(int lastCompletedLevel) const
{
    for (const auto& sender : analytics())
        sender->EstimateClick("Estimate_Click", lastCompletedLevel);
}

void UniversalAnalyticsController::EstimateSkip(int lastCompletedLevel) const
{
    for (const auto& sender : analytics())
        sender->EstimateSkip("Estimate_Skip", lastCompletedLevel);
}

namespace
{
// Makes a new GenieProgress and runs Init on it before handing it out, so the genie events below
// don't share an object or keep one from an earlier event. A new genie event should take its
// progress from here too, since a bare GenieProgress would miss the Init step.
GenieProgress Snapshot()
{
    GenieProgress progress;
    progress.Init();
    return progress;
}
}

// The progress is taken once, before the loop, so that the senders report one and the same state
// for this event. The other four genie events follow the same pattern and differ in the event name
// and the sender's method.
void UniversalAnalyticsController::GenieEventStarted() const
{
    const GenieProgress progress = Snapshot();
    for (const auto& sender : analytics())
        sender->GenieEventStarted("event_genie_started", progress);
}

void UniversalAnalyticsController::GenieEventStopped() const
{
    const GenieProgress progress = Snapshot();
    for (const auto& sender : analytics())
        sender->GenieEventStopped("event_genie_stopped", progress);
}

void UniversalAnalyticsController::ShowWindowGenieStart() const
{
    const GenieProgress progress = Snapshot();
    for (const auto& sender : analytics())
        sender->ShowWindowGenieStart("window_genie_start_show", progress);
}

void UniversalAnalyticsController::ShowWindowGeniePlay() const
{
    const GenieProgress progress = Snapshot();
    for (const auto& sender : analytics())
        sender->ShowWindowGeniePlay("window_genie_play_show", progress);
}

void UniversalAnalyticsController::ShowWindowGenieRewards() const
{
    const GenieProgress progress = Snapshot();
    for (const auto& sender : analytics())
        sender->ShowWindowGenieRewards("window_genie_rewards_show", progress);
}

// Takes no arguments: both numbers come from the global variables of the game state, looked up by
// name. They are read before the loop, so the senders report the same pair. The names must match
// those under which the values are stored.
void UniversalAnalyticsController::NewYearPreview() const
{
    const int progress = GameState::GetIntGlobalVariable("NewYearProgress", 0);
    const int currency = GameState::GetIntGlobalVariable("NewYearCurrency", 0);
    for (const auto& sender : analytics())
        sender->NewYearPreview("newyear_preview", progress, currency);
}
}
