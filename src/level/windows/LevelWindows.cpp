/*
 * Chooses the window that follows a lost or abandoned try by the number of lives left, and starts
 * rewarded videos for the windows' buttons.
 */
#include "level/windows/LevelWindows.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "engine/ui/RectTransform.h"
#include "level/scene/SceneController.h"
#include "locale/LocaleController.h"
#include "ui/hints/Tooltip.h"
#include "ui/system/WindowManager.h"

namespace game::LevelWindows
{

void OfferAnotherTry(int lives, bool byPauseMenu)
{
    constexpr int firstLevelWithBoosterOffer = 15;
    const bool isEarlyLevel = NavigationController::lastLevelType == LevelType::Narrative &&
                              NavigationController::lastLevel < firstLevelWithBoosterOffer;
    // With one life left the booster window replaces the retry window, except in narrative levels
    // below 15: level 15 with one life offers boosters, level 14 with one life a plain retry.
    if (lives <= 0)
        SceneController::instance()->BackToLocation(true, byPauseMenu, false);
    else if (isEarlyLevel || lives != 1)
        WindowManager::instance()->LaunchRetryMoves();
    else
        WindowManager::instance()->LaunchUseBooster();
}

bool ShowVideo(const Ref<RectTransform>& button, VideoType type, std::function<void(ShowBannerResult)> onResult)
{
    const auto report = [button, onResult = std::move(onResult)](ShowBannerResult result) {
        if (button)
            onResult(result);
    };
    // A null advertisements controller is treated like a video that is not ready, so both cases
    // end in the tooltip and false.
    if (Controllers::advertisements && Controllers::advertisements->ShowRewardedVideo(report, type))
        return true;
    if (const auto* tooltip = LocaleController::instance().GetTooltip("AdvertisementLoading"))
        Tooltip::Show(button, tooltip->text, TooltipArrowDir::Down);
    return false;
}

}
