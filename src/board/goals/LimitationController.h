#pragma once

#include "core/frame/CustomSceneBehaviour.h"

namespace game
{
/// The panel of the level bar that counts the moves or the time left.
class LimitationController final : public CustomSceneBehaviour
{
public:
    /// Spends the move of a successful turn; the first one costs a heart and starts the clock.
    void DicreaseMoves();
    /// The number of the turn in progress, or of the last one.
    int madeMoves() const { return movesMade; }
    void IncreaseMadeMoves() { ++movesMade; }
    void DecreaseMadeMoves() { --movesMade; }
    /// The moves left, or the steps of five seconds left.
    int GetRest() const;

    /// The limit has run out, and the board takes no input.
    static inline bool isOver = false;

    int movesLeft = 0;

private:
    int movesMade = 0;
};
}
