/*
 * Ties a dragon to the grass above it and removes it once that grass is gone. Inclusion on the
 * board comes first: it fixes the anchor, centres the dragon on its cells, finds the renderer and
 * gathers the grass, which the fades and the final crush then rely on. CheckCovers starts Crush
 * when no live grass is left, and Crush picks a flight to the goal, a short fade or, in silent
 * play, neither. Whichever it picks, the score is added and the object destroyed last.
 */
#include "mechanics/dragon/DragonController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/gems/GemController.h"
#include "board/goals/ScoreController.h"
#include "boot/bundles/Bundles.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "covers/base/BlockerEffects.h"
#include "covers/grass/GrassController.h"
#include "effects/pooled/EffectPool.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "mechanics/dragon/DragonInPanelController.h"
#include "mechanics/dragon/DragonTileMap.h"

namespace game
{
namespace
{
constexpr const char* dragonEffects = "DragonEffects";
constexpr float secondsToFadeUnwanted = 0.15f;
}

void DragonController::Describe(Description<DragonController>& d)
{
    d.Field("delayBeforeFadeOut", &DragonController::delayBeforeFadeOut);
    d.Field("additionalFadeOutDuration", &DragonController::additionalFadeOutDuration);
    d.Field("horizontalScaleOffset", &DragonController::horizontalScaleOffset);
    // For a copy of a live dragon.
    d.Field("sizeInCells", &DragonController::sizeInCells);
    d.Field("anchor", &DragonController::anchor);
}

std::string DragonController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::dragon();
}

void DragonController::ConnectToContainer(const Ref<SceneObject>& container)
{
    Owner().SetParent(container, SceneObject::Keep::Local);
    board = container->GetComponentInParent<BoardController>();
}

void DragonController::IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect)
{
    if (!ignoreConnect)
        ConnectToContainer(container);
    // A known anchor wins over the position, because after the first inclusion the dragon stands
    // in the middle of its cells. On a full grid, one of 2 by 3 cells anchored at (0, 0) is
    // centred at column 0.5, row 1, which is not its anchor cell.
    const Vec2i place = anchor ? *anchor : board->GetCoordinates(OwnerRef());
    IncludeOnBoard(place.x, place.y, container, true);
}

void DragonController::IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect)
{
    if (!ignoreConnect)
        ConnectToContainer(container);
    spriteRenderer = GetComponent<SpriteRenderer>();
    BlockerEffects::Prepare(dragonEffects);
    // Just the first inclusion corrects the scale; a dragon that already has an anchor would get
    // the factor twice. At 90 degrees and with the default offset, a scale of (1, 1) becomes (0.9,
    // 1.1), so the rotation must be set before this point.
    if (!std::exchange(anchor, Vec2i(column, row)))
        Owner().SetLocalScale(Owner().LocalScale() * Vec3(ScaleCorrection(), 1.0f));
    UpdatePosition();
    // Gathered once, so the grass must already be on the cells here; a cover that joins later is
    // not in this list.
    myGrass = GetGrassOver();
    for (const auto& grass : myGrass)
        grass->myBack = this;
}

void DragonController::AddToBoard(int column, int row, const Ref<SceneObject>& container, bool /*ignoreConnect*/)
{
    // The flag is ignored: this way in always sets the parent and looks up the board again.
    IncludeOnBoard(column, row, container, false);
}

std::array<Vec2i, 2> DragonController::GetBorders(int column, int row) const
{
    return DragonTileMap::Borders({column, row}, sizeInCells, rotation());
}

std::vector<Vec2i> DragonController::GetEmployedCoordinates() const
{
    return anchor ? DragonTileMap::EmployedCoordinates(*anchor, sizeInCells, rotation()) : std::vector<Vec2i>();
}

DragonController::Cells DragonController::GetEmployedCells() const
{
    Cells cells;
    // Places where the board has no cell are dropped, so the list can be shorter than width times
    // height.
    for (const Vec2i& place : GetEmployedCoordinates())
        if (const auto cell = board->GetCell(place))
            cells.push_back(cell);
    return cells;
}

std::vector<Ref<GrassController>> DragonController::GetGrassOver() const
{
    std::vector<Ref<GrassController>> found;
    for (const auto& cell : GetEmployedCells())
        for (const auto& cover : cell->myCovers)
            if (const auto grass = cover.As<GrassController>())
                found.push_back(grass);
    return found;
}

void DragonController::UpdatePosition()
{
    const Cells cells = GetEmployedCells();
    Vec3 sum(0.0f);
    for (const auto& cell : cells)
        sum += cell->Owner().Position();
    // The mean is taken over the existing cells, so a hole in the board shifts the centre. With no
    // cells the position stays, which also avoids a division by zero.
    if (!cells.empty())
        Owner().SetPosition(sum / static_cast<float>(cells.size()));
    Owner().SetLocalPosition(Vec3(Vec2(Owner().LocalPosition()), 0.0f));
}

bool DragonController::hide() const
{
    // True before inclusion too, when there is no renderer yet. A dragon in the middle of a fade
    // still counts as visible, since the alpha must be exactly zero.
    return !spriteRenderer || !spriteRenderer->Enabled() || spriteRenderer->color.a == 0.0f;
}

