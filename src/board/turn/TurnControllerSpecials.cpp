/*
 * Handles a swap in which at least one object is a special. Each handler first checks whether the
 * pair is its own and returns false with nothing changed if not; otherwise it sets the special off
 * and returns true. The partner is settled in its new cell before the special is crushed, so that
 * a match it completes there is not lost.
 */
#include "board/turn/CurrentLevel.h"
#include "board/turn/TurnController.h"
#include "covers/fog/FogOnLevelController.h"
#include "level/status/SceneAdditionComponents.h"
#include "specials/colour/ColourBombController.h"
#include "specials/dragonfly/DragonflyController.h"

namespace game
{
using namespace turn;

namespace
{
/// Lets a special's partner come to rest in its new cell, and gives the match that it completes there.
TurnController::Gems SettlePartner(const Ref<GemController>& partner)
{
    if (!partner)
        return {};
    // The partner must already have its new column and row, because the search starts from them. A
    // search that would rather wait is treated as no match, since the special goes off now.
    partner->SetContraction(true);
    partner->UnsetChange();
    return TurnController::FindSameColoredBlocks(partner->column, partner->row).value_or(TurnController::Gems());
}

void SetOff(const Ref<GemController>& special, const TurnController::CellPair& cells, const TurnController::GemPair& gems)
{
    // The fog is given both cells and gems before the crush, while the pair is still in place.
    if (const auto fog = Level().additionComponents->Get<FogOnLevelController>())
        fog->creator().CreateFogForBombsIfNeed({cells[0], cells[1]}, {gems[0], gems[1]});
    special->Crush(DestroyType::Match);
}

bool DoesPotionWant(const Ref<GemController>& gem)
{
    return Level().additionComponents->AnyWants(gem);
}
}

bool TurnController::InteractionBombWithBombInChange(const GemPair& gems)
{
    const auto moved = gems[0].As<BombCrushController>();
    const auto met = gems[1].As<BombCrushController>();
    if (!moved || !met || !BombCrushController::CanBeCombined(moved, met))
        return false;

    const auto fog = Level().additionComponents->Get<FogOnLevelController>();
    // One fogged cell is enough to spread fog over both, and this happens before the two specials
    // are used up.
    if (fog && (fog->creator().IsCellWithFog(moved->myCell()) || fog->creator().IsCellWithFog(met->myCell())))
        fog->creator().CreateFogForCellList({moved->myCell(), met->myCell()});
    BombCrushController::CombineBombs(moved, met);
    return true;
}

bool TurnController::InteractionGemWithColourInChange(const CellPair& cells, const GemPair& gems)
{
    if (!CanGemInteractWithColourBomb(gems))
        return false;

    // If both are colour bombs, the first one is set off and the second is its partner.
    const int bombSide = IsColourBomb(gems[0]) ? 0 : 1;
    const auto bomb = gems[bombSide].As<ColourBombController>();
    const auto& partner = gems[1 - bombSide];

    // The blast takes the partner's match with the rest of its colour, and owes the special that the match would have made.
    const Gems match = SettlePartner(partner);
    // If the partner completes a column of four, KindOfBomb gives a horizontal special, and the
    // bomb is told to place it at the partner's coordinates. The match is not destroyed here.
    if (const KindBomb kind = KindOfBomb(match); kind != KindBomb::None)
    {
        bomb->bombPlacer.SetKind(kind);
        bomb->bombPlacer.SetBoard(bomb->board);
        bomb->bombPlacer.SetPosition(partner->coordinates());
    }
    // All gems of a match share a colour, so the first one is asked on behalf of the rest.
    if (!match.empty() && DoesPotionWant(match.front()))
        bomb->AddToPotionList(match);

    // The colour must be set before SetOff, which crushes the bomb. The partner's contraction,
    // switched on for the search, is taken back.
    bomb->targetColor = partner->gemColor;
    partner->SetContraction(false);
    bomb->SetContraction(true);
    SetOff(bomb, cells, gems);
    return true;
}

bool TurnController::InteractionBombWithGemInChange(const CellPair& cells, const GemPair& gems)
{
    if (std::ranges::none_of(gems, [](const auto& gem) { return IsActive(gem) && IsSpecial(gem) && !IsColourBomb(gem); }))
        return false;

    // With two specials the first one is set off here, and the other is treated as the partner.
    const int bombSide = IsSpecial(gems[0]) ? 0 : 1;
    gems[bombSide]->SetContraction(true);
    // The partner's match goes first. An empty list is fine, as the call then returns at once.
    DestroyGemCombinationInList(SettlePartner(gems[1 - bombSide]));
    SetOff(gems[bombSide], cells, gems);
    return true;
}

bool TurnController::CanGemInteractWithColourBomb(const GemPair& gems)
{
    // Both orders are tried, so the bomb may be on either side of the swap.
    return std::ranges::all_of(gems, [](const auto& gem) { return gem && !gem->destroyed(); }) &&
           (CanGemInteractWithColourBomb(gems[0], gems[1]) || CanGemInteractWithColourBomb(gems[1], gems[0]));
}

bool TurnController::CanGemInteractWithColourBomb(const Ref<GemController>& bomb, const Ref<GemController>& gem)
{
    return IsSpecial(bomb) && IsColourBomb(bomb) && gem &&
           (gem->canInteractWithColourBomb || IsSpecial(gem) || HasTag(gem, "Gem") || HasTag(gem, "Pot"));
}

TurnController::Gems TurnController::FindSpecificColoredGems(const std::string& color, bool onlyGems)
{
    Gems found;
    const Vec2i size = Level().boardSize();
    for (int column = 0; column < size.x; ++column)
        for (int row = 0; row < size.y; ++row)
        {
            const auto gem = GemAt({column, row});
            // An empty colour would fit every colourless object, so it is limited to pots.
            if (gem && !gem->destroyed() && gem->gemColor == color && (!color.empty() || HasTag(gem, "Pot")) &&
                (!onlyGems || HasTag(gem, "Gem")))
                found.push_back(gem);
        }
    return found;
}

void TurnController::PairDragonflyPlay(const Ref<DragonflyController>& bomb, float angleRad, float acceleration, int count)
{
    if (IsActive(bomb))
        StartCoroutine(bomb->ActionsForPairDragonfly(angleRad, acceleration, count));
}
}
