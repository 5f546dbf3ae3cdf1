/*
 * Checks the purchase controller against several stores: a test store with a ledger file, one that
 * only quotes prices, one that is absent, and wrappers that drop or watch the confirmation. A
 * purchase goes from BuyProductID to the store, comes back to the controller, is granted and
 * saved, and is then confirmed to the store, while the buying window is told the outcome. The
 * ledger and the save on disk are what a restart works from, so tests restart the controller and
 * reread the save to show that nothing is paid twice. The controller, game state and debug mode
 * are shared between tests, so the fixture resets them.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "core/services/TimeController.h"
#include "debug/DebugMode.h"
#include "engine/platform/Preferences.h"
#include "locale/LocaleController.h"
#include "shop/store/IAPController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/DictionarySaveData.h"
#include "state/records/SaveData.h"
#include "support/Support.h"

#include <filesystem>
#include <fstream>

namespace game
{
namespace
{

// The kinds stand in mixed order, so a list grouped by kind can be told from the order of the
// file. The products differ in what the tests lean on: "coins" has two currencies, "unpriced" has
// no cost at all, "special" is hidden and "bundle" carries bonuses. Changing a number here changes
// the expected sums below.
constexpr const char* catalogue = R"(<XmlRoot>
  <SimpleProduct intId="30" id="offer"><Cost currencyName="USD">4.99</Cost></SimpleProduct>
  <SmallCard intId="20" id="coins" coins="1000"><Cost currencyName="RUB">149</Cost><Cost currencyName="USD">1.99</Cost></SmallCard>
  <BigCard intId="10" id="bundle" coins="500" name="shopCardStarter">
    <Cost currencyName="USD">9.99</Cost>
    <BonusItem name="booster1">2</BonusItem>
    <BonusItem name="infinity_lives">1</BonusItem>
  </BigCard>
  <SmallCard intId="21" id="unpriced" coins="1"/>
  <BigCard intId="40" id="special" coins="300" hidden="true" name="specialOfferFirst">
    <Cost currencyName="USD">0.99</Cost>
    <BonusItem name="booster2">1</BonusItem>
  </BigCard>
</XmlRoot>)";

/// Remembers what its window was told.
struct Window final : IAPResult
{
    void OnPurchaseSuccess(const std::string& id) override { told.push_back("success " + id); }
    // A missing connection and a failed purchase arrive through the same call, so the flag is
    // turned into different words for the tests to compare.
    void OnPurchaseFailed(bool noConnection) override { told.push_back(noConnection ? "no connection" : "failed"); }

    std::vector<std::string> told;
};

/// A store that prices some products, and may never finish its start-up.
class PricingStore final : public PurchaseStore
{
public:
    // Answers within the call or not at all. With answers set to false the controller never hears
    // that the store is ready, which the timeout case relies on.
    void Initialize(StoreListener& listener, const std::vector<std::string>& /*ids*/) override
    {
        if (answers)
            listener.OnInitialized();
    }
    std::optional<StoreProduct> Product(const std::string& id) const override
    {
        const auto price = prices.find(id);
        if (price == prices.end())
            return std::nullopt;
        // The pair holds the currency first and the cost second, while the product takes them the
        // other way round: {"GBP", 8.49} is passed on as 8.49, "GBP".
        return StoreProduct{id, true, price->second.second, price->second.first};
    }
    // A purchase started here gets no answer, so this store serves only tests of prices and of the
    // start-up.
    void InitiatePurchase(const std::string& /*id*/) override {}
    void ConfirmPendingPurchase(const StorePurchase& /*purchase*/) override {}

    bool answers = true;
    // By product id. A product left out is unknown to the store, and the controller has to fall
    // back on the catalogue.
    std::map<std::string, std::pair<std::string, double>> prices;
};

/// Runs the availability check on the frame loop.
class Host final : public Component
{
};

