/*
 * Checks the vault's rules through the SafeEventController singleton, without opening a window:
 * how coins fill it, when it activates, how its bar is scaled and how a purchase pays out. The
 * fixture shares one config with GameConfig, so a test that edits the config changes what the
 * controller computes. Window requests are read from TransitEventManager's queue and compared with
 * a count taken shortly before, because the queue may already hold entries. The store test also
 * rebuilds IAPController for each case.
 */
#include "boot/start/GameConfig.h"
#include "engine/platform/Calendar.h"
#include "events/SafeEventController.h"
#include "events/TransitEventManager.h"
#include "shop/store/IAPController.h"
#include "shop/store/PurchaseStore.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/DictionarySaveData.h"
#include "state/records/SaveData.h"
#include "support/Support.h"

#include <filesystem>

namespace game
{
namespace
{

class Vault : public testing::Test
{
protected:
    Vault()
    {
        engine::Calendar::Freeze(DateTime(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc));
        GameState::NewGame("");
        GameConfig::instance()->safeEventConfig = config;
    }
    ~Vault() override { GameConfig::instance()->safeEventConfig = nullptr; }

    static int Queued(const char* name) { return TransitEventManager::instance().CountQueued(name); }

    std::shared_ptr<SafeEventConfig> config = std::make_shared<SafeEventConfig>();
    SafeEventController& vault = SafeEventController::instance();
};

TEST_F(Vault, FillsFromActivationToItsMaximumAndQueuesAWindowAtEachMark)
{
    // An inactive vault holds the notActive marker instead of an amount, and adding coins must
    // leave that marker alone.
    vault.AddCapital(48);
    EXPECT_EQ(vault.capital(), SafeEventController::notActive) << "nothing before activation";

    const int first = Queued(SafeEventController::openWindowFirstEvent);
    vault.Activate(false);
    // The repeated activation must neither queue a second first window nor disturb the capital.
    vault.Activate(false);
    EXPECT_EQ(vault.capital(), 0);
    EXPECT_EQ(Queued(SafeEventController::openWindowFirstEvent), first + 1);

    const int windows = Queued(SafeEventController::openWindowEvent);
    // 0 + 2400 stays below the middle mark; the next 100 makes exactly 2500, and reaching the mark
    // is enough to count as passing it.
    vault.AddCapital(2400);
    EXPECT_EQ(Queued(SafeEventController::openWindowEvent), windows) << "no mark passed";
    vault.AddCapital(100);
    EXPECT_TRUE(vault.IsCanBeDevastated());
    EXPECT_EQ(Queued(SafeEventController::openWindowEvent), windows + 1);

    // 4990 + 48 would be 5038, so the capital is clamped to 5000, while lastCapital keeps the 4990
    // from before the addition. The jump and the addition together queue one window, the one for
    // the full mark.
    vault.SetCapital(4990, false, false);
    vault.AddCapital(48);
    EXPECT_EQ(vault.capital(), 5000);
    EXPECT_EQ(vault.lastCapital, 4990);
    EXPECT_TRUE(vault.IsFull());
    EXPECT_EQ(Queued(SafeEventController::openWindowEvent), windows + 2);
    vault.AddCapital(48);
    EXPECT_EQ(vault.lastCapital, 4990) << "a full vault takes nothing";
}

TEST_F(Vault, PastItsLevelOnlyAStoreThatSellsItOpensTheVault)
{
    const std::string ledger = (std::filesystem::temp_directory_path() / "vault-store-ledger.txt").string();
    constexpr const char* withVault = R"(<XmlRoot><SimpleProduct intId="401" id="Lumenfold_GoldReserve">
      <Cost currencyName="USD">3.99</Cost></SimpleProduct></XmlRoot>)";
    constexpr const char* withoutVault = R"(<XmlRoot><SmallCard intId="20" id="coins" coins="1000">
      <Cost currencyName="USD">1.99</Cost></SmallCard></XmlRoot>)";
    struct Case
    {
        const char* store;
        const char* catalogue;
        bool opens;
    };
    for (const Case c : {Case{"none", withVault, false}, Case{"failing", withVault, false}, Case{"selling", withoutVault, false},
                         Case{"selling", withVault, true}})
    {
        GameState::NewGame("");
        // One level past the requirement, so the store and its catalogue alone decide the outcome.
        DictionarySaveData::currentLevel.Set(config->requiredLevel + 1);
        IAPController::Reset();
        if (c.store != std::string("none"))
        {
            auto store = std::make_unique<TestStore>(ledger);
            if (c.store == std::string("failing"))
                store->failInitialization = InitializationFailureReason::NoProductsAvailable;
            IAPController::UseStore(std::move(store));
        }
        // Store and catalogue are both set after the reset and before instance() is called, so the
        // controller starts from this case's pair.
        IAPController::UseProducts(c.catalogue);
        IAPController::instance();

        const int first = Queued(SafeEventController::openWindowFirstEvent);
        EXPECT_EQ(SafeEventController::IsNeedToCollect(), c.opens) << c.store << " " << c.catalogue;
        SafeEventController::CheckAndActivate(false);
        EXPECT_EQ(vault.IsActive(), c.opens) << c.store;
        EXPECT_EQ(Queued(SafeEventController::openWindowFirstEvent), first + (c.opens ? 1 : 0)) << c.store;
    }
    // The last store was moved into the controller, so the controller is reset before the ledger
    // file is deleted.
    IAPController::Reset();
    std::filesystem::remove(ledger);
}

TEST_F(Vault, TheBarGivesEachSideOfTheMiddleMarkHalfItsLength)
{
    struct Case
    {
        int mid;
        float fill;
        float shown;
    };
    // With a maximum of 5000, a mark at 1000 lies at 20 percent. A fill of 10 is half the way
    // there and shows as 25; a fill of 60 is half of the remaining 80 and shows as 75. A mark at
    // 2500 changes nothing, and a mark at the maximum must still show a full bar as 100.
    for (const Case c : {Case{2500, 10, 10}, Case{2500, 50, 50}, Case{2500, 80, 80}, Case{1000, 10, 25}, Case{1000, 20, 50},
                         Case{1000, 60, 75}, Case{1000, 100, 100}, Case{4000, 40, 25}, Case{4000, 90, 75}, Case{5000, 100, 100}})
    {
        config->midCapital = c.mid;
        EXPECT_FLOAT_EQ(vault.GetOffsetProgress(c.fill), c.shown) << c.mid << " " << c.fill;
    }
}

TEST_F(Vault, ABoughtVaultPaysOnceAndIsSavedBeforeItReturns)
{
    vault.Activate(false);
    vault.SetCapital(3000, false, false);
    const int coins = PlayingData::instance().coins();
    EXPECT_EQ(vault.DeliverPurchase(), 3000);

    // What the disk holds now is what a kill before the store's confirmation leaves.
    GameState::saveData() = SaveData();
    // Memory is wiped and the flag cleared, so the amounts checked below come from Load and not
    // from what the purchase left behind.
    GameState::saveIsLoaded = false;
    ASSERT_TRUE(GameState::Load(LoadType::FromRecAndBackups));
    EXPECT_EQ(PlayingData::instance().coins(), coins + 3000);
    // The emptied vault has to be saved together with the coins: if the coins alone reached the
    // disk, a repeated delivery would pay a second time.
    EXPECT_EQ(vault.capital(), 0);

    EXPECT_EQ(vault.DeliverPurchase(), 0) << "the same purchase delivered again at the next start";
    EXPECT_EQ(PlayingData::instance().coins(), coins + 3000);
}
}
}
