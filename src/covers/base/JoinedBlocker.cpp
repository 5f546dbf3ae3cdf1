/*
 * Keeps the joined picture of neighbouring blockers of one kind up to date: a blocker that moves
 * or changes its availability has itself and its matching neighbours redrawn. `spritesController`
 * does the drawing, and `isAvailableAsNeighbour` decides between joined and default sprites.
 */
#include "covers/base/JoinedBlocker.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
// Only an available blocker queues its redraw; any other gets its default sprites at once.
template <class Base>
void JoinedBlocker<Base>::UpdateSprites()
{
    if (spritesController && isAvailableAsNeighbour)
        spritesController->SetUpdateSprites();
    else
        UpdateSpritesImmediately();
}

template <class Base>
void JoinedBlocker<Base>::UpdateSpritesImmediately()
{
    if (!spritesController)
        return;
    if (isAvailableAsNeighbour)
        spritesController->UpdateSprites();
    else
        spritesController->SetDefaultSprites();
}

// Neighbours count only if they are of the same kind and pass the CanBeDestroyed test. The blocker
// redraws itself even when it has no cell.
template <class Base>
void JoinedBlocker<Base>::UpdateOwnAndNeighbourSprites()
{
    if (const Ref<CellController> cell = this->myCell())
        for (const auto& neighbour : cell->cellAroundForChange.GetCellsAroundCircle())
            if (const auto gem = cell->board->GetGem(neighbour);
                gem && gem->kind() == this->kind() && gem->CanBeDestroyed(false, false, false, true))
                if (const auto joined = gem.template As<IntegralSpriteOwner>())
                    joined->UpdateSprites();
    UpdateSprites();
}

template <class Base>
void JoinedBlocker<Base>::SetAvailabilityAsNeighbour(bool enable)
{
    // Set before the redraw, which reads it.
    isAvailableAsNeighbour = enable;
    UpdateOwnAndNeighbourSprites();
}

template <class Base>
void JoinedBlocker<Base>::UpdatePosition()
{
    // The base goes first, so that the neighbours are looked up after its update.
    Base::UpdatePosition();
    UpdateOwnAndNeighbourSprites();
}

template <class Base>
void JoinedBlocker<Base>::SetColor(Color color, bool /*withPartner*/)
{
    for (const auto& renderer : this->Owner().template GetComponentsInChildren<SpriteRenderer>())
        renderer->color = color;
}

// Opaque black if there is no controller.
template <class Base>
Color JoinedBlocker<Base>::GetColor() const
{
    return spritesController ? spritesController->GetColor() : Color(0.0f, 0.0f, 0.0f, 1.0f);
}

// Ignores the target and crushes the blocker where it stands.
template <class Base>
Routine JoinedBlocker<Base>::CrushToPositionCoroutine(Vec3 /*targetPosition*/, DestroyType type)
{
    return this->CrushCoroutine(type, std::nullopt);
}

// The template bodies are in this source file, so another base needs its own line here, or its use
// fails to link.
template class JoinedBlocker<GemController>;
template class JoinedBlocker<CoverController>;
}
