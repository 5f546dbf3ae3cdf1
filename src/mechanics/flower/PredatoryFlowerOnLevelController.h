#pragma once

#include "level/status/AdditionComponent.h"

#include <map>

namespace game
{
class GemController;
class PredatoryFlowerGemComponent;

/// Keeps the predatory flowers of the level, and decides which of them eats which destroyed gem.
class PredatoryFlowerOnLevelController final : public AdditionComponent
{
public:
    using Gems = std::vector<Ref<GemController>>;

    void Init() override;
    void OnGemDestroy(const Ref<GemController>& gem) override;
    void OnGemCrush(const Ref<GemController>& gem, DestroyType type, KindBomb bombType, std::optional<int> relatedMove) override;

    /// Assigns the gems of a match to the flowers of their colour beside it.
    void OnMatchDestroying(const Gems& neighbours, const Gems& match, const std::string& color) override;
    /// A collected gem that may be eaten flies into the flower it is assigned to.
    bool TryCatch(GemController& gem) override;
    int catchingTurn() const override { return 2; }
    /// Takes the gem's assignment away.
    Ref<PredatoryFlowerGemComponent> GetFlowerForGemOrNull(const Ref<GemController>& gem);

    void AddToList(const Ref<PredatoryFlowerGemComponent>& flower);
    void DeleteFromList(const Ref<PredatoryFlowerGemComponent>& flower);
    const std::vector<Ref<PredatoryFlowerGemComponent>>& flowers() const { return listOfFlowers; }

    /// Lower is better: a free flower beside the gem, a free one elsewhere, a fed one beside it, any other.
    int SortAvailableFlowers(const Ref<PredatoryFlowerGemComponent>& flower, const Gems& gemNeighbours) const;

    /// The objects on the four sides of an object's cell.
    static Gems ObjectsBeside(const Ref<GemController>& gem);
    /// Some destroyed object is still to be eaten by the flower.
    bool IsAssigned(const Ref<PredatoryFlowerGemComponent>& flower) const;

private:
    std::vector<Ref<PredatoryFlowerGemComponent>> listOfFlowers;
    std::map<Ref<GemController>, Ref<PredatoryFlowerGemComponent>> gemToFlowers;
};
}
