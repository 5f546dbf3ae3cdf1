/*
 * Opens a window for a tap on the coins, the crystals or the settings and counts the opening in
 * the map's statistic; in the debug mode, holding the coins or the crystals also adds some.
 */
#include "maphud/TableInterfaceControllers.h"

#include "engine/describe/Description.h"
#include "map/LocationMapController.h"
#include "state/PlayingData.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
// Given at each repeat of a held press, so a hold of a little over one second gives 200 coins.
constexpr int testerCoins = 100;
constexpr int testerCrystals = 5;
}

void CoinsTableInterfaceController::OnClick()
{
    WindowManager::instance()->LaunchBank(true);
    mapController->statistic.AddOpenBank();
}

void CoinsTableInterfaceController::AddValueOnDebugMode()
{
    PlayingData::instance().AddCoins(testerCoins, true);
}

void CrystalTableInterfaceController::OnClick()
{
    WindowManager::instance()->LaunchInstructionsView();
    mapController->statistic.AddOpenCrystals();
}

void CrystalTableInterfaceController::AddValueOnDebugMode()
{
    PlayingData::instance().AddCrystals(testerCrystals, true);
}

void SettingslTableInterfaceController::OnClick()
{
    WindowManager::instance()->LaunchSettings();
    mapController->statistic.AddOpenSettings();
}

}

template class engine::Registered<game::CoinsTableInterfaceController>;
template class engine::Registered<game::CrystalTableInterfaceController>;
template class engine::Registered<game::SettingslTableInterfaceController>;
