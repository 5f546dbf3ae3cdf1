#pragma once

#include "core/Game.h"

namespace game
{
/// The version numbers of this build.
class GameVersionConfig final : public SettingsAsset
{
public:
    static const AssetRef<GameVersionConfig>& Instance();

    /// Names this build's folder on the bundle server.
    int GetAssetBundlesNumber(bool considerServerData) const;
};
}
