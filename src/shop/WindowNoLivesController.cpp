/*
 * Runs the lives window: shows the count and the timer, and gives lives for coins or for a
 * finished video. Launch records in isOpenZeroLives whether the player came with none, which
 * decides the buttons shown. OnUpdate rereads the state about twice a second through UpdateText,
 * which stores the count in lives, and closes the window when lives have come back by themselves.
 * A purchase and a finished video close it as well. The button operations test isDestroyed first,
 * since a fading window can still be hit.
 */
#include "shop/WindowNoLivesController.h"

#include "boot/loading/Controllers.h"
#include "boot/start/GameConfig.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "locale/LocaleController.h"
#include "locale/TextFunctions.h"
#include "maphud/book/MenuTasksController.h"
#include "services/UniversalAnalyticsController.h"
#include "services/social/FacebookAPIController.h"
#include "shop/Advertisements.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "ui/hints/Tooltip.h"

namespace game
{

void WindowManager::LaunchNoLives()
{
    Open<WindowNoLivesController>("WindowLives");
}

void WindowNoLivesController::Describe(Description<WindowNoLivesController>& d)
{
    d.Inherit<WindowController>();
    d.Field("ConditionText", &WindowNoLivesController::ConditionText);
    d.Field("TimerText", &WindowNoLivesController::TimerText);
    d.Field("HeartText", &WindowNoLivesController::HeartText);
    d.Field("costReplenis", &WindowNoLivesController::costReplenis);
    d.Field("InfinityIcon", &WindowNoLivesController::InfinityIcon);
    d.Field("buttonBuy", &WindowNoLivesController::buttonBuy);
    d.Field("buttonAdvertisement", &WindowNoLivesController::buttonAdvertisement);
    d.Field("lookVideo", &WindowNoLivesController::lookVideo);
    d.Operation("AddLifeAdvertisement", &WindowNoLivesController::AddLifeAdvertisement);
    d.Field("buttonSend", &WindowNoLivesController::buttonSend);
    d.Field("buttonAsk", &WindowNoLivesController::buttonAsk);
    d.Operation("PushLives", &WindowNoLivesController::PushLives);
    d.Operation("GetLives", &WindowNoLivesController::GetLives);
    d.Field("timerPlate", &WindowNoLivesController::timerPlate);
    d.Field("wholeHeart", &WindowNoLivesController::wholeHeart);
    d.Field("emptyHeart", &WindowNoLivesController::emptyHeart);
    d.Operation("ReplenishLives", &WindowNoLivesController::ReplenishLives);
}

void WindowNoLivesController::OnWake()
{
    WindowController::OnWake();
    // The price is written once on waking; ReplenishLives reads the same configuration value again
    // when it charges.
    costReplenis->text = std::to_string(GameConfig::instance()->costFullHeart);
    UpdateText();
}

void WindowNoLivesController::Launch()
{
    // Taken once per launch: the buttons and the automatic close depend on how the window was
    // opened, not on the present count.
    isOpenZeroLives = GameState::GetVariable(TypesOfVariable::Heart) == 0;
    buttonBuy->Owner().SetActive(isOpenZeroLives);
    // Without an advert service a video button would lead nowhere.
    const bool video = isOpenZeroLives && Controllers::advertisements;
    if (buttonAdvertisement)
        buttonAdvertisement->Owner().SetActive(video);
    if (lookVideo)
        lookVideo->SetActive(video);
    // The main button and the buy button exclude each other: a player who still has lives can only
    // dismiss the window here, which is all MainCoroutine does.
    mainButton->Owner().SetActive(!isOpenZeroLives);
    for (const auto& button : {buttonSend, buttonAsk})
        if (button)
            button->SetActive(FacebookAPIController::CanConnect());
    WindowController::Launch();
}

void WindowNoLivesController::OnUpdate()
{
    constexpr float refreshSeconds = 0.5f;
    WindowController::OnUpdate();
    // Frame times add up to half a second before a refresh, so at 60 frames a second the texts are
    // rebuilt about every 30 frames.
    updateTimer += Time::Delta();
    if (updateTimer < refreshSeconds)
        return;
    updateTimer = 0.0f;
    // Has to run before the test below, which reads the count it stores. With a maximum of, say,
    // 5, a count of 1 to 4 closes a window opened at zero, while a full count leaves it open.
    UpdateText();
    // Lives have come back by themselves, so there is nothing left to sell.
    if (isOpenZeroLives && lives > 0 && lives < GameState::maxHearts && !addLiveAdvertisement)
        CloseBySystem();
}

void WindowNoLivesController::UpdateText()
{
    lives = GameState::GetVariable(TypesOfVariable::Heart);
    // Endless lives are a marker value in the same variable as the count. It is kept out of
    // isFull, or a marker at or above the maximum would hide the timer.
    const bool isInfinite = lives == GameState::infiniteHearts;
    const bool isFull = lives >= GameState::maxHearts && !isInfinite;

    // With a maximum of, say, 5: 5 lives hide the timer plate, 3 show it with the time to the next
    // life, and 0 also blanks the number and swaps in the empty heart.
    timerPlate->SetActive(!isFull);
    TimerText->text = isFull ? "" : Functions::GetHeartTime(isInfinite, false);
    ConditionText->text = LocaleController::instance().GetLabel(isFull       ? "maxLives"
                                                                : isInfinite ? "timeToInfinityLives"
                                                                             : "timeToNextLives");
    HeartText->text = lives < 1 ? "" : std::to_string(lives);
    HeartText->SetEnabled(!isInfinite);
    InfinityIcon->SetEnabled(isInfinite);
    wholeHeart->SetActive(lives >= 1);
    emptyHeart->SetActive(lives < 1);
}

void WindowNoLivesController::ReplenishLives()
{
    const auto config = GameConfig::instance();
    auto& player = PlayingData::instance();
    // The button can still be hit while the window fades, and must not charge twice.
    if (isDestroyed || player.coins() < 0 || GameState::GetVariable(TypesOfVariable::Heart) < 0)
        return;
    // Too few coins lead to the bank instead, before anything has been charged or given.
    if (player.coins() < config->costFullHeart)
        return WindowManager::instance()->LaunchBank(false);

    SoundManager::instance()->PlayCoinWithdraw();
    SoundManager::instance()->PlayLifeGet();
    player.SpendCoins(config->costFullHeart, false);
    GameState::AddToVariable(config->countAddFullHeart, TypesOfVariable::Heart, true);
    // Follows both the charge and the new lives, so the save covers the two together.
    GameState::SaveAsync();
    UniversalAnalyticsController::instance().PurchaseHearts(config->countAddFullHeart, config->costFullHeart,
                                                            player.currentLevel());
    // The window stays visible while it closes, so its count is brought up to date first.
    UpdateText();
    CloseByUser();
}

void WindowNoLivesController::PushLives()
{
    if (isDestroyed)
        return;
    if (FacebookAPIController::instance().isConnected)
        WindowManager::instance()->LaunchSendHeartWindow(false);
    else
        WindowManager::instance()->LaunchTasksAndCloseAll(static_cast<int>(MenuTasksController::View::Messages));
}

void WindowNoLivesController::GetLives()
{
    if (isDestroyed)
        return;
    if (FacebookAPIController::instance().isConnected)
        WindowManager::instance()->LaunchAskHeartWindow();
    else
        WindowManager::instance()->LaunchTasksAndCloseAll(static_cast<int>(MenuTasksController::View::Messages));
}

void WindowNoLivesController::AddLifeAdvertisement()
{
    // The button is needed below as the place where the tooltip points.
    if (isDestroyed || !buttonAdvertisement)
        return;
    const auto button = buttonAdvertisement->GetComponent<RectTransform>();
    // The result arrives later, when the window may be gone, so the callback holds a Ref and tests
    // it rather than using a bare this. A video that was not finished gives nothing.
    const auto onResult = [window = Ref<WindowNoLivesController>(this)](ShowBannerResult result) {
        if (!window || result != ShowBannerResult::Finished)
            return;
        // Set before the count changes, so that OnUpdate does not take the new life for one that
        // came back by itself and close the window on that ground.
        window->addLiveAdvertisement = true;
        // A count below zero is raised to zero before the life is added, and the sum is capped.
        // With a maximum of, say, 5: -1 becomes 1, 2 becomes 3, and 5 stays 5.
        GameState::SetVariable(std::min(GameState::maxHearts, std::max(0, GameState::GetVariable(TypesOfVariable::Heart)) + 1),
                               TypesOfVariable::Heart);
        window->CloseBySystem();
    };
    // A true answer ends the work here and leaves the rest to the callback. No service or a false
    // answer falls through to the tooltip, which is skipped when its text is not found.
    if (Controllers::advertisements && Controllers::advertisements->ShowRewardedVideo(onResult, VideoType::AddLife))
        return;
    if (const auto* tooltip = LocaleController::instance().GetTooltip("AdvertisementLoading"))
        Tooltip::Show(button, tooltip->text, TooltipArrowDir::Down);
}

}

template class engine::Registered<game::WindowNoLivesController>;
