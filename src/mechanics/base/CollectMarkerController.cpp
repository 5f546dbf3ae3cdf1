/*
 * Places an arrow at the exit side of a cell and controls its animation and visibility. Init
 * attaches and turns it; Play and Stop then switch the looping animation on and off. Stop can
 * leave a coroutine waiting to hide the sprite, which Play cancels first.
 */
#include "mechanics/base/CollectMarkerController.h"

#include "board/cells/CellController.h"
#include "board/files/Parametres.h"
#include "core/tween/CommonOperations.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
namespace
{
/// How far beyond its cell's edge the marker stands.
constexpr float markerOverhang = 0.1f;
constexpr float markerDepth = -1.0f;

/// The arrow is drawn pointing down. None for a direction that is no side of a cell.
std::optional<float> MarkerAngle(Direction exit)
{
    switch (exit)
    {
    case Direction::Down:
        return 0.0f;
    case Direction::Right:
        return 90.0f;
    case Direction::Up:
        return 180.0f;
    case Direction::Left:
        return 270.0f;
    default:
        return std::nullopt;
    }
}
}

void CollectMarkerController::Describe(Description<CollectMarkerController>& d)
{
    d.Field("animator", &CollectMarkerController::animator);
    d.Field("sprite", &CollectMarkerController::sprite);
}

void CollectMarkerController::Init(const Ref<CellController>& cell)
{
    if (!cell)
        return;
    const std::optional<float> angle = MarkerAngle(cell->outputDirection);
    // An exit that is no side leaves the arrow unrotated at the cell's corner, offset by (1, 1).
    const Vec2 side = angle ? Vec2(DirectionOffset(cell->outputDirection)) : Vec2(1.0f);
    Owner().SetParent(cell->OwnerRef());
    Owner().SetLocalEuler({0.0f, 0.0f, angle.value_or(0.0f)});
    Owner().SetLocalPosition(Vec3(side * (Parametres::halfCellSizeUnits + markerOverhang), markerDepth));
}

void CollectMarkerController::Play(bool enableSprite)
{
    // Without this, a hide still pending from Stop could switch the sprite off after the restart.
    hiding.Stop();
    if (enableSprite)
        sprite->SetEnabled(true);
    animator->State()->wrapMode = WrapMode::PingPong;
    animator->Play();
}

void CollectMarkerController::Stop(bool disableSprite)
{
    // PingPong would loop for good, and HideWhenStill would never see the animation end. Once lets
    // the current pass run out.
    animator->State()->wrapMode = WrapMode::Once;
    if (disableSprite)
        hiding = StartCoroutine(HideWhenStill());
}

Routine CollectMarkerController::HideWhenStill()
{
    co_await While([this] { return animator->IsPlaying(); });
    sprite->SetEnabled(false);
}

void CollectMarkerController::SetAlpha(float alpha)
{
    // The animation is halted first so that it can't work against the alpha set here.
    animator->Stop();
    sprite->color.a = alpha;
}

TrackedCoroutine CollectMarkerController::Fading(float time, float targetAlpha, bool smooth)
{
    animator->Stop();
    return StartCoroutine(CommonOperations::ChangeAlpha(sprite, sprite->color.a, targetAlpha, time, smooth));
}
}

template class engine::Registered<game::CollectMarkerController>;
