#include "shop/WindowNoLivesController.h"

#include "boot/start/GameConfig.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "locale/LocaleController.h"
#include "locale/TextFunctions.h"
#include "services/UniversalAnalyticsController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"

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
    d.Field("timerPlate", &WindowNoLivesController::timerPlate);
    d.Field("wholeHeart", &WindowNoLivesController::wholeHeart);
    d.Field("emptyHeart", &WindowNoLivesController::emptyHeart);
    d.Operation("ReplenishLives", &WindowNoLivesController::ReplenishLives);
}

void WindowNoLivesController::OnWake()
{
    WindowController::OnWake();
    costReplenis->text = std::to_string(GameConfig::instance()->costFullHeart);
    UpdateText();
}

void WindowNoLivesController::Launch()
{
    isOpenZeroLives = GameState::GetVariable(TypesOfVariable::Heart) == 0;
    buttonBuy->Owner().SetActive(isOpenZeroLives);
    mainButton->Owner().SetActive(!isOpenZeroLives);
    WindowController::Launch();
}

void WindowNoLivesController::OnUpdate()
{
    constexpr float refreshSeconds = 0.5f;
    WindowController::OnUpdate();
    updateTimer += Time::Delta();
    if (updateTimer < refreshSeconds)
        return;
    updateTimer = 0.0f;
    UpdateText();
    // Lives have come back by themselves, so there is nothing left to sell.
    if (isOpenZeroLives && lives > 0)
        CloseBySystem();
}

void WindowNoLivesController::UpdateText()
{
    lives = GameState::GetVariable(TypesOfVariable::Heart);
    const bool isInfinite = lives == GameState::infiniteHearts;
    const bool isFull = lives >= GameState::maxHearts && !isInfinite;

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
    if (player.coins() < config->costFullHeart)
        return WindowManager::instance()->LaunchBank(false);

    SoundManager::instance()->PlayCoinWithdraw();
    SoundManager::instance()->PlayLifeGet();
    player.SpendCoins(config->costFullHeart, false);
    GameState::AddToVariable(config->countAddFullHeart, TypesOfVariable::Heart, true);
    GameState::SaveAsync();
    UniversalAnalyticsController::instance().PurchaseHearts(config->countAddFullHeart, config->costFullHeart,
                                                            player.currentLevel());
    UpdateText();
    CloseByUser();
}

}

template class engine::Registered<game::WindowNoLivesController>;
