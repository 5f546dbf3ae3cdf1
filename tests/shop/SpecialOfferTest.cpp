/*
 * Checks when a special offer starts and what its windows sell. The first test works on the
 * settings alone, with the level and the last shown threshold set by hand. The others run script
 * lines on the started map, buy through the test store and compare coins, boosters, purchase
 * records and open windows before and after. The store controller and the tester's flag are
 * global, so the fixture puts them back after a test.
 */
#include "shop/offers/SpecialOffer.h"
#include "debug/DebugMode.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "playtest/script/Script.h"
#include "shop/store/IAPController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/DictionarySaveData.h"
#include "state/records/SaveData.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

#include <sstream>

namespace game
{
namespace
{

TEST(SpecialOfferThresholds, OnlyTheHighestThresholdPassedStartsTheOfferAndEachOnlyOnce)
{
    GameState::NewGame("");
    SpecialOfferSettings offer;
    // The thresholds are out of order, so the highest one passed cannot be found by taking the
    // last that matches.
    offer.completedLevelsToShow = {20, 10, 30};
    struct Case
    {
        int level;
        int lastShown;
        bool starts;
        int lastShownAfter;
    };
    // A threshold counts as passed only above its level. On level 25 with 10 last shown, 20 is the
    // highest passed and is new, so the offer starts and 20 is stored. On level 15 only 10 is
    // passed, which is below the stored 20, so nothing starts and the stored value is not lowered.
    const Case cases[] = {
        {25, 10, true, 20},  // passed 20 since the offer last came
        {26, 20, false, 20}, // still below 30
        {31, 20, true, 30},  // the next threshold
        {15, 20, false, 20}, // a save brought back from before a threshold already shown
        {20, 10, true, 10},  // 20 is not passed on level 20, but 10 was shown: nothing
        {45, 0, true, 30},   // several passed at once start it once, for the highest
    };
    for (const auto& [level, lastShown, starts, lastShownAfter] : cases)
    {
        PlayingData::instance().SetCurrentLevel(level, false);
        GameState::SetIntGlobalVariable(SpecialOfferSettings::lastShowLevelVariable, lastShown);
        // Set before the check so that the last line of the loop can tell whether a start clears
        // it and a refusal leaves it alone.
        offer.SetCompleted(true);
        const bool started = offer.CheckRequirements();
        // The second condition matters for the row of level 20: its flag is true, but 10 stays 10,
        // so no start is expected.
        EXPECT_EQ(started, starts && lastShownAfter != lastShown) << "level " << level;
        EXPECT_EQ(SpecialOfferSettings::lastShowLevel(), lastShownAfter) << "level " << level;
        EXPECT_EQ(offer.IsCompleted(), !started);
    }
    EXPECT_FALSE(SpecialOfferSettings().CheckRequirements()) << "without thresholds";
}

/// The offer windows on the started map, bought from through the test store.
class OfferWindow : public testing::Test
{
protected:
    void SetUp() override { Play("start"); }
    void TearDown() override
    {
        // Drops the test store, so that the next test does not buy through it.
        IAPController::Reset();
        DebugMode::enableStatus = false;
    }
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines + "\nwait 60")) << script.error(); }
    bool IsOpen(const std::string& name) { return WindowManager::instance()->IsThereSuchEntity(name); }
    /// A press of a second and a half on an object.
    std::string HoldOn(const std::string& path)
    {
        // The script counts height from the opposite edge to the screen point, hence the
        // subtraction: on a screen 720 high, a point at 100 is pressed at 620.
        const Vec2 point = script.ScreenPointOf(*script.Find(path));
        return "hold " + std::to_string(static_cast<int>(point.x)) + " " +
               std::to_string(engine::Screen::height() - static_cast<int>(point.y)) + " 1.5";
    }
    int Purchases() const { return static_cast<int>(GameState::saveData().playerSaveData().purchasedProducts.size()); }

    std::ostringstream printed;
    playtest::Script script{printed};
};

