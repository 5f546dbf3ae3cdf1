#pragma once

#include "core/Game.h"
#include "map/camera/MouseCameraSettings.h"

#include <algorithm>
#include <optional>

namespace engine
{
class Collider2D;
}

namespace game
{
class LocationStatistic;

/// The map's camera: dragged with inertia, zoomed by pinch and wheel within the areas' zone, and moved by the story.
class MouseCameraController final : public Component
{
public:
    enum class CameraSide
    {
        Left,
        Top,
        Bottom,
        Right
    };

    static void Describe(Description<MouseCameraController>& d);
    void OnWake() override;
    void OnEnable() override { ApplyDefaultCameraSettings(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// Counted: the camera answers again once every `Block` has had its `Unblock`.
    void Block();
    void Unblock();
    /// Someone still holds the camera with `Block`.
    bool isBlockedByCounter() const { return blockCameraCounter > 0; }
    void Activate();
    /// Without counting.
    void Disactivate();
    void SaveCameraPosition();
    void SetCameraPositionToPlayer();
    /// 1.5 at the smallest size and 1 at the largest with the defaults: bubbles grow as the view closes in.
    float zoomModifier() const;
    /// The player's figure stands inside the view.
    bool CheckPlayer();
    /// The world point in the middle of that side of the screen.
    Vec2 GetCameraOutside(CameraSide side);
    /// Scrolls while the pointer rests at an edge of a full-screen view.
    void HandleInFullScreen();
    Ref<Camera> GetCamera() const { return main; }
    const MouseCameraSettings& GetCameraSettings() const { return *mouseCameraSettings; }
    float GetMultiplierResolution() const { return multiplierResolution; }
    void InitMouseCameraSettings();
    bool IsTouchSingle();
    bool IsTouchEnd();
    bool IsTouchActive();
    bool IsTouchNone();
    /// A coordinate that is not a number becomes 0, and z becomes the camera's -10.
    static Vec3 CheckVector(Vec3 vector);
    static bool CheckMagnitude(float magnitude);

    /// A zoom is given in percent of the largest size.
    Routine ZoomTo(float time, float value);
    void SetZoom(int value);
    Routine MoveToPoint(float time, Vec3 position);
    /// Unless a move started here still runs.
    void MoveTo(Vec3 position, float seconds);
    Routine MoveAndZoomToPoint(float time, int value, Vec3 position);
    void MoveAndZoomTo(Vec3 position, int value, float seconds);
    /// Moves to the object, zooming unless zoom is 0, then follows it.
    Routine SetTarget(Ref<SceneObject> newTarget, int zoom, float time);
    void UnsetTarget();
    /// Back to where the last scripted move began.
    Routine BackCamera(float time);

    static constexpr float cameraZ = -10.0f;
    /// How far a gesture may push the size past its bounds before it glides back.
    static constexpr float zoomOvershoot = 0.3f;
    static constexpr float menuZoomPercent = 85.0f;
    static constexpr float menuZoomSeconds = 0.85f;

    /// Shared with the map's tap test; set from the screen diagonal when the camera starts.
    static inline float minDragDistance = 2.5f;
    static inline float maxDragDistance = 2.5f;

    MouseCameraSettings* mouseCameraSettings = nullptr;
    float maxZoom = 10.0f;
    /// The size that the camera starts at, halfway between its bounds.
    float usualSize = 0.0f;
    /// The bottom of the box zone as the scene made it; none before the camera has started.
    std::optional<float> zoneBottomAsMade;
    float multiplierResolution = 1.0f;
    float speedMouse = 0.0f;
    int framePerUpdate = 2;
    int width = 0;
    int height = 0;
    Ref<Camera> main;

    Ref<Collider2D> cameraZone;
    /// Lowers the bottom of a box zone, never above where the scene put it, so that the lowest area that the story has
    /// opened can be brought up whole above the play button at the map's usual size: a room that opens low in the manor
    /// never has to stay half under it. The map calls it again as an area opens.
    void ReachBelowOpenAreas();
    Vec3 minXY{0.0f};
    Vec3 maxXY{0.0f};
    Vec3 backMinXY{0.0f};
    Vec3 backMaxXY{0.0f};
    /// The last position whose whole view lay inside the zone.
    Vec3 inBoundsPosition{0.0f};

    bool isActive = true;
    /// Set by the story and saved: input is ignored.
    bool isBlocked = false;
    int blockCameraCounter = 0;
    bool isClicked = false;
    bool isDoubleTouch = false;
    bool isSwipe = false;
    bool isReturnMove = false;
    bool touchSupported = false;
    Vec3 firstPoint{0.0f};
    Vec3 lastPoint{0.0f};
    Vec3 currentPoint{0.0f};
    float firstTime = 0.0f;
    float lastTime = 0.0f;
    float deltaTime = 0.0f;
    float currentZoom = 0.0f;
    Vec3 zoomStartPosition{0.0f};
    Vec3 zoomTargetPosition{0.0f};
    Vec3 smartMoveVector{0.0f};

    Vec3 previousPosition{0.0f};
    float previousZoom = 0.0f;
    Ref<SceneObject> target;
    bool isFollow = false;
    RoutineHandle scriptMoveCamera;
    RoutineHandle moveCamera;

    /// World units a second that a held arrow key pans at the largest size, and size steps a press of + or - zooms.
    static constexpr float keyPanSpeed = 12.0f;
    static constexpr float keyZoomSteps = 1.0f;

private:
    /// The world points of the view's corners: lower left, lower right, upper left, upper right.
    struct View
    {
        Vec2 bl, br, tl, tr;
    };

    /// The start has placed the camera; until then nothing may activate it.
    bool isStarted = false;

    Routine Init();
    Routine ActivateWhenReady();
    void ApplyDefaultCameraSettings();
    void HandleTouch();
    void HandleWheel();
    void HandleKeys();
    void HandleMove();
    void Release();
    void ZoomStep(float offset, float speed, bool towardsPinch);
    /// Glides the size back towards the bound at the rate in size units a second.
    Routine SmartZoomCamera(float bound, float rate);
    Routine MoveStep();
    Routine SwipeCamera(Vec3 delta, float speed);
    Routine ReturnMoveCamera(Vec3 step);
    void StartReturnMove();
    void CheckZoom();
    /// Whether the view has left the zone; when it has and `putBack` is set, the camera returns to `inBoundsPosition`.
    bool CheckScreenOut(bool putBack);
    /// Finds the one-tile step back towards the zone that the view needs, into `smartMoveVector`.
    bool CheckReturnMove();
    /// Whether following the target would carry the view past the areas' box.
    bool CheckFollowMove(Vec2 offset);
    void Follow();

    View GetView() const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 PointerPosition() const;
    Vec3 Position() const { return Owner().Position(); }
    void SetPosition(Vec3 position) { Owner().SetPosition(position); }
    void MoveBy(Vec2 step);
    float Size() const;
    void SetSize(float size);
    /// Without a zone every point is inside.
    bool InZone(Vec2 point) const;
    void RaiseVisible(Vec2 lowerLeft, Vec2 upperRight) const;
    LocationStatistic* Statistic() const;
};

}
