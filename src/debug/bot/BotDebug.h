#pragma once

#include "core/services/Presentation.h"

#include <vector>

namespace game
{

/// How the bot chooses its swap.
enum class BotLevel
{
    RandomMoves,
    Simple,
    Experienced,
    Professional
};

/// The switches of the testers' bot and the figures of its series of runs. None of it is saved.
class BotDebug
{
public:
    static void Activate(bool status);
    static void Reset();
    static void AddMove() { ++WholeMoves; }
    static void AddWin(bool result);
    static void AddEndMoves(int moves);
    static void AddMovesForWin(int count);
    static int GetLastMoves();
    static int GetLastWinnedMoves();
    static int GetLastMovesForWin();

    static inline bool isBot = false;
    /// Falls, crushes and flights end inside the call that starts them; the level is presented silent meanwhile.
    static inline bool& isFast = Presentation::isSilent;
    static inline BotLevel currentLevel = BotLevel::RandomMoves;
    static inline float timePerMove = 0.5f;
    static inline bool canMakeMovesIfNonStatic = true;
    static inline bool onlyEnding = false;
    static inline int additiveMoves = 100;
    static inline int Repeats = 1;
    static inline bool isNextLevel = false;
    static inline bool skipEnding = false;

    static inline int countOfRepeats = 0;
    static inline int WholeMoves = 0;
    static inline std::vector<int> Moves;
    static inline std::vector<bool> Wins;
    static inline std::vector<int> MovesForWin;
    static inline int wins = 0;
    static inline int loses = 0;
    static inline int AverageMoves = 0;
    static inline int AverageWinnedMoves = 0;
    static inline int AverageMovesForWin = 0;
    static inline int efficiency = 0;
    static inline int progress = 0;
};

} // namespace game
