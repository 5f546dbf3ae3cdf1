#include "engine/ui/layout/LayoutGroup.h"

#include "engine/describe/Description.h"

namespace engine
{
namespace
{

float FlexibilityOf(const RectTransform& member)
{
    const auto element = member.GetComponent<LayoutElement>();
    return element ? element->flexible : 0.0f;
}

}

void LayoutGroup::Describe(Description<LayoutGroup>& d)
{
    d.Field("padding", &LayoutGroup::padding);
    d.Field("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<Ref<RectTransform>> LayoutGroup::Members() const
{
    std::vector<Ref<RectTransform>> members;
    for (const auto& child : Owner().ChildList())
    {
        const auto rect = child->GetComponent<RectTransform>();
        const auto element = child->GetComponent<LayoutElement>();
        if (rect && child->ActiveSelf() && !(element && element->ignoreLayout))
            members.push_back(rect);
    }
    return members;
}

float LayoutGroup::AlignedStart(Axis axis, float length) const
{
    // The alignments are listed in rows of three, from the top left.
    const int place = axis == horizontalAxis ? static_cast<int>(childAlignment) % 3 : static_cast<int>(childAlignment) / 3;
    return (axis == horizontalAxis ? padding.x : padding.w) + (Room(axis) - length) * static_cast<float>(place) / 2.0f;
}

void LayoutGroup::Put(RectTransform& member, Axis axis, float start, float length)
{
    member.SetAnchors({0.0f, 1.0f});
    SetLength(member, axis, length);
    Vec2 position = member.anchoredPosition();
    position[axis] = axis == horizontalAxis ? start + length * member.pivot().x : -start - length * (1.0f - member.pivot().y);
    member.SetAnchoredPosition(position);
}

void LinearLayoutGroup::Describe(Description<LinearLayoutGroup>& d)
{
    d.Inherit<LayoutGroup>();
    d.Field("spacing", &LinearLayoutGroup::spacing);
    d.Field("controlChildWidth", &LinearLayoutGroup::controlChildWidth);
    d.Field("controlChildHeight", &LinearLayoutGroup::controlChildHeight);
}

float LinearLayoutGroup::LengthOf(const RectTransform& member, Axis axis) const
{
    if (Controls(axis))
        return PreferredSizeOf(member, axis);
    // A member that fits itself does so only after this group has placed it.
    if (const auto fitter = member.GetComponent<ContentSizeFitter>();
        fitter && fitter->Enabled() && (axis == horizontalAxis ? fitter->fitWidth : fitter->fitHeight))
        return std::max(fitter->minSize[axis], PreferredSizeOf(member, axis));
    return member.sizeDelta()[axis];
}

float LinearLayoutGroup::PreferredSize(Axis axis) const
{
    const auto members = Members();
    float length = axis == along && !members.empty() ? -spacing : 0.0f;
    for (const auto& member : members)
        length = axis == along ? length + spacing + LengthOf(*member, axis) : std::max(length, LengthOf(*member, axis));
    return length + Padding(axis);
}

void LinearLayoutGroup::Arrange(Axis axis)
{
    const auto members = Members();
    if (axis != along)
    {
        for (const auto& member : members)
        {
            const float length = Controls(axis) ? Room(axis) : LengthOf(*member, axis);
            Put(*member, axis, AlignedStart(axis, length), length);
        }
        return;
    }

    float flexibility = 0.0f;
    for (const auto& member : members)
        flexibility += Controls(axis) ? FlexibilityOf(*member) : 0.0f;
    const float wanted = PreferredSize(axis) - Padding(axis);
    const float spare = flexibility > 0.0f ? std::max(Room(axis) - wanted, 0.0f) : 0.0f;

    float start = AlignedStart(axis, wanted + spare);
    for (const auto& member : members)
    {
        const float length = LengthOf(*member, axis) + (spare > 0.0f ? spare * FlexibilityOf(*member) / flexibility : 0.0f);
        Put(*member, axis, start, length);
        start += length + spacing;
    }
}

void GridLayoutGroup::Describe(Description<GridLayoutGroup>& d)
{
    d.Inherit<LayoutGroup>();
    d.Field("cellSize", &GridLayoutGroup::cellSize);
    d.Field("spacing", &GridLayoutGroup::spacing);
    d.Field("columns", &GridLayoutGroup::columns);
}

int GridLayoutGroup::ColumnCount() const
{
    if (columns > 0)
        return columns;
    return std::max(1, static_cast<int>((Room(horizontalAxis) + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f)));
}

float GridLayoutGroup::PreferredSize(Axis axis) const
{
    const int count = static_cast<int>(Members().size());
    const int perRow = ColumnCount();
    const int cells = axis == horizontalAxis ? std::min(count, perRow) : (count + perRow - 1) / perRow;
    return std::max(static_cast<float>(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis], 0.0f) + Padding(axis);
}

void GridLayoutGroup::Arrange(Axis axis)
{
    const float start = AlignedStart(axis, PreferredSize(axis) - Padding(axis));
    const int perRow = ColumnCount();
    int index = 0;
    for (const auto& member : Members())
    {
        const int cell = axis == horizontalAxis ? index % perRow : index / perRow;
        Put(*member, axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    }
}

}

template class engine::Registered<engine::HorizontalLayoutGroup>;
template class engine::Registered<engine::VerticalLayoutGroup>;
template class engine::Registered<engine::GridLayoutGroup>;