class Store : public testing::Test
{
protected:
    // The ledger file is not cleared here. A test that buys through the test store removes it
    // first, or a purchase left over from an earlier test could be delivered into its new game.
    Store()
    {
        Calendar::Freeze(DateTime(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc));
        GameState::NewGame("");
        IAPController::Reset();
    }
    ~Store() override
    {
        IAPController::Reset();
        // Switch toggles the mode, so it is called only when a test has left it on; called
        // regardless, it would turn the mode on for the next test.
        if (DebugMode::enabled())
            DebugMode::Switch();
    }

    /// Starts the game anew with this store, as after the game was closed.
    static IAPController& Start(std::unique_ptr<PurchaseStore> store)
    {
        // The order matters: the old controller goes first, then the store and the catalogue are
        // put in place, and only then is the controller that uses them asked for. References and
        // store pointers from an earlier start must not be used after this.
        IAPController::Reset();
        IAPController::UseStore(std::move(store));
        IAPController::UseProducts(catalogue);
        return IAPController::instance();
    }

    /// A test store over the ledger of this test; the pointer lives as long as the controller holds it.
    static std::pair<IAPController*, TestStore*> StartTestStore(TestStoreOutcome outcome)
    {
        auto store = std::make_unique<TestStore>(ledger);
        store->outcome = outcome;
        // Taken before the move, which leaves the unique_ptr empty. Tests need it to approve a
        // pending purchase later.
        auto* raw = store.get();
        return {&Start(std::move(store)), raw};
    }

    // Counts purchase records, not different products: buying "coins" twice gives 2.
    static int Bought() { return static_cast<int>(GameState::saveData().playerSaveData().purchasedProducts.size()); }
    static int Coins() { return PlayingData::instance().coins(); }

    /// What the save on disk holds: the state is read back from it.
    static std::pair<int, int> Saved()
    {
        // Replaces the live state with the one on disk, so whatever was granted but not saved is
        // gone after this call. Later checks in the same test see the loaded state too.
        GameState::saveData() = SaveData();
        GameState::saveIsLoaded = false;
        EXPECT_TRUE(GameState::Load(LoadType::FromRecAndBackups));
        return {Bought(), Coins()};
    }

    /// In the temporary folder of this test alone: tests run side by side from one working folder.
    static inline const std::string ledger = (std::filesystem::temp_directory_path() / "test-store-ledger.txt").string();
    // Destroyed before the fixture's destructor resets the controller only in the order of C++
    // members: the destructor's body runs first, so the window outlives the controller that may
    // still point to it.
    Window window;
};

TEST_F(Store, CatalogueListsCardsByKindWhateverTheFileOrder)
{
    auto& controller = Start(std::make_unique<AbsentStore>());
    std::vector<std::string> ids;
    for (const auto* product : controller.productSettings().allProducts())
        ids.push_back(product->id);
    // Big cards come first, then small ones, then simple products, and within a kind the order of
    // the file is kept: "bundle" stands before "special".
    EXPECT_THAT(ids, testing::ElementsAre("bundle", "special", "coins", "unpriced", "offer"));
    const auto& bundle = controller.productSettings().bigCards.at(0);
    EXPECT_EQ(bundle.coins, 500);
    ASSERT_EQ(bundle.BonusItems.size(), 2u);
    EXPECT_EQ(bundle.BonusItems[1].name, Boosters::InfinityLives);
    // A wrong root and a text that is not XML both give an empty catalogue rather than an error.
    EXPECT_TRUE(XmlProducts::Read("<Other/>").allProducts().empty());
    EXPECT_TRUE(XmlProducts::Read("not a catalogue").allProducts().empty());
}

