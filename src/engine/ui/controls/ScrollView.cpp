/*
 * Scrolls by setting the content's anchored position within the range that Travel gives. A drag
 * holds the content by its grip and measures a velocity, the wheel only adds to that velocity, and
 * OnLateUpdate glides by it while there is no grip. FreeAxes is 0 for an axis switched off, which
 * leaves the position there alone.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/describe/Description.h"
#include "engine/routine/Time.h"
#include "engine/ui/Canvas.h"

namespace engine
{
namespace
{

constexpr float glideKeptPerStep = 0.95f;
constexpr float glideKeptPastTheEnd = 0.6f;
constexpr float springBackPerStep = 0.2f;
constexpr float slowestGlide = 5.0f;
constexpr float stretchPastTheEnd = 0.35f;
constexpr float glidePerWheelNotch = 450.0f;
constexpr float dragSpeedSmoothing = 0.4f;

}

void ScrollView::Describe(Description<ScrollView>& d)
{
    d.Field("content", &ScrollView::content);
    d.Field("horizontal", &ScrollView::horizontal);
    d.Field("vertical", &ScrollView::vertical);
    d.Field("centresSmallerContent", &ScrollView::centresSmallerContent);
}

void ScrollView::CheckContent() const
{
    if (!content || !viewport())
        throw ContentError("a ScrollView needs \"content\", inside an object with a RectTransform");
}

Rect ScrollView::Travel() const
{
    const Rect view = viewport()->rect();
    const Vec2 size = content->size() * Vec2(content->Owner().LocalScale());
    // Content smaller than the viewport rests where its pivot says, or in its middle: the part of the viewport that it
    // leaves is shared out so.
    const Vec2 reach = glm::max(size, view.Size());
    const Vec2 rest = centresSmallerContent ? Vec2(0.5f) : content->pivot();
    // Where the lower left corner would be at anchored position 0. A viewport from -50 to 50 and
    // content 300 high, centred on it at position 0, give -150 and a travel from -100 to 100.
    // Smaller content gets a travel of a single point.
    const Vec2 corner =
        Vec2(content->Owner().LocalPosition()) - size * content->pivot() - (reach - size) * rest - content->anchoredPosition();
    return Rect::Between(view.Max() - reach - corner, view.Min() - corner);
}

Vec2 ScrollView::WithinTravel(Vec2 position) const
{
    const Rect travel = Travel();
    return glm::mix(position, glm::max(travel.Min(), glm::min(position, travel.Max())), FreeAxes());
}

Vec2 ScrollView::normalizedPosition() const
{
    const Rect travel = Travel();
    const Vec2 position = content->anchoredPosition();
    // Runs from the greatest position to the least, since content moved up shows its lower end:
    // with a travel from -100 to 100, position 50 is 0.25.
    return {InverseLerp(travel.Max().x, travel.x, position.x), InverseLerp(travel.Max().y, travel.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 value)
{
    const Rect travel = Travel();
    content->SetAnchoredPosition(glm::mix(content->anchoredPosition(), travel.Max() - travel.Size() * value, FreeAxes()));
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEventData& event)
{
    grip = content->anchoredPosition() - Canvas::ScreenToLocal(viewport()->Owner(), event.position);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEventData& event)
{
    if (!grip)
        return;
    const Vec2 before = content->anchoredPosition();
    const Vec2 pulled = glm::mix(before, Canvas::ScreenToLocal(viewport()->Owner(), event.position) + *grip, FreeAxes());
    // Past an end the content follows only 0.35 of the pull: pulled to 140 where the end is 100,
    // it goes to 114.
    content->SetAnchoredPosition(Lerp(WithinTravel(pulled), pulled, stretchPastTheEnd));
    velocity = Lerp(velocity, (content->anchoredPosition() - before) / Time::UnscaledDelta(), dragSpeedSmoothing);
}

void ScrollView::OnEndDrag(const PointerEventData&)
{
    grip.reset();
}

void ScrollView::OnScroll(const PointerEventData& event)
{
    const Vec2 notches = event.scrollDelta;
    // A view that doesn't scroll vertically turns the wheel's vertical notches into sideways
    // movement.
    velocity += (vertical ? -notches : Vec2(notches.y - notches.x, 0.0f)) * FreeAxes() * glidePerWheelNotch;
}

void ScrollView::OnDisable()
{
    grip.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate()
{
    if (grip || !content)
        return;
    const Vec2 glided = content->anchoredPosition() + velocity * Time::UnscaledDelta();
    const Vec2 inside = WithinTravel(glided);
    const float overshoot = glm::distance(glided, inside);
    // Less than half a unit outside, it snaps to the end; further out it goes a fifth of the way
    // back in each step, so 10 units become 8, and the glide dies down faster.
    content->SetAnchoredPosition(overshoot < 0.5f ? inside : Lerp(glided, inside, springBackPerStep));
    velocity *= overshoot < 0.5f ? glideKeptPerStep : glideKeptPastTheEnd;
    if (glm::length(velocity) < slowestGlide)
        StopMovement();
}

}

template class engine::Registered<engine::ScrollView>;
