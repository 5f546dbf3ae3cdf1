/*
 * Keeps canvases laid over their camera's view, draws the object tree under them and finds what
 * the pointer hits there. Canvases sit in a shared list while enabled; loop handlers refit that
 * list, and FrontToBack sorts a copy of it. Drawing and hit testing walk the tree in opposite
 * directions, so what is painted last is found first. Both walks stop at a child with a canvas of
 * its own, which is drawn and searched separately and gathers its ancestors' effects through
 * ElementsAbove.
 */
#include "engine/ui/Canvas.h"

#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/layout/Layout.h"

#include <tuple>

namespace engine
{
namespace
{

struct EnabledCanvases : std::vector<Ref<Canvas>>
{
    EnabledCanvases()
    {
        // A new scene's canvases may wake before its camera; they are in place by the time anything starts.
        Loop::On(Loop::Stage::Input).Add(Canvas::FitAll);
        Loop::On(Loop::Stage::Layout).Add(Canvas::ForceUpdateCanvases);
    }
} enabledCanvases;

std::vector<CanvasElement*> ElementsOf(const SceneObject& object)
{
    std::vector<CanvasElement*> elements;
    for (const auto& component : object.Components())
        if (auto* element = dynamic_cast<CanvasElement*>(component.Get()); element && element->Enabled())
            elements.push_back(element);
    return elements;
}

bool BelongsToParentsCanvas(const SceneObject& child)
{
    return child.ActiveSelf() && !child.GetComponent<Canvas>();
}

// The look is passed by value: what an object adds reaches its descendants but not its siblings.
void DrawTree(const SceneObject& object, DrawList& list, CanvasLook look)
{
    const auto elements = ElementsOf(object);
    for (const CanvasElement* element : elements)
        element->AdjustLook(look);
    // With the tint's alpha at zero the whole branch is skipped, before BeginChildren, so no
    // element is left waiting for its EndChildren.
    if (look.tint.a <= 0.0f)
        return;

    for (CanvasElement* element : elements)
        element->Draw(list, look);
    for (CanvasElement* element : elements)
        element->BeginChildren(list, look);
    for (const auto& child : object.ChildList())
        if (BelongsToParentsCanvas(*child))
            DrawTree(*child, list, look);
    // Ends run in reverse so that they nest: for elements A and B the calls are begin A, begin B,
    // children, end B, end A.
    for (auto element = elements.rbegin(); element != elements.rend(); ++element)
        (*element)->EndChildren(list);
}

/// Compares as the drawing order's walk of the scene goes.
std::vector<std::ptrdiff_t> PlaceInTree(SceneObject& object)
{
    // The path from the root down, as indexes. Vectors compare item by item and a prefix comes
    // first, so {2, 0} precedes {2, 0, 1}, which precedes {2, 1}: a parent comes before its
    // children, as it does when drawn.
    if (!object.Parent())
    {
        const auto roots = Scenes::Roots();
        return {std::ranges::find(roots, Ref(&object)) - roots.begin()};
    }
    auto place = PlaceInTree(*object.Parent());
    place.push_back(object.SiblingIndex());
    return place;
}

bool AllAdmit(const std::vector<CanvasElement*>& elements, Vec2 point)
{
    return std::ranges::all_of(elements, [point](const CanvasElement* element) { return element->AdmitsPointer(point); });
}

// Children go before their parent and later siblings before earlier ones, the reverse of drawing.
// A refusal by one element shuts out the whole branch, but a point outside the parent's rectangle
// does not by itself: children may stick out.
Ref<SceneObject> ForemostAt(const Ref<SceneObject>& object, Vec2 point)
{
    const auto elements = ElementsOf(*object);
    if (!AllAdmit(elements, point))
        return nullptr;
    for (auto child = object->ChildList().rbegin(); child != object->ChildList().rend(); ++child)
        if (auto hit = BelongsToParentsCanvas(**child) ? ForemostAt(*child, point) : nullptr)
            return hit;
    const bool caught =
        std::ranges::any_of(elements, [point](const CanvasElement* element) { return element->CatchesPointer(point); });
    return caught ? object : nullptr;
}

}

void Canvas::Describe(Description<Canvas>& d)
{
    d.Inherit<Drawable>();
    d.Field("renderMode", &Canvas::renderMode);
    d.Field("worldCamera", &Canvas::worldCamera);
    d.Field("planeDistance", &Canvas::planeDistance);
}

void Canvas::OnEnable()
{
    enabledCanvases.emplace_back(this);
    FitToView();
}

void Canvas::OnDisable()
{
    std::erase(enabledCanvases, Ref(this));
}

Ref<Canvas> Canvas::OuterCanvas() const
{
    return Owner().Parent() ? Owner().Parent()->GetComponentInParent<Canvas>() : nullptr;
}

const Canvas& Canvas::rootCanvas() const
{
    const auto outer = OuterCanvas();
    return outer ? outer->rootCanvas() : *this;
}

bool Canvas::IsShown() const
{
    // An outer canvas does not draw this one, so its being switched off has to be looked up here.
    const auto outer = OuterCanvas();
    return Enabled() && (!outer || outer->IsShown());
}

Ref<Camera> Canvas::camera() const
{
    // The root's choice counts even for a nested canvas; a chosen camera that is inactive gives
    // way to the main one.
    const Ref<Camera>& chosen = rootCanvas().worldCamera;
    return chosen && chosen->IsActiveAndEnabled() ? chosen : Camera::main();
}

bool Canvas::IsOverlay() const
{
    return renderMode == RenderMode::ScreenSpaceOverlay || rootCanvas().renderMode == RenderMode::ScreenSpaceOverlay || !camera();
}

float Canvas::scaleFactor() const
{
    const auto scaler = rootCanvas().GetComponent<CanvasScaler>();
    return scaler && scaler->Enabled() ? scaler->ScaleFactor(Screen::size()) : CanvasScaler::WholeFactor(Screen::size());
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const
{
    const auto view = camera();
    return view ? Vec2(view->ScreenToWorldPoint(screenPoint)) : screenPoint;
}

Vec2 Canvas::WorldToScreen(Vec3 worldPoint) const
{
    const auto view = camera();
    return Vec2(view ? view->WorldToScreenPoint(worldPoint) : worldPoint);
}

Vec2 Canvas::ScreenToLocal(const SceneObject& object, Vec2 screenPoint)
{
    const Vec2 world = object.GetComponentInParent<Canvas>()->ScreenToWorld(screenPoint);
    return Vec2(object.InverseTransformPoint(Vec3(world, object.Position().z)));
}

Vec3 Canvas::PointOver(Vec3 worldPoint, const Camera& seenBy) const
{
    return Vec3(ScreenToWorld(Vec2(seenBy.WorldToScreenPoint(worldPoint))), Owner().Position().z);
}

Vec3 Canvas::PointUnder(Vec3 canvasPoint, const Camera& seenBy) const
{
    const Vec3 world = seenBy.ScreenToWorldPoint(WorldToScreen(canvasPoint));
    return {world.x, world.y, 0.0f};
}

void Canvas::FitToView()
{
    const auto rect = Owner().GetOrAddComponent<RectTransform>();
    if (renderMode == RenderMode::WorldSpace || OuterCanvas())
        return;

    const auto view = camera();
    const Rect area = view ? view->viewRect() : Rect::Between({}, Screen::size());
    const Vec2 size = Screen::size() / scaleFactor();
    const Vec3 parentScale = Owner().Parent() ? Owner().Parent()->WorldScale() : Vec3(1.0f);
    // World units per canvas unit: a view 10 high over a canvas 1080 high gives about 0.0093.
    // Dividing by the parent's scale cancels what the canvas inherits, and the lower bound keeps a
    // parent scaled to zero from causing a division by zero. Without a camera the area is in
    // pixels and this comes to scaleFactor().
    const Vec3 scale = Vec3(area.height / size.y) / glm::max(glm::abs(parentScale), 0.0001f);
    const Vec3 position(area.Center(), view ? view->Owner().Position().z + planeDistance : 0.0f);

    rect->SetPivot(Vec2(0.5f));
    rect->SetSize(size);
    // Setting a pose makes every pose below it stale, so it is left alone while the camera rests.
    if (Owner().LocalScale() != scale)
        Owner().SetLocalScale(scale);
    if (Owner().Position() != position)
        Owner().SetPosition(position);
}

void Canvas::FitAll()
{
    for (const auto& canvas : enabledCanvases)
        canvas->FitToView();
}

void Canvas::ForceUpdateCanvases()
{
    FitAll();
    LayoutController::ArrangeAll();
}

std::vector<CanvasElement*> Canvas::ElementsAbove() const
{
    std::vector<CanvasElement*> elements;
    for (auto object = Owner().Parent(); object; object = object->Parent())
        std::ranges::copy(ElementsOf(*object), std::back_inserter(elements));
    return elements;
}

void Canvas::Draw(DrawList& list)
{
    if (!IsShown())
        return;
    // An overlay lies over its own camera's view, so the list is given that view before anything
    // is added.
    if (IsOverlay())
        if (const auto view = camera())
            list.SetView(view->viewRect());

    // Starts with what the ancestors do, since DrawTree begins at this object and would miss a
    // group fading it from above.
    CanvasLook look;
    for (const CanvasElement* element : ElementsAbove())
        element->AdjustLook(look);
    DrawTree(Owner(), list, look);
}

Ref<SceneObject> Canvas::Raycast(Vec2 screenPoint) const
{
    const Vec2 point = ScreenToWorld(screenPoint);
    return IsShown() && AllAdmit(ElementsAbove(), point) ? ForemostAt(OwnerRef(), point) : nullptr;
}

std::vector<Ref<Canvas>> Canvas::FrontToBack()
{
    // Greater is nearer the front: overlays, then layer, then order, then the smaller depth, which
    // is why depth is negated. Equal ranks fall to the tree, where the later object wins; its path
    // is built just for such ties.
    const auto rank = [](const Ref<Canvas>& canvas) {
        return std::tuple(canvas->IsOverlay(), canvas->sortingLayer, canvas->sortingOrder, -canvas->SortingDepth());
    };
    std::vector<Ref<Canvas>> canvases = enabledCanvases;
    std::ranges::stable_sort(canvases, [&rank](const auto& a, const auto& b) {
        const auto order = rank(a) <=> rank(b);
        return order != 0 ? order > 0 : PlaceInTree(a->Owner()) > PlaceInTree(b->Owner());
    });
    return canvases;
}

}

template class engine::Registered<engine::Canvas>;
