#include "shop/store/IAPController.h"
#include "ui/system/SheetController.h"
#include "ui/system/WindowManager.h"

namespace game
{

void WindowManager::LaunchBank(bool fromMap)
{
    if (IsThereSuchEntity<SheetController>("SheetBank"))
        return;
    // Without a store the start-up fails at once, so the player hears of the missing connection without a wait.
    StartCoroutine(IAPController::instance().WaitForPurchasesAvailable([fromMap](IAPConnectionStatus status) {
        if (status != IAPConnectionStatus::Success)
            return WindowManager::instance()->LaunchNoConnection();
        WindowManager::instance()->LaunchDialogSimple(DialogSimpleButtons::Ok, fromMap ? "@bankCoinsTitle" : "@bankTooFewTitle",
                                                      "@bankEarnInfo");
    }));
}

void WindowManager::LaunchPurchaseCancel()
{
    LaunchDialogSimple(DialogSimpleButtons::Ok, "@purchaseCancelTitle", "@purchaseCancelInfo");
}

}
