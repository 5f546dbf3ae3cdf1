/*
 * Keeps the counts of specials under text names, each made of a family from ScoringFamily and the
 * ending "Generate" or "Crush".
 */
#include "specials/base/BombsCounter.h"

namespace game
{
namespace
{
/// What the bot's scoring tables call the special's family.
std::string ScoringFamily(KindBomb type)
{
    // Horizontal, Vertical and Stripped all reach the default and share one count.
    switch (type)
    {
    case KindBomb::Wrapped:
        return "Wrapped";
    case KindBomb::Colour:
        return "Amulet";
    case KindBomb::Dragonfly:
        return "Dragonfly";
    default:
        return "Stripped";
    }
}
}

// These names must match what ScoringFamily and the two endings produce.
BombsCounter::BombsCounter()
    : ObjectMatchCounter("Bombs", {"StrippedGenerate", "StrippedCrush", "DragonflyGenerate", "DragonflyCrush", "WrappedGenerate",
                                   "WrappedCrush", "AmuletGenerate", "AmuletCrush"})
{
}

void BombsCounter::AddGenerates(KindBomb type, unsigned count)
{
    // None would otherwise fall into the default family and be counted as "Stripped".
    if (type != KindBomb::None)
        AddAttribute(ScoringFamily(type) + "Generate", count);
}

void BombsCounter::AddCrushes(KindBomb type, unsigned count)
{
    if (type != KindBomb::None)
        AddAttribute(ScoringFamily(type) + "Crush", count);
}

std::map<KindBomb, int> BombsCounter::GetStatisticGeneratedBomb() const
{
    std::map<KindBomb, int> made;
    // Stripped stands for both lines here. Every family gets an entry, even with a count of zero.
    for (const KindBomb type : {KindBomb::Stripped, KindBomb::Wrapped, KindBomb::Dragonfly, KindBomb::Colour})
        made[type] = static_cast<int>(GetCount(ScoringFamily(type) + "Generate"));
    return made;
}
}
