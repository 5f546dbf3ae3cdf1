#pragma once

#include "level/status/AdditionComponent.h"

namespace game
{
class UnicornGemComponent;

/// Keeps the meadows of the level, and sees that the unicorn goal is complete once the last of them is gone.
class UnicornOnLevelController final : public AdditionComponent
{
public:
    void Init() override { listOfUnicorns.clear(); }

    void AddToList(const Ref<UnicornGemComponent>& unicorn);
    void DeleteFromList(const Ref<UnicornGemComponent>& unicorn);
    /// With the setting `fixTheLastUnicorn`, gives the unicorn goal what it still misses.
    static void FixTheLastUnicornIfNeed();

    int count() const { return static_cast<int>(listOfUnicorns.size()); }

private:
    std::vector<Ref<UnicornGemComponent>> listOfUnicorns;
};
}
