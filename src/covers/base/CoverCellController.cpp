/*
 * Places a cover on a board cell, limits how often it is damaged, and fades its sprite. Connecting
 * to a container sets the parent and finds the board; taking a cell then stores the coordinates,
 * registers the cover and moves it there. Later lookups of the cell go through the stored
 * coordinates. Damage and fading run as coroutines that hold the blockDamage and isAnimated flags
 * while they work.
 */
#include "covers/base/CoverCellController.h"

#include "board/cells/CellController.h"
#include "board/field/BoardController.h"
#include "boot/bundles/Bundles.h"
#include "core/tween/CommonOperations.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{

std::string CoverCellController::iconBundle() const
{
    return Bundles::Match3::icons();
}

void CoverCellController::OnDisable()
{
    // The routines that would clear these end with the object's activity.
    blockDamage = isAnimated = false;
}

void CoverCellController::Init()
{
    spriteRenderer = GetComponent<SpriteRenderer>();
}

void CoverCellController::ConnectToContainer(const Ref<SceneObject>& container)
{
    Owner().SetParent(container, keepWorldPosition() ? SceneObject::Keep::World : SceneObject::Keep::Local);
    board = container ? container->GetComponentInParent<BoardController>() : nullptr;
}

void CoverCellController::IncludeOnBoard(const Ref<SceneObject>& container, bool ignoreConnect)
{
    if (!ignoreConnect)
        ConnectToContainer(container);
    // The board derives the cell from the object, so the connection must come first. Without a
    // board the stored coordinates are passed on.
    const Vec2i place = board ? board->GetCoordinates(OwnerRef()) : Vec2i(column, row);
    IncludeOnBoard(place.x, place.y, container, true);
}

void CoverCellController::IncludeOnBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect)
{
    if (!ignoreConnect)
        ConnectToContainer(container);
    Init();
    TakeCell(column, row);
}

void CoverCellController::AddToBoard(int column, int row, const Ref<SceneObject>& container, bool ignoreConnect)
{
    IncludeOnBoard(column, row, container, ignoreConnect);
}

// Sets only the coordinates and the given position. Unlike IncludeOnBoard, it neither registers
// the cover with a cell nor fetches the sprite renderer.
void CoverCellController::LoadOnBoard(int column, int row, const Ref<SceneObject>& container, Vec3 localPosition,
                                      bool ignoreConnect)
{
    if (!ignoreConnect)
        ConnectToContainer(container);
    SetCoordinates(column, row);
    Owner().SetLocalPosition(localPosition);
}

void CoverCellController::SetCoordinates(int newColumn, int newRow)
{
    column = newColumn;
    row = newRow;
}

Ref<CellController> CoverCellController::myCell() const
{
    return board ? board->GetCell(column, row) : nullptr;
}

void CoverCellController::TakeCell(int column, int row)
{
    TakeCell(board ? board->GetCell(column, row) : nullptr);
}

void CoverCellController::TakeCell(const Ref<CellController>& cell)
{
    // Without a cell the old coordinates and position stay.
    if (!cell)
        return;
    // Must precede UpdatePosition, which finds the cell by these coordinates.
    SetCoordinates(cell->column, cell->row);
    cell->AddCover(this);
    UpdatePosition();
}

void CoverCellController::UpdatePosition()
{
    const auto cell = myCell();
    if (!cell)
        return;
    Owner().SetPosition(cell->Owner().Position());
    // Copying the world position also brings the cell's depth, so the local z is set back to 0.
    Owner().SetLocalPosition(Vec3(Vec2(Owner().LocalPosition()), 0.0f));
}

bool CoverCellController::CanBeDamaged() const
{
    const auto cell = myCell();
    // A partner in the cell shields the cover. Without a cell only the block counts.
    return !blockDamage && !(cell && cell->partner);
}

void CoverCellController::Damage(const Ref<GemController>& gem)
{
    constexpr float secondsBetweenHits = 0.1f;
    if (!CanBeDamaged())
        return;
    DamageActions(gem);
    // Further hits in the next 0.1 seconds are dropped, not queued.
    StartCoroutine(BlockDamage(secondsBetweenHits));
}

Routine CoverCellController::BlockDamage(float timeToAutoReset)
{
    blockDamage = true;
    co_await Seconds(timeToAutoReset);
    blockDamage = false;
}

bool CoverCellController::hide() const
{
    return !spriteRenderer || !spriteRenderer->Enabled() || spriteRenderer->color.a == 0.0f;
}

Color CoverCellController::GetColor() const
{
    return spriteRenderer ? spriteRenderer->color : Color::White();
}

void CoverCellController::SetColor(Color color)
{
    if (spriteRenderer)
        spriteRenderer->color = color;
}

void CoverCellController::SetAlpha(float alpha, bool /*withPartner*/)
{
    SetColor(GetColor().WithAlpha(alpha));
}

TrackedCoroutine CoverCellController::Fading(float time, float targetAlpha, bool withPartner, bool smooth)
{
    return Fading(time, GetColor().a, targetAlpha, withPartner, smooth);
}

TrackedCoroutine CoverCellController::Fading(float time, float startAlpha, float targetAlpha, bool withPartner, bool smooth)
{
    StopCoroutine(fadingCoroutine);
    // A stopped fade never reaches its own reset, so the flag is cleared here.
    isAnimated = false;
    return fadingCoroutine = StartCoroutine(FadingCoroutine(time, startAlpha, targetAlpha, withPartner, smooth));
}

Routine CoverCellController::FadingCoroutine(float time, float startAlpha, float targetAlpha, bool /*withPartner*/, bool smooth)
{
    if (!spriteRenderer)
        co_return;
    isAnimated = true;
    // The fade never starts below the present alpha: at 0.8, a start of 0.2 is raised to 0.8. A
    // negative target counts as 0.
    co_await CommonOperations::ChangeAlpha(spriteRenderer, std::max(GetColor().a, startAlpha), std::max(0.0f, targetAlpha), time,
                                           smooth);
    isAnimated = false;
}

}
