#pragma once

#include "core/Game.h"

namespace game
{

/// Explains the first out-of-moves offer of the game.
class TutorialFirstEndMovesController final : public Component
{
public:
    static bool potentiallyAvailable();
    static bool canBeStarted();
    /// Opens the offer itself.
    static Routine StartActions();
    static void Init();
    static void StartNewGame();
};

} // namespace game
