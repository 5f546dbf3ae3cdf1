#pragma once

#include "maphud/LocationMapInterfaceController.h"

namespace game
{

/// The coins' counter, which leads to the bank.
class CoinsTableInterfaceController final : public LocationMapInterfaceController
{
    void OnClick() override;
    void AddValueOnDebugMode() override;
};

/// The crystals' counter, which explains how they are earned.
class CrystalTableInterfaceController final : public LocationMapInterfaceController
{
    void OnClick() override;
    void AddValueOnDebugMode() override;
};

/// The button that opens the settings.
class SettingslTableInterfaceController final : public LocationMapInterfaceController
{
    void OnClick() override;
};

}
