/*
 * Lets a component-built cover hold several gems, one for each cell it takes, and release them
 * singly. `absorbedGems` is the real store, in order of absorption; the host's `heldGem` follows
 * its last entry. Inclusion prepares the host, sets up the gems that a copy brought along, fills
 * the cells still without one, and only then lets the host take its cell. The work on a single gem
 * is done by the host's private steps, so both classes must agree on their order.
 */
#include "covers/base/CoverGemComponent.h"

#include "board/cells/CellController.h"
#include "board/components/IComponentsGem.h"
#include "board/components/MultipleCellGemComponent.h"
#include "board/field/BoardController.h"
#include "covers/base/CoverController.h"
#include "engine/describe/Description.h"

namespace game
{

void CoverGemComponent::Describe(Description<CoverGemComponent>& d)
{
    d.Inherit<GemComponent>();
    d.Field("IsAbsorbedVisible", &CoverGemComponent::IsAbsorbedVisible);
    // For a copy of a live cover.
    d.Field("absorbedGems", &CoverGemComponent::absorbedGems);
}

Ref<CoverController> CoverGemComponent::Cover() const
{
    return gemController().As<CoverController>();
}

void CoverGemComponent::PreInit(const Ref<GemController>& gemController, const BaseMechanic* gemMechanic)
{
    GemComponent::PreInit(gemController, gemMechanic);
    // Settled once here; when true, absorbing a gem leaves its occupied slot untouched.
    isMultipleCell = static_cast<bool>(componentsGem()->TryGetGemComponent<MultipleCellGemComponent>());
}

GemComponent::OverrideStatus CoverGemComponent::IncludeOnBoard(int column, int row, const Ref<SceneObject>& container,
                                                               bool ignoreConnect)
{
    const auto cover = Cover();
    cover->JoinBoard(container, ignoreConnect);
    cover->SetCoordinates(column, row);
    cover->Init(true, false);

    // The loops below and UpdateAbsorbedGemsPositions use the entries without a null test.
    std::erase(absorbedGems, nullptr);
    // In a cover of several cells each copied gem gets the cell that the board reports for its
    // object; otherwise all share the host's cell.
    for (const auto& gem : absorbedGems)
        cover->HoldCopiedGem(gem, isMultipleCell,
                             isMultipleCell ? cover->board->GetCoordinates(gem->OwnerRef()) : Vec2i(column, row));

    for (const auto& cell : componentsGem()->GetTakenCells())
    {
        if (!cell)
            continue;
        auto gem = cover->board->GetGem(cell);
        // The slot may show the cover itself or a gem that is already held; neither may be
        // absorbed again.
        if (gem == cover || (gem && gem->isAbsorbed))
            gem = nullptr;
        // A copied gem already fills this cell, and a random one must not join it. If the cover
        // takes (2, 3) and (3, 3) and brought a gem only for (2, 3), that cell is skipped and an
        // empty (3, 3) gets a new gem.
        if (!gem && HeldAt(cell->coordinates()))
            continue;
        gem = GetAbsorbingGemOrCreate(gem, cell->column, cell->row);
        if (gem)
            AbsorbGem(OwnerRef(), gem->coordinates(), gem);
    }

    cover->startAnimationOff = true;
    cover->TakeTheCell(column, row);
    // These gems were absorbed without resetting their positions, so they are lined up with their
    // cells at the end.
    UpdateAbsorbedGemsPositions();
    return OneCall;
}

GemComponent::OverrideStatus CoverGemComponent::AddToBoard(int column, int row, const Ref<SceneObject>& container,
                                                           bool ignoreConnect)
{
    gemController()->IncludeOnBoard(column, row, container, ignoreConnect);
    return OneCall;
}

Routine CoverGemComponent::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool smooth, StatusHolder /*status*/)
{
    // Loops over a copy, because a gem may be released while a fade is awaited, and erasing from
    // the live list would invalidate the iteration.
    for (const auto& gem : std::vector(absorbedGems))
        if (gem)
            co_await gem->FadingCoroutineOrInstantly(time, startAlpha, targetAlpha, smooth);
}

Ref<GemController> CoverGemComponent::GetAbsorbingGemOrCreate(const Ref<GemController>& gem, std::optional<int> column,
                                                              std::optional<int> row)
{
    const auto cover = Cover();
    return gem ? gem : cover->CreateGem({column.value_or(cover->column), row.value_or(cover->row)});
}

// With null, a random gem is created in the host's cell.
void CoverGemComponent::AbsorbGem(const Ref<GemController>& gem)
{
    AbsorbGem(OwnerRef(), gemController()->coordinates(), gem);
}

void CoverGemComponent::AbsorbGem(const Ref<SceneObject>& container, Vec2i newCoordinates, const Ref<GemController>& gem)
{
    const auto chosen = GetAbsorbingGemOrCreate(gem);
    if (!chosen)
        return;
    CoverController::AbsorbGemStatic(Cover(), isMultipleCell, false, container, newCoordinates, chosen);
    // Added only after the null test, so a failed creation leaves no empty entry.
    absorbedGems.push_back(chosen);
}

// Searches from the back, so of two gems with the same coordinates the one absorbed last is found.
Ref<GemController> CoverGemComponent::HeldAt(Vec2i coordinates) const
{
    for (auto gem = absorbedGems.rbegin(); gem != absorbedGems.rend(); ++gem)
        if (*gem && (*gem)->coordinates() == coordinates)
            return *gem;
    return nullptr;
}

// With null the host gives up its own cell, provided no other object stands there.
void CoverGemComponent::ReleaseAbsorbedGemToBoard(Ref<GemController> gem)
{
    StartReleaseOfAbsorbedGem(gem);
    if (!gem)
        Cover()->LeaveCell();
    FinishReleaseOfAbsorbedGem(std::move(gem));
}

Ref<GemController> CoverGemComponent::ReleaseAbsorbedGemToBoard(Vec2i coordinates)
{
    const auto gem = HeldAt(coordinates);
    if (gem)
        ReleaseAbsorbedGemToBoard(gem);
    // Still valid after the release, which only removed the list's entry; null means that nothing
    // was held there.
    return gem;
}

void CoverGemComponent::StartReleaseOfAbsorbedGem(const Ref<GemController>& gem)
{
    // Goes back to the gem's own coordinates, which in a cover of several cells can differ from
    // the host's.
    if (gem)
        Cover()->PutBack(gem, gem->coordinates());
}

// By value: the caller may pass one of the absorbed gems, which the erasure would overwrite.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void CoverGemComponent::FinishReleaseOfAbsorbedGem(Ref<GemController> gem)
{
    if (!gem)
        return;
    std::erase(absorbedGems, gem);
    const auto cover = Cover();
    // Keeps the host pointing at the last gem left: with A, B, C held, releasing C makes it B,
    // while releasing A leaves it at C. Once the list is empty, the host counts as empty too.
    cover->heldGem = absorbedGems.empty() ? nullptr : absorbedGems.back();
    cover->LetGo(gem);
}

void CoverGemComponent::UpdateAbsorbedGemsPositions()
{
    for (const auto& gem : absorbedGems)
        if (const auto cell = gem->myCell())
        {
            // The world position puts the gem on its cell; the next step keeps the resulting local
            // x and y and flattens only z.
            gem->Owner().SetPosition(cell->Owner().Position());
            gem->Owner().SetLocalPosition(Vec3(Vec2(gem->Owner().LocalPosition()), 0.0f));
        }
}

}

template class engine::Registered<game::CoverGemComponent>;