void DragonController::SetAlpha(float alpha, bool withPartner)
{
    spriteRenderer->color.a = alpha;
    for (const auto& grass : myGrass)
        if (withPartner && grass)
            grass->SetAlpha(alpha, false);
}

TrackedCoroutine DragonController::RequestFading(float time, float targetAlpha, bool withPartner, bool smooth)
{
    // With six covers the first five calls return an empty handle and the sixth starts the fade.
    // The count is not reset, so later calls start a fade at once unless more grass has appeared.
    if (++fadeRequests < std::ssize(GetGrassOver()))
        return {};
    return Fading(time, spriteRenderer->color.a, targetAlpha, withPartner, smooth);
}

TrackedCoroutine DragonController::Fading(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth)
{
    // Two fades at once would both write the alpha, so the running one is stopped and the new
    // handle kept for the next call.
    StopCoroutine(fadingCoroutine);
    return fadingCoroutine = StartCoroutine(FadingCoroutine(time, startAlpha, targetAlpha, withPartner, smooth));
}

Routine DragonController::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth)
{
    isAnimated = true;
    std::vector<TrackedCoroutine> grassFades;
    // Started before the dragon's own fade is awaited, so grass and dragon change together, from
    // the dragon's start alpha. The flag is cleared after the slowest of them.
    for (const auto& grass : myGrass)
        if (withPartner && grass)
            grassFades.push_back(StartCoroutine(grass->FadingCoroutine(time, startAlpha, targetAlpha, false, smooth)));
    co_await CommonOperations::ChangeAlpha(spriteRenderer, startAlpha, targetAlpha, time, smooth);
    co_await CommonOperations::WaitCoroutines(std::move(grassFades));
    isAnimated = false;
}

void DragonController::CheckCovers()
{
    // An empty list passes as well, so a dragon that never had grass leaves at the first check.
    if (std::ranges::none_of(myGrass, [](const auto& grass) { return grass && !grass->destroyed(); }))
        StartCoroutine(Crush());
}

Routine DragonController::Crush()
{
    // Set before the first wait: a second call made during the animation ends here, and
    // destroyed() is already true while the dragon is still on screen.
    if (std::exchange(isDestroyed, true))
        co_return;
    const CollectHold hold;
    if (!Presentation::silent())
    {
        const auto goals = SceneController::Goals();
        if (goals && goals->IsThatCounts(Owner().Name()))
            co_await Collect();
        else
            co_await Fading(secondsToFadeUnwanted, spriteRenderer->color.a, 0.0f, false, false);
    }
    if (const auto goals = SceneController::Goals())
        goals->AddScore(namebaseName(), true);
    Destroy(OwnerRef());
}

Routine DragonController::Collect()
{
    const auto picture = GetDragonInPanel();
    const Cells cells = GetEmployedCells();
    for (const auto& cell : cells)
        cell->SetBlocked(true, this);
    // Not awaited yet, so the gems vanish while the picture fades in. It is awaited before the
    // cells are unblocked, so that they stay blocked until the crushes are over.
    const auto clearing = StartCoroutine(CrushGemsAbove(cells));

    if (delayBeforeFadeOut > 0.0f)
        co_await Seconds(delayBeforeFadeOut);
    if (picture)
        co_await picture->Appear(GemController::crushTime + additionalFadeOutDuration, true);
    co_await clearing;

    for (const auto& cell : cells)
        cell->SetBlocked(false, this);
    SceneController::MarkBoardMoving();
    // The dragon's own sprite stays on until the picture over it is opaque, so there is no gap
    // between the two.
    spriteRenderer->SetEnabled(false);
    if (picture)
        co_await picture->Collect();
}

Routine DragonController::CrushGemsAbove(Cells cells)
{
    std::vector<Ref<GemController>> gems;
    // A gem found on two of the cells is entered once, so it is crushed once. Bombs stay where
    // they are.
    for (const auto& cell : cells)
        if (const auto gem = board->GetGem(cell); gem && gem->kind() != "Bombs" && std::ranges::find(gems, gem) == gems.end())
            gems.push_back(gem);

    std::vector<TrackedCoroutine> crushes;
    for (const auto& gem : gems)
        if (!gem->destroyed())
            crushes.push_back(gem->Crush(DestroyType::None));
    co_await CommonOperations::WaitCoroutines(std::move(crushes));
}

Ref<DragonInPanelController> DragonController::GetDragonInPanel() const
{
    const auto object = EffectPool::Take(dragonEffects, "Collect");
    const auto picture = object ? object->GetComponent<DragonInPanelController>() : nullptr;
    const Vec2 scale(Owner().LocalScale());
    // The goals must exist here, which Crush has tested before it calls Collect. Dividing by the
    // correction gives the scale for the upright picture: (0.9, 1.1) on its side goes back to (1,
    // 1).
    if (picture)
        picture->Init(Owner().Position(), SceneController::Goals()->GetPosition(namebaseName()), Vec3(scale, 1.0f),
                      Vec3(scale / ScaleCorrection(), 1.0f), rotation(), true);
    return picture;
}
}

template class engine::Registered<game::DragonController>;
