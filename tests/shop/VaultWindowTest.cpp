/*
 * Plays the vault's windows as a player would, with script commands that tap, press keys and
 * switch the test store, then reads the screen, the wallet and the capital. The fixture starts a
 * game for each test and sets the capital directly before launching a window. Purchases run from
 * the button through IAPController to the vault, and the tests stop that path at different points
 * to see that the coins are paid once. The debug flag and the store controller outlive a test, so
 * they are put back afterwards.
 */
#include "boot/loading/Controllers.h"
#include "debug/DebugMode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "events/MessageQuereController.h"
#include "events/SafeEventController.h"
#include "playtest/script/Script.h"
#include "shop/rewards/VaultViews.h"
#include "shop/store/IAPController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/SaveData.h"
#include "support/Support.h"

#include "ui/system/WindowManager.h"
#include <filesystem>
#include <sstream>

namespace game
{
namespace
{

/// Where playtest's test store keeps the purchases it has not been told are done.
std::string LedgerPath()
{
    return (std::filesystem::path(GameState::GetSavesDirectory()) / "test-store.txt").string();
}

class VaultWindow : public testing::Test
{
protected:
    void SetUp() override { Play("start"); }
    void TearDown() override
    {
        DebugMode::enableStatus = false;
        IAPController::Reset();
    }
    // Adds a wait of 60 to whatever it runs, so a check after Play sees the game some time after
    // the command. A failed assertion leaves this helper but not the calling test, which goes on.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines + "\nwait 60")) << script.error(); }
    void Open(int capital)
    {
        // The previous and the current capital are made equal, so the window opens with no gain
        // between them.
        vault.lastCapital = capital;
        SafeEventController::SetCapital(capital, true, false);
        WindowManager::instance()->LaunchVaultWindow();
        Play("wait 120");
    }
    /// Every text on the screen, each with its object's path.
    static std::string ScreenTexts()
    {
        // A second script writes into a string, so the printed tree can be searched while the
        // fixture's script stays as it was.
        std::ostringstream texts;
        playtest::Script printer(texts);
        EXPECT_TRUE(printer.Run("tree"));
        return texts.str();
    }
    // Looked up anew at each call, because a test may close one window and open another. A window
    // with this button must be open when it is called.
    Ref<Button> MainButton() { return script.Find("Window/Button")->GetComponent<Button>(); }
    std::string Text(const std::string& path) { return script.Find(path)->GetComponent<engine::Text>()->text; }

