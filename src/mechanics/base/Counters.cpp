/*
 * Hands out one shared tally and, within it, one counter per kind of event, each built when its
 * accessor first runs. GetScoreForBot adds up the scores of all ten and so builds those that are
 * still absent.
 */
#include "mechanics/base/Counters.h"

#include "specials/base/BombsCounter.h"

namespace game
{
namespace
{
// Takes the member pointer by reference, so that the new counter stays in it and later calls
// return the same object.
template <class Counter>
Counter& MadeOnFirstUse(std::shared_ptr<Counter>& counter)
{
    if (!counter)
        counter = std::make_shared<Counter>();
    return *counter;
}
}

std::shared_ptr<Counters> Counters::instance()
{
    if (!instanceObject)
        Reset();
    // The caller shares ownership, so a tally in use outlives a Reset that replaces it.
    return instanceObject;
}

BlockersCounter& Counters::blockers()
{
    return MadeOnFirstUse(blockersCounter);
}

CollectCounter& Counters::collect()
{
    return MadeOnFirstUse(collectCounter);
}

PotionsCounter& Counters::potions()
{
    return MadeOnFirstUse(potionsCounter);
}

GrassCounter& Counters::grass()
{
    return MadeOnFirstUse(grassCounter);
}

BooksCounter& Counters::books()
{
    return MadeOnFirstUse(booksCounter);
}

BombsCounter& Counters::bombs()
{
    return MadeOnFirstUse(bombsCounter);
}

GooCounter& Counters::goo()
{
    return MadeOnFirstUse(gooCounter);
}

SurpriseBoxCounter& Counters::surpriseBoxes()
{
    return MadeOnFirstUse(surpriseBoxesCounter);
}

IceAlarmClocksCounter& Counters::iceAlarmClocks()
{
    return MadeOnFirstUse(iceAlarmClocksCounter);
}

OwlsCounter& Counters::owls()
{
    return MadeOnFirstUse(owlsCounter);
}

std::array<const ObjectMatchCounter*, 10> Counters::counters()
{
    // Going through the accessors rather than the members guarantees that none of these pointers
    // is null.
    return {&blockers(), &collect(), &potions(),       &grass(),          &books(),
            &bombs(),    &goo(),     &surpriseBoxes(), &iceAlarmClocks(), &owls()};
}

float Counters::GetScoreForBot()
{
    float score = 0.0f;
    for (const ObjectMatchCounter* counter : counters())
        score += counter->GetScore();
    return score;
}
}
