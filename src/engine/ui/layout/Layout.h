#pragma once

#include "engine/ui/RectTransform.h"

namespace engine
{

/// Indexes a vector's x or y.
using Axis = int;
inline constexpr Axis horizontalAxis = 0;
inline constexpr Axis verticalAxis = 1;

/// A component that knows how much room its object wants. The height may depend on the width that the object has.
class PreferredSizeSource
{
public:
    virtual float PreferredSize(Axis axis) const = 0;

protected:
    ~PreferredSizeSource() = default;
};

/// Tells the layout group above it how to treat its object.
class LayoutElement final : public Component
{
public:
    static void Describe(Description<LayoutElement>& d);

    bool ignoreLayout = false;
    /// Replaces what the object itself would ask for; negative on an axis where it doesn't.
    Vec2 preferredSize{-1.0f};
    /// Its share of the room that is left over in a row or a column.
    float flexible = 0.0f;
};

/// Sizes or places rectangles in every step's layout phase: all widths first, then all heights, parents before children.
class LayoutController : public Component
{
public:
    void OnEnable() override;
    void OnDisable() override;

    static void ArrangeAll();
    /// Arranges an object and all below it now, for code that needs the result before the step's end.
    static void ArrangeNow(const SceneObject& root);
    /// The room an object wants: what its layout element, else its group, text or image asks for, else the size it has.
    static float PreferredSizeOf(const RectTransform& rect, Axis axis);

protected:
    virtual void Arrange(Axis axis) = 0;
    /// On one object, those that size it come before those that fill it.
    virtual bool SizesOwnObject() const { return false; }
    RectTransform& rectTransform() const;
    static void SetLength(RectTransform& rect, Axis axis, float length);

private:
    static void ArrangeInOrder(std::vector<Ref<LayoutController>> controllers);
};

/// Gives its object the size that it wants.
class ContentSizeFitter final : public LayoutController
{
public:
    static void Describe(Description<ContentSizeFitter>& d);

    bool fitWidth = false;
    bool fitHeight = false;
    Vec2 minSize{0.0f};

private:
    void Arrange(Axis axis) override;
    bool SizesOwnObject() const override { return true; }
};

}
