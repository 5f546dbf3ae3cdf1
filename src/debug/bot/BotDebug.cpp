#include "debug/bot/BotDebug.h"

#include "mechanics/base/Counters.h"

namespace game
{

void BotDebug::Reset()
{
    countOfRepeats = wins = loses = WholeMoves = 0;
    AverageMoves = AverageWinnedMoves = efficiency = progress = 0;
    Counters::Reset();
}

}
