/*
 * Provides the testers' tools on the map: a text over each cell, buttons that act when held, and
 * the group that shows only in the map's scenes. The cell renderer walks its area once at the
 * start, makes one text object for each cell that has a node, and then rewrites a text whenever
 * its node reports a new count of figures. Its subscriptions and texts are kept side by side and
 * must be dropped together. The held buttons and the group work apart from it, one from its own
 * frame update and the other as an observer of the update manager.
 */
#include "map/debug/MapDebugElements.h"

#include "boot/loading/Controllers.h"
#include "boot/start/QualityController.h"
#include "core/frame/UpdateManager.h"
#include "debug/DebugMode.h"
#include "debug/story/DebugScrollScriptController.h"
#include "engine/describe/Description.h"
#include "engine/render/text/TextMesh.h"
#include "engine/scene/Scene.h"
#include "map/areas/PartMapController.h"
#include "map/areas/PathNode.h"
#include "story/LuaController.h"

#include <fmt/format.h>

namespace game
{
namespace
{
/// In art pixels, as the world's texts are measured, so the text needs no scaling down to read at the map's size.
constexpr float debugTextSize = 20.0f;
constexpr float debugTextScale = 1.0f;
/// Over the area's own drawings.
constexpr float overlayZ = 5.0f;
/// The story's day after the current one.
constexpr int nextDay = 0;
}

void TileMapCustomInfoItem::Describe(Description<TileMapCustomInfoItem>& d)
{
    d.Field("textMesh", &TileMapCustomInfoItem::textMesh);
}

void TileMapCustomInfoItem::OnWake()
{
    // A text assigned beforehand is kept; one is made only where none is set.
    if (!textMesh)
        textMesh = CreateDebugText("");
}

Ref<TextMesh> TileMapCustomInfoItem::CreateDebugText(const std::string& text)
{
    const auto object = SceneObject::Create("DebugText", OwnerRef());
    object->SetLocalScale(Vec3(debugTextScale));
    // The text sits exactly on the item's object, so placing that object places the text.
    object->SetLocalPosition(Vec3(0.0f));
    const auto mesh = object->AddComponent<TextMesh>();
    mesh->text = text;
    mesh->fontSize = debugTextSize;
    mesh->alignment = TextAnchor::MiddleCenter;
    return mesh;
}

void TileMapCustomInfoItem::UpdateText(const std::string& text)
{
    if (textMesh)
        textMesh->text = text;
}

void TileMapCustomInfoRenderer::Describe(Description<TileMapCustomInfoRenderer>&) {}

void TileMapCustomInfoRenderer::OnStart()
{
    const auto area = GetComponent<PartMapController>();
    if (!area)
        return;
    // Places in the order list without a node get no text.
    for (const PointInArray& cell : area->mapArrayOrder)
        if (PathNode* node = area->GetTile(cell))
            CreateText(*area, cell.x, cell.y, *node);
}

void TileMapCustomInfoRenderer::OnDestroy()
{
    DestroyInstances();
}

void TileMapCustomInfoRenderer::CreateText(PartMapController& area, int x, int y, PathNode& node)
{
    // An area called "Yard" names the object for cell 3, 7 "Yard_3_7".
    const auto object = SceneObject::Create(fmt::format("{}_{}_{}", area.Owner().Name(), x, y), area.OwnerRef());
    object->SetPosition({node.Position.x, node.Position.y, overlayZ});
    const auto item = object->AddComponent<TileMapCustomInfoItem>();
    // Stored before the subscription is made, so that the first change already finds its item.
    customInfoItemInstances[&node] = item;
    // Counting the figures tells the cell's listeners, before this one listens.
    UpdateText(*item, node, area.GetPeople(x, y));
    // The handler holds this object, so the subscription is kept to be dropped in
    // DestroyInstances.
    subscriptions.emplace_back(&node, node.PeopleCountChanged.Subscribe([this](PathNode& changed, int count) {
        PathArray_PeopleCountChanged(changed, count);
    }));
}

void TileMapCustomInfoRenderer::UpdateText(TileMapCustomInfoItem& item, const PathNode& node, int peopleCount)
{
    // Two figures on a clear cell (3, 4) read "(3, 4)" in white with "2" below; one block turns
    // the place red and the second line into "2 (1)".
    const bool clear = node.PathBlocksCount < 1;
    const std::string blocks = clear ? "" : fmt::format(" ({})", node.PathBlocksCount);
    item.UpdateText(fmt::format("<color=\"{}\">({}, {})</color>\r\n{}{}", clear ? pathClearColor : pathNotClearColor,
                                node.TilePosition.x, node.TilePosition.y, peopleCount, blocks));
}

void TileMapCustomInfoRenderer::PathArray_PeopleCountChanged(PathNode& node, int peopleCount)
{
    const auto found = customInfoItemInstances.find(&node);
    // The item's object may have been destroyed apart from this renderer, so the reference is
    // checked as well as the entry.
    if (found != customInfoItemInstances.end() && found->second)
        UpdateText(*found->second, node, peopleCount);
}

void TileMapCustomInfoRenderer::DestroyInstances()
{
    // The subscriptions go first, so that no change of count reaches an item on its way out.
    subscriptions.clear();
    for (const auto& [node, item] : customInfoItemInstances)
        if (item)
            Destroy(item->OwnerRef());
    customInfoItemInstances.clear();
}

void ChangeDayCintroller::Describe(Description<ChangeDayCintroller>&) {}

void ChangeDayCintroller::OnUpdate()
{
    // A player holding the task button long must not lose the game, nor skip a day.
    if (!isClicked || !DebugMode::enabled())
    {
        // Letting go starts the count again: two holds of 0.6 seconds do not add up to one of a
        // second.
        timer = 0.0f;
        return;
    }
    timer += Time::Delta();
    if (timer <= holdSeconds)
        return;
    // Cleared before the story is looked up, so without a story the next try also comes a full
    // hold later.
    timer = 0.0f;
    const auto& story = Controllers::lua;
    if (!story)
        return;
    // The object's name picks the action, so renaming a button's object disarms it.
    if (Owner().Name() == "TaskButton")
        story->NewGame(true);
    else if (Owner().Name() == "BackButton")
        story->ChangeDay(nextDay);
}

}

