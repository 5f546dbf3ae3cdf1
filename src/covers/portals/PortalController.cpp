/*
 * Places one end of a portal pair on the board and shows objects passing through it. The tile's
 * rotation and id are read first; IncludeOnBoard then ties the portal to its cell and sets the
 * depth of the cell's wall. Activate and Disactivate count the objects under way, and the mask
 * follows that count. Fading changes the sprite's alpha and keeps the idle effect out of sight
 * meanwhile.
 */
#include "covers/portals/PortalController.h"

#include "board/cells/BorderController.h"
#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "board/generation/GenerationController.h"
#include "boot/bundles/Bundles.h"
#include "core/tween/CommonOperations.h"
#include "covers/portals/PortalTileMap.h"
#include "effects/pooled/particles/ParticleHelpers.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"

namespace game
{
namespace
{

constexpr const char* portalEffects = "PortalEffects";

/// Each quarter starts a little early, for a tile that was turned by hand.
Direction DirectionOfRotation(int degrees)
{
    constexpr int slack = 5;
    // The upper limits run 85, 175, 265 and 355. So -3 and 85 give Down, 86 gives Right, and a
    // value below -5 or above 355 gives None.
    int limit = -slack;
    for (const Direction quarter : {Direction::Down, Direction::Right, Direction::Up, Direction::Left})
        if (limit += 90; degrees >= -slack && degrees <= limit)
            return quarter;
    return Direction::None;
}

}

void PortalController::Describe(Description<PortalController>& d)
{
    d.Field("type", &PortalController::type);
    d.Field("spriteRenderer", &PortalController::spriteRenderer);
    d.Field("mask", &PortalController::mask);
    d.Field("idleEffect", &PortalController::idleEffect);
    // What the level file gave it, for a copy of the board.
    d.Field("direction", &PortalController::direction);
    d.Field("id", &PortalController::id);
}

std::string PortalController::kind() const
{
    return "Portal";
}

std::string PortalController::namebaseName() const
{
    return kind() + EnumName(type);
}

std::string PortalController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::portal();
}

std::string PortalController::spriteName() const
{
    return type == PortalType::In ? "portal_in" : "portal_out";
}

std::string PortalController::iconName() const
{
    return spriteName();
}

void PortalController::InitByTileMap(Vec3 position, int rotation)
{
    Owner().SetLocalEuler({0.0f, 0.0f, static_cast<float>(rotation)});
    Owner().SetLocalPosition(position);
    direction = DirectionOfRotation(rotation);
}

void PortalController::InputParametres(const PortalTileMap& portalData)
{
    id = portalData.id;
}

void PortalController::LoadOnBoard(int /*column*/, int /*row*/, const Ref<SceneObject>& container, Vec3 localPosition,
                                   bool ignoreConnect)
{
    if (!ignoreConnect)
        Owner().SetParent(container);
    Owner().SetLocalPosition(localPosition);
}

void PortalController::IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect)
{
    // The board works out the column and row from the object itself, so the container must lie
    // under a board.
    const Vec2i at = container->GetComponentInParent<BoardController>()->GetCoordinates(OwnerRef());
    IncludeOnBoard(at.x, at.y, container, ignoreConnect);
}

void PortalController::IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect)
{
    if (!ignoreConnect)
        Owner().SetParent(container);
    // Adds the effects under the name by which Activate asks for them.
    SceneController::Generation()->AddDictionary(portalEffects);
    // The board is looked up through the parents, so the reparenting above has to come first. With
    // ignoreConnect the portal must already be under a board.
    myCell = GetComponentInParent<BoardController>()->GetCell(column, row);
    // Without a cell the portal stays unregistered and `myCell` stays null.
    if (!myCell)
        return;

    Owner().SetPosition(myCell->Owner().Position());
    // The world position brought the cell's depth along. Only x and y are kept, and the local
    // depth goes back to 0.
    Owner().SetLocalPosition(Vec3(Vec2(Owner().LocalPosition()), 0.0f));
    myCell->portalManager.AddPortal(this);
    // An exit takes the wall above its cell and an entrance the one below. That wall is set 0.001
    // further in z than the portal, which must therefore have its final position by now.
    if (const auto wall = myCell->GetBorder(type == PortalType::Out ? Direction::Up : Direction::Down))
    {
        constexpr float justBehind = 0.001f;
        wall->Owner().SetPosition(Vec3(Vec2(wall->Owner().Position()), Owner().Position().z + justBehind));
    }
}

void PortalController::Activate()
{
    // A count rather than a flag, since passages can overlap: with two objects it goes 1, 2, 1, 0,
    // and the mask stays on until the second has finished.
    ++activationCounter;
    if (mask)
        mask->SetEnabled(activationCounter > 0);
    if (const auto effect =
            SceneController::Generation()->GetSceneObject(portalEffects, type == PortalType::Out ? "Exit" : "Enter"))
        Instantiate(effect, OwnerRef());
}

void PortalController::Disactivate()
{
    // Each call must answer one Activate. An extra one would switch the mask off while another
    // object is still passing.
    --activationCounter;
    if (mask)
        mask->SetEnabled(activationCounter > 0);
}

void PortalController::SetAlpha(float alpha)
{
    spriteRenderer->color.a = alpha;
}

TrackedCoroutine PortalController::Fading(float time, float targetAlpha, bool /*withPartner*/, bool smooth)
{
    // Stops a fade that is still running, or two coroutines would write the same alpha.
    StopCoroutine(fadingCoroutine);
    return fadingCoroutine = StartCoroutine(FadingCoroutine(time, targetAlpha, smooth));
}

Routine PortalController::FadingCoroutine(float time, float targetAlpha, bool smooth)
{
    ShowIdleEffect(false);
    // Starts from the present alpha, so a fade that cuts another short goes on without a jump.
    co_await CommonOperations::ChangeAlpha(spriteRenderer, spriteRenderer->color.a, targetAlpha, time, smooth);
    // The effect comes back only if the portal ends up visible; after a fade to 0 it stays off.
    ShowIdleEffect(targetAlpha > 0.0f);
}

void PortalController::ShowIdleEffect(bool shown) const
{
    if (!idleEffect)
        return;
    idleEffect->SetActive(shown);
    idleEffect->SetEnabled(shown);
}

}

template class engine::Registered<game::PortalController>;
