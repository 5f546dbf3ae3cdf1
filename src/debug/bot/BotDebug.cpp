/*
 * Keeps the running figures of a series of bot runs in static members. Results and move counts
 * arrive through separate calls and are matched by their position in Wins and Moves, so each run
 * must add one entry to both.
 */
#include "debug/bot/BotDebug.h"

#include "mechanics/base/Counters.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace game
{
namespace
{

int MeanOf(const std::vector<int>& numbers)
{
    // Whole-number division drops the fraction: 3 and 4 give 3.
    return numbers.empty() ? 0 : std::reduce(numbers.begin(), numbers.end()) / static_cast<int>(numbers.size());
}

int LastOf(const std::vector<int>& numbers)
{
    return numbers.empty() ? 0 : numbers.back();
}

std::vector<int> MovesOfWonRuns()
{
    std::vector<int> moves;
    for (std::size_t run = 0; run < std::min(BotDebug::Moves.size(), BotDebug::Wins.size()); ++run)
        if (BotDebug::Wins[run] && BotDebug::Moves[run] != 0)
            moves.push_back(BotDebug::Moves[run]);
    return moves;
}

}

void BotDebug::Activate(bool status)
{
    // Asking for the state it already has changes nothing; switching off keeps the figures.
    if (std::exchange(isBot, status) == status)
        return;
    if (status)
        Reset();
    isFast = false;
}

void BotDebug::Reset()
{
    countOfRepeats = wins = loses = WholeMoves = 0;
    AverageMoves = AverageWinnedMoves = AverageMovesForWin = efficiency = progress = 0;
    Moves.clear();
    Wins.clear();
    MovesForWin.clear();
    Counters::Reset();
}

void BotDebug::AddWin(bool result)
{
    Wins.push_back(result);
    ++(result ? wins : loses);
    countOfRepeats = wins + loses;
    // With Repeats at 3, two wins and a loss give progress 100 and efficiency 66, and the third
    // result ends the silent presentation.
    progress = countOfRepeats * 100 / std::max(1, Repeats);
    efficiency = wins * 100 / countOfRepeats;
    if (countOfRepeats == Repeats)
        isFast = false;
}

void BotDebug::AddEndMoves(int moves)
{
    Moves.push_back(moves);
    // Only entries before the first 0 count: 5, 7, 0, 9 give 6.
    AverageMoves = MeanOf({Moves.begin(), std::ranges::find(Moves, 0)});
    AverageWinnedMoves = MeanOf(MovesOfWonRuns());
}

void BotDebug::AddMovesForWin(int count)
{
    MovesForWin.push_back(count);
    AverageMovesForWin = MeanOf(MovesForWin);
}

int BotDebug::GetLastMoves()
{
    return LastOf(Moves);
}

int BotDebug::GetLastWinnedMoves()
{
    return LastOf(MovesOfWonRuns());
}

int BotDebug::GetLastMovesForWin()
{
    return LastOf(MovesForWin);
}

}
