/*
 * Places, draws and breaks a wall between two cells. InitByTileMap sets the cell and the offset
 * and then calls Init, which finds the board and the renderer and settles the depth; LoadOnBoard
 * is the way into a given container. Crush turns away blasts that cannot break the wall and
 * otherwise runs CrushCoroutine, which marks the wall destroyed at once but fallen only after the
 * fade. The type and isIndestructible decide the sprite, and the type also decides the offset and
 * the blasts that count.
 */
#include "board/cells/BorderController.h"

#include "board/field/BoardController.h"
#include "board/files/Kinds.h"
#include "board/files/Parametres.h"
#include "board/gems/GemController.h"
#include "board/goals/ScoreController.h"
#include "board/turn/KindBomb.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/services/Presentation.h"
#include "core/tween/CommonOperations.h"
#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "level/scene/SceneController.h"
#include "mechanics/base/Counters.h"
#include "sound/SoundManager.h"

namespace game
{

namespace
{
constexpr float wallCrushTime = 0.2f;
constexpr float crackDepth = -2.0f;
// Longer than the wall's own fade of 0.2 seconds, so the crack outlives the wall.
constexpr float crackLifetime = 1.5f;
}

void BorderController::Describe(Description<BorderController>& d)
{
    d.Field("type", &BorderController::type);
    d.Field("isIndestructible", &BorderController::isIndestructible);
    d.Field("gooAbsorbedZ", &BorderController::gooAbsorbedZ);
}

std::string BorderController::kind() const
{
    return Kinds::Barrier;
}

std::string BorderController::namebaseName() const
{
    // CrushCoroutine passes this name to the score. Indestructible walls never get that far, so it
    // is "Barrier" there.
    return isIndestructible ? "BarrierInd" : "Barrier";
}

std::string BorderController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::barrier();
}

std::string BorderController::spriteName() const
{
    return std::string("barrier") + SpriteSuffix();
}

std::string BorderController::spriteGooName() const
{
    // Shares the suffix with the plain sprite: a breakable horizontal wall is "barrier_4", and
    // "barrier_pot_4" under goo.
    return std::string("barrier_pot") + SpriteSuffix();
}

std::string BorderController::iconName() const
{
    return "barrier_icon";
}

const char* BorderController::SpriteSuffix() const
{
    // Even numbers are horizontal and odd ones vertical; 1 and 2 are indestructible, 3 and 4
    // breakable.
    if (type == Type::Horizontal)
        return isIndestructible ? "_2" : "_4";
    return isIndestructible ? "_1" : "_3";
}

void BorderController::InitByTileMap(Vec2i coordinates, Vec3 cellPosition)
{
    column = coordinates.x;
    row = coordinates.y;
    // Set before Init, which keeps x and y and replaces only the depth.
    Owner().SetLocalPosition(cellPosition + GetOffset());
    Init();
}

void BorderController::Init()
{
    // The wall must already hang under its board, because the depth below is worked out from it.
    board = GetComponentInParent<BoardController>();
    spriteRenderer = GetComponent<SpriteRenderer>();
    SetSprite();

    // Just behind the objects of the row above.
    const float depth =
        GemController::GetZPosition(board, row + 1, board->gemsContainer()) + GemController::MinimumPositionZStep / 2.0f;
    Owner().SetPosition(Vec3(Vec2(Owner().Position()), depth));
    // The depth was set in world space; the local value it gives is kept for SetGooAbsorbed to
    // restore.
    initialLocalZ = Owner().LocalPosition().z;
}

void BorderController::LoadOnBoard(int cellColumn, int cellRow, const Ref<SceneObject>& container, Vec3 localPosition,
                                   bool ignoreConnect)
{
    // When the connection is skipped, the parent and the board stay as they are, and the position
    // below is local to that parent.
    if (!ignoreConnect)
        ConnectToContainer(container);
    SetCoords(cellColumn, cellRow);
    Owner().SetLocalPosition(localPosition + GetOffset());
}

void BorderController::ConnectToContainer(const Ref<SceneObject>& container)
{
    // The parent comes first, since the board is looked for among the parents.
    Owner().SetParent(container);
    board = GetComponentInParent<BoardController>();
}

void BorderController::SetCoords(int cellColumn, int cellRow)
{
    // A horizontal wall between (3, 4) and (3, 5) gets column 3 from either cell, and its row is
    // left alone.
    if (type == Type::Horizontal)
        column = cellColumn;
    else
        row = cellRow;
}

Vec3 BorderController::GetOffset() const
{
    const Vec2 half = Parametres::halfCellSizeUnits;
    return type == Type::Horizontal ? Vec3(0.0f, half.y, 0.0f) : Vec3(-half.x, 0.0f, 0.0f);
}

