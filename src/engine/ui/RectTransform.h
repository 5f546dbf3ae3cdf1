#pragma once

#include "engine/scene/SceneObject.h"

#include <array>

namespace engine
{

/// Where a rectangle's corners hold on to its parent's, in fractions of the parent from its bottom left.
struct Anchors
{
    /// A name such as "TopLeft" or "Stretch", a point [x, y], or [minX, minY, maxX, maxY].
    static Anchors Read(const Data& data);

    Vec2 min{0.5f};
    Vec2 max{0.5f};

    bool operator==(const Anchors&) const = default;
};

/// Gives an object a rectangle, anchored in its parent's. The object's position is the rectangle's pivot,
/// and it may be moved either way: by its anchored position here, or by the object's own position.
class RectTransform final : public Component
{
public:
    static void Describe(Description<RectTransform>& d);
    void OnWake() override { Place(); }
    void OnFieldsChanged() override { Place(); }
    void OnParentChanged() override;
    void CheckContent() const override;

    /// The pivot's distance from the anchors.
    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    /// The size beyond the distance between the anchors: the size itself while they are together.
    Vec2 sizeDelta() const { return extraSize; }
    void SetSizeDelta(Vec2 value);
    Vec2 pivot() const { return pivotPoint; }
    void SetPivot(Vec2 value);
    Vec2 anchorMin() const { return anchors.min; }
    Vec2 anchorMax() const { return anchors.max; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 point) { SetAnchors(point, point); }

    /// The lower left corner's distance from the lower left anchor.
    Vec2 offsetMin() const;
    void SetOffsetMin(Vec2 value) { SetOffsets(value, offsetMax()); }
    /// The upper right corner's distance from the upper right anchor.
    Vec2 offsetMax() const;
    void SetOffsetMax(Vec2 value) { SetOffsets(offsetMin(), value); }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In the object's own space, whose origin is the pivot.
    Rect rect() const;
    Vec2 size() const;
    /// Gives it this size whatever its anchors.
    void SetSize(Vec2 value);
    /// Whether neither content nor code has given it a size.
    bool isUnsized() const;

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> GetWorldCorners() const;
    /// The upright rectangle round the corners.
    Rect WorldBounds() const;
    bool ContainsWorldPoint(Vec2 point) const;
    /// The anchored position that puts the pivot over this point of the world.
    Vec2 AnchoredPositionAt(Vec3 worldPoint) const;
    /// Moves and sizes it so that its corners lie over these two points of the world, upright in its parent.
    void SetWorldCorners(Vec3 bottomLeft, Vec3 topRight);

    /// The parent object's rectangle, if it has one.
    const Ref<RectTransform>& parentRect() const;

private:
    Rect ParentArea() const;
    Vec2 AnchorPoint() const;
    template <class Value>
    void Change(Value& field, const Value& value);
    /// Moves the object to where the fields say, and its descendants likewise.
    void Place();

    Anchors anchors;
    Vec2 position{0.0f};
    Vec2 extraSize{0.0f};
    Vec2 pivotPoint{0.5f};
    /// The local position that was last given to the object: any other means that it has been moved since.
    Vec2 placedAt{0.0f};
    bool isPlacedInParent = false;
    bool sizeWasSet = false;
    mutable Ref<RectTransform> knownParent;
};

}