TEST_F(Store, PricesShowInTheLocalesCurrencyWithoutAStore)
{
    // "coins" has no euro cost, so German shows the dollar one. A product without any cost shows
    // 0, while an unknown id gives an empty amount with the sign still behind it.
    const std::tuple<Locale, std::string, std::string> cases[] = {{Locale::ru, "coins", "149 ₽"},
                                                                  {Locale::de, "coins", "1.99 $"},
                                                                  {Locale::en, "unpriced", "0 $"},
                                                                  {Locale::en, "nothing", " $"}};
    for (const auto& [locale, id, shown] : cases)
    {
        LocaleController::instance().ChangeLanguage(locale);
        auto& controller = Start(std::make_unique<AbsentStore>());
        controller.RefreshPrice();
        EXPECT_EQ(controller.GetProductCostString(id), shown) << id;
    }
}

TEST_F(Store, EachProductKeepsTheCurrencyTheStoreGaveIt)
{
    LocaleController::instance().ChangeLanguage(Locale::en);
    auto store = std::make_unique<PricingStore>();
    // The pound is shown by its sign and the yen by its code, so the two prices cover both ways of
    // writing a currency.
    store->prices = {{"bundle", {"GBP", 8.49}}, {"coins", {"JPY", 300}}};
    auto& controller = Start(std::move(store));
    EXPECT_EQ(controller.GetProductCostString("bundle"), "8.49 £");
    EXPECT_EQ(controller.GetProductCostString("coins"), "300 JPY");
    EXPECT_EQ(controller.GetProductCostString("offer"), "4.99 $") << "the store has no price for it";
    // The refresh ends with "offer", the last in the catalogue's order, which falls back to
    // dollars. The shared currency therefore says nothing about the other products, and each has
    // to keep its own.
    EXPECT_EQ(controller.currentCurrency, "USD") << "the last product refreshed had no store price";
    // The catalogue has no yen cost for "coins"; the store's price has been added to the product
    // under its currency.
    EXPECT_DOUBLE_EQ(controller.GetProductById("coins")->GetCurrentLocaleCost("JPY"), 300.0);
}

TEST_F(Store, EachOutcomePaysOnceAndIsSavedBeforeItIsConfirmed)
{
    struct Case
    {
        TestStoreOutcome outcome;
        std::vector<std::string> told;
        int bought;
    };
    const Case cases[] = {{TestStoreOutcome::Success, {"success coins"}, 1},
                          {TestStoreOutcome::Cancel, {"failed"}, 0},
                          {TestStoreOutcome::Failure, {"failed"}, 0}};
    for (const auto& [outcome, told, bought] : cases)
    {
        GameState::NewGame("");
        // The new game is written to disk at once. After a cancelled purchase Saved() reads the
        // disk, and would otherwise find the coins and the record of the pass before.
        GameState::SaveSync(true);
        std::remove(ledger.c_str());
        const int coinsBefore = Coins();
        auto [controller, store] = StartTestStore(outcome);
        Window buyer;
        controller->BuyProductID("coins", &buyer, false);
        EXPECT_EQ(buyer.told, told);
        EXPECT_FALSE(controller->isTransaction);
        // A success adds the 1000 coins of the card and one record; a cancel or failure must leave
        // both as they were, since bought is then 0.
        EXPECT_EQ(Saved(), std::make_pair(bought, coinsBefore + bought * 1000));
        // Nothing is left with the store to be delivered again.
        StartTestStore(TestStoreOutcome::Success);
        // The restart used the same ledger, so a purchase that had not been confirmed would have
        // come back and could raise this count.
        EXPECT_EQ(Bought(), bought);
    }
}

