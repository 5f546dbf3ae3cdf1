/*
 * Moves a copy of a gem into a portal in step with the real gem, which is coming out at the exit
 * cell. Init measures both ends of the way, Launch takes hold of the exit cell and the portal, and
 * Follow mirrors the gem frame by frame until it is gone or destroyed. StopAndDelete then gives
 * back what Launch took.
 */
#include "covers/portals/GemInPortalController.h"

#include "board/cells/CellController.h"
#include "board/files/Parametres.h"
#include "board/gems/GemController.h"
#include "covers/portals/PortalController.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{

void GemInPortalController::Init(const Ref<GemController>& gem, const Ref<PortalController>& entrance,
                                 const Ref<CellController>& exitCell, const Ref<CellController>& myCell)
{
    watchedGem = gem;
    portal = entrance;
    watchedCell = exitCell;

    const Vec2 inward(myCell->cellAroundPathway.CoordinatesOffset(Direction::Down));
    const Vec2 outward(exitCell->cellAroundInFact.CoordinatesOffset(exitCell->outputDirection));
    // True when the exit has a vertical part and either way has a sideways one. CopySprite then
    // swaps x and y, so a sprite scale of (1.2, 0.8) becomes (0.8, 1.2).
    reverseScaling = outward.y != 0.0f && (inward.x != 0.0f || outward.x != 0.0f);
    startPosition = Vec3(Vec2(myCell->Owner().Position()), gem->Owner().Position().z);
    targetPosition = startPosition + Vec3(inward * Parametres::cellSizeUnits, 0.0f);
    watchedDistance = glm::distance(Vec2(gem->Owner().Position()), Vec2(exitCell->Owner().Position()));

    Owner().SetPosition(startPosition);
    CopySprite();
    SetColor(gem->GetColor());
    for (const auto& sprite : Owner().GetComponentsInChildren<SpriteRenderer>())
        sprite->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
}

void GemInPortalController::Launch()
{
    if (!Owner().ActiveInHierarchy())
        return;
    isPassing = true;
    // Remembers whether the block is this object's own. A cell that was blocked before is left
    // blocked by StopAndDelete.
    blockedCell = !watchedCell->blocked();
    if (blockedCell)
        watchedCell->SetBlocked(true, this);
    portal->Activate();
    coroutine = StartCoroutine(Follow());
}

void GemInPortalController::StopAndDelete()
{
    StopCoroutine(coroutine);
    // The flags are cleared as they are read, so a second call finds nothing to release. Without a
    // Launch both are false.
    if (std::exchange(blockedCell, false) && watchedCell)
        watchedCell->SetBlocked(false, this);
    if (std::exchange(isPassing, false) && portal)
        portal->Disactivate();
    Destroy(OwnerRef());
}

Routine GemInPortalController::Follow()
{
    while (watchedGem && !watchedGem->destroyed())
    {
        if (watchedGem->animated())
            Mirror();
        co_await NextFrame();
    }
    StopAndDelete();
}

void GemInPortalController::Mirror() const
{
    const SceneObject& real = watchedGem->Owner();
    const float left = glm::distance(Vec2(real.Position()), Vec2(watchedCell->Owner().Position()));
    // The distance the gem still has to go drives the copy: all of it left gives startPosition,
    // half gives the midpoint, none gives targetPosition.
    Owner().SetPosition(Lerp(targetPosition, startPosition, InverseLerp(0.0f, watchedDistance, left)));
    // The scales complement each other: a gem grown to 0.3 leaves the copy at 0.7.
    Owner().SetLocalScale(Vec3(1.0f) - real.LocalScale());
    Owner().SetLocalEuler(real.LocalEuler());
    CopySprite();
    const Color color = watchedGem->GetColor();
    // Opacity is the complement too, of the gem's alpha or of its x scale. A scale of 1.2 would
    // give -0.2, which is held at 0.
    SetColor(color.WithAlpha(std::max(0.0f, 1.0f - (alphaDependsOnScale ? real.LocalScale().x : color.a))));
}

void GemInPortalController::CopySprite() const
{
    const auto own = Owner().Find("Sprite");
    const auto real = watchedGem->Owner().Find("Sprite");
    if (!own || !real)
        return;
    const Vec3 scale = real->LocalScale();
    own->SetLocalPosition(real->LocalPosition());
    own->SetLocalEuler(real->LocalEuler());
    own->SetLocalScale(reverseScaling ? Vec3(scale.y, scale.x, scale.z) : scale);
}

void GemInPortalController::SetColor(Color color) const
{
    for (const auto& sprite : Owner().GetComponentsInChildren<SpriteRenderer>())
        sprite->color = color;
}

}
