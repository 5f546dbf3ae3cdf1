/*
 * Cuts a window out of a wide picture at a given position and makes it the renderer's sprite. Both
 * MoveCoroutine and a position written from outside end in SetPosition.
 */
#include "specials/line/ClipperStrip.h"

#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{
void ClipperStrip::Describe(Description<ClipperStrip>& d)
{
    d.Field("texture", &ClipperStrip::texture);
    d.Field("position", &ClipperStrip::position);
}

void ClipperStrip::OnUpdate()
{
    // Comparing with the last applied value avoids a new cut in frames where nothing has moved.
    if (position != lastPosition)
        SetPosition(position);
}

void ClipperStrip::SetPosition(float value)
{
    position = lastPosition = std::clamp(value, -1.0f, 1.0f);
    const auto renderer = GetComponent<SpriteRenderer>();
    if (!renderer || !texture)
        return;
    const Vec2 size = texture->artSize();
    // In a picture 256 wide the window can travel 192 pixels, so position 0 puts its left edge at
    // 96.
    const float left = (position + 1.0f) / 2.0f * std::max(0.0f, size.x - boxWidth);
    renderer->sprite = texture->Cut({left, 0.0f, boxWidth, size.y});
}

Routine ClipperStrip::MoveCoroutine(float time)
{
    for (float elapsed = 0.0f; elapsed < time; elapsed += Time::Delta())
    {
        // Runs from the centre, 0, to 1 at half time and back.
        SetPosition(1.0f - std::abs(2.0f * elapsed / time - 1.0f));
        co_await NextFrame();
    }
    // The last frame rarely falls exactly on 0, so the centre is set explicitly.
    Normalize();
}
}

template class engine::Registered<game::ClipperStrip>;