TEST_F(Store, APendingPurchasePaysWhenConfirmedAndComesBackAfterAKill)
{
    std::remove(ledger.c_str());
    auto [controller, store] = StartTestStore(TestStoreOutcome::Pending);
    controller->BuyProductID("coins", &window, false);
    // A pending purchase keeps the transaction open, and the window hears nothing until the store
    // decides.
    EXPECT_TRUE(controller->isTransaction);
    EXPECT_TRUE(window.told.empty());
    store->ApprovePending();
    EXPECT_EQ(window.told, std::vector<std::string>{"success coins"});
    EXPECT_FALSE(controller->isTransaction);
    EXPECT_EQ(Bought(), 1);

    // Paid while the game was away: the next start grants it, with no window told, and only once.
    controller->BuyProductID("bundle", &window, false);
    // Ends the controller and its store while the second purchase is still pending, so the store
    // pointer from above is dead from here on.
    IAPController::Reset();
    // A separate store object over the same ledger does the approval. It reaches the next start
    // only through the file.
    TestStore(ledger).ApprovePending();
    const int coinsBefore = Coins();
    StartTestStore(TestStoreOutcome::Success);
    // The second record is the bundle, with its 500 coins; the 1000 of the first purchase are
    // already in coinsBefore.
    EXPECT_EQ(Saved(), std::make_pair(2, coinsBefore + 500));
    EXPECT_EQ(DictionarySaveData::booster1Count(), 2);
    EXPECT_GT(GameState::CheckInfinityLivesTime(), 0);
    StartTestStore(TestStoreOutcome::Success);
    EXPECT_EQ(Bought(), 2);
    // Still the one message from "coins": the window that asked for the bundle belonged to the
    // controller that was reset.
    EXPECT_EQ(window.told.size(), 1u);
}

TEST_F(Store, APurchaseSavedButKilledBeforeTheStoreHeardOfItIsNotGrantedAgain)
{
    /// The game is killed between its save and the store's confirmation: the store never hears of it.
    class KilledBeforeConfirming final : public PurchaseStore
    {
    public:
        void Initialize(StoreListener& listener, const std::vector<std::string>& ids) override
        {
            inner.Initialize(listener, ids);
        }
        std::optional<StoreProduct> Product(const std::string& id) const override { return inner.Product(id); }
        void InitiatePurchase(const std::string& id) override { inner.InitiatePurchase(id); }
        // Swallows the confirmation, so the ledger keeps the purchase as undelivered although the
        // game has paid and saved it. The other calls go straight to the real test store.
        void ConfirmPendingPurchase(const StorePurchase& /*purchase*/) override {}

    private:
        TestStore inner{ledger};
    };
    std::remove(ledger.c_str());
    const int coinsBefore = Coins();
    Start(std::make_unique<KilledBeforeConfirming>()).BuyProductID("coins", &window, false);
    EXPECT_EQ(Saved(), std::make_pair(1, coinsBefore + 1000));

    // The next start delivers it again; the save knows its transaction, and the store now forgets it.
    StartTestStore(TestStoreOutcome::Success);
    // The purchase is delivered a second time, but its transaction is already in the save, so
    // neither the record nor the 1000 coins are added again.
    EXPECT_EQ(Saved(), std::make_pair(1, coinsBefore + 1000));
    auto [controller, store] = StartTestStore(TestStoreOutcome::Success);
    EXPECT_EQ(Bought(), 1);

    // A new purchase of the same product still pays.
    controller->BuyProductID("coins", &window, false);
    // Repeats are recognised by transaction and not by product. Comparing product ids would refuse
    // this purchase, and the player would pay for nothing.
    EXPECT_EQ(Saved(), std::make_pair(2, coinsBefore + 2000));
}

TEST_F(Store, AnOfferIsAHiddenCardThatTheStorePaysOnce)
{
    std::remove(ledger.c_str());
    auto [controller, store] = StartTestStore(TestStoreOutcome::Success);
    controller->BuyProductID("bundle", &window, true);
    // Read after the bundle has been paid, so the sum below holds only the 300 coins of the offer.
    const int coinsBefore = Coins();
    controller->BuyProductID("special", &window, false);
    EXPECT_EQ(window.told, (std::vector<std::string>{"success bundle", "success special"}));
    EXPECT_EQ(Saved(), std::make_pair(2, coinsBefore + 300));
    EXPECT_EQ(DictionarySaveData::booster2Count(), 1);
    // 10 is the intId of "bundle". The later purchase of "special", whose intId is 40, must not
    // replace it, although it is listed among the big cards.
    EXPECT_EQ(GameState::saveData().playerSaveData().lastPurchasedBigCard, 10) << "an offer is not a card of the shop";
    StartTestStore(TestStoreOutcome::Success);
    EXPECT_EQ(Bought(), 2);
}

