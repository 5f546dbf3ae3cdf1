/*
 * Pairs gems that are being destroyed with the flowers that will eat them. The match and crush
 * callbacks write gemToFlowers, TryCatch later takes a gem's entry out and sends the gem flying,
 * and OnGemDestroy drops an entry that was not used. An entry therefore has to be written before
 * its gem is offered to TryCatch. The flowers stay in the order in which they were added, and that
 * order settles ties.
 */
#include "mechanics/flower/PredatoryFlowerOnLevelController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "mechanics/flower/PredatoryFlowerController.h"

namespace game
{
namespace
{
bool Contains(const PredatoryFlowerOnLevelController::Gems& gems, const Ref<GemController>& gem)
{
    return std::ranges::find(gems, gem) != gems.end();
}
}

void PredatoryFlowerOnLevelController::Init()
{
    listOfFlowers.clear();
    gemToFlowers.clear();
}

PredatoryFlowerOnLevelController::Gems PredatoryFlowerOnLevelController::ObjectsBeside(const Ref<GemController>& gem)
{
    Gems beside;
    // A null gem, or one without a board or a cell, has no neighbours and gives an empty list.
    const auto cell = gem && gem->board ? gem->myCell() : nullptr;
    if (!cell)
        return beside;
    for (const auto& next : cell->cellAroundForMatch.GetCellsAroundCrossed())
        if (const auto neighbour = next ? gem->board->GetGem(next) : nullptr)
            beside.push_back(neighbour);
    return beside;
}

void PredatoryFlowerOnLevelController::AddToList(const Ref<PredatoryFlowerGemComponent>& flower)
{
    if (flower && std::ranges::find(listOfFlowers, flower) == listOfFlowers.end())
        listOfFlowers.push_back(flower);
}

void PredatoryFlowerOnLevelController::DeleteFromList(const Ref<PredatoryFlowerGemComponent>& flower)
{
    std::erase(listOfFlowers, flower);
}

bool PredatoryFlowerOnLevelController::IsAssigned(const Ref<PredatoryFlowerGemComponent>& flower) const
{
    return std::ranges::any_of(gemToFlowers, [&](const auto& entry) { return entry.second == flower; });
}

int PredatoryFlowerOnLevelController::SortAvailableFlowers(const Ref<PredatoryFlowerGemComponent>& flower,
                                                           const Gems& gemNeighbours) const
{
    const bool beside = Contains(gemNeighbours, flower->gemController());
    if (!IsAssigned(flower))
        return beside ? 0 : 1;
    return beside ? 2 : 3;
}

void PredatoryFlowerOnLevelController::OnMatchDestroying(const Gems& neighbours, const Gems& match, const std::string& color)
{
    // A flower qualifies by standing beside the match as a whole; it need not touch the gem it is
    // given.
    std::vector<Ref<PredatoryFlowerGemComponent>> candidates;
    for (const auto& flower : listOfFlowers)
        if (flower && flower->color() == color && Contains(neighbours, flower->gemController()))
            candidates.push_back(flower);
    if (candidates.empty())
        return;

    for (const auto& gem : match)
    {
        if (!gem)
            continue;
        const Gems beside = ObjectsBeside(gem);
        // Flowers that rank alike keep the order of the level's list, not that of the previous gem.
        auto ranked = candidates;
        std::ranges::stable_sort(ranked, {}, [&](const auto& flower) { return SortAvailableFlowers(flower, beside); });
        // Stored before the next gem is ranked, so IsAssigned already counts it and the gems
        // spread over the flowers. With free flowers A and B and two gems that both touch only A,
        // the first gem ranks A 0 and B 1 and goes to A; the second ranks A 2 and B 1 and goes to
        // B.
        gemToFlowers[gem] = ranked.front();
    }
}

void PredatoryFlowerOnLevelController::OnGemCrush(const Ref<GemController>& gem, DestroyType type, KindBomb bombType,
                                                  std::optional<int> /*relatedMove*/)
{
    if (!gem || type != DestroyType::Bomb || bombType == KindBomb::None)
        return;
    const Gems beside = ObjectsBeside(gem);
    const auto eater = std::ranges::find_if(listOfFlowers, [&](const auto& flower) {
        return flower && flower->color() == gem->color() && Contains(beside, flower->gemController());
    });
    // The entry is written even without an eater: the null replaces an assignment left by a match,
    // and GetFlowerForGemOrNull then returns null.
    gemToFlowers[gem] = eater == listOfFlowers.end() ? nullptr : *eater;
}

Ref<PredatoryFlowerGemComponent> PredatoryFlowerOnLevelController::GetFlowerForGemOrNull(const Ref<GemController>& gem)
{
    const auto found = gemToFlowers.find(gem);
    if (found == gemToFlowers.end())
        return nullptr;
    // Copied out first, because the erase invalidates the iterator. The entry is used up even when
    // the flower turns out to be gone.
    const auto flower = found->second;
    gemToFlowers.erase(found);
    return flower && flower->IsNotNull() ? flower : nullptr;
}

void PredatoryFlowerOnLevelController::OnGemDestroy(const Ref<GemController>& gem)
{
    gemToFlowers.erase(gem);
    AdditionComponent::OnGemDestroy(gem);
}

bool PredatoryFlowerOnLevelController::TryCatch(GemController& gem)
{
    // The flag is tested first, so a gem that may not be eaten keeps its entry until OnGemDestroy.
    const auto flower = gem.canBeEatenByPredatoryFlower ? GetFlowerForGemOrNull(Ref<GemController>(&gem)) : nullptr;
    if (!flower)
        return false;
    gem.FlyInto(flower.As<IFlyingGemTarget>(), "PredatoryFlower", "GemToFlower");
    return true;
}

}