namespace game::DebugComponents
{

void LocationElements::Describe(Description<LocationElements>& d)
{
    d.Operation("PlayQualityButtonClick", &LocationElements::PlayQualityButtonClick);
    // The story player's half is written beside the player, in debug/story.
    d.Field("debugScrollPrefab", &LocationElements::debugScrollPrefab);
    d.Field("onOpenScriptCanvas", &LocationElements::onOpenScriptCanvas);
    d.Field("onCloseScriptCanvas", &LocationElements::onCloseScriptCanvas);
    d.Operation("PlayDebugScrollScript", &LocationElements::PlayDebugScrollScript);
}

void LocationElements::OnWake()
{
    // Registered while its object is off too, so that it comes back within a second of the map's scene.
    UpdateManager::instance()->AddObserver(this, framesBeforeUpdate);
    // Sets the right state at once, without waiting for the first call from the update manager.
    CheckAndSetActive(Scenes::Active().Name());
}

void LocationElements::OnDestroy()
{
    // The key must match the one given in OnWake.
    UpdateManager::instance()->RemoveObserver(this, framesBeforeUpdate);
}

void LocationElements::UpdateByObservable(int key, float)
{
    if (key == framesBeforeUpdate)
        CheckAndSetActive(Scenes::Active().Name());
}

void LocationElements::CheckAndSetActive(const std::string& sceneName)
{
    // Any scene name containing "Location", in this exact case, counts: "Location2" shows the
    // group, "location2" hides it.
    Owner().SetActive(sceneName.find("Location") != std::string::npos);
}

void LocationElements::PlayQualityButtonClick()
{
    auto& quality = QualityController::instance();
    // A false answer is taken to mean that the highest level is reached, and the choice wraps
    // round.
    if (!quality.IncreaseQuality())
        quality.SetMinimumQuality();
}

}

// An explicit instantiation may stand only once in the whole program for each class, so these
// lines belong in a source file and not in a header.
template class engine::Registered<game::TileMapCustomInfoItem>;
template class engine::Registered<game::TileMapCustomInfoRenderer>;
template class engine::Registered<game::ChangeDayCintroller>;
template class engine::Registered<game::DebugComponents::LocationElements>;
