/*
 * Checks what each analytics service is handed for the same event: which reports, in what order,
 * under which names, and with what types of value. A Sink listens at ServiceLink, where the
 * reports of all services pass, while a test plays a level, runs a script or calls
 * UniversalAnalyticsController directly. The test then picks reports out with Of and First and
 * reads them with Keys and Value. Debug mode silences the services unless `forceEnabled` is set;
 * both switches are global, and the Sink's destructor lowers them again.
 */
#include "board/boosters/BoostersManager.h"
#include "boot/loading/NavigationController.h"
#include "debug/DebugMode.h"
#include "level/status/SceneStatusController.h"
#include "playtest/script/Script.h"
#include "services/UniversalAnalyticsController.h"
#include "services/analytics/CustomAppsFlyerTrackerCallbacks.h"
#include "services/analytics/ServiceLink.h"
#include "shop/store/IAPController.h"
#include "state/PlayingData.h"
#include "story/RunnerFixture.h"
#include "support/TestLevel.h"
#include "ui/system/WindowManager.h"

#include <gmock/gmock.h>

namespace game
{
namespace
{
using support::LevelSketch;
using support::TestLevel;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// Hears what every service's library would be handed.
class Sink final : public ServiceLink::Listener
{
public:
    // Hands out its own address, so the sink must stay where it is until the destructor withdraws
    // it.
    Sink() { ServiceLink::Listen(this); }
    ~Sink() override
    {
        // Doing this in the destructor covers a test that leaves early on a failed ASSERT: the
        // next one still finds no dead listener and both switches off.
        ServiceLink::Listen(nullptr);
        DebugMode::enableStatus = false;
        UniversalAnalyticsController::instance().forceEnabled = false;
    }
    void Received(const ServiceReport& report) override { reports.push_back(report); }

    /// "Service kind name" of every report whose name is one of these, in the order they came.
    std::vector<std::string> Of(std::initializer_list<std::string> names) const
    {
        // Names must match in full. An empty name in the list picks the reports that have none,
        // and their text then ends in a space, as in "DevToDev levelUp ".
        std::vector<std::string> seen;
        for (const ServiceReport& report : reports)
            if (std::ranges::find(names, report.name) != names.end())
                seen.push_back(report.service + " " + report.kind + " " + report.name);
        return seen;
    }
    // The reference points into `reports`, so it goes stale once the list is cleared or grows.
    // Take what is needed from it before causing further reports.
    const ServiceReport& First(const std::string& service, const std::string& name) const
    {
        const auto found = std::ranges::find_if(
            reports, [&](const ServiceReport& report) { return report.service == service && report.name == name; });
        static const ServiceReport none;
        EXPECT_NE(found, reports.end()) << service << " got no " << name;
        return found == reports.end() ? none : *found;
    }

