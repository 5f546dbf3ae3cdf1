#pragma once

#include "boot/bundles/AssetPathPrefab.h"

#include <array>

namespace game
{
/// Draws the tutorial of a level's loading screen, and keeps it for the screen that the next scene makes.
class LoadingTutorialManager
{
public:
    static constexpr int minimalLevel = 5;
    static constexpr std::array names = {"Amulet", "BombFly", "Dragonfly", "Line", "LineBomb", "LineFly", "Wrapped"};

    static AssetPathPrefab GetAssetPath() { return currentName.empty() ? GetRandomPath() : GetCurrentPath(); }
    static AssetPathPrefab GetRandomPath();
    static AssetPathPrefab GetCurrentPath();
    static void ResetCurrentName() { currentName.clear(); }
    static void SetTutorOn(bool enable) { isTutorOn = enable; }

    static inline bool isTutorOn = false;
    static inline std::string currentName;
};
}
