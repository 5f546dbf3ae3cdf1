// The pieces that the map's tutorials put over the HUD: the dark backing, the hint with its remark, and their fades.
#include "map/LocationMapController.h"

#include "board/files/XmlOperations.h"
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/NavigationController.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "engine/base/Console.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "map/hub/LocationMapRemarks.h"
#include "map/tutorials/LocationMapTutorials.h"
#include "story/LuaController.h"

#include <charconv>

namespace game
{
namespace
{
// A hint takes this long to fade either way; on opening, the delay below comes on top, so it is
// fully lit after about half a second.
constexpr float hintFadeSeconds = 0.2f;
/// A hint waits this long before it fades in, so that the highlight under it is seen first.
constexpr float hintOpenDelaySeconds = 0.3f;
constexpr const char* remarksTable = "Remarks.xml";

// The anchor is a share of the parent's size, from 0 to 1, and the position is an offset from that
// point.
struct HintPlace
{
    Vec2 anchor;
    Vec2 position;
};

// A position without a case here gives no place, and PositionHint then leaves the rect where its
// template put it.
std::optional<HintPlace> PlaceOf(Remark::Position position)
{
    switch (position)
    {
    case Remark::Position::down:
        return HintPlace{{0.5f, 0.0f}, {0.0f, 100.0f}};
    case Remark::Position::in_taskwindow:
        // Offsets from the top edge are negative because they lead down into the screen, while the
        // one from the bottom edge is positive.
        return HintPlace{{0.5f, 1.0f}, {0.0f, -120.0f}};
    case Remark::Position::middle:
        return HintPlace{{0.5f, 0.5f}, {0.0f, 0.0f}};
    case Remark::Position::up:
        return HintPlace{{0.5f, 1.0f}, {0.0f, -155.0f}};
    default:
        return std::nullopt;
    }
}

/// The text and delay of the tag in the language's table of map remarks; a later entry of the tag wins.
void ReadRemark(Remark& remark)
{
    // The locale is asked for at each call, so a hint made after a change of language reads the
    // new table.
    const XmlRoot root = XmlOperations::GetRootXMLFromBundle(LocaleController::instance().GetCurrentLocale(), remarksTable);
    for (const pugi::xml_node element : root.children("Remark"))
    {
        const std::string_view tag = element.attribute("tag").value();
        int value = 0;
        // The number has to use up the whole attribute: "12" gives 12, while "12a" stops before
        // its end and the entry is passed over.
        const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), value);
        if (tag.empty() || error != std::errc() || end != tag.data() + tag.size() || value != remark.tag)
            continue;
        remark.SetText(element.text().get());
        remark.SetDelay(element.attribute("delay").as_float(0.0f));
    }
}

// Fades the list to clear in step. The list is taken by value, so the routine holds its own copy
// across the frames it waits.
Routine FadeImages(std::vector<Ref<Image>> images, float time)
{
    // The first image lends its colour to the whole list, so without it there is no colour to
    // start from and the routine ends at once.
    if (images.empty() || !images.front())
        co_return;
    const Color start = images.front()->color;
    const Color target{start.r, start.g, start.b, 0.0f};
    // A time of zero skips the loop, so nothing is divided by it, and the images go straight to
    // clear. With a time of 0.2, the step at t = 0.05 leaves three quarters of the starting alpha.
    for (float t = 0.0f; t < time; t += Time::Delta())
    {
        for (const auto& image : images)
            if (image)
                image->color = start + (target - start) * (t / time);
        co_await NextFrame();
    }
    // The loop stops before t / time is applied as 1, so the last bit of alpha is taken off here.
    for (const auto& image : images)
        if (image)
            image->color = target;
}

Ref<Image> FirstImageIn(const Ref<SceneObject>& object)
{
    return object ? object->GetComponentInChildren<Image>(true) : nullptr;
}
}

// Here the first entry of a tag wins. When none is found, meta is still overwritten with a default
// one, so callers must go by the result.
bool LocationMapRemarks::TryGetRemark(int tag, LocationMapRemarkMeta& meta) const
{
    const auto found = std::ranges::find(Remarks, tag, &LocationMapRemarkMeta::tag);
    meta = found == Remarks.end() ? LocationMapRemarkMeta{} : *found;
    return found != Remarks.end();
}

// Loads just what is still unset, so it can be called before each lesson, and a load that gave
// nothing is tried again next time. InitializeHint and CreateBacking use these fields without
// loading them, so this has to come first.
void LocationMapController::InitLoadedTutorialsIfNeed()
{
    const auto bundles = AssetBundlesManager::instance();
    if (!trainingBackingPrefab)
        trainingBackingPrefab = bundles->LoadResource<Template>(Bundles::Data::Other::prefabs(), "TrainingBacking");
    if (!trainingCanvas)
        trainingCanvas = bundles->LoadResource<Template>(Bundles::Data::Other::prefabs(), "TrainingCanvas");
    if (!loadedTutorials)
        loadedTutorials = bundles->LoadResource<LocationMapTutorials>(Bundles::Data::common(), "LocationMapTutorials");
}

Routine LocationMapController::TrainingSelectItem(Ref<MenuSelect> menu)
{
    InitLoadedTutorialsIfNeed();
    if (loadedTutorials)
        co_await loadedTutorials->LaunchTutorialSelectItem(this, menu);
}

