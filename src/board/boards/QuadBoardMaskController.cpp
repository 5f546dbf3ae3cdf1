/*
 * Sizes a mask window by scaling its object, at once or over time, and tests points against the
 * resulting rectangle.
 */
#include "board/boards/QuadBoardMaskController.h"

#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"

namespace game
{

void QuadBoardMaskController::Describe(Description<QuadBoardMaskController>& d)
{
    d.Field("mask", &QuadBoardMaskController::mask);
}

void QuadBoardMaskController::OnWake()
{
    Owner().SetLocalPosition(Vec3(0.0f));
}

Vec2 QuadBoardMaskController::ImageSize() const
{
    // Without a picture, 1 by 1 makes the scale equal the size and avoids dividing by nothing.
    return mask && mask->sprite ? mask->sprite->size() : Vec2(1.0f);
}

void QuadBoardMaskController::SetSize(Vec2 size)
{
    // A picture of 2 by 2 units is scaled by 3 and 2 to become 6 by 4.
    Owner().SetLocalScale(Vec3(size / ImageSize(), Owner().LocalScale().z));
}

Routine QuadBoardMaskController::ChangeSize(float time, Vec2 startSize, Vec2 targetSize)
{
    for (float elapsed = 0.0f; elapsed < time; elapsed += Time::Delta())
    {
        SetSize(Lerp(startSize, targetSize, elapsed / time));
        co_await NextFrame();
    }
    // The loop stops short of the exact end, and does not run at all for a time of zero.
    SetSize(targetSize);
}

bool QuadBoardMaskController::IsPointInside(Vec2 point) const
{
    const Vec2 halfSize = ImageSize() * Vec2(Owner().LocalScale()) / 2.0f;
    return glm::all(glm::lessThanEqual(glm::abs(point - Vec2(Owner().Position())), halfSize));
}

}

template class engine::Registered<game::QuadBoardMaskController>;