TEST_F(Store, ConfirmationComesOnlyAfterTheSave)
{
    /// Reads the save back from disk when the store is told a purchase is done.
    class Watched final : public PurchaseStore
    {
    public:
        // The list is held by reference because the controller owns the store, and the test has to
        // read what was seen from outside.
        explicit Watched(std::vector<std::pair<int, int>>& seen) : inner(ledger), seen(seen) {}
        void Initialize(StoreListener& listener, const std::vector<std::string>& ids) override
        {
            inner.Initialize(listener, ids);
        }
        std::optional<StoreProduct> Product(const std::string& id) const override { return inner.Product(id); }
        void InitiatePurchase(const std::string& id) override { inner.InitiatePurchase(id); }
        void ConfirmPendingPurchase(const StorePurchase& purchase) override
        {
            // Has to come before the inner call: it records what the disk held at the moment of
            // confirmation. If the game confirmed first and saved later, the record would be
            // missing here.
            seen.push_back(Saved());
            inner.ConfirmPendingPurchase(purchase);
        }

    private:
        TestStore inner;
        std::vector<std::pair<int, int>>& seen;
    };
    std::remove(ledger.c_str());
    std::vector<std::pair<int, int>> seen;
    const int coinsBefore = Coins();
    auto& controller = Start(std::make_unique<Watched>(seen));
    controller.BuyProductID("coins", &window, false);
    // Exactly one entry also shows that the store was told once.
    EXPECT_THAT(seen, testing::ElementsAre(std::make_pair(1, coinsBefore + 1000)));
}

TEST_F(Store, ABuyDuringAPurchaseIsIgnoredAndAMissingStoreSaysNoConnection)
{
    std::remove(ledger.c_str());
    auto [controller, store] = StartTestStore(TestStoreOutcome::Pending);
    controller->BuyProductID("coins", &window, false);
    Window second;
    support::LogWatch log;
    // The first purchase is still pending, so this one is dropped with a line in the log and
    // without any call to its window.
    controller->BuyProductID("bundle", &second, false);
    EXPECT_THAT(log.text, testing::HasSubstr("Not completed IAP transactions is active yet!"));
    EXPECT_TRUE(second.told.empty());
    store->ApprovePending();
    EXPECT_EQ(window.told, std::vector<std::string>{"success coins"}) << "the first window is still the one told";

    const support::LogWatch quiet;
    auto& absent = Start(std::make_unique<AbsentStore>());
    EXPECT_EQ(absent.lastInitializationError, InitializationFailureReason::PurchasingUnavailable);
    // Having no store is an expected state, so the start must report its reason through
    // lastInitializationError without logging an error.
    EXPECT_EQ(quiet.errors, 0) << "a game without a store is not at fault for it: " << quiet.text;
    absent.BuyProductID("coins", &second, false);
    EXPECT_EQ(second.told, std::vector<std::string>{"no connection"});
    // The refusal must not leave the transaction open, or each later purchase would be ignored as
    // a second one.
    EXPECT_FALSE(absent.isTransaction);
    EXPECT_EQ(Bought(), 1);
}

