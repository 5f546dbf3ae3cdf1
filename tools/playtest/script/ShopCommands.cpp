/*
 * Makes purchases and rewarded videos end as a script chooses. A test store, with its ledger in
 * the saves directory, replaces the store behind IAPController, and a purchase reports its end to
 * one shared result object. The commands take the text from there and clear it, so each result is
 * printed once. An outcome is normally chosen with "store" before "buy"; a purchase left pending
 * is finished by "store confirm".
 */
#include "playtest/script/Script.h"

#include "boot/loading/Controllers.h"
#include "shop/Advertisements.h"
#include "shop/store/IAPController.h"
#include "shop/store/PurchaseStore.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/SaveData.h"

#include <filesystem>
#include <ostream>

namespace playtest
{
namespace
{

using game::IAPController;

/// Tells the script how each purchase ended.
class PrintedWindow final : public game::IAPResult
{
public:
    void OnPurchaseSuccess(const std::string& id) override { told = "bought " + id; }
    void OnPurchaseFailed(bool noConnection) override { told = noConnection ? "no connection" : "not bought"; }

    // Empty while there is no result to print; a newer result replaces one not yet printed.
    std::string told;
};

PrintedWindow& printed()
{
    // Static because the controller is handed its address, and a pending purchase may report long
    // after the buy command has returned.
    static PrintedWindow window;
    return window;
}

std::string LedgerPath()
{
    // The same path for every test store, so a restarted one finds the ledger of the one before.
    return (std::filesystem::path(game::GameState::GetSavesDirectory()) / "test-store.txt").string();
}

game::TestStore* TestStoreInUse()
{
    // Null when another kind of store, or none, is in use.
    return dynamic_cast<game::TestStore*>(IAPController::instance().purchaseStore());
}

/// Starts purchasing anew over the test store, as the game does after it was closed, keeping the chosen outcome.
void RestartWithTestStore(game::TestStoreOutcome outcome)
{
    auto store = std::make_unique<game::TestStore>(LedgerPath());
    store->outcome = outcome;
    // The old controller state goes first, then the new store is set, and only then is the
    // instance asked for. That last call ignores its result: it is there to have purchasing start
    // now, not at the next command.
    IAPController::Reset();
    IAPController::UseStore(std::move(store));
    IAPController::instance();
}

void ScriptStore(Script& script, Arguments& arguments)
{
    const std::string word = arguments.Word();
    auto* store = TestStoreInUse();
    if (word == "confirm" || word == "restart")
    {
        if (!store)
            throw CommandFailed("no test store is in use; choose an outcome first");
        // Confirming keeps the store and pays what waits. Restarting replaces it, and the outcome
        // is passed by value, so it outlasts the old store.
        if (word == "confirm")
            store->ApprovePending();
        else
            RestartWithTestStore(store->outcome);
    }
    else if (const auto outcome = game::ParseOutcome<game::TestStoreOutcome>(word))
    {
        // A store already in use just changes its outcome, which leaves its pending purchases as
        // they are.
        if (store)
            store->outcome = *outcome;
        else
            RestartWithTestStore(*outcome);
    }
    else
        throw CommandFailed("the test store knows success, cancel, pending, failure, confirm and restart, not " + word);
    const auto& player = game::GameState::saveData().playerSaveData();
    // Takes the text and empties it in one go. After a confirmed purchase the line might read
    // "bought lamp, 3 purchases, 500 coins"; with nothing new to tell it starts at the count.
    const std::string told = std::exchange(printed().told, "");
    script.output() << told << (told.empty() ? "" : ", ") << player.purchasedProducts.size() << " purchases, "
                    << game::PlayingData::instance().coins() << " coins\n";
}

void Buy(Script& script, Arguments& arguments)
{
    const std::string id = arguments.Word();
    if (!IAPController::instance().GetProductById(id))
        throw CommandFailed("the catalogue has no product " + id);
    IAPController::instance().BuyProductID(id, &printed(), false);
    // No text yet means the purchase has not ended. Its result then shows up in the output of a
    // later store command.
    script.output() << (printed().told.empty() ? "waiting" : std::exchange(printed().told, "")) << '\n';
}

void ScriptAdverts(Script&, Arguments& arguments)
{
    const std::string word = arguments.Word();
    const auto outcome = game::ParseOutcome<game::TestAdvertOutcome>(word);
    if (!outcome)
        throw CommandFailed("the test adverts know watched, closed, failed and notloaded, not " + word);
    // Null when the game's adverts are not the test ones; they are then replaced for the whole
    // game, and later calls only change the outcome.
    auto adverts = std::dynamic_pointer_cast<game::TestAdvertisements>(game::Controllers::advertisements);
    if (!adverts)
    {
        adverts = std::make_shared<game::TestAdvertisements>();
        game::Controllers::advertisements = adverts;
    }
    adverts->outcome = *outcome;
}

const Commands shopCommands{
    {"store", "OUTCOME",
     "purchases go through the test store: success, cancel, pending, failure; confirm pays the waiting one, restart "
     "starts the store anew as after a kill",
     ScriptStore},
    {"buy", "PRODUCT", "buys a product of the catalogue and prints how it ended", Buy},
    {"advert", "OUTCOME", "rewarded videos come from test adverts: watched, closed, failed, notloaded", ScriptAdverts},
};

}
}
