#include "engine/ui/layout/Layout.h"

#include "engine/describe/Description.h"

namespace engine
{
namespace
{

std::vector<Ref<LayoutController>> enabledControllers;

int DepthOf(const SceneObject& object)
{
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

}

void LayoutElement::Describe(Description<LayoutElement>& d)
{
    d.Field("ignoreLayout", &LayoutElement::ignoreLayout);
    d.Field("preferredSize", &LayoutElement::preferredSize);
    d.Field("flexible", &LayoutElement::flexible);
}

void LayoutController::OnEnable()
{
    enabledControllers.emplace_back(this);
}

void LayoutController::OnDisable()
{
    std::erase(enabledControllers, Ref(this));
}

void LayoutController::ArrangeAll()
{
    ArrangeInOrder(enabledControllers);
}

void LayoutController::ArrangeNow(const SceneObject& root)
{
    auto controllers = root.GetComponentsInChildren<LayoutController>();
    std::erase_if(controllers, [](const auto& controller) { return !controller->Enabled(); });
    ArrangeInOrder(std::move(controllers));
}

void LayoutController::ArrangeInOrder(std::vector<Ref<LayoutController>> controllers)
{
    std::ranges::stable_sort(controllers, {}, [](const auto& controller) {
        return std::pair(DepthOf(controller->Owner()), !controller->SizesOwnObject());
    });
    for (const Axis axis : {horizontalAxis, verticalAxis})
        for (const auto& controller : controllers)
            controller->Arrange(axis);
}

float LayoutController::PreferredSizeOf(const RectTransform& rect, Axis axis)
{
    if (const auto element = rect.GetComponent<LayoutElement>();
        element && element->Enabled() && element->preferredSize[axis] >= 0.0f)
        return element->preferredSize[axis];

    std::optional<float> wanted;
    for (const auto& component : rect.Owner().Components())
        if (const auto source = component.As<PreferredSizeSource>(); source && component->Enabled())
            wanted = std::max(wanted.value_or(0.0f), source->PreferredSize(axis));
    return wanted.value_or(rect.size()[axis]);
}

RectTransform& LayoutController::rectTransform() const
{
    return *Owner().GetOrAddComponent<RectTransform>();
}

void LayoutController::SetLength(RectTransform& rect, Axis axis, float length)
{
    Vec2 size = rect.size();
    size[axis] = length;
    rect.SetSize(size);
}

void ContentSizeFitter::Describe(Description<ContentSizeFitter>& d)
{
    d.Field("fitWidth", &ContentSizeFitter::fitWidth);
    d.Field("fitHeight", &ContentSizeFitter::fitHeight);
    d.Field("minSize", &ContentSizeFitter::minSize);
}

void ContentSizeFitter::Arrange(Axis axis)
{
    if (axis == horizontalAxis ? fitWidth : fitHeight)
        SetLength(rectTransform(), axis, std::max(minSize[axis], PreferredSizeOf(rectTransform(), axis)));
}

}

template class engine::Registered<engine::LayoutElement>;
template class engine::Registered<engine::ContentSizeFitter>;
