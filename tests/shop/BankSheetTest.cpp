/*
 * Drives the shop sheet by script on a started map, with a test store giving each purchase a
 * chosen outcome, and then reads the controllers, windows and saved state directly. The store and
 * its controller are shared by the whole process, so the fixture resets them after each test, and
 * the catalogue test resets them before each case as well. The last test has no fixture: it plays
 * a payment that goes through between two starts, carried from one to the other by the ledger
 * file.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "playtest/script/Script.h"
#include "shop/bank/SheetBankController.h"
#include "shop/store/IAPController.h"
#include "shop/store/IapLoadingController.h"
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

/// The shop on the started map, bought from through the test store as a tester does.
class BankSheet : public testing::Test
{
protected:
    void SetUp() override { Play("start"); }
    void TearDown() override { IAPController::Reset(); }
    // The added wait lets windows finish opening or closing before a test looks at them. An ASSERT
    // here leaves only this helper, so a script that fails marks the test as failed while the
    // lines after the call still run.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines + "\nwait 60")) << script.error(); }
    /// Opens the shop from the coin counter, as a player does.
    Ref<SheetBankController> OpenShop()
    {
        // Gives null when no sheet came up, which is why the tests assert the result before using
        // it.
        Play("tap CoinTable");
        const auto sheet = script.Find("Sheet");
        return sheet ? sheet->GetComponent<SheetBankController>() : nullptr;
    }
    bool IsOpen(const std::string& name) { return WindowManager::instance()->IsThereSuchEntity(name); }
    int Coins() const { return PlayingData::instance().coins(); }

    std::ostringstream printed;
    playtest::Script script{printed};
};

TEST_F(BankSheet, EachOutcomeOfAPurchaseReachesThePlayer)
{
    struct Case
    {
        std::string outcome;
        int coinsAdded;
        bool cancelShown;
    };
    const Case cases[] = {{"success", 1000, false}, {"cancel", 0, true}, {"failure", 0, true}};
    for (const auto& [outcome, coinsAdded, cancelShown] : cases)
    {
        // The outcome is set before the tap, because it decides how the coming purchase ends.
        Play("store " + outcome);
        ASSERT_TRUE(OpenShop()) << outcome;
        // Read anew on each pass, since the success case leaves 1000 more coins behind for the
        // cases after it.
        const int before = Coins();
        Play("tap Slot_shop1\nwait 60");
        EXPECT_EQ(Coins(), before + coinsAdded) << outcome;
        EXPECT_FALSE(IsOpen(SheetBankController::templateName)) << "the shop closes after every attempt: " << outcome;
        EXPECT_EQ(IsOpen("WindowPurchaseCancel"), cancelShown) << outcome;
        EXPECT_FALSE(IAPController::instance().isTransaction);
        // The notice of a failed purchase is closed here so that the next pass starts from the
        // bare map, where the coin counter can be tapped.
        if (cancelShown)
            Play("tap Window/Button");
    }
}

TEST_F(BankSheet, APendingPurchaseKeepsTheVeilUntilTheStoreConfirmsIt)
{
    Play("store pending");
    ASSERT_TRUE(OpenShop());
    const int before = Coins();
    Play("tap Card_shop1");
    EXPECT_TRUE(IapLoadingController::instance()) << "nothing beneath takes a tap while the store answers";
    EXPECT_TRUE(IsOpen(SheetBankController::templateName));
    EXPECT_EQ(Coins(), before);

    Play("store confirm");
    // The coins arrive with the confirmation and not with the tap; until then the sheet, the veil
    // and the coin count stay as they were.
    EXPECT_EQ(Coins(), before + 1500);
    EXPECT_FALSE(IapLoadingController::instance());
    EXPECT_FALSE(IsOpen(SheetBankController::templateName));
    // Nothing is recorded until a big card has been bought, so the optional is checked before it
    // is dereferenced.
    ASSERT_TRUE(GameState::saveData().playerSaveData().lastPurchasedBigCard);
    EXPECT_EQ(*GameState::saveData().playerSaveData().lastPurchasedBigCard, 201);
}

TEST_F(BankSheet, TheStripStartsAtTheLastBigCardBought)
{
    // Six cards in view, and a hidden one after them, whose purchase moves nothing.
    std::string catalogue = "<XmlRoot>";
    for (int id = 1; id <= 7; ++id)
        catalogue += "<BigCard intId=\"" + std::to_string(id) + "\" id=\"card" + std::to_string(id) +
                     "\" name=\"shopCardStarter\"" + (id == 7 ? " hidden=\"true\"" : "") +
                     "><Cost currencyName=\"USD\">1</Cost></BigCard>";
    for (int id = 11; id <= 13; ++id)
        catalogue += "<SmallCard intId=\"" + std::to_string(id) + "\" id=\"pack" + std::to_string(id) +
                     "\" coins=\"100\" preview=\"true\"><Cost currencyName=\"USD\">1</Cost></SmallCard>";
    catalogue += "</XmlRoot>";
    // Each case holds the last card bought, the expected offset and the x of the first card. Every
    // step of the offset moves the strip 563 to the left: card 3 gives offset 2, and -2815 - 2 *
    // 563 = -3941. Card 6 would give 5 but stops at 4, so x is -2815 - 4 * 563 = -5067. Card 7 is
    // hidden and counts as no purchase at all.
    const std::tuple<std::optional<int>, int, float> cases[] = {
        {std::nullopt, 0, -5 * 563.0f}, {1, 0, -5 * 563.0f}, {3, 2, -7 * 563.0f}, {6, 4, -5067.0f}, {7, 0, -5 * 563.0f}};
    for (const auto& [lastBought, offset, firstX] : cases)
    {
        // After the reset, the catalogue and the store are handed over before instance() is
        // called, so that the new controller starts with them and not with those of the previous
        // case.
        IAPController::Reset();
        IAPController::UseProducts(catalogue);
        IAPController::UseStore(std::make_unique<TestStore>((std::filesystem::temp_directory_path() / "ledger.txt").string()));
        IAPController::instance();
        // Set before the sheet opens, since the offset is expected to be in place as soon as it is
        // shown.
        GameState::saveData().playerSaveData().lastPurchasedBigCard = lastBought;
        const auto sheet = OpenShop();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->offsetMultiplier, offset) << lastBought.value_or(0);
        // Seven big cards are in the catalogue, but the hidden one gets no controller.
        ASSERT_EQ(sheet->cardShopControllers.size(), 6u);
        EXPECT_FLOAT_EQ(sheet->cardShopControllers.front()->rect->anchoredPosition().x, firstX);
        // The first card keeps its place in the list whatever the offset: the strip is moved, not
        // reordered.
        EXPECT_EQ(sheet->cardShopControllers.front()->Owner().Name(), "Card_shop1");

        // Three packs in view: two columns, and a second row for the third.
        ASSERT_EQ(sheet->previewSlotShopControllers.size(), 3u);
        // Index 2 falls in column 2 % 2 = 0 and row 2 / 2 = 1, so it sits at the left edge, one
        // row height below the top.
        const Vec2 third = sheet->previewSlotShopControllers[2]->rect->anchoredPosition();
        EXPECT_FLOAT_EQ(third.x, sheet->smallCardsLeft);
        EXPECT_FLOAT_EQ(third.y, sheet->smallCardsTop - static_cast<float>(sheet->smallCardsSizeY));
        Play("tap Sheet/Close");
    }
}

TEST_F(BankSheet, MoreCoinsWidensTheShopToEveryPackAndTellsTheStoreSo)
{
    // A pending store leaves the purchase unfinished after the last tap, so the controller can be
    // asked about it while it is still under way.
    Play("store pending");
    auto sheet = OpenShop();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->rightArea->ActiveSelf()) << "the fifth pack waits for the wide view";
    Play("tap SeeMore");
    EXPECT_TRUE(sheet->disclosed);
    EXPECT_TRUE(sheet->rightArea->ActiveSelf());
    EXPECT_FALSE(sheet->rightAreaSmall->ActiveSelf());
    // The size is fixed first because the drag is given in screen points; it pulls the strip 1100
    // to the left, which brings the right area within reach of the tap.
    Play("size 1280 720\ndrag 1200 640 100 640\nwait 90\ntap RightArea/Slot_shop5");
    EXPECT_TRUE(IAPController::instance().disclosed) << "reported as bought from the wide view";
}

}
}

namespace game
{
namespace
{

TEST(StoreAtStart, APurchasePaidWhileTheGameWasAwayIsGrantedAsTheGameStarts)
{
    std::ostringstream printed;
    playtest::Script script(printed);
    // The purchase stays pending, so the coins read after it do not yet include what was bought.
    ASSERT_TRUE(script.Run("start\nstore pending\nbuy lumenfold.coins.small")) << script.error();
    const int coins = PlayingData::instance().coins();
    GameState::SaveSync(true);

    // The game is stopped; the payment goes through meanwhile; the next start pays it without the shop being opened.
    const std::string ledger = (std::filesystem::path(GameState::GetSavesDirectory()) / "test-store.txt").string();
    // The running controller is let go before the ledger is opened again. A temporary store
    // approves the payment and is gone at the end of its statement, and a fresh store then takes
    // up the same file for the next start.
    IAPController::Reset();
    TestStore(ledger).ApprovePending();
    IAPController::UseStore(std::make_unique<TestStore>(ledger));
    ASSERT_TRUE(script.Run("boot\nwait 600")) << script.error();
    EXPECT_EQ(PlayingData::instance().coins(), coins + 1000);
    // One entry shows that the payment was recorded as well as paid, and only once.
    EXPECT_EQ(GameState::saveData().playerSaveData().purchasedProducts.size(), 1u);
    IAPController::Reset();
}

}
}
