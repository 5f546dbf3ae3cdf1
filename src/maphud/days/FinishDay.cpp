/*
 * Ties the fields of the finished-day view, of its row of rewards and of one reward to string
 * names, through which the description system reaches them. The names repeat the members letter
 * for letter, odd spellings included, so the two change together. The explicit instantiations at
 * the end register the three components.
 */
#include "maphud/days/FinishDayController.h"

#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/ending/CoinsFinishController.h"
#include "map/LocationMapCanvasController.h"

namespace game
{

void BonusController::Describe(Description<BonusController>& d)
{
    d.Field("animator", &BonusController::animator);
    d.Field("x2", &BonusController::x2);
    d.Field("x3", &BonusController::x3);
    d.Field("timeText", &BonusController::timeText);
    d.Field("icon", &BonusController::icon);
}

void FinishDayBottomUIController::Describe(Description<FinishDayBottomUIController>& d)
{
    d.Field("BonusTarget", &FinishDayBottomUIController::BonusTarget);
    d.Field("HeartsTarget", &FinishDayBottomUIController::HeartsTarget);
    d.Field("HeartsPrefsIndex", &FinishDayBottomUIController::HeartsPrefsIndex);
    d.Field("bonusWidth", &FinishDayBottomUIController::bonusWidth);
    d.Field("plusWidthDistanse", &FinishDayBottomUIController::plusWidthDistanse);
    d.Field("bonusPrefs", &FinishDayBottomUIController::bonusPrefs);
    d.Field("plusWidthPref", &FinishDayBottomUIController::plusWidthPref);
    d.Field("rect", &FinishDayBottomUIController::rect);
}

void FinishDayController::Describe(Description<FinishDayController>& d)
{
    // The base class's description is taken in first; the two components above derive from
    // Component and list their own fields alone.
    d.Inherit<ViewController>();
    d.Field("canvasLocationMap", &FinishDayController::canvasLocationMap);
    d.Field("botomUI", &FinishDayController::botomUI);
    d.Field("animator", &FinishDayController::animator);
    d.Field("coinsController", &FinishDayController::coinsController);
    d.Field("timeCollectCoin", &FinishDayController::timeCollectCoin);
    d.Field("timeChestFly", &FinishDayController::timeChestFly);
    d.Field("chestFinishRect", &FinishDayController::chestFinishRect);
    d.Field("chestFinishImage", &FinishDayController::chestFinishImage);
    d.Field("greatTextContainer", &FinishDayController::greatTextContainer);
    // An operation, not a field: a clip of the animator calls it by this name when the praise word
    // may start, and LaunchCoroutine waits for the flag it sets.
    d.Operation("GreatTextMayStart", &FinishDayController::GreatTextMayStart);
}

}

template class engine::Registered<game::BonusController>;
template class engine::Registered<game::FinishDayBottomUIController>;
template class engine::Registered<game::FinishDayController>;
