#pragma once

#include "engine/render/text/TextStyle.h"
#include "engine/ui/layout/Layout.h"

namespace engine
{

/// Places the active children of its object, anchoring them at its top left. Their scale takes no part.
class LayoutGroup : public LayoutController, public PreferredSizeSource
{
public:
    static void Describe(Description<LayoutGroup>& d);

    float preferredWidth() const { return PreferredSize(horizontalAxis); }
    float preferredHeight() const { return PreferredSize(verticalAxis); }

    /// Left, bottom, right, top.
    Vec4 padding{0.0f};
    TextAnchor childAlignment = TextAnchor::MiddleCenter;

protected:
    std::vector<Ref<RectTransform>> Members() const;
    float Padding(Axis axis) const { return padding[axis] + padding[axis + 2]; }
    /// The length inside the padding.
    float Room(Axis axis) const { return rectTransform().size()[axis] - Padding(axis); }
    /// Where something of this length starts once aligned, from the left or from the top.
    float AlignedStart(Axis axis, float length) const;
    static void Put(RectTransform& member, Axis axis, float start, float length);
};

/// A row or a column.
class LinearLayoutGroup : public LayoutGroup
{
public:
    static void Describe(Description<LinearLayoutGroup>& d);
    float PreferredSize(Axis axis) const override;

    float spacing = 0.0f;
    /// The children get the size they want along the line, and all the room across it; otherwise they keep their own.
    bool controlChildWidth = false;
    bool controlChildHeight = false;

protected:
    explicit LinearLayoutGroup(Axis along) : along(along) {}

private:
    void Arrange(Axis axis) override;
    bool Controls(Axis axis) const { return axis == horizontalAxis ? controlChildWidth : controlChildHeight; }
    float LengthOf(const RectTransform& member, Axis axis) const;

    Axis along;
};

class HorizontalLayoutGroup final : public LinearLayoutGroup
{
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(horizontalAxis) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup
{
public:
    VerticalLayoutGroup() : LinearLayoutGroup(verticalAxis) {}
};

/// Equal cells, filled row by row.
class GridLayoutGroup final : public LayoutGroup
{
public:
    static void Describe(Description<GridLayoutGroup>& d);
    float PreferredSize(Axis axis) const override;

    Vec2 cellSize{100.0f};
    Vec2 spacing{0.0f};
    /// 0 is as many as fit.
    int columns = 0;

private:
    void Arrange(Axis axis) override;
    int ColumnCount() const;
};

}
