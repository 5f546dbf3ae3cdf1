#pragma once

#include "board/turn/KindBomb.h"
#include "debug/bot/ObjectMatchCounter.h"

#include <map>

namespace game
{
/// Counts the specials made and crushed in a level, by family. Both lines are one family.
class BombsCounter final : public ObjectMatchCounter
{
public:
    BombsCounter();

    void AddGenerates(KindBomb type, unsigned count);
    void AddCrushes(KindBomb type, unsigned count);
    std::map<KindBomb, int> GetStatisticGeneratedBomb() const;
};
}
