// The events of the start of the game: loading, the title and the intro.
#include "services/UniversalAnalyticsController.h"

namespace game
{
// Sends the launch state to the senders in turn, with the two flags turned into texts first: sound
// true and music false arrive as "on" and "off". The texts move ahead of the numbers, and the six
// numbers keep their own order. As all six are plain ints, two swapped ones would still compile
// and only show up as wrong statistics.
void UniversalAnalyticsController::AppLaunch(int session, int currentLevel, int lastMission, int currentCrystals,
                                             int currentCoins, int duration, bool sound, bool music) const
{
    for (const auto& sender : analytics())
        sender->AppLaunch("App_Launch", sound ? "on" : "off", music ? "on" : "off", session, currentLevel, lastMission,
                          currentCrystals, currentCoins, duration);
}

// The flag leaves here as a word, "skipped" or "watched", so a sender gets a text to report and
// never the bool itself.
void UniversalAnalyticsController::IntroEnded(bool skipped) const
{
    for (const auto& sender : analytics())
        sender->IntroEnded("Intro_Finished", skipped ? "skipped" : "watched");
}

void UniversalAnalyticsController::StartFirstLoading() const
{
    for (const auto& sender : analytics())
        sender->StartFirstLoading("Start_First_Loading");
}

// The phase names are chosen by the caller and pass through untouched. DevToDevStatisticSender
// uses each of them as a parameter name, so renaming a phase at the caller also renames what is
// reported.
void UniversalAnalyticsController::FinishFirstLoading(const std::map<std::string, float>& phases, int inBuildBundles,
                                                      int maximumSimultaneouslyBundlesAtTime) const
{
    for (const auto& sender : analytics())
        sender->FinishFirstLoading("Finish_First_Loading", phases, inBuildBundles, maximumSimultaneouslyBundlesAtTime);
}

// The two flags stand side by side and have the same type, so their order must match the sender's:
// cached first, then firstLoading.
void UniversalAnalyticsController::StartBundlesDownloading(bool cached, bool firstLoading) const
{
    for (const auto& sender : analytics())
        sender->StartBundlesDownloading("Start_Bundles_Downloading", cached, firstLoading);
}

void UniversalAnalyticsController::FinishBundlesDownloading(bool cached, bool firstLoading) const
{
    for (const auto& sender : analytics())
        sender->FinishBundlesDownloading("Finish_Bundles_Downloading", cached, firstLoading);
}

void UniversalAnalyticsController::StartObjectsCaching() const
{
    for (const auto& sender : analytics())
        sender->StartObjectsCaching("Start_Objects_Caching");
}

void UniversalAnalyticsController::FinishObjectsCaching() const
{
    for (const auto& sender : analytics())
        sender->FinishObjectsCaching("Finish_Objects_Caching");
}

void UniversalAnalyticsController::StartMapInitialization() const
{
    for (const auto& sender : analytics())
        sender->StartMapInitialization("Start_Map_Initialization");
}

void UniversalAnalyticsController::FinishMapInitialization() const
{
    for (const auto& sender : analytics())
        sender->FinishMapInitialization("Finish_Map_Initialization");
}

// The stage is a free text from the caller, passed on without a check against known stages.
void UniversalAnalyticsController::ErrorWindowOpen(const std::string& loadStage) const
{
    for (const auto& sender : analytics())
        sender->ErrorWindowOpen("error_window_open", loadStage);
}
}