TEST_F(OfferWindow, ShowsItsPackAndTheStoreControllerPaysItOnce)
{
    Play("store success\nspecialoffer\nwait 60");
    ASSERT_TRUE(IsOpen("WindowSpecialOffer"));
    EXPECT_EQ(script.Find("Window/Title")->GetComponentInChildren<Text>()->text, "Special offer") << "drawn for the language";
    // The thousands are parted by a no-break space, so a plain space in the expected text would
    // not match.
    EXPECT_EQ(script.Find("Pack/Coins/Amount")->GetComponent<Text>()->text, "2\u00a0500");
    EXPECT_EQ(script.Find("Buy/Text")->GetComponent<Text>()->text, "2.99 $");

    const int coins = PlayingData::instance().coins();
    // A count below zero is taken as none, and the purchase must then leave exactly one.
    const int amulets = std::max(0, DictionarySaveData::booster2Count());
    Play("tap Window/Buy");
    EXPECT_EQ(PlayingData::instance().coins(), coins + 2500);
    EXPECT_EQ(DictionarySaveData::booster2Count(), amulets + 1);
    EXPECT_EQ(Purchases(), 1);
    EXPECT_FALSE(IsOpen("WindowSpecialOffer")) << "the offer is over once bought";

    // Saved before the store was told: a new start finds it in the save, and the store has nothing left to deliver.
    GameState::saveData() = SaveData();
    // With the state emptied and the mark cleared, the purchase counted below can only have come
    // from the files on disk.
    GameState::saveIsLoaded = false;
    ASSERT_TRUE(GameState::Load(LoadType::FromRecAndBackups));
    EXPECT_EQ(Purchases(), 1);
    // Restarts the store over the same save. Were the purchase still undelivered, it would be
    // granted here and the count would become 2.
    Play("store restart");
    EXPECT_EQ(Purchases(), 1);
}

TEST_F(OfferWindow, AFailedPurchaseClosesTheOfferAndSaysWhy)
{
    const std::pair<std::string, std::string> cases[] = {{"cancel", "WindowPurchaseCancel"}, {"failure", "WindowPurchaseCancel"}};
    for (const auto& [outcome, answer] : cases)
    {
        Play("store " + outcome + "\nspecialoffer\nwait 60\ntap Window/Buy");
        EXPECT_FALSE(IsOpen("WindowSpecialOffer")) << outcome;
        EXPECT_TRUE(IsOpen(answer)) << outcome;
        EXPECT_EQ(Purchases(), 0);
        // Closes the answer window, so that the next outcome has to open it anew to pass.
        Play("tap Window/Button");
    }
}

TEST_F(OfferWindow, TheDecoratedOfferSellsEachPackOnceAndATesterMayTakeOneWithoutTheStore)
{
    Play("store success\nspecialoffer halloween\nwait 60");
    ASSERT_TRUE(IsOpen("WindowHalloween"));
    Play("tap Small/Buy");
    EXPECT_TRUE(SpecialOfferModule::GetIsBuyFirstPack(GameEvent::Halloween));
    EXPECT_FALSE(IsOpen("WindowHalloween"));

    Play("specialoffer halloween\nwait 60");
    // The pack itself is still shown; only its button is switched off.
    EXPECT_FALSE(script.Find("Window/Small")->Find("Buy")->ActiveSelf()) << "the small pack was bought";
    Play("key Escape");

    // Without a store, only a tester's long press takes the big pack, and its release buys nothing more.
    IAPController::Reset();
    // The player without the flag must come first: the tester's pass marks the big pack as bought,
    // and the check for false would then fail.
    for (const bool tester : {false, true})
    {
        DebugMode::enableStatus = tester;
        Play("specialoffer halloween\nwait 60");
        const int purchases = Purchases();
        Play(HoldOn("Big/Buy"));
        EXPECT_EQ(Purchases(), purchases + (tester ? 1 : 0)) << tester;
        EXPECT_EQ(SpecialOfferModule::GetIsBuySecondPack(GameEvent::Halloween), tester);
        EXPECT_FALSE(IsOpen("WindowHalloween"));
        // For an ordinary player the press ends as a normal purchase, which has no store to go to,
        // so a dialog stays open. The tester's press grants the pack and leaves no window.
        EXPECT_EQ(WindowManager::instance()->IsOpened(UIEntityKind::Window), !tester) << "the no-connection dialog";
        Play("key Escape");
    }
}

TEST_F(OfferWindow, TheNoCrystalsWindowSendsThePlayerToTheNextLevel)
{
    Play("nocrystals\nwait 60");
    ASSERT_TRUE(IsOpen("WindowNoCrystals"));
    Play("tap Window/Button\nwait 60");
    EXPECT_FALSE(IsOpen("WindowNoCrystals"));
    EXPECT_TRUE(IsOpen("WindowPlay"));
}

}
}