    // Open to the tests, which empty it between two phases so that the second is judged on its own
    // reports.
    std::vector<ServiceReport> reports;
};

// Keeps the order in which the parameters stand, which the tests compare along with the names.
std::vector<std::string> Keys(const ServiceReport& report)
{
    std::vector<std::string> keys;
    for (const auto& entry : report.parameters)
        keys.push_back(entry.first);
    return keys;
}

ServiceValue Value(const ServiceReport& report, const std::string& key)
{
    const auto found = std::ranges::find(report.parameters, key, &ServiceParameters::value_type::first);
    return found == report.parameters.end() ? ServiceValue("<none>") : found->second;
}

TEST(Analytics, ALevelReachesTheServicesInTheirOrderAndTheDebugModeSilencesThemUnlessForced)
{
    TestLevel::OpenGame();
    Sink sink;
    // The bottom row begins "r r w" and the row above has an r in the third place. Swapping column
    // 2 between rows 1 and 0, counted from the bottom, makes three reds, which meets the goal of 3
    // in one move. Hence "spentTurns" 1 and "earnedGoal_1" 3 below.
    TestLevel level(
        LevelSketch({"y g p w y g p", "p w y g p w y", "g y w p g y w", "w p g y w p g", "y b r g p w y", "r r w b y g p"})
            .Goal("RedGem", 3)
            .Moves(5));
    level.Play({2, 1}, {2, 0});
    // The win has to be in before the level is left, since the finish report is expected to say
    // that it succeeded.
    ASSERT_TRUE(support::StepUntil([] { return TestLevel::scene()->status->isSuccess(); }));
    NavigationController::lastLevelType = LevelType::Narrative;
    TestLevel::scene()->BackToLocation(false, false, true);

    const std::string start = TestLevel::scene()->statistic.GetLevelName();
    const std::string up = "LevelUp_" + std::to_string(PlayingData::instance().currentLevel());
    // A superset is enough here, because the empty name would also pick up any other report that
    // has no name.
    EXPECT_THAT(sink.Of({up, ""}),
                IsSupersetOf(std::vector<std::string>{"AppsFlyer event " + up, "DevToDev levelUp ", "AppMetrica event " + up}));
    // The start reaches every service before the end reaches any, each time in the services' order.
    const auto levelReports = sink.Of({start});
    EXPECT_THAT(levelReports,
                ElementsAre("AppsFlyer event " + start, "DevToDev progressionStart " + start, "AppMetrica event " + start,
                            "AppsFlyer event " + start, "DevToDev progressionEnd " + start, "AppMetrica event " + start));
    // Start and finish go to AppsFlyer under the same level name, so First would return the start.
    // The "step" parameter tells them apart.
    const ServiceReport& finish =
        sink.reports[std::distance(sink.reports.begin(), std::ranges::find_if(sink.reports, [&](const ServiceReport& report) {
                                       return report.service == "AppsFlyer" && report.name == start &&
                                              Value(report, "step") == ServiceValue("finish");
                                   }))];
    EXPECT_EQ(Value(finish, "success"), ServiceValue("True"));
    EXPECT_EQ(Value(finish, "spentTurns"), ServiceValue("1"));
    EXPECT_EQ(Value(finish, "earnedGoal_1"), ServiceValue("3"));

    sink.reports.clear();
    // The same call is made twice with debug mode on: alone it sends nothing and the message about
    // deletion is empty, and with `forceEnabled` both come back.
    DebugMode::enableStatus = true;
    UniversalAnalyticsController::instance().LevelUp(7);
    EXPECT_THAT(sink.reports, IsEmpty());
    EXPECT_EQ(UniversalAnalyticsController::instance().GetMessageToDeleteAnalytics(), "");

    UniversalAnalyticsController::instance().forceEnabled = true;
    UniversalAnalyticsController::instance().LevelUp(7);
    EXPECT_THAT(sink.Of({"LevelUp_7", ""}),
                ElementsAre("AppsFlyer event LevelUp_7", "DevToDev levelUp ", "AppMetrica event LevelUp_7"))
        << "the social network's library has not started, so it hears of no level";
    EXPECT_EQ(UniversalAnalyticsController::instance().GetMessageToDeleteAnalytics(),
              "AppsFlyer: ; DevToDev: ; Facebook: ; AppMetrica: ; Engine: ; ");
}

// It adds nothing to RunnerTest but a suite name. GoogleTest does not let TEST and TEST_F share
// one, and "Analytics" is already used with plain TEST.
class AnalyticsOfATask : public storytest::RunnerTest
{
};

TEST_F(AnalyticsOfATask, APlayedStageIsReportedWithItsPriceByEveryEventService)
{
    Sink sink;
    PlayFromCard(1);
    EXPECT_THAT(sink.Of({"Mission_Complete"}), ElementsAre("AppsFlyer event Mission_Complete", "DevToDev event Mission_Complete",
                                                           "AppMetrica event Mission_Complete"));
    // One price goes out in two types: AppMetrica gets the number 1, AppsFlyer the text "1".
    const ServiceReport& typed = sink.First("AppMetrica", "Mission_Complete");
    EXPECT_EQ(Value(typed, "cost"), ServiceValue(1));
    EXPECT_EQ(Value(sink.First("AppsFlyer", "Mission_Complete"), "cost"), ServiceValue("1"));
}

TEST(Analytics, ALookChosenInATaskIsReportedWithTheTaskAndItsPlaceInTheMenu)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nset Crystal 5\nwait 10")) << script.error();
    // Made only after the start, so the sink holds the reports of the task and none from the
    // game's opening.
    Sink sink;
    ASSERT_TRUE(script.Run("task lantern\nplaythrough Ada")) << script.error();
    EXPECT_THAT(sink.Of({"Select_Item_In_Mission"}),
                ElementsAre("AppsFlyer event Select_Item_In_Mission", "DevToDev event Select_Item_In_Mission",
                            "AppMetrica event Select_Item_In_Mission"));
    const ServiceReport& typed = sink.First("AppMetrica", "Select_Item_In_Mission");
    // The place in the menu is counted from 1, not from 0.
    EXPECT_EQ(Value(typed, "variant"), ServiceValue(1)) << "the first look offered";
    EXPECT_THAT(sink.Of({"Location_ChangeObject_Select"}), IsEmpty()) << "a renovation is no change of look";
}

TEST(Analytics, ABoosterBoughtForCoinsIsTwoEventsAndAnAccrualForEachService)
{
    TestLevel::OpenGame();
    Sink sink;
    BoostersManager::instance().BuyBooster(Boosters::Booster1, 2, 300);
    // The list needs both the event names and the booster's own, since DevToDev gets a
    // virtualCurrencyPayment named after the item where the other two get "InAppPurchase". The
    // purchase reaches all three services before the first accrual is sent.
    EXPECT_THAT(sink.Of({"PurchaseBooster", "InAppPurchase", "Booster1", "Accrual_outGameBooster1", "outGameBooster1"}),
                ElementsAre("AppsFlyer event PurchaseBooster", "AppsFlyer event InAppPurchase", "DevToDev event PurchaseBooster",
                            "DevToDev virtualCurrencyPayment Booster1", "AppMetrica event PurchaseBooster",
                            "AppMetrica event InAppPurchase", "AppsFlyer event Accrual_outGameBooster1",
                            "DevToDev currencyAccrual outGameBooster1", "AppMetrica event Accrual_outGameBooster1"));
    const ServiceReport& purchase = sink.First("AppsFlyer", "InAppPurchase");
    EXPECT_THAT(Keys(purchase), ElementsAre("purchaseId", "purchaseType", "purchaseAmount", "purchasePrice", "purchaseCurrency"));
    EXPECT_EQ(Value(purchase, "purchaseAmount"), ServiceValue("2"));
    EXPECT_EQ(Value(purchase, "purchaseCurrency"), ServiceValue("Coins"));
    EXPECT_EQ(Value(sink.First("AppMetrica", "Accrual_outGameBooster1"), "amount"), ServiceValue("2"))
        << "the accrual's amount goes as text to both event services";
}

TEST(Analytics, EachServiceGetsTheShapeItTakes)
{
    Sink sink;
    auto& analytics = UniversalAnalyticsController::instance();
    // 0.7 of 4.99 is 3.493, which AppsFlyer must get as text in just that form, neither rounded to
    // cents nor with the tail of a float.
    analytics.PurchaseMarketItem("coins_small", "T-1", 0.7f * 4.99f, "USD", true);
    EXPECT_EQ(Value(sink.First("AppsFlyer", "af_purchase"), "af_revenue"), ServiceValue("3.493"));
    EXPECT_EQ(Value(sink.First("AppMetrica", "coins_small"), "quantity"), ServiceValue(1));
    EXPECT_EQ(Value(sink.First("Facebook", "coins_small"), "debug"), ServiceValue(false));
    analytics.PurchaseSafe(5000, "T-2", 3, "USD");
    // The AppMetrica revenue must be the last report of the call, which is why the end of the list
    // is read. The text here is kind first, then service, the reverse of what Of gives.
    EXPECT_EQ(sink.reports.back().kind + " " + sink.reports.back().service, "revenue AppMetrica");
    // For this purchase the quantity is the number of coins, whereas the market item above counts
    // as 1.
    EXPECT_EQ(Value(sink.reports.back(), "quantity"), ServiceValue(5000)) << "the coins bought";

    sink.reports.clear();
    analytics.GameTutorialStart();
    analytics.GameTutorialStep(5);
    analytics.GameTutorialFinish();
    analytics.GameTutorialSkip();
    std::vector<ServiceValue> steps;
    for (const ServiceReport& report : sink.reports)
        if (report.service == "DevToDev")
            steps.push_back(Value(report, "step"));
    // The step numbers keep the order of the calls: start is -1, step 5 passes through as 5,
    // finish is -2 and skip is 0.
    EXPECT_THAT(steps, ElementsAre(ServiceValue(-1), ServiceValue(5), ServiceValue(-2), ServiceValue(0)));

    sink.reports.clear();
    // Two goals are passed, so DevToDev gets two "Left" keys and then two "Total" keys, numbered
    // from 1. The second goal is listed even with 0 left. AppsFlyer gets none of the four.
    analytics.PurchaseExtraTurns(2, 1, 900, "Level_12", 4, {4, 0}, {10, 20});
    EXPECT_THAT(Keys(sink.First("DevToDev", "PurchaseExtraTurns")),
                ElementsAre("type", "level", "hearts", "Goal_1_Left", "Goal_2_Left", "Goal_1_Total", "Goal_2_Total"));
    EXPECT_THAT(Keys(sink.First("AppsFlyer", "PurchaseExtraTurns")), ElementsAre("type", "level", "hearts"));
    EXPECT_EQ(sink.First("DevToDev", "ExtraTurns_2").kind, "virtualCurrencyPayment");

    sink.reports.clear();
    // Type 2 with reason 1 is reported with -1, while type 1 with the same reason keeps its 1.
    // Each error makes three reports, one per event service, so index 3 is the first report of the
    // second call.
    analytics.MarketError(2, 1);
    analytics.MarketError(1, 1);
    EXPECT_EQ(Value(sink.reports[0], "initializationFailureReason"), ServiceValue("-1"))
        << "a reason counts only for an error in the store's start-up";
    EXPECT_EQ(Value(sink.reports[3], "initializationFailureReason"), ServiceValue("1"));

    sink.reports.clear();
    analytics.SetPlayerId(1234);
    EXPECT_EQ(sink.First("Engine", "server_uid").parameters, ServiceParameters({{"server_uid", "1234"}}));
}

TEST(Analytics, AttributionValuesReachOnlyTheProgressServiceAndOrganicStandsInForAMissingSource)
{
    Sink sink;
    // Handlers and received values are static, so they are dropped before the test as well as
    // after it.
    CustomAppsFlyerTrackerCallbacks::Reset();
    int early = 0;
    CustomAppsFlyerTrackerCallbacks::AddHandler([&] { ++early; });
    // The facade's own handler, as its start would add it.
    CustomAppsFlyerTrackerCallbacks::AddHandler([] { UniversalAnalyticsController::instance().ConversionDataReceived(); });

    // Text that does not parse counts as no arrival: no handler is called.
    CustomAppsFlyerTrackerCallbacks::onConversionDataSuccess("not json");
    EXPECT_EQ(early, 0);
    // The empty source becomes "Organic", and "other" is left out because it is not among the
    // known keys.
    CustomAppsFlyerTrackerCallbacks::onConversionDataSuccess(R"({"media_source": "", "campaign": "spring", "other": "x"})");
    EXPECT_EQ(*CustomAppsFlyerTrackerCallbacks::ConversionDataDict(),
              (ConversionData{{ConversionKey::media_source, "Organic"}, {ConversionKey::campaign, "spring"}}));
    // The empty name finds the referral report. All three lines are DevToDev's, so no other
    // service was given the values under these names.
    EXPECT_THAT(sink.Of({"media_source", "campaign", ""}),
                ElementsAre("DevToDev userData media_source", "DevToDev userData campaign", "DevToDev referral "));
    EXPECT_EQ(sink.First("DevToDev", "").parameters, ServiceParameters({{"source", "Organic"}, {"campaign", "spring"}}));

    int late = 0;
    CustomAppsFlyerTrackerCallbacks::AddHandler([&] { ++late; });
    // This second arrival brings `early` from 1 to 2. `late` already stood at 1 from the moment
    // its handler was added, and stays there.
    CustomAppsFlyerTrackerCallbacks::onConversionDataSuccess(R"({"campaign": "autumn"})");
    EXPECT_EQ(early, 2) << "a handler added before the values came hears of every arrival";
    EXPECT_EQ(late, 1) << "one added afterwards runs at once and is not kept";
    // The handlers hold references to this test's local counters and must be gone before those
    // are.
    CustomAppsFlyerTrackerCallbacks::Reset();
}
TEST(Analytics, AStorePurchaseIsReportedOnceItIsPaidAndAFailedOneWithItsReason)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 30")) << script.error();
    // The test store stands in only in the debug mode, which silences the senders unless they are forced on.
    DebugMode::enableStatus = true;
    UniversalAnalyticsController::instance().forceEnabled = true;
    Sink sink;
    ASSERT_TRUE(script.Run("store success\nwait 30\nbuy lumenfold.bundle.starter\nwait 60")) << script.error();
    // A single paid purchase makes seven reports: a common event for three services, plus what
    // each has for money, namely af_purchase, realPayment and revenue. Facebook gets only its
    // purchase.
    EXPECT_THAT(sink.Of({"Purchase_Market_Item", "af_purchase", "lumenfold.bundle.starter"}),
                ElementsAre("AppsFlyer event Purchase_Market_Item", "AppsFlyer event af_purchase",
                            "DevToDev event Purchase_Market_Item", "DevToDev realPayment lumenfold.bundle.starter",
                            "Facebook purchase lumenfold.bundle.starter", "AppMetrica event Purchase_Market_Item",
                            "AppMetrica revenue lumenfold.bundle.starter"));
    // Here, with debug mode on, the purchase is marked as a debug one; in the test of the
    // services' shapes, with the mode off, the mark is false.
    EXPECT_EQ(Value(sink.First("Facebook", "lumenfold.bundle.starter"), "debug"), ServiceValue(true));
    EXPECT_EQ(Value(sink.First("AppsFlyer", "af_purchase"), "af_currency"), ServiceValue("USD"));

