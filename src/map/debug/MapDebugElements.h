#pragma once

#include "core/Game.h"
#include "core/frame/IObserverModified.h"
#include "engine/describe/Callback.h"
#include "engine/ui/PointerEvents.h"

#include <map>

namespace engine
{
class TextMesh;
}

namespace game
{
class PathNode;
class PartMapController;

/// One cell's line of the testers' overlay: its place, whether it is clear, and who stands on it.
class TileMapCustomInfoItem final : public Component
{
public:
    static void Describe(Description<TileMapCustomInfoItem>& d);
    void OnWake() override;

    Ref<TextMesh> CreateDebugText(const std::string& text);
    void UpdateText(const std::string& text);

    Ref<TextMesh> textMesh;
};

/// Writes over every cell of its area the cell's place, its blocks and the figures on it, and keeps the count fresh.
class TileMapCustomInfoRenderer final : public Component
{
public:
    static void Describe(Description<TileMapCustomInfoRenderer>& d);
    void OnStart() override;
    void OnDestroy() override;

    void CreateText(PartMapController& area, int x, int y, PathNode& node);
    static void UpdateText(TileMapCustomInfoItem& item, const PathNode& node, int peopleCount);
    void DestroyInstances();

    static constexpr const char* pathClearColor = "white";
    static constexpr const char* pathNotClearColor = "red";

    std::map<PathNode*, Ref<TileMapCustomInfoItem>> customInfoItemInstances;

private:
    void PathArray_PeopleCountChanged(PathNode& node, int peopleCount);

    std::vector<std::pair<PathNode*, Subscription>> subscriptions;
};

}

namespace game
{

/// A button that, held for a second in the debug mode, starts a new game (when its object is called "TaskButton") or moves
/// the story to the next day ("BackButton"), and again every further second. The map's group of the overlay holds both.
class ChangeDayCintroller final : public Component, public PressHandler, public HoverHandler
{
public:
    static void Describe(Description<ChangeDayCintroller>& d);
    void OnUpdate() override;
    void OnPointerDown(const PointerEventData&) override { isInside = isClicked = true; }
    void OnPointerUp(const PointerEventData&) override { isInside = isClicked = false; }
    void OnPointerExit(const PointerEventData&) override { isInside = isClicked = false; }
    void OnPointerEnter(const PointerEventData&) override { isInside = true; }

    static constexpr float holdSeconds = 1.0f;

    bool isInside = false;
    bool isClicked = false;
    float timer = 0.0f;
};

}

namespace game
{
class DebugScrollScriptController;
}

namespace game::DebugComponents
{

/// The map's group of the debug screen: it shows only while the map's scene is up.
class LocationElements final : public Component, public IObserverModified<int>
{
public:
    static void Describe(Description<LocationElements>& d);
    void OnWake() override;
    void OnDestroy() override;
    void UpdateByObservable(int key, float deltaTime) override;

    void CheckAndSetActive(const std::string& sceneName);
    /// One quality level up, and from the highest back to the lowest.
    void PlayQualityButtonClick();
    /// Opens the story player, or closes the open one.
    void PlayDebugScrollScript();
    void ShowDebugScrollDialog();
    void HideDebugScrollDialog();

    static constexpr int framesBeforeUpdate = 60;

    Ref<DebugScrollScriptController> debugScrollScript;

private:
    Ref<DebugScrollScriptController> debugScrollPrefab;
    Callback onOpenScriptCanvas;
    Callback onCloseScriptCanvas;
};

}
