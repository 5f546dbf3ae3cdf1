/*
 * Switches the board between its display modes and runs the fade that sweeps over its cells and
 * gems. DisplayGameMode, DisplayOnlyBoard and EnableEmptyBoard start from BoardDisplay, which sets
 * a common baseline, and then adjust containers or alpha on top of it, so their own changes have
 * to come second. Fading takes its groups of cells from GetCellsForFading and reports its progress
 * through visibilityState.
 */
#include "board/field/BoardController.h"

#include "board/cells/CellController.h"
#include "board/gems/GemController.h"
#include "core/tween/CommonOperations.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{

namespace
{
// Variants 2 to 5 start from one corner each; 0, 1 and anything from 6 up start from the bottom
// centre.
constexpr int sweepVariants = 6;
constexpr int firstCornerSweep = 2;
}

void BoardController::SetContainersActive(std::initializer_list<BoardContainers> which, bool active)
{
    for (const BoardContainers container : which)
        GetContainer(container)->SetActive(active);
}

void BoardController::BoardDisplay(bool enable)
{
    cellsContainer()->SetActive(true);
    framesContainer()->SetActive(enable);
    // The background sprite and the frames exclude each other: one is switched on as the other
    // goes off.
    spriteRenderer->SetEnabled(!enable);
    if (!enable)
        spriteRenderer->sprite = backgroundImg;
    // Undoes the mask that DisplayOnlyBackground sets; otherwise the sprite would stay clipped
    // after a change of mode.
    spriteRenderer->maskInteraction = SpriteMaskInteraction::None;
    SetBackgroundAlpha(1.0f);
    for (const auto& cell : AllCells())
        cell->Display(enable);
}

void BoardController::DisplayGameMode()
{
    using C = BoardContainers;
    BoardDisplay(false);
    SetContainersActive({C::Backings, C::CellCovers, C::Portals, C::Borders, C::Gems, C::Covers, C::Markers}, true);
}

void BoardController::DisplayOnlyBoard()
{
    using C = BoardContainers;
    BoardDisplay(true);
    SetContainersActive({C::Backings, C::CellCovers, C::Borders, C::Gems, C::Covers}, false);
}

void BoardController::DisplayOnlyBackground()
{
    spriteRenderer->SetEnabled(true);
    spriteRenderer->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    for (const auto& container : GetAllContainers())
        container->SetActive(false);
}

void BoardController::EnableEmptyBoard()
{
    BoardDisplay(true);
    for (const auto& cell : AllCells())
    {
        if (!cell->isEmpty)
            cell->SetAlphaLevel(0.0f, true);
        if (const auto gem = GetGem(cell, true))
            gem->SetNullAlpha();
    }
}

void BoardController::SetBackgroundAlpha(float alpha)
{
    if (spriteRenderer)
        spriteRenderer->color.a = alpha;
}

void BoardController::SetTexture(const AssetRef<Sprite>& sprite, bool mainBackground)
{
    // Only a main background is remembered. Any other sprite lasts until BoardDisplay(false) puts
    // backgroundImg back.
    if (mainBackground)
        backgroundImg = sprite;
    if (spriteRenderer)
        spriteRenderer->sprite = sprite;
}

AssetRef<Sprite> BoardController::GetCurrentTexture() const
{
    return spriteRenderer ? spriteRenderer->sprite : nullptr;
}

Routine BoardController::FadingBackground(float time, float startAlpha, float targetAlpha, bool smooth)
{
    // With the renderer missing or disabled the routine ends at once and leaves the alpha as it
    // is.
    if (spriteRenderer && spriteRenderer->Enabled())
        co_await CommonOperations::ChangeAlpha(spriteRenderer, startAlpha, targetAlpha, time, smooth);
}

Routine BoardController::FadingBackground(float time, float targetAlpha, bool smooth)
{
    if (spriteRenderer)
        co_await FadingBackground(time, spriteRenderer->color.a, targetAlpha, smooth);
}

Routine BoardController::Fading(float time, float timeBetween, float startAlpha, float targetAlpha, bool smooth, int variant)
{
    // Equal alphas count as a fade out. Gems are told only this direction, while cells get the
    // alpha values themselves.
    const bool fadesIn = startAlpha < targetAlpha;
    const auto fade = [=](GemController& gem) {
        return fadesIn ? gem.StartFadingIn(time, smooth) : gem.StartFadingOut(time, smooth);
    };
    visibilityState = fadesIn ? BoardVisibilityState::FadingIn : BoardVisibilityState::FadingOut;

    for (const auto& group : GetCellsForFading(variant))
    {
        for (const Vec2i& at : group)
        {
            // Started without being awaited, so that all cells of a group fade together while the
            // sweep goes on.
            StartCoroutine(GetCell(at)->FadingCoroutine(time, startAlpha, targetAlpha, true, smooth));
            if (const auto gem = GetGem(at))
                fade(*gem);
        }
        // Empty groups cost no time. With timeBetween at zero all groups start in the same step.
        if (!group.empty() && timeBetween > 0.0f)
            co_await Seconds(timeBetween);
    }

    // Objects may have moved in behind the sweep.
    for (const auto& cell : AllCells())
        if (const auto gem = GetGem(cell); gem && !gem->animated())
            fade(*gem);
    // Leaves the fades started last time to finish before the final state is set. For 9 filled
    // groups, 0.05 s between them and a time of 0.3 s, the whole sweep takes 0.75 s.
    co_await Seconds(time);
    visibilityState = fadesIn ? BoardVisibilityState::Visible : BoardVisibilityState::Invisible;
}

BoardController::Sweep BoardController::GetCellsForFading(int variant) const
{
    if (variant < 0)
        variant = Random::Looks().Range(0, sweepVariants);
    const bool isFromCorner = variant >= firstCornerSweep && variant < sweepVariants;
    // Bottom left, top left, bottom right, top right.
    const int cornerIndex = variant - firstCornerSweep;
    // Integer division picks the side and the remainder picks the end: variant 4 has index 2,
    // which on a 9 by 7 board gives (8, 0).
    const Vec2i corner{cornerIndex / 2 * (columns - 1), cornerIndex % 2 * (rows - 1)};

    // Holds the largest distance of either sweep. With 8 columns and 9 rows the centre sweep
    // reaches 8 + 3 = 11 but gets 13 groups, so the last one stays empty.
    Sweep groups(isFromCorner ? std::max(columns, rows) : rows + columns / 2);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
        {
            const int fromCorner = std::max(std::abs(column - corner.x), std::abs(row - corner.y));
            // Doubling the column avoids half cells: with 8 columns, columns 3 and 4 both get 0
            // and column 0 gets 3.
            const int fromBottomCentre = row + std::abs(2 * column - (columns - 1)) / 2;
            groups[isFromCorner ? fromCorner : fromBottomCentre].emplace_back(column, row);
        }
    return groups;
}

}