    // Emptied so that "Purchase_Market_Item" in the next list can come only from the failed
    // purchase, which must not send it.
    sink.reports.clear();
    ASSERT_TRUE(script.Run("store failure\nwait 30\nbuy lumenfold.bundle.starter\nwait 60")) << script.error();
    EXPECT_THAT(
        sink.Of({"Purchase_Failed", "Purchase_Market_Item"}),
        ElementsAre("AppsFlyer event Purchase_Failed", "DevToDev event Purchase_Failed", "AppMetrica event Purchase_Failed"));
    // The Sink's destructor does not touch the store, so the failing one chosen by the script is
    // cleared here.
    IAPController::Reset();
}
TEST(Analytics, APlayersBankReportsTheStoresFailedStartUpWithItsReason)
{
    playtest::Script script;
    ASSERT_TRUE(script.Run("start\nwait 30")) << script.error();
    // Debug mode stays off, so this goes the way a player's game does, without the test store.
    Sink sink;
    WindowManager::instance()->LaunchBank(true);
    ASSERT_TRUE(script.Run("wait 60")) << script.error();
    // "Open_Market" is asked for only to show that it is absent: a bank whose store failed to
    // start reports the error instead.
    EXPECT_THAT(sink.Of({"Error_Market", "Open_Market"}),
                ElementsAre("AppsFlyer event Error_Market", "DevToDev event Error_Market", "AppMetrica event Error_Market"));
    const ServiceReport& typed = sink.First("AppMetrica", "Error_Market");
    EXPECT_EQ(Value(typed, "errorType"), ServiceValue(1)) << "the store's start-up failed";
    // The reason 0 is a real one here. An error of another type would carry -1 in its place.
    EXPECT_EQ(Value(typed, "initializationFailureReason"), ServiceValue(0)) << "purchasing is unavailable";
}
}
}
