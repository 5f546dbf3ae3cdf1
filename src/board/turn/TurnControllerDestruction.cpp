/*
 * Turns found matches and lists of targets into damage and crushes. A match first damages the
 * objects around it, then its own gems are crushed, or drawn together where a special is born.
 * Lists of gems or cells go through a coroutine that crushes them in batches with a pause between.
 * Searches may answer that the board is still settling, and then nothing is destroyed yet.
 */
#include "board/turn/CurrentLevel.h"
#include "board/turn/TurnController.h"
#include "core/services/Presentation.h"
#include "covers/fog/FogOnLevelController.h"
#include "level/status/SceneAdditionComponents.h"
#include "sound/SoundManager.h"

namespace game
{
using namespace turn;

namespace
{
constexpr int gemsPerBatch = 3;
constexpr int cellsPerBatch = 4;
// FastIterationDestroy raises this to 0 before it pauses.
constexpr float oneFramePause = -1.0f;
constexpr int blastLightLevel = 3;

/// The objects above, below, left and right of a cell.
TurnController::Gems NeighboursOf(const Ref<CellController>& cell)
{
    TurnController::Gems neighbours;
    if (cell)
        for (const auto& next : cell->cellAroundForMatch.GetCellsAroundCrossed())
            if (const auto gem = GemIn(next))
                neighbours.push_back(gem);
    return neighbours;
}
}

bool TurnController::MatchingGemsAfterChange(Vec2i startCoord, Vec2i targetCoord)
{
    // Both are found before either is removed.
    const std::array matches{FindSameColoredBlocks(startCoord.x, startCoord.y),
                             FindSameColoredBlocks(targetCoord.x, targetCoord.y)};
    // A search without a value means that gems are still on their way, so it is passed over. If
    // the two matches share gems, MakeCrushesInList skips those that are no longer active.
    for (const Match& match : matches)
        if (match && IsMatch(match))
            DestroyGemCombinationInList(*match);
    return std::ranges::any_of(matches, IsMatch);
}

void TurnController::DestroyGemCombinationInList(const Gems& match)
{
    if (match.empty())
        return;

    // The main element, colour, kind and neighbours are all read before any damage is dealt, since
    // damage and crushes can change the gems that they are read from. The colour is a copy for the
    // same reason.
    const auto mainElement = GetMainElementInList(match);
    const std::string color = match.front()->gemColor;
    const KindBomb kind = KindOfBomb(match);
    const Gems neighbours = GetGemsAround(match);
    Level().additionComponents->OnMatchDestroying(neighbours, match, color);
    for (const auto& neighbour : neighbours)
        neighbour->Damage(DestroyType::None, color);
    MakeCrushesInList(match, mainElement, kind);
}

TurnController::Gems TurnController::GetGemsAround(const Gems& match)
{
    Gems around;
    for (const auto& gem : match)
        if (gem && gem->canDamageNeighboursWhileMatch)
            Unite(around, NeighboursOf(CellAt(gem->coordinates())));
    // Gems of a match are each other's neighbours: in a row of three, the middle one touches both
    // ends. Without this step the match would damage itself.
    std::erase_if(around, [&](const auto& gem) { return gem->destroyed() || Contains(match, gem); });
    return around;
}

TurnController::Gems TurnController::GetObjectsAround(const Ref<CellController>& cell)
{
    Gems around = NeighboursOf(cell);
    std::erase_if(around, [](const auto& gem) { return !gem->CanBeDestroyed(false, false, false, true); });
    return around;
}

void TurnController::MakeCrushesInList(const Gems& match, const Ref<GemController>& mainElement, KindBomb kind)
{
    // Fog is given the match while its gems are still uncrushed.
    if (const auto fog = Level().additionComponents->Get<FogOnLevelController>())
        fog->creator().CreateFogForMatch(match);

    // Taken before the loop, because the main element may be crushed before the gems that fly to
    // its place. The main element must not be null.
    const Vec3 birthplace = mainElement->Owner().Position();
    for (const auto& gem : match)
    {
        if (!IsActive(gem))
            continue;
        // In a line of four, the main element becomes the special and the other three fly to it. A
        // special among those three is crushed in the ordinary way instead, so that it still goes
        // off.
        if (kind != KindBomb::None && gem == mainElement)
        {
            SoundManager::instance()->PlayMatchBomb();
            gem->CrushAndCreateBomb(kind);
        }
        else if (kind == KindBomb::None || IsSpecial(gem))
            gem->Crush(DestroyType::Match);
        else
            gem->CrushToPosition(birthplace);
    }
}

void TurnController::DestroyFreeCombinations(int column, int row)
{
    const Match first = FindSameColoredBlocks(column, row);
    if (!first || !IsMatch(first))
        return;

    // The size of a match depends on where the search starts. From the tip of an L of five gems
    // only three are found, from its corner all five, so each gem is searched and the largest
    // result wins. On a tie the earlier one stays.
    Gems best = *first;
    for (const auto& gem : *first)
    {
        // One gem that is inactive, not contracted or still waiting for a neighbour stops the
        // whole attempt; a later call has to try again.
        const Match own = IsActive(gem) && gem->contraction ? FindSameColoredBlocks(gem->column, gem->row) : std::nullopt;
        if (!own)
            return;
        if (own->size() > best.size())
            best = *own;
    }
    if (std::ranges::any_of(best, [](const auto& gem) { return IsActive(gem) && (gem->isMove || gem->change()); }))
        return;

    PlayMatchSound();
    DestroyGemCombinationInList(best);
}

void TurnController::DestroyObjectsAround(const Ref<GemController>& gem)
{
    for (const auto& neighbour : NeighboursOf(CellAt(gem->coordinates())))
        neighbour->Damage(DestroyType::None, gem->gemColor);
}

void TurnController::DestroyGem(const Ref<GemController>& gem, DestroyType type)
{
    // Repeated calls for a gem that is already destroyed do nothing.
    if (IsActive(gem) && !gem->destroyed())
        gem->Crush(type);
}

void TurnController::DamageBorders(int column, int row, KindBomb bombType)
{
    if (const auto cell = CellAt({column, row}))
        cell->DamageBorders(bombType);
}

void TurnController::FastDestroy(const Gems& gems, DestroyType type, KindBomb bombType, bool isIterative, bool isDestroyObjects)
{
    // The second argument is the batch size; see the countdown in FastIterationDestroy for what 0
    // gives.
    StartCoroutine(FastIterationDestroy(gems, isIterative ? gemsPerBatch : 0, type, bombType, isDestroyObjects, oneFramePause));
}

void TurnController::FastDestroy(const Cells& cells, DestroyType type, KindBomb bombType, bool isDestroyObjects)
{
    Gems gems;
    Cells vacant;
    for (const auto& cell : cells)
    {
        const auto gem = GemIn(cell);
        // Inserting at the front reverses the order, so cells A, B, C are crushed as C, B, A. A
        // gem that is changing places or is not in its cell is spared, and its cell counts as
        // vacant.
        if (gem && !gem->destroyed() && !gem->change() && gem->IsInCell())
            gems.insert(gems.begin(), gem);
        else if (cell)
            vacant.push_back(cell);
    }
    StartCoroutine(FastIterationDestroy(gems, cellsPerBatch, type, bombType, isDestroyObjects, oneFramePause));
    // Vacant cells have no gem to pass on the hit, so their covers are damaged directly and
    // without batches.
    for (const auto& cell : vacant)
        cell->DamageCover(nullptr);
}

// The list is taken by value, because the coroutine can outlive the caller's list.
Routine TurnController::FastIterationDestroy(Gems gems, int numberForOnce, DestroyType type, KindBomb bombType,
                                             bool isDestroyObjects, float timeBetweenIterations)
{
    // An object may be crushed by something else and come back from the pool as a new gem before its batch is due.
    std::vector<std::pair<Ref<GemController>, int>> targets;
    for (const auto& gem : gems)
        if (gem)
            targets.emplace_back(gem, gem->lifeId());

    int leftInBatch = numberForOnce;
    for (const auto& [gem, lifeId] : targets)
    {
        if (!IsActive(gem) || gem->destroyed() || gem->lifeId() != lifeId)
            continue;
        // Neighbours come first, while the gem still has the coordinates and colour that they are
        // damaged with.
        if (isDestroyObjects && gem->canDamageNeighboursWhileMatch)
            DestroyObjectsAround(gem);
        gem->Crush(type, bombType);

        // With a batch of 3 the count runs 2, 1, 0 and the pause follows the third crush. A batch
        // of 0 goes to -1 and pauses after each gem, just as 1 does. Skipped targets do not use up
        // the batch.
        if (--leftInBatch > 0)
            continue;
        leftInBatch = numberForOnce;
        co_await Presentation::Pause(std::max(0.0f, timeBetweenIterations));
    }
}

void TurnController::HighlightList(const Gems& gems)
{
    for (const auto& gem : gems)
        if (IsActive(gem))
            HighlightCell(gem->column, gem->row, false, blastLightLevel);
}

void TurnController::HighlightList(const Cells& cells)
{
    // Lights the cell directly, without the isGemmed test that HighlightCell makes.
    for (const auto& cell : cells)
        if (cell)
            cell->ActivateLight(false, blastLightLevel);
}

Ref<CellLightController> TurnController::HighlightCell(const Ref<CellController>& cell, bool isAlways, int levelAlpha)
{
    if (!cell)
        return nullptr;
    // The light is returned even when it was not switched on here.
    if (cell->isGemmed)
        cell->ActivateLight(isAlways, levelAlpha);
    return cell->cellLight;
}

Ref<CellLightController> TurnController::HighlightCell(int column, int row, bool isAlways, int levelAlpha)
{
    return HighlightCell(CellAt({column, row}), isAlways, levelAlpha);
}
}
