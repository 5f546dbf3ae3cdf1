#pragma once

#include "engine/ui/CanvasElement.h"
#include "engine/ui/PointerEvents.h"

namespace engine
{

/// Moves its content behind the content's parent, the viewport, by dragging or by the wheel.
/// The content glides on after a drag and springs back from past its ends.
class ScrollView final : public CanvasElement, public DragHandler, public WheelHandler
{
public:
    static void Describe(Description<ScrollView>& d);
    void CheckContent() const override;
    void OnLateUpdate() override;
    void OnDisable() override;
    bool CatchesPointer(Vec2 point) const override { return rectTransform().ContainsWorldPoint(point); }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

    const Ref<RectTransform>& viewport() const { return content->parentRect(); }
    /// (0, 0) shows the content's bottom left and (1, 1) its top right.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    void StopMovement() { velocity = {}; }

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// Content smaller than the viewport rests in its middle; otherwise where the content's pivot says.
    bool centresSmallerContent = false;

private:
    /// The least and the greatest anchored position at which the content leaves no gap in the viewport.
    Rect Travel() const;
    Vec2 WithinTravel(Vec2 position) const;
    Vec2 FreeAxes() const { return {horizontal, vertical}; }

    Vec2 velocity{0.0f};
    /// While dragging: from the pointer to the content's position, in the viewport.
    std::optional<Vec2> grip;
};

}
