/*
 * Turns the name of a goal into one object to hit. FindByName picks the search: a method of its
 * own, the list of one kind of special, a row of tagSearches, or the mechanics. The searches
 * gather candidates and end in GetRandomFromList, which applies the rules on reservations,
 * destructibility, the cross around the start, and books and specials in one place. The draws also
 * leave state behind: boostersTargetGems for a second choice in FindTargetGem, and
 * checkTargetGemForMoving and targetMechanic for the re-check in flight.
 */
#include "specials/dragonfly/DragonflyFindTarget.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/NameBase.h"
#include "board/goals/LimitationController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/CurrentLevel.h"
#include "core/log/Logger.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "covers/dirt/DirtEmerlandedController.h"
#include "covers/fog/FogController.h"
#include "covers/grass/GrassController.h"
#include "covers/jelly/JellyWithStarController.h"
#include "engine/math/Random.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "mechanics/base/MechanicsInfo.h"
#include "mechanics/dragon/DragonController.h"
#include "mechanics/potion/PotionOnLevelController.h"
#include "specials/dragonfly/DragonflyController.h"

namespace game
{
namespace
{
// A draw may give up with candidates left: of 30 objects at most 20 are tried.
constexpr int attemptsPerDraw = 20;
constexpr int cellsSeenAbove = 10;
constexpr int longestBookWalk = 200;
constexpr std::string_view gemSuffix = "Gem";

/// The search for a goal whose objects are known by their tag.
struct TagSearch
{
    // Matched against the name given to FindByName. Several goals may share one tag, as the boxes
    // do.
    std::string_view goal;
    const char* tag;
    /// Narrows the objects of the tag down.
    bool (*accepts)(const Ref<GemController>& gem, const std::string& goal) = nullptr;
    // Sends the candidates through GetRandomFromListNotAbove instead of a plain draw.
    bool avoidsAbove = false;
    /// When none is free, a cover that holds one will do.
    bool looksUnderBlocks = false;
    /// The goal whose search takes over when this one finds nothing.
    const char* fallback = nullptr;
};

constexpr auto isDestroyable = [](const Ref<GemController>& gem, const std::string&) { return gem->CanBeDestroyed(); };
constexpr auto hasStar = [](const Ref<GemController>& gem, const std::string&) { return gem.Is<JellyWithStarController>(); };
constexpr auto hasEmerald = [](const Ref<GemController>& gem, const std::string&) { return gem.Is<DirtEmerlandedController>(); };
// A box is named after its colour, and just "Box" when it has none.
constexpr auto isColouredBox = [](const Ref<GemController>& gem, const std::string&) { return gem->namebaseName() != "Box"; };
// Takes the goal as an argument, so that one predicate serves all the box colours.
constexpr auto isNamedAsGoal = [](const Ref<GemController>& gem, const std::string& goal) { return gem->namebaseName() == goal; };

// For BoxRed, the objects tagged Box are cut down to those named BoxRed. Goo without a destroyable
// object goes on to Bottle, and from there to the covers that hold a bottle. FindByName follows a
// fallback by calling itself, so a chain of them must not lead back to its beginning.
constexpr TagSearch tagSearches[]{
    // Any of the colour goals stands for the search of them all.
    {.goal = "Phoenix", .tag = "Phoenix", .fallback = "BlueGem"},
    {.goal = "Pot", .tag = "Pot", .avoidsAbove = true, .looksUnderBlocks = true},
    {.goal = "Bottle", .tag = "Bottle", .avoidsAbove = true, .looksUnderBlocks = true},
    {.goal = "FogBottle", .tag = "FogBottle", .avoidsAbove = true, .looksUnderBlocks = true},
    {.goal = "Goo", .tag = "Goo", .accepts = isDestroyable, .fallback = "Bottle"},
    {.goal = "Chain", .tag = "Chain"},
    {.goal = "Ice", .tag = "Ice", .avoidsAbove = true},
    {.goal = "Stone", .tag = "Stone"},
    {.goal = "Jelly", .tag = "Jelly"},
    {.goal = "JellyStar", .tag = "Jelly", .accepts = hasStar},
    {.goal = "Dirt", .tag = "Dirt", .avoidsAbove = true},
    {.goal = "Emerland", .tag = "Dirt", .accepts = hasEmerald, .avoidsAbove = true},
    {.goal = "Box", .tag = "Box"},
    {.goal = "BoxAny", .tag = "Box", .accepts = isColouredBox},
    {.goal = "BoxRed", .tag = "Box", .accepts = isNamedAsGoal},
    {.goal = "BoxBlue", .tag = "Box", .accepts = isNamedAsGoal},
    {.goal = "BoxGreen", .tag = "Box", .accepts = isNamedAsGoal},
    {.goal = "BoxPink", .tag = "Box", .accepts = isNamedAsGoal},
    {.goal = "BoxYellow", .tag = "Box", .accepts = isNamedAsGoal},
    {.goal = "BoxWhite", .tag = "Box", .accepts = isNamedAsGoal},
};

/// Whether the target lies a few cells up the way by which gems fall into the start.
bool IsCellUpper(const Ref<CellController>& start, const Ref<CellController>& target)
{
    // The start itself does not count as above. A target 10 steps up is still found, one 11 steps
    // up is not, and a null start gives false.
    Ref<CellController> cell = start;
    for (int step = 0; cell && step < cellsSeenAbove; ++step)
    {
        cell = cell->cellAroundPathway.up();
        // The way may lead round in a circle; back at the start, all its cells have been looked
        // at.
        if (cell == start)
            return false;
        if (cell && cell == target)
            return true;
    }
    return false;
}
}

DragonflyFindTarget::Gem DragonflyFindTarget::GetRandomFromList(Gems list, const SkipCondition& skip, bool innerCycle)
{
    // Inner draws pass through here too, so a replacement from FindConcreteTarget has also been
    // tested for a reservation.
    std::erase_if(list, [this](const Gem& gem) { return IsEmployed(board()->GetCell(gem)); });
    for (int attempt = 0; attempt < attemptsPerDraw && !list.empty(); ++attempt)
    {
        const auto drawn = list.begin() + Random::Play().Index(list.size());
        Gem gem = *drawn;
        // Taken out of the method's own copy, so a rejected object costs one attempt and cannot be
        // drawn again.
        list.erase(drawn);
        // An inner draw takes its objects as they are; otherwise this method and
        // FindConcreteTarget could call each other without end.
        if (!innerCycle)
            gem = FindConcreteTarget(gem, skip);

        // Until the flight has begun, the start cell and its direct neighbours are left out. The
        // tests apply to the replacement, not to the object first drawn.
        if (!gem || !gem->CanBeDestroyed() || (!secondPhase && !IsNotCrossedGem(gem)) || (skip && skip(gem)))
            continue;
        if (!IsForbidden(gem))
            return gem;
        // Reached only by objects that pass all the other tests, so FindTargetGem can use these
        // specials when no goal yields a target. A forbidden object that is no special is just
        // dropped.
        if (isInTargetCellFinding && turn::IsSpecial(gem))
            boostersTargetGems.push_back(gem);
    }
    return nullptr;
}

DragonflyFindTarget::Gem DragonflyFindTarget::FindConcreteTarget(Gem gem, const SkipCondition& skip)
{
    const auto& settings = ExternalSettingsDefinition::instance();
    if (!gem || gem->canBeDestroyedByDragonflyDirectly || !settings->searchForConcreteMechanicInDragonfly)
        return gem;
    // Each mechanic is asked about the current object, so without breakInInnerCycleFindTarget a
    // replacement may itself be replaced by a later mechanic. An inner draw without result gives
    // null, and the caller goes on to its next candidate. If no mechanic answers, the object stays
    // as it was.
    for (const auto& mechanic : MechanicsInfo::GetMechanics())
        if (auto targets = mechanic->TryFindTargetGems(gem->namebaseName()))
        {
            gem = GetRandomFromList(std::move(*targets), skip, true);
            if (!gem || settings->breakInInnerCycleFindTarget)
                break;
        }
    return gem;
}

DragonflyFindTarget::Gem DragonflyFindTarget::GetRandomFromListNotAbove(const Gems& list)
{
    // The list is passed as a copy, so the second draw below has all the candidates again, those
    // above included.
    Gem gem = GetRandomFromList(list, [this](const Gem& candidate) { return IsCurrentGemAbove(candidate); });
    if (gem || !isInTargetCellFinding)
        return gem;
    gem = GetRandomFromList(list);
    if (gem)
        checkTargetGemForMoving = true;
    return gem;
}

bool DragonflyFindTarget::IsCurrentGemAbove(const Gem& gem) const
{
    const Cell own = dragonfly.myCell();
    // Clearing the cross can open gaps in three columns, so the way up is followed from the left
    // neighbour, the own cell and the right neighbour. A null neighbour matches nothing.
    return own && std::ranges::any_of(Cells{own->cellAroundForChange.left(), own, own->cellAroundForChange.right()},
                                      [&](const Cell& start) { return IsCellUpper(start, gem->myCell()); });
}

bool DragonflyFindTarget::IsNotCrossedGem(const Gem& gem) const
{
    // Counts steps along columns and rows: from column 4, row 4, the cell (5, 4) is 1 away and
    // belongs to the cross, while (5, 5) is 2 away and does not.
    return std::abs(gem->column - dragonfly.column) + std::abs(gem->row - dragonfly.row) > 1;
}

bool DragonflyFindTarget::IsForbidden(const Gem& gem) const
{
    // Books stay forbidden whatever the flag says; specials are banned only until
    // areBombsForbidden is cleared.
    return turn::HasTag(gem, NameBase::Book) || (areBombsForbidden && turn::IsSpecial(gem));
}

DragonflyFindTarget::Gem DragonflyFindTarget::FindByName(const std::string& name)
{
    using Self = DragonflyFindTarget;
    // The order of the lookups is the order of priority: a method listed here, then a kind of
    // special, then a row of tagSearches. The maps are built once, on the first call.
    static const std::map<std::string, Gem (Self::*)()> ownSearches{
        {"PinkGem", &Self::FindGemCollect},  {"BlueGem", &Self::FindGemCollect},   {"WhiteGem", &Self::FindGemCollect},
        {"GreenGem", &Self::FindGemCollect}, {"YellowGem", &Self::FindGemCollect}, {"RedGem", &Self::FindRedGem},
        {"Book", &Self::FindGemBook},        {"Fog", &Self::FindWithoutFog},       {"Grass", &Self::FindGemGrass},
        {"Dragon", &Self::FindGemDragon},    {"Potion", &Self::FindGemPotion}};
    static const std::map<std::string, KindBomb> specials{{NameBase::StrippedBomb, KindBomb::Stripped},
                                                          {NameBase::WrappedBomb, KindBomb::Wrapped},
                                                          {NameBase::ColourBomb, KindBomb::Colour},
                                                          {NameBase::DragonflyBomb, KindBomb::Dragonfly}};

    if (const auto own = ownSearches.find(name); own != ownSearches.end())
        return (this->*own->second)();
    if (const auto special = specials.find(name); special != specials.end())
        return GetRandomFromListNotAbove(turn::Level().GetListBombs(special->second));
    const auto* search = std::ranges::find(tagSearches, name, &TagSearch::goal);
    // A name that none of the tables knows can still belong to a mechanic.
    if (search == std::end(tagSearches))
        return FindByMechanic(name);

    Gems candidates = turn::Level().GetListGemsWithTag(search->tag);
    // The goal's own name goes to the predicate, because the tag alone cannot tell BoxRed from
    // BoxBlue.
    if (search->accepts)
        std::erase_if(candidates, [&](const Gem& gem) { return !search->accepts(gem, name); });
    if (Gem gem = search->avoidsAbove ? GetRandomFromListNotAbove(candidates) : GetRandomFromList(candidates))
        return gem;
    // This result is final, even when null: a fallback in the same row would not be reached.
    if (search->looksUnderBlocks)
        return FindGemUnderBlock(search->tag);
    return search->fallback ? FindByName(search->fallback) : nullptr;
}

DragonflyFindTarget::Gem DragonflyFindTarget::FindByMechanic(const std::string& name)
{
    for (const auto& mechanic : MechanicsInfo::GetMechanics())
        if (auto targets = mechanic->TryFindTargetGems(name))
        {
            // Stays set even if the draw gives nothing and a later goal supplies the target. That
            // is why the re-check first asks whether the object's name belongs to this mechanic.
            targetMechanic = mechanic.get();
            return GetRandomFromList(std::move(*targets));
        }
    return nullptr;
}

DragonflyFindTarget::Gem DragonflyFindTarget::FindGemUnderBlock(const std::string& tag,
                                                                const std::optional<std::vector<std::string>>& colors)
{
    return GetRandomFromList(turn::Level().GetListBlocksAbsorbedGemWithTagColor(tag, colors));
}

DragonflyFindTarget::Gem DragonflyFindTarget::FindGemCollect()
{
    std::vector<std::string> colors;
    // Whichever colour was asked for, the colours of all counted goals are gathered: PinkGem and
    // BlueGem give Pink and Blue. The name is copied because erase changes it, and a name that
    // begins with the suffix is passed over, as no colour would remain.
    for (std::string name : levelTargets)
        if (const auto at = name.find(gemSuffix);
            at != 0 && at != std::string::npos && SceneController::Goals()->IsThatCounts(name))
            colors.push_back(name.erase(at, gemSuffix.size()));

    const Gem gem = GetRandomFromListNotAbove(turn::Level().GetListGemsWithTagColor("Gem", colors));
    // Covers that hold such a gem come second, only when no free one could be drawn.
    return gem ? gem : FindGemUnderBlock("Gem", colors);
}

DragonflyFindTarget::Gem DragonflyFindTarget::FindRedGem()
{
    const std::vector<std::string> red{"Red"};
    Gems candidates = turn::Level().GetListGemsWithTagColor("Gem", red);
    // Unlike in FindGemCollect, free gems and covers that hold one enter the same draw and have
    // equal chances.
    turn::Unite(candidates, turn::Level().GetListBlocksAbsorbedGemWithTagColor("Gem", red));
    // A phoenix sheds red feathers.
    const Gem gem = GetRandomFromListNotAbove(candidates);
    return gem ? gem : FindByName(NameBase::Phoenix);
}

DragonflyFindTarget::Gem DragonflyFindTarget::FindWithoutFog()
{
    Gem gem;
    // Only a fog carrier looks for a place that has no fog yet. Any other dragonfly, or a carrier
    // that finds none, goes for the fog bottles.
    if (dragonfly.isFogCarrier)
    {
        // On the last move there is nothing left to save a special for.
        if (SceneController::Panel()->limit()->movesLeft <= 1)
            areBombsForbidden = false;
        // Starts from all available gems and strikes out those that stand on fog, so what remains
        // are places where fog can still spread.
        Gems candidates = turn::Level().GetAllAvailableGems();
        for (const auto& fog : turn::Level().GetFog())
            std::erase(candidates, board()->GetGem(fog->column, fog->row));
        gem = GetRandomFromList(std::move(candidates));
    }
    return gem ? gem : FindByName(NameBase::FogBottle);
}

DragonflyFindTarget::Gem DragonflyFindTarget::FindGemGrass()
{
    Gems candidates;
    // The object on the grass is the target, so grass under an empty place or under something
    // indestructible is left out.
    for (const auto& grass : turn::Level().GetGrass())
        if (const Gem gem = board()->GetGem(grass->column, grass->row); gem && gem->CanBeDestroyed())
            candidates.push_back(gem);
    return GetRandomFromList(std::move(candidates));
}

DragonflyFindTarget::Gem DragonflyFindTarget::FindGemDragon()
{
    Gems candidates;
    // Goes through each place that a dragon takes up and keeps the object there only if its cell
    // still has covers.
    for (const auto& dragon : turn::Level().GetBackings())
        for (const Vec2i& place : dragon->GetEmployedCoordinates())
            if (const Gem gem = board()->GetGem(place); gem && !board()->GetCell(place)->myCovers.empty())
                turn::Unite(candidates, {gem});
    return GetRandomFromList(std::move(candidates));
}

DragonflyFindTarget::Gems DragonflyFindTarget::GemsForPotions()
{
    const auto potions = SceneController::AddOns()->Get<PotionOnLevelController>();
    // A level without potions gives an empty list, from which a draw returns null.
    return potions ? potions->GetTargetGemsForPotions() : Gems{};
}

DragonflyFindTarget::Gem DragonflyFindTarget::FindGemPotion()
{
    return GetRandomFromList(GemsForPotions());
}

DragonflyFindTarget::Gem DragonflyFindTarget::FindGemBook()
{
    Gems gems;
    // IsForbidden rules out the book itself, so the candidates are the objects that stand in its
    // way.
    for (const Gem& book : turn::Level().GetListGemsWithTag(NameBase::Book))
    {
        const Cell cell = book->myCell();
        if (!cell)
            continue;
        const Cell down = cell->cellAroundPathway.down();
        // When the cell below holds no gems, the book's ways on are the two diagonal cells. With
        // no cell below at all, the setting decides; if it is off, the null start yields no
        // candidates.
        const bool slidesAside = down ? !down->gemmed() : ExternalSettingsDefinition::instance()->fixDragonflyBooksCondition;
        const auto& around = cell->cellAroundForChange;
        for (const Cell& start : slidesAside ? Cells{around.downLeft(), around.downRight()} : Cells{down})
            CheckCellsDownForBook(start, gems);
    }

    Gems blocks = gems;
    // Gripped objects take precedence: if there are any, the draw is made from them alone.
    std::erase_if(blocks, [](const Gem& gem) { return !gem->gripped(); });
    // With nothing in the way of any book, the covers that hold a book become the target.
    if (gems.empty())
        return FindGemUnderBlock(NameBase::Book);
    return GetRandomFromList(blocks.empty() ? gems : blocks);
}

void DragonflyFindTarget::CheckCellsDownForBook(const Cell& mainCell, Gems& gems) const
{
    if (!mainCell)
        return;
    // The walk includes this cell: it is examined before the comparison ends the loop.
    const Cell stop = board()->GetNearestDownCollectOrLastGemmedCell(mainCell);
    Cell cell = mainCell;
    for (int step = 0; step < longestBookWalk; ++step)
    {
        const Gem gem = board()->GetGem(cell);
        // The cross is left out here whatever the phase, whereas GetRandomFromList allows it once
        // the dragonfly is in the air.
        if (gem && gem->CanBeDestroyed() && !turn::IsSpecial(gem) && !turn::HasTag(gem, NameBase::Book) && IsNotCrossedGem(gem) &&
            !IsEmployed(cell))
            turn::Unite(gems, {gem});
        if (cell == stop)
            return;

        cell = cell->cellAroundPathway.down();
        // The way has ended or come round to its beginning; what was gathered so far is kept.
        if (!cell || cell == mainCell)
            return;
        if (cell->isEmpty)
        {
            Logger::LogError("Empty Cell found!");
            return;
        }
    }
    // Reached only if 200 steps meet neither the stop, the end of the way nor the first cell
    // again, as in a circle that does not include the first cell. The candidates found until then
    // remain in the list.
    Logger::LogError("CheckCellsDownForBook: Exiting from infinite loop");
}
}
