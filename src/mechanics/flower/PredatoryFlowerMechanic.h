#pragma once

#include "board/gems/GemColor.h"
#include "core/Game.h"

namespace game
{
class BoardController;

/// The names of the flower's templates and effects.
struct PredatoryFlowerKeys
{
    static constexpr const char* PrefabNameFormat = "PredatoryFlower_{0}_{1}";
    static constexpr const char* GemToFlower = "GemToFlower";
    static constexpr const char* Splash = "Splash";
    static constexpr const char* Random1 = "PredatoryFlower_Random_1";
    static constexpr const char* Random2 = "PredatoryFlower_Random_2";
    static constexpr const char* Random3 = "PredatoryFlower_Random_3";
    static constexpr int phases = 3;

    /// "PredatoryFlower_Red_2". The template of a colour's name eats the gems that its `flowerColor` names.
    static std::string GetPrefabName(GemColor color, int flowerPhase);
    /// A template of that phase for a colour drawn by the board's chances (the current board when none is given); empty
    /// when the board has no chances.
    static std::string GetRandomKeyColorConsiderChances(int flowerPhase, const Ref<BoardController>& board = nullptr);
};

namespace CommonOperations
{
/// The colour under which the predatory flower names the templates of its keys.
GemColor ToPrefabName(GemColor match3Color);
}
}