bool LocationMapController::canStartTutorial() const
{
    const auto& story = Controllers::lua;
    return NavigationController::isLocationTrainingOn() && (!story || !story->IsFastRun());
}

// Looks up the tag's position and action and hands them to the overload below; an unknown tag
// gives null.
Ref<SceneObject> LocationMapController::InitializeHint(int tag)
{
    const auto remarks =
        AssetBundlesManager::instance()->LoadResource<LocationMapRemarks>(Bundles::Data::common(), "LocationMapRemarks");
    LocationMapRemarkMeta meta;
    if (!remarks || !remarks->TryGetRemark(tag, meta))
        return nullptr;
    return InitializeHint(meta);
}

// Returns the copy of the whole canvas, not the hint inside it, so a caller who removes the result
// removes both. The hint is the canvas's first child.
Ref<SceneObject> LocationMapController::InitializeHint(const LocationMapRemarkMeta& meta)
{
    if (!trainingCanvas || !trainingCanvas->root)
    {
        Console::Error("trainingCanvas is null");
        return nullptr;
    }
    const auto copy = Instantiate(trainingCanvas->root);
    const auto hintObject = copy->ChildCount() > 0 ? copy->Child(0) : nullptr;
    // Position and action come from the meta; the text and delay are filled in from the language's
    // table.
    Remark remark(meta.tag, "", meta.position, meta.actionType, 0.0f);
    ReadRemark(remark);
    if (!hintObject)
        return copy;
    if (const auto text = hintObject->GetComponentInChildren<Text>(true))
        text->text = remark.text;
    PositionHint(hintObject->GetComponent<RectTransform>(), remark.position);
    // The fade runs on its own, and the canvas is returned without waiting for it.
    StartCoroutine(ShowingHintArea(hintObject->GetComponent<CanvasGroup>(), true));
    return copy;
}

void LocationMapController::PositionHint(const Ref<RectTransform>& rect, Remark::Position position)
{
    const auto place = PlaceOf(position);
    if (!rect || !place)
        return;
    rect->SetAnchors(place->anchor);
    rect->SetAnchoredPosition(place->position);
}

// Fades the group in or out by a straight line: when closing, t = 0.05 of 0.2 seconds gives 1 -
// 0.25 = 0.75.
Routine LocationMapController::ShowingHintArea(Ref<CanvasGroup> group, bool isOpen)
{
    const float start = isOpen ? 0.0f : 1.0f;
    const float target = isOpen ? 1.0f : 0.0f;
    if (!group)
        co_return;
    // Set before the delay, or an opening hint would show at its template's alpha while it waits.
    group->alpha = start;
    if (isOpen)
        co_await Seconds(hintOpenDelaySeconds);
    for (float t = 0.0f; t < hintFadeSeconds; t += Time::Delta())
    {
        if (!group)
            co_return;
        group->alpha = start + (target - start) * t / hintFadeSeconds;
        co_await NextFrame();
    }
    if (group)
        group->alpha = target;
}

Ref<SceneObject> LocationMapController::CreateBacking(const Ref<SceneObject>& parent)
{
    // Behind its canvas's buttons, so that the control a lesson marks, and the mark on it, stay lit above it; but over the
    // figures' bubbles, which belong to the map that it dims.
    const auto backing = CreateObject(trainingBackingPrefab, parent);
    if (!backing)
        return nullptr;
    // The order of the moves matters: each bubble sent to the front afterwards pushes the backing
    // up by one. Two bubbles and three buttons end as bubbles, backing, buttons.
    backing->SetAsFirstSibling();
    if (parent)
        for (const auto& child : parent->Children())
            if (child->GetComponent<TalkWindowController>())
                child->SetAsFirstSibling();
    return backing;
}

Ref<SceneObject> LocationMapController::CreateObject(const AssetRef<Template>& prefab, const Ref<SceneObject>& parent)
{
    return prefab && prefab->root ? Instantiate(prefab->root, parent) : nullptr;
}

Routine LocationMapController::DisappearImage(Ref<Image> image, float time)
{
    co_await FadeImages({image}, time);
}

Routine LocationMapController::DisappearImage(std::vector<Ref<Image>> images, float time)
{
    co_await FadeImages(std::move(images), time);
}

// Fades the image found through the child named "Arrow"; without a selection or an arrow,
// FadeImages gets an empty ref and ends at once.
Routine LocationMapController::DisappearSelection(Ref<SceneObject> selection, float time, bool /*onlyArrow*/)
{
    const auto arrow = selection ? selection->Find("Arrow") : nullptr;
    co_await FadeImages({FirstImageIn(arrow)}, time);
}

Routine LocationMapController::DisappearBacking(Ref<SceneObject> selection, Ref<SceneObject> backing, float time)
{
    // The backing's image goes first in the list, since FadeImages takes its colour for both.
    const auto backingImage = backing ? backing->GetComponent<Image>() : nullptr;
    if (const auto selectionImage = FirstImageIn(selection))
        co_await FadeImages({backingImage, selectionImage}, time);
    else
        co_await FadeImages({backingImage}, time);
}

}
