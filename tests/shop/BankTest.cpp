/*
 * Checks the texts a player meets when no purchase can be made or one has failed, by launching the
 * windows straight from the window manager on an empty canvas. Both tests wait for the asset
 * bundles before they choose a language and open a window.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "shop/store/IAPController.h"
#include "state/GameState.h"
#include "support/TestCanvas.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{

TEST(Bank, WithoutAStoreTheShopSaysAtOnceThatNothingIsSoldRatherThanBlamingTheConnection)
{
    support::ShowCanvas("");
    GameState::NewGame("");
    ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
    LocaleController::instance().LoadBundlesLocalization(Locale::en);
    // No store is given after this reset, which is the state under test.
    IAPController::Reset();
    WindowManager::instance()->LaunchBank(true);
    // The limit of one second is what "at once" means here.
    EXPECT_TRUE(support::StepUntil([] { return WindowManager::instance()->IsOpened(UIEntityKind::Window); }, 1.0f));
    support::StepSeconds(0.5f);
    EXPECT_EQ(support::At<Text>("Head/Article")->text, "No coins for sale");
    EXPECT_EQ(support::At<Text>("Info")->text, "Nothing here is sold for money: every coin is won in the levels.");
    EXPECT_FALSE(IAPController::instance().isTransaction);
    IAPController::Reset();
}

TEST(Bank, AFailedPurchaseIsToldInTheLanguageOfThePlayer)
{
    support::ShowCanvas("");
    GameState::NewGame("");
    ASSERT_TRUE(support::StepUntil([] { return AssetBundlesManager::instance()->areBundlesLoaded(); }));
    // The language is changed before the launch, so the window is filled in Russian from the
    // beginning.
    LocaleController::instance().ChangeLanguage(Locale::ru);
    WindowManager::instance()->LaunchPurchaseCancel();
    support::StepSeconds(1.0f);
    EXPECT_EQ(support::At<Text>("Head/Article")->text, "Покупка не прошла");
}

}
}
