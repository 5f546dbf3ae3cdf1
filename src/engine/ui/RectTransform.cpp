/*
 * Turns anchors, pivot, anchored position and extra size into the object's local position, and
 * reads the anchored position back when the object has been moved directly. Place writes the local
 * position and remembers it in placedAt; a difference between the two later means a move from
 * outside. The setters go through Change, which takes up such a move before it alters a field.
 * Placing goes on to the children, whose anchors depend on this rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/describe/Description.h"

namespace engine
{

Anchors Anchors::Read(const Data& data)
{
    static const std::map<std::string, Anchors> named{
        {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"Left", {{0, 0.5f}, {0, 0.5f}}},
        {"Right", {{1, 0.5f}, {1, 0.5f}}},        {"Top", {{0.5f, 1}, {0.5f, 1}}},
        {"Bottom", {{0.5f, 0}, {0.5f, 0}}},       {"TopLeft", {{0, 1}, {0, 1}}},
        {"TopRight", {{1, 1}, {1, 1}}},           {"BottomLeft", {{0, 0}, {0, 0}}},
        {"BottomRight", {{1, 0}, {1, 0}}},        {"Stretch", {{0, 0}, {1, 1}}},
        {"StretchX", {{0, 0.5f}, {1, 0.5f}}},     {"StretchY", {{0.5f, 0}, {0.5f, 1}}},
        {"StretchTop", {{0, 1}, {1, 1}}},         {"StretchBottom", {{0, 0}, {1, 0}}},
        {"StretchLeft", {{0, 0}, {0, 1}}},        {"StretchRight", {{1, 0}, {1, 1}}}};
    if (data.IsString())
    {
        const auto found = named.find(data.String());
        if (found == named.end())
            data.Fail("unknown anchor " + data.String());
        return found->second;
    }
    // Two numbers are one point for both corners, so [0, 1] means the same as "TopLeft".
    if (data.Items().size() == 2)
        return {data.As<Vec2>(), data.As<Vec2>()};
    const auto edges = data.As<Vec4>();
    return {{edges.x, edges.y}, {edges.z, edges.w}};
}

void RectTransform::Describe(Description<RectTransform>& d)
{
    d.Field("anchor", &RectTransform::anchors);
    d.Field("position", &RectTransform::position);
    d.Field("size", &RectTransform::extraSize);
    d.Field("pivot", &RectTransform::pivotPoint);
    // Not for content: described so that a copy can tell whether its source had been moved.
    d.Field("placedAt", &RectTransform::placedAt);
}

void RectTransform::CheckContent() const
{
    if (Vec2(Owner().LocalPosition()) != placedAt && anchors != Anchors())
        throw ContentError("an anchored object's \"position\" belongs in its RectTransform");
}

void RectTransform::OnParentChanged()
{
    // An object whose local position is still placedAt keeps its anchored position under the new
    // parent. One that was moved along with the change stays where it is, and its anchored
    // position is counted from the new parent's anchor point.
    isPlacedInParent = false;
    Place();
}

Vec2 RectTransform::anchoredPosition() const
{
    const Vec2 local(Owner().LocalPosition());
    if (local == placedAt)
        return position;
    // The move is measured from the last placing, not from the present anchor point, so that a
    // parent's change of size isn't taken for a move. Placed at 10 with position 4 and since moved
    // to 13, it gives 7.
    return isPlacedInParent ? position + (local - placedAt) : local - AnchorPoint();
}

template <class Value>
void RectTransform::Change(Value& field, const Value& value)
{
    // Both lines come before the field is set: position may itself be that field, and with the old
    // placedAt, Place would add an outside move to the new value.
    position = anchoredPosition();
    placedAt = Vec2(Owner().LocalPosition());
    if (field == value && isPlacedInParent)
        return;
    field = value;
    Place();
}

void RectTransform::SetAnchoredPosition(Vec2 value)
{
    Change(position, value);
}

void RectTransform::SetSizeDelta(Vec2 value)
{
    sizeWasSet = true;
    Change(extraSize, value);
}

void RectTransform::SetPivot(Vec2 value)
{
    Change(pivotPoint, value);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    Change(anchors, {min, max});
}

Vec2 RectTransform::offsetMin() const
{
    return anchoredPosition() - extraSize * pivotPoint;
}

Vec2 RectTransform::offsetMax() const
{
    return offsetMin() + extraSize;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    // The size goes first because the next line reads extraSize. Offsets -10 and 30 with a pivot
    // of 0.5 give size 40, then position 10.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + extraSize * pivotPoint);
}

Rect RectTransform::rect() const
{
    const Vec2 whole = size();
    return {-whole.x * pivotPoint.x, -whole.y * pivotPoint.y, whole.x, whole.y};
}

Vec2 RectTransform::size() const
{
    // In a parent 200 wide, anchors from 0 to 1 and an extra size of -20 give a width of 180.
    return anchors.min == anchors.max ? extraSize : extraSize + ParentArea().Size() * (anchors.max - anchors.min);
}

void RectTransform::SetSize(Vec2 value)
{
    SetSizeDelta(value - ParentArea().Size() * (anchors.max - anchors.min));
}

bool RectTransform::isUnsized() const
{
    // The flag tells a size that code has set to zero from one never set.
    return !sizeWasSet && extraSize == Vec2(0.0f) && anchors.min == anchors.max;
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const
{
    const Rect area = rect();
    const auto corner = [this](float x, float y) { return Owner().TransformPoint({x, y, 0.0f}); };
    return {corner(area.x, area.y), corner(area.x, area.Max().y), corner(area.Max().x, area.Max().y),
            corner(area.Max().x, area.y)};
}

Rect RectTransform::WorldBounds() const
{
    const auto corners = GetWorldCorners();
    Vec3 min = corners[0];
    Vec3 max = corners[0];
    for (const Vec3& corner : corners)
    {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    return Rect::Between(Vec2(min), Vec2(max));
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const
{
    const Mat4& toWorld = Owner().LocalToWorld();
    const Vec2 right(toWorld[0]);
    const Vec2 up(toWorld[1]);
    const Vec2 offset = point - Vec2(toWorld[3]);
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(right, up);
    // Solves offset = right * x + up * y for the point in the object's own space. With right (2,
    // 0), up (0, 2) and offset (6, 4), area is 4 and the point (3, 2). An object flattened to no
    // area contains nothing, and the test before it keeps the division from zero.
    return area != 0.0f && rect().Contains(Vec2(cross(offset, up), cross(right, offset)) / area);
}

Vec2 RectTransform::AnchoredPositionAt(Vec3 worldPoint) const
{
    const Ref<SceneObject>& parent = Owner().Parent();
    return Vec2(parent ? parent->InverseTransformPoint(worldPoint) : worldPoint) - AnchorPoint();
}

void RectTransform::SetWorldCorners(Vec3 bottomLeft, Vec3 topRight)
{
    const Ref<SceneObject>& parent = Owner().Parent();
    const Vec2 low(parent ? parent->InverseTransformPoint(bottomLeft) : bottomLeft);
    const Vec2 high(parent ? parent->InverseTransformPoint(topRight) : topRight);
    SetSize(high - low);
    // The pivot lies at its share of the way between the corners: from 20 to 60 with a pivot of
    // 0.25 that is 30, then counted from the anchor point.
    SetAnchoredPosition(low + (high - low) * pivotPoint - AnchorPoint());
}

const Ref<RectTransform>& RectTransform::parentRect() const
{
    const Ref<SceneObject>& parent = Owner().Parent();
    // The parent's rectangle is looked up again when the parent is another one, or while none has
    // been found.
    if (!knownParent || knownParent->OwnerRef() != parent)
        knownParent = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return knownParent;
}

Rect RectTransform::ParentArea() const
{
    const auto& parent = parentRect();
    return parent ? parent->rect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const
{
    const Rect parent = ParentArea();
    // While the anchors are apart, the pivot also picks the point between them: for a parent from
    // -100 to 100, anchors 0 and 1 and a pivot of 0.25 give -50.
    return parent.Min() + parent.Size() * (anchors.min + (anchors.max - anchors.min) * pivotPoint);
}

void RectTransform::Place()
{
    // Read before placedAt is overwritten, or a move made on the object itself would be lost.
    position = anchoredPosition();
    placedAt = AnchorPoint() + position;
    isPlacedInParent = true;
    Owner().SetLocalPosition(Vec3(placedAt, Owner().LocalPosition().z));
    // Children come last, as they read this rectangle. The walk ends at a child without a
    // RectTransform; nothing below it is placed from here.
    for (const auto& child : Owner().ChildList())
        if (const auto childRect = child->GetComponent<RectTransform>())
            childRect->Place();
}

}

template class engine::Registered<engine::RectTransform>;