TEST_F(Store, ADebugPurchaseNeedsTheDebugMode)
{
    auto& controller = Start(std::make_unique<AbsentStore>());
    // The last argument asks for a debug purchase. With the mode off it is treated like any other,
    // and here ends at the absent store.
    controller.BuyProductID("bundle", &window, false, true);
    EXPECT_EQ(window.told, std::vector<std::string>{"no connection"});
    DebugMode::Switch();
    ASSERT_TRUE(DebugMode::enabled());
    controller.BuyProductID("bundle", &window, false, true);
    // With the mode on, the same call pays without a store, so the second message is a success.
    EXPECT_EQ(window.told.back(), "success bundle");
    EXPECT_EQ(Bought(), 1);

    // An offer grants nothing by itself: its window does.
    const int coinsBefore = Coins();
    controller.BuyProductID("offer", &window, false, true);
    EXPECT_EQ(Coins(), coinsBefore);
    EXPECT_EQ(Bought(), 1);
    // The revenue is lower than the price: 4.99 times 0.7 is 3.493, which lies within the allowed
    // 0.01.
    EXPECT_NEAR(*controller.PurchaseRevenue("offer"), 3.49f, 0.01f);
    // An unknown product gives no value, which is different from a revenue of zero.
    EXPECT_FALSE(controller.PurchaseRevenue("nothing"));
}

TEST_F(Store, TheCheckAnswersAtOnceOfflineAndTimesOutOnAStoreThatNeverAnswers)
{
    struct Case
    {
        // A function and not a store, because a store is handed over for good: each pass makes its
        // own when it needs one.
        std::function<std::unique_ptr<PurchaseStore>()> store;
        bool serverCheck;
        IAPConnectionStatus status;
        float atMostSeconds;
    };
    const auto silent = [] {
        auto store = std::make_unique<PricingStore>();
        store->answers = false;
        return store;
    };
    // The last number is the time allowed. An absent store and a ready one must answer within a
    // tenth of a second, while the silent one may use up to nine before it is given up.
    const Case cases[] = {
        {[] { return std::make_unique<AbsentStore>(); }, false, IAPConnectionStatus::InitializationError, 0.1f},
        {[] { return std::make_unique<PricingStore>(); }, false, IAPConnectionStatus::Success, 0.1f},
        {silent, false, IAPConnectionStatus::InitializationTimeout, 9.0f},
    };
    for (const auto& [store, serverCheck, expected, atMostSeconds] : cases)
    {
        IAPController::Reset();
        IAPController::UseStore(store());
        IAPController::UseProducts(catalogue);
        auto& controller = IAPController::instance();
        std::optional<IAPConnectionStatus> status;
        // The check is a coroutine and needs a live component to step it; the object is destroyed
        // again at the end of the pass.
        const auto host = SceneObject::Create("Host")->AddComponent<Host>();
        host->StartCoroutine(controller.WaitForPurchasesAvailable([&](IAPConnectionStatus answer) { status = answer; }));
        // Fails when the time runs out without an answer, so a check that hangs shows up here and
        // not as a test that never ends.
        EXPECT_TRUE(support::StepUntil([&] { return status.has_value(); }, atMostSeconds));
        EXPECT_EQ(status, expected);
        EXPECT_FALSE(controller.isTransaction);
        Destroy(host);
    }
}

TEST_F(Store, TheShippedCatalogueSellsEveryProductInEachCurrency)
{
    // No catalogue is given to the controller in this test, so the bundles must be loaded before
    // it is first asked for.
    ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
    auto& controller = IAPController::instance();
    const auto all = controller.productSettings().allProducts();
    ASSERT_FALSE(all.empty());
    std::set<std::string> ids;
    std::set<int> numbers;
    for (const auto* product : all)
    {
        // insert reports false for a value already present, so a repeated id or number is caught
        // at the product that repeats it.
        EXPECT_TRUE(ids.insert(product->id).second) << product->id;
        EXPECT_TRUE(numbers.insert(product->intId).second) << product->id;
        for (const char* currency : {"USD", "RUB", "EUR"})
            EXPECT_GT(product->GetCurrentLocaleCost(currency), 0.0) << product->id << " in " << currency;
    }
}

}
}