    playtest::Script script;
    SafeEventController& vault = SafeEventController::instance();
};

TEST_F(VaultWindow, APlayerWithoutAStoreKeepsTheCoinsAndHisShiftKeyAddsNone)
{
    DebugMode::enableStatus = false;
    Open(3000);
    ASSERT_TRUE(MainButton()->interactable) << "openable from the middle mark on";
    Play("key LeftShift\nwait 30");
    EXPECT_EQ(vault.capital(), 3000);

    const int coins = PlayingData::instance().coins();
    // The tap reaches an active button, so it is the absent store that keeps the capital and the
    // wallet as they were.
    Play("tap Window/Button\nwait 120");
    EXPECT_EQ(vault.capital(), 3000) << "no store to buy it from";
    EXPECT_EQ(PlayingData::instance().coins(), coins);
    EXPECT_TRUE(WindowManager::instance()->IsOpened(true)) << "the no-connection dialog tells why";
}

TEST_F(VaultWindow, PastItsLevelTheMapShowsTheVaultOnlyOnceAStoreSellsIt)
{
    // Guards the level set below: at or under the requirement, a hidden vault would prove nothing
    // about the store.
    ASSERT_LT(vault.requiredLevel(), 30);
    Play("set currentLevel 30\nplay\nwait 240");
    EXPECT_FALSE(SafeEventController::CanBeOpened());
    EXPECT_FALSE(Controllers::messageQuereController->Holds(TypesOfEvents::Vault));
    EXPECT_EQ(vault.capital(), SafeEventController::notActive) << "a vault that cannot open takes no coins";
    Play("shop\nwait 60");
    const std::string texts = ScreenTexts();
    EXPECT_THAT(texts, testing::HasSubstr("No coins for sale"));
    for (const char* money : {"$", "\u20BD", "Vault"})
        EXPECT_THAT(texts, testing::Not(testing::HasSubstr(money))) << money;
    Play("closewindows");

    // The level stays the same and the map is started again, so the store is what makes the
    // difference here.
    Play("store success\nplay\nwait 240");
    EXPECT_TRUE(SafeEventController::CanBeOpened());
    EXPECT_TRUE(Controllers::messageQuereController->Holds(TypesOfEvents::Vault));
    EXPECT_GE(vault.capital(), 0) << "activated at the map's start past its level";
}

TEST_F(VaultWindow, BoughtOpenThroughTheStoreItPaysItsCapitalOnceAndEmpties)
{
    DebugMode::enableStatus = true;
    Play("store success");
    Open(2800);
    Play("key LeftShift\nwait 60");
    EXPECT_EQ(vault.capital(), 3100) << "a tester's Shift adds 300";
    // The bubble's number is read later than the capital, which gives the display time to catch
    // up.
    Play("wait 60");
    EXPECT_EQ(Text("Picture/Bubble/Text"), "3100");

    const int coins = PlayingData::instance().coins();
    // Just Play's own wait follows the tap, so the payment is checked early, not after a long wait
    // for the opening.
    Play("tap Window/Button");
    EXPECT_EQ(PlayingData::instance().coins(), coins + 3100) << "paid and saved before the opening plays";
    EXPECT_EQ(vault.capital(), 0);
    EXPECT_FALSE(MainButton()->interactable) << "a second tap buys nothing";

    // What the disk holds is what a kill before the store heard of it leaves; delivered again, it pays nothing.
    GameState::saveData() = SaveData();
    // As the memory was replaced, the balance and the empty vault below are what Load found on the
    // disk.
    GameState::saveIsLoaded = false;
    ASSERT_TRUE(GameState::Load(LoadType::FromRecAndBackups));
    EXPECT_EQ(PlayingData::instance().coins(), coins + 3100);
    EXPECT_EQ(vault.capital(), 0);
    // The restarted store may deliver the purchase again. The vault is empty by then, so the
    // wallet must not grow and no window may appear.
    Play("store restart\nwait 150");
    EXPECT_FALSE(WindowManager::instance()->IsOpened(true));
    EXPECT_EQ(PlayingData::instance().coins(), coins + 3100);
}

TEST_F(VaultWindow, APurchaseTheStoreDeliversWithNoWindowStillEmptiesTheVaultIntoTheWallet)
{
    Play("store pending");
    Open(3000);
    const int coins = PlayingData::instance().coins();
    Play("tap Window/Button");
    EXPECT_EQ(vault.capital(), 3000) << "waiting for the payment";
    // The game is stopped before the store answers; the payment arrives at the next start, with no window.
    Play("store restart");
    // The controller is let go before a separate TestStore opens the same ledger and approves the
    // payment. The next command brings up a store again, which finds the approved purchase there
    // and delivers it.
    IAPController::Reset();
    TestStore(LedgerPath()).ApprovePending();
    Play("store success");
    EXPECT_EQ(vault.capital(), 0);
    EXPECT_EQ(PlayingData::instance().coins(), coins + 3000);
    // The amount delivered is also kept on the controller, where it can be read although no window
    // was there to receive it.
    EXPECT_EQ(IAPController::instance().lastVaultDelivery, 3000);
}

TEST_F(VaultWindow, ItsInfoViewTakesTheWindowsPlaceAndATapClosesIt)
{
    Open(1000);
    Play("tap Window/Info\nwait 60");
    EXPECT_TRUE(script.Find("Steps/Fill"));
    EXPECT_FALSE(WindowManager::instance()->IsThereSuchEntity("WindowVault")) << "a view takes the windows away";
    // The tap lands near a corner, away from any button. After it nothing is open, so the vault's
    // window does not come back when the view closes.
    Play("click 10 10\nwait 90");
    EXPECT_FALSE(WindowManager::instance()->IsOpened(true));
    EXPECT_EQ(vault.capital(), 1000) << "reading it changes nothing";
}

TEST_F(VaultWindow, ItsDayCounterStaysAwayForAVaultThatHasNoEnd)
{
    Open(1000);
    const auto timer = script.Find("Picture/Timer")->GetComponent<VaultTimerController>();
    ASSERT_TRUE(timer);
    // The timer is present but transparent, so its component can be found and shown later.
    EXPECT_EQ(timer->canvasGroup->alpha, 0.0f);
    timer->Show(3);
    EXPECT_EQ(Text("Picture/Timer/Text"), "3");
    EXPECT_EQ(timer->canvasGroup->alpha, 1.0f);
}

TEST_F(VaultWindow, BelowTheMiddleMarkTheButtonIsInactiveButTheFirstWindowCloses)
{
    DebugMode::enableStatus = true;
    Open(1200);
    EXPECT_FALSE(MainButton()->interactable);
    // 1200 is short of the middle mark, so the tap must do nothing, even with the debug flag on.
    Play("tap Window/Button\nwait 60");
    EXPECT_EQ(vault.capital(), 1200);
    Play("key Escape\nwait 90");

    vault.lastCapital = 0;
    SafeEventController::SetCapital(0, true, false);
    // The first window uses the same button path for another purpose: it merely closes the window,
    // so it is active even over an empty vault.
    WindowManager::instance()->LaunchVaultWindowFirst();
    Play("wait 120");
    EXPECT_TRUE(MainButton()->interactable);
    EXPECT_EQ(Text("Window/Button/Text"), "Continue");
    Play("tap Window/Button\nwait 90");
    EXPECT_FALSE(WindowManager::instance()->IsOpened(true));
    EXPECT_EQ(vault.capital(), 0);
}
// A level worth 12 coins gives 12 * 4 = 48. The first pass goes from 4990 to the limit of 5000
// instead of 5038; the second starts at 5000 and adds nothing, yet the label still reads +48.
TEST_F(VaultWindow, TheLevelEndBarPoursFourTimesTheLevelsCoinsAndGoes)
{
    SafeEventController::SetCapital(4990, true, false);
    for (const char* why : {"clamped at the maximum", "a full vault takes nothing, yet the bar shows the level's part"})
    {
        WindowManager::instance()->LaunchVaultBar(12, false);
        // Run is called directly because Play would add its wait of 60, and these checks are meant
        // for the bar's first moments. The capital must already be final then.
        ASSERT_TRUE(script.Run("wait 2"));
        EXPECT_EQ(vault.capital(), 5000) << why;
        EXPECT_EQ(Text("Received/Text"), "+48");
        EXPECT_EQ(Text("Picture/Bubble/Text"), "5000");
        Play("wait 200");
        EXPECT_FALSE(WindowManager::instance()->IsOpened(true)) << "the bar goes by itself";
    }
}
}
}
