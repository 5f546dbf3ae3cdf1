#include "ui/settings/OneTapViews.h"

#include "engine/describe/Description.h"
#include "locale/LocaleController.h"
#include "services/UniversalAnalyticsController.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/DictionarySaveData.h"
#include "ui/hints/TextNotificationController.h"
#include "ui/settings/SettingsWindows.h"

namespace game
{

void WindowManager::LaunchInstructionsView()
{
    Open<InstructionsViewController>("InstructionsView", [](auto& view) { view.Init(); });
}

void WindowManager::LaunchEstimateGameView()
{
    Open<EstimateGameViewController>("EstimateGameView_" + LocaleController::instance().GetCurrentLocale(),
                                     [](auto& view) { view.Init(); });
}

void InstructionsViewController::Init()
{
    ViewController::Init();
    // It counts as open, as a window does: the map's figures pause out of sight behind it, and what the map has queued
    // to show next waits until it has gone.
    AddToList(true);
}

void InstructionsViewController::OnUpdate()
{
    if (IsDismissed())
        Close();
}

bool InstructionsViewController::CloseOnce()
{
    if (!isInitialize || std::exchange(isClicked, true))
        return false;
    StartCoroutine(Destroying());
    return true;
}

void EstimateGameViewController::Describe(Description<EstimateGameViewController>& d)
{
    d.Inherit<ViewController>();
    d.Operation("Click", &EstimateGameViewController::Click);
    d.Operation("Close", &EstimateGameViewController::Close);
}

void EstimateGameViewController::Click()
{
    if (!CloseOnce())
        return;
    // A build that is in no store has no page to open: the player's stars are thanked for here.
    if (!WindowSettingsController::OpenStorePage())
        TextNotificationController::instance()->ShowNotificationLocalized("rateGameThanks");
    DictionarySaveData::userAlreadyEstimated.Set(true);
    GameState::SaveAsync();
    UniversalAnalyticsController::instance().EstimateClick(PlayingData::instance().currentLevel() - 1);
}

void EstimateGameViewController::Close()
{
    if (!CloseOnce())
        return;
    GameState::SaveAsync();
    UniversalAnalyticsController::instance().EstimateSkip(PlayingData::instance().currentLevel() - 1);
}

}

template class engine::Registered<game::InstructionsViewController>;
template class engine::Registered<game::EstimateGameViewController>;
