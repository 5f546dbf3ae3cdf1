/*
 * Builds a background from separate parts and reduces it to one picture. `Init` lets the base
 * class finish, lays the parts out for the current view, photographs the owner with its children,
 * sets the result as the background sprite and destroys the parts. The layout goes by the
 * children's names, which are looked up as directions from the centre. It has to be complete
 * before the photograph, since nothing is laid out again afterwards.
 */
#include "board/boards/CompositeBackgroundController.h"

#include "board/boards/ScreenCaptor.h"
#include "engine/describe/Description.h"
#include "engine/render/SpriteRenderer.h"

namespace game
{

namespace
{

// Added to the view's full width and height, so half of it sticks out on each side.
constexpr float backgroundBleed = 1.0f;
constexpr float shadowDepth = 2.56f;

/// From the centre of the view to the place of that name, in half views.
Vec2 PlaceNamed(const std::string& name)
{
    static const std::map<std::string, Vec2> places{{"Right", {1, 0}},      {"Left", {-1, 0}},     {"Up", {0, 1}},
                                                    {"Down", {0, -1}},      {"UpRight", {1, 1}},   {"UpLeft", {-1, 1}},
                                                    {"DownRight", {1, -1}}, {"DownLeft", {-1, -1}}};
    const auto found = places.find(name);
    return found == places.end() ? Vec2(0.0f) : found->second;
}

// A part that is not set counts as one without children, so the layout functions need no checks of
// their own.
std::vector<Ref<SceneObject>> ChildrenOfPart(const Ref<SceneObject>& part)
{
    return part ? part->Children() : std::vector<Ref<SceneObject>>();
}

// In a view of 20 by 10, "DownRight" goes to (10, -5). A name that is not in the table goes to the
// centre.
void PlaceByNames(const Ref<SceneObject>& part, Vec2 view)
{
    for (const auto& child : ChildrenOfPart(part))
        child->SetLocalPosition(Vec3(PlaceNamed(child->Name()) * view / 2.0f, 0.0f));
}

void LayOutStrips(const Ref<SceneObject>& part, Vec2 view, const std::map<std::string, Vec2>& sizes)
{
    PlaceByNames(part, view);
    // A strip whose name has no entry in `sizes` becomes 1 by 1. Children without a renderer are
    // only placed.
    for (const auto& child : ChildrenOfPart(part))
        if (const auto renderer = child->GetComponent<SpriteRenderer>())
            renderer->size = sizes.contains(child->Name()) ? sizes.at(child->Name()) : Vec2(1.0f);
}

// Looks for a side anywhere in the name, unlike `PlaceNamed`, which wants the exact name. In a
// view of 20 by 10, a detail named "LeftTree" at (3, 2) goes to (-10, 2): the edge sets one
// coordinate, and the other is restored from its old position.
void PushToEdge(SceneObject& detail, Vec2 view)
{
    const auto names = [&](const char* side) { return detail.Name().find(side) != std::string::npos; };
    Vec2 position(0.0f);
    for (const char* side : {"Right", "Left", "Down", "Up"})
        if (names(side))
            position = PlaceNamed(side) * view / 2.0f;
    if (names("Up") || names("Down"))
        position.x = detail.LocalPosition().x;
    if (names("Left") || names("Right"))
        position.y = detail.LocalPosition().y;
    detail.SetLocalPosition(Vec3(position, 0.0f));
}

}

void CompositeBackgroundController::Describe(Description<CompositeBackgroundController>& d)
{
    d.Field("background", &CompositeBackgroundController::background);
    d.Field("shadow", &CompositeBackgroundController::shadow);
    d.Field("haze", &CompositeBackgroundController::haze);
    d.Field("items", &CompositeBackgroundController::items);
    d.Field("details", &CompositeBackgroundController::details);
}

Routine CompositeBackgroundController::Init()
{
    co_await BackgroundController::Init();
    LayOut(ViewSize());
    backgroundSprite = screenCaptor->Photograph(Owner());
    SetBackgroundSprite();
    // The parts can go only now, as the photograph needed them. Unset ones are skipped.
    for (const auto& part : {background, shadow, haze, items, details})
        if (part)
        {
            part->SetActive(false);
            Destroy(part);
        }
}

void CompositeBackgroundController::LayOut(Vec2 view) const
{
    if (const auto base = background ? background->GetComponent<SpriteRenderer>() : nullptr)
    {
        background->SetLocalPosition(Vec3(0.0f));
        base->size = view + backgroundBleed;
        if (base->drawMode == SpriteDrawMode::Simple)
            Cover(*base, view);
    }

    // Shortened by one depth at each end, which keeps the corners free. A view of 20 by 10 gives
    // strips of 14.88 by 2.56 and 2.56 by 4.88. The haze below runs the full length instead and
    // overlaps in the corners.
    const Vec2 across{view.x - 2.0f * shadowDepth, shadowDepth};
    const Vec2 upright{shadowDepth, view.y - 2.0f * shadowDepth};
    LayOutStrips(shadow, view, {{"Down", across}, {"Up", across}, {"Left", upright}, {"Right", upright}});
    LayOutStrips(haze, view,
                 {{"Down", {view.x, 1.83f}}, {"Up", {view.x, 1.79f}}, {"Left", {2.31f, view.y}}, {"Right", {2.31f, view.y}}});
    PlaceByNames(items, view);
    for (const auto& detail : ChildrenOfPart(details))
        PushToEdge(*detail, view);
}

}

template class engine::Registered<game::CompositeBackgroundController>;