bool BorderController::IsTypeSuit(KindBomb blast) const
{
    // A blast that runs along the wall does not break it: a horizontal wall withstands Horizontal
    // but yields to Vertical. The two other kinds below break both types.
    const KindBomb crossing = type == Type::Horizontal ? KindBomb::Vertical : KindBomb::Horizontal;
    return blast == crossing || blast == KindBomb::Wrapped || blast == KindBomb::Dragonfly;
}

TrackedCoroutine BorderController::Crush(KindBomb blast)
{
    // Refused blasts start no coroutine, so a caller that waits must allow for an empty handle.
    if (isIndestructible || isAbsorbed || !IsTypeSuit(blast))
        return nullptr;
    return StartCoroutine(CrushCoroutine());
}

Routine BorderController::CrushCoroutine()
{
    // A second blast during the fade stops here, so the wall is counted and scored once. An
    // inactive wall is turned away too.
    if (destroyed())
        co_return;
    // Must be set before the first wait, or another blast could start a second crush meanwhile.
    isDestroyed = true;
    // A silent run skips sound and fade, so the wall falls without a wait.
    if (!Presentation::silent())
    {
        SoundManager::instance()->PlayCrackBarrier();
        StartCrushAnimation();
        co_await FadingCoroutine(wallCrushTime);
    }

    // From here on standing() is false and the way is open.
    hasFallen = true;
    Counters::instance()->blockers().AddCrush(1);
    // The score may be absent; the wall is removed all the same.
    if (const auto score = SceneController::Goals())
        score->AddScore(namebaseName(), true);
    Destroy(OwnerRef());
}

void BorderController::StartCrushAnimation()
{
    const char* name = type == Type::Horizontal ? "BorderHorizontalCrack" : "BorderVerticalCrack";
    // The crack is a separate object with its own delayed removal, so it does not vanish with the
    // wall. If the resource is missing, the wall breaks without it.
    if (const auto crack = AssetBundlesManager::instance()->LoadResource<SceneObject>(spriteBundle(), name))
        Destroy(Instantiate(crack, Owner().Position() + Vec3(0.0f, 0.0f, crackDepth), FromEuler(Vec3(0.0f))), crackLifetime);
}

void BorderController::SetGooAbsorbed(bool enabled)
{
    // Set before the renderer is checked, so a wall without one is protected as well.
    isAbsorbed = enabled;
    if (!spriteRenderer)
        return;
    ShowSprite(enabled ? spriteGooName() : spriteName());
    // Only the depth changes. The way back needs the value that Init stored.
    Owner().SetLocalPosition(Vec3(Vec2(Owner().LocalPosition()), enabled ? gooAbsorbedZ : initialLocalZ));
}

void BorderController::SetSprite()
{
    ShowSprite(spriteName());
}

void BorderController::ShowSprite(const std::string& name)
{
    if (spriteRenderer)
        spriteRenderer->sprite = AssetBundlesManager::instance()->LoadResource<Sprite>(spriteBundle(), name);
}

Color BorderController::GetColor() const
{
    // White stands in when there is no renderer, so callers get an opaque colour.
    return spriteRenderer ? spriteRenderer->color : Color::White();
}

void BorderController::SetColor(Color color)
{
    if (spriteRenderer)
        spriteRenderer->color = color;
}

void BorderController::SetAlpha(float alpha)
{
    SetColor(GetColor().WithAlpha(alpha));
}

TrackedCoroutine BorderController::Fading(float time, float targetAlpha, bool withPartner, bool smooth)
{
    // Starts from the alpha on screen, so a fade that interrupts another does not jump.
    return Fading(time, GetColor().a, targetAlpha, withPartner, smooth);
}

TrackedCoroutine BorderController::Fading(float time, float startAlpha, float targetAlpha, bool, bool smooth)
{
    // A wall that is crumbling takes no new fade, which would work against the one in
    // CrushCoroutine.
    if (destroyed())
        return nullptr;
    // Two fades at once would both write the alpha, so the earlier one is stopped.
    StopCoroutine(fadingCoroutine);
    fadingCoroutine = StartCoroutine(CommonOperations::ChangeAlpha(spriteRenderer, startAlpha, targetAlpha, time, smooth));
    return fadingCoroutine;
}

Routine BorderController::FadingCoroutine(float time)
{
    // Does not go through Fading, which would refuse: CrushCoroutine has already marked the wall
    // destroyed when it calls this.
    co_await CommonOperations::ChangeAlpha(spriteRenderer, GetColor().a, 0.0f, time, false);
}

Routine BorderController::Bloom(float time)
{
    // Goes on from the present alpha, so a half-faded wall does not flash.
    co_await CommonOperations::ChangeAlpha(spriteRenderer, GetColor().a, 1.0f, time, false);
}

}

template class engine::Registered<game::BorderController>;
