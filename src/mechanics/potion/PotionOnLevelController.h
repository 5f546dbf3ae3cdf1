#pragma once

#include "level/status/AdditionComponent.h"

namespace game
{
class BoardController;
class PotionController;

/// Keeps the potions of the level, and knows which gems they want.
class PotionOnLevelController final : public AdditionComponent
{
public:
    using Potions = std::vector<Ref<PotionController>>;

    void Init() override { registered.clear(); }
    /// Registers the potions of a copied board, each with the progress of its original.
    void Init(const Ref<BoardController>& currentBoard, const Potions& inputPotions);
    void AddPotion(const Ref<PotionController>& potion);
    void RemovePotion(const Ref<PotionController>& potion) { std::erase(registered, potion); }

    const Potions& potions() const { return registered; }
    /// The available potions that want this gem now, as "RedGem".
    Potions GetPotionsWithCurrentTask(const std::string& task) const;
    /// What each available potion wants now.
    std::vector<std::string> GetCurrentTasks() const;
    /// The plain gems of the colours that the potions want now.
    std::vector<Ref<GemController>> GetTargetGemsForPotions() const;
    /// One of them still needs gems.
    static bool IsInPotionsElementsWithCount(const Potions& list);
    /// The first of those with the fewest tasks, and then the fewest gems, to go.
    static Ref<PotionController> GetMaxAlmostCompletePotion(const Potions& list);

    /// A collected gem flies into the potion nearest to done of those that want it now.
    bool TryCatch(GemController& gem) override;
    int catchingTurn() const override { return 1; }
    /// Some potion that still needs gems wants this one now.
    bool Wants(const Ref<GemController>& gem) const override;

private:
    Potions registered;
};
}
