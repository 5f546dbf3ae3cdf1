// The map camera's start, its blocks and saves, and the checks that keep the view inside the camera zone.
#include "map/MouseCameraController.h"

#include "boot/loading/Controllers.h"
#include "characters/player/PlayerController.h"
#include "core/log/Logger.h"
#include "core/services/EventManager.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "engine/animation/Animation.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "maphud/LocationMapInterfaceController.h"
#include "state/GameState.h"

#include <cmath>
#include <limits>

namespace game
{
namespace
{
// Centres of neighbouring cells lie one tW apart across and one tH apart up, so these are half the
// width and half the height of a cell's diamond. The zone checks widen the view by them.
constexpr float tW = LocationMapController::engineTileWidth;
constexpr float tH = LocationMapController::engineTileHeight;
/// How far the areas' box is narrowed for the view at rest, in world units.
constexpr Vec2 backMargin{1.3f, 0.7f};
/// Below the size at which the view just fits the narrowed box.
constexpr float fitMargin = 0.7f;
// Float slack, so that a start size equal to maxZoom still counts as fitting the narrowed box.
constexpr float startBoxTolerance = 0.01f;
// In world units: a view corner farther than this from the zone's edge gets no hit in CheckZoom
// and causes no push.
constexpr float zoneRayLength = 100.0f;
// The part of speedMouse that one call of the edge scroll moves the view by.
constexpr float edgeScrollShare = 0.05f;

// X and Y are saved together, and Init needs both: if one is unset, the camera goes to the player
// instead.
constexpr const char* cameraXKey = "CameraX";
constexpr const char* cameraYKey = "CameraY";
constexpr const char* cameraBlockKey = "CameraBlock";
constexpr const char* zoneLayer = "CameraColliders";

bool Finite(float value)
{
    return !std::isnan(value) && !std::isinf(value);
}
}

void MouseCameraController::Describe(Description<MouseCameraController>& d)
{
    d.Field("maxZoom", &MouseCameraController::maxZoom);
    d.Field("framePerUpdate", &MouseCameraController::framePerUpdate);
}

// The object is owned by the external settings. When they hold none, or one of another type, the
// cast gives null and a default one is stored there, so the next call finds the same object. The
// reference is good only as long as the external settings keep that object.
MouseCameraSettings& MouseCameraSettings::instance()
{
    const auto& external = ExternalSettingsDefinition::instance();
    auto settings = std::dynamic_pointer_cast<MouseCameraSettings>(external->mouseCameraSettings);
    if (!settings)
    {
        settings = std::make_shared<MouseCameraSettings>();
        external->mouseCameraSettings = settings;
    }
    return *settings;
}

// The settings are looked up before Init starts, because Init reads them through the stored
// pointer.
void MouseCameraController::OnWake()
{
    Controllers::cameraController = this;
    InitMouseCameraSettings();
    touchSupported = false;
    StartCoroutine(Init());
}

void MouseCameraController::OnStart()
{
    StartCoroutine(ActivateWhenReady());
}

void MouseCameraController::InitMouseCameraSettings()
{
    mouseCameraSettings = &MouseCameraSettings::instance();
}

Routine MouseCameraController::Init()
{
    // Keeps OnUpdate from reading input until Activate has run.
    isActive = false;
    main = GetComponent<Camera>();
    const Vec2 screen = main->pixelSize();
    width = static_cast<int>(screen.x);
    height = static_cast<int>(screen.y);
    const auto& settings = *mouseCameraSettings;
    // Turns pixels of this screen into design pixels by the smaller of the two ratios. A design of
    // 1000x500 on a 2000x2000 screen gives min(0.5, 0.25) = 0.25.
    multiplierResolution = std::min(static_cast<float>(settings.designResolution.x) / screen.x,
                                    static_cast<float>(settings.designResolution.y) / screen.y);

    // The map of an earlier visit may still be marked built: wait for this scene's own.
    const auto mapBuilt = [] { return Controllers::locationMap() && LocationMapController::isLoad; };
    co_await Until(mapBuilt);

    // GetCameraZone also destroys the zones it does not choose. With no zone at all the start goes
    // on after the error, and InZone then counts every point as inside.
    cameraZone = Controllers::locationMap()->GetCameraZone();
    if (cameraZone)
        cameraZone->Owner().SetLayer(LayerByName(zoneLayer));
    else
        Logger::LogError("Ошибка иницилизации камеры!!!");

    // The areas' box loses half of tW at its left and right sides; the back box is narrower still
    // by backMargin and is the one the start normally fits the view into.
    maxXY = LocationMapController::getMaxXY();
    maxXY.x -= tW / 2.0f;
    minXY = LocationMapController::getMinXY();
    minXY.x += tW / 2.0f;
    backMinXY = minXY + Vec3(backMargin, 0.0f);
    backMaxXY = maxXY - Vec3(backMargin, 0.0f);

    // The largest size is the one at which the view just fits the narrowed box, less a margin.
    const Vec2 box = Vec2(backMaxXY - backMinXY);
    // The orthographic size is half the view's height, so a view is 2 * size high and 2 * size *
    // aspect wide. A box of 20x12 at aspect 2 gives min(5, 6) - 0.7 = 4.3. The described maxZoom
    // can only shrink here, and it stands when there are no areas or the box is empty.
    if (!LocationMapController::partMaps.empty() && box.x > 0.0f && box.y > 0.0f)
        maxZoom = std::min(std::min(box.x / (2.0f * main->aspect()), box.y / 2.0f) - fitMargin, maxZoom);

    SetSize((maxZoom + settings.minZoom) / 2.0f);
    // Kept apart from the changing size, so that ReachBelowOpenAreas measures the play button at
    // one fixed size however far the player has zoomed.
    usualSize = Size();
    const float diagonal = std::hypot(screen.x, screen.y);
    // The drag distances are shares of the screen's diagonal in pixels: 800x600 has a diagonal of
    // 1000, so a coefficient of 0.02 asks for 20 pixels.
    minDragDistance = diagonal * settings.minDragDistanceCoefficient;
    maxDragDistance = diagonal * settings.maxDragDistanceCoefficient;

    if (!LocationMapController::partMaps.empty())
    {
        // The start size lies midway between minZoom and maxZoom, so it passes maxZoom by more
        // than the tolerance only if minZoom is more than 0.02 above maxZoom. Then the full box is
        // used instead of the narrowed one.
        const bool wide = Size() > maxZoom + startBoxTolerance;
        const Vec2 least = Vec2(wide ? minXY : backMinXY);
        const Vec2 most = Vec2(wide ? maxXY : backMaxXY);
        const View view = GetView();
        Vec3 position = Position();
        // Each side that sticks out pushes the camera back by its excess: with the box starting at
        // x = -8 and the view at x = -10, the camera moves 2 to the right. The shifts are all
        // measured from the view taken before the move.
        position.x += std::max(0.0f, least.x - view.bl.x);
        position.y += std::max(0.0f, least.y - view.bl.y);
        position.x -= std::max(0.0f, view.tr.x - most.x);
        position.y -= std::max(0.0f, view.tr.y - most.y);
        SetPosition(position);
    }

    co_await Until(mapBuilt);
    // The test below is for presence, not value, so a saved coordinate of 0 still counts as a
    // saved place.
    const auto savedX = GameState::GetFloatGlobalVariable(cameraXKey);
    const auto savedY = GameState::GetFloatGlobalVariable(cameraYKey);
    // A new game has no saved place at first; once the player has moved the view, a level and back returns to it.
    // A saved view may lie as low as the rooms open then let it.
    ReachBelowOpenAreas();
    if (!savedX || !savedY)
        SetCameraPositionToPlayer();
    else
    {
        SetPosition(CheckVector({*savedX, *savedY, cameraZ}));
        // A saved block keeps OnUpdate from handling input even after Activate has run.
        isBlocked = GameState::GetGlobalVariable(cameraBlockKey);
        CheckZoom();
    }

    previousPosition = Position();
    previousZoom = Size();
    SetPosition(CheckVector(Position()));
    // The first place that CheckScreenOut can put the view back to, so it must be set before input
    // starts.
    inBoundsPosition = Position();
    ApplyDefaultCameraSettings();
    // Set last: Activate refuses to run before it, and ActivateWhenReady waits for it.
    isStarted = true;
}

Routine MouseCameraController::ActivateWhenReady()
{
    co_await Until([] { return Controllers::locationMap() && Controllers::locationMap()->isReady; });
    co_await Until([this] { return isStarted; });
    // The areas heard the camera only while the map was being built, when they do not listen: now each learns whether
    // it lies in view, so that what stands in view loads and its figures wake, and the rest rests.
    const View view = GetView();
    // The listeners get the bare view here, without the margin of one tW and tH that CheckZoom
    // adds.
    RaiseVisible(view.bl, view.tr);
    // A window that opened during the start holds the camera until it closes.
    if (blockCameraCounter == 0)
        Activate();
}

void MouseCameraController::ApplyDefaultCameraSettings()
{
    const auto camera = GetComponent<Camera>();
    if (!camera)
        return;
    const std::uint32_t required =
        LayerMask({"Default", "TransparentFX", "UI", "Water", "Ignore Raycast", "Background", "Outline", "Light", "Characters"});
    // The masks are compared as signed numbers. A value of -1 means all layers and is kept; a mask
    // that is a smaller number is replaced whole, not merged, so 5 against a required 7 becomes 7.
    const auto mask = static_cast<std::int32_t>(camera->cullingMask);
    if (mask < static_cast<std::int32_t>(required) && mask != -1)
        camera->cullingMask = required;
}

// Blocks are counted, so they may nest: after two calls the first Unblock leaves the camera held
// and the second frees it. The place is saved only by the call that actually stops an active
// camera.
void MouseCameraController::Block()
{
    ++blockCameraCounter;
    if (isActive)
    {
        isActive = false;
        SaveCameraPosition();
    }
}

void MouseCameraController::Unblock()
{
    // An Unblock without a matching Block is ignored, so the count cannot fall below zero and
    // swallow a later Block.
    if (blockCameraCounter == 0)
        return;
    if (--blockCameraCounter == 0)
        Activate();
}

// Does not look at the block count itself; Unblock and ActivateWhenReady test it before they call.
void MouseCameraController::Activate()
{
    // Before its start has ended the camera has no place of its own to save.
    if (isActive || !isStarted)
        return;
    // Clearing these two flags ends a swipe or spring-back still running, since both loops test
    // them on each pass. The pointer's place is taken anew so that no old drag carries over.
    isSwipe = false;
    isReturnMove = false;
    firstTime = 0.0f;
    lastTime = 0.0f;
    lastPoint = Vec3(PointerPosition(), 0.0f);
    isActive = true;
    SaveCameraPosition();
}

// Leaves the block count alone, so an Unblock that brings the count to zero starts the camera
// again.
void MouseCameraController::Disactivate()
{
    if (!isActive)
        return;
    isActive = false;
    SaveCameraPosition();
}

// The size is not saved: Init opens at its midway size whatever the zoom was when the player left.
void MouseCameraController::SaveCameraPosition()
{
    const Vec3 position = Position();
    GameState::SetFloatGlobalVariable(cameraXKey, position.x);
    GameState::SetFloatGlobalVariable(cameraYKey, position.y);
    GameState::SetGlobalVariable(cameraBlockKey, isBlocked);
}

// Without a player the camera stays where it is. CheckZoom runs in both cases, as it also pushes
// the view into the zone, tells the areas what is visible and sets speedMouse.
void MouseCameraController::SetCameraPositionToPlayer()
{
    if (const auto& player = Controllers::Player)
    {
        const Vec3 at = player->Owner().Position();
        SetPosition({at.x, at.y, cameraZ});
    }
    CheckZoom();
}

float MouseCameraController::zoomModifier() const
{
    const float least = mouseCameraSettings->minZoom;
    // Grows as the view closes in: with minZoom 2 and maxZoom 4, size 4 gives 1 and size 2 gives
    // 1.5. The inner max keeps the clamp's bounds in order when minZoom is above maxZoom, which
    // std::clamp requires.
    return 2.0f - std::clamp(Size(), least, std::max(least, maxZoom)) / maxZoom;
}

// True only when the player's position is strictly inside the view; a point exactly on the edge
// counts as outside, and so does a missing map, player or camera.
bool MouseCameraController::CheckPlayer()
{
    const auto& player = Controllers::Player;
    if (!Controllers::locationMap() || !player || !main)
        return false;
    const Vec3 at = player->Owner().Position();
    const View view = GetView();
    return at.x > view.bl.x && at.x < view.tr.x && at.y > view.bl.y && at.y < view.tr.y;
}

// Gives the world point at the middle of one screen edge; a side other than the three named cases
// gets the top edge. It needs the camera that Init looks up.
Vec2 MouseCameraController::GetCameraOutside(CameraSide side)
{
    const Vec2 screen = main->pixelSize();
    switch (side)
    {
    case CameraSide::Left:
        return ScreenToWorld({0.0f, screen.y / 2.0f});
    case CameraSide::Bottom:
        return ScreenToWorld({screen.x / 2.0f, 0.0f});
    case CameraSide::Right:
        return ScreenToWorld({screen.x, screen.y / 2.0f});
    default:
        return ScreenToWorld({screen.x / 2.0f, screen.y});
    }
}

// Two edges add up, so a pointer in a corner moves the view diagonally. The step is per call:
// speedMouse 2 and a multiplier of 0.5 give 0.05 * 2 * 0.5 = 0.05 units. The zone is not tested
// here.
void MouseCameraController::HandleInFullScreen()
{
    const Vec2 pointer = PointerPosition();
    const Vec2 screen = main->pixelSize();
    const auto edge = static_cast<float>(mouseCameraSettings->boundary);
    const float step = edgeScrollShare * speedMouse * multiplierResolution;
    Vec2 move{0.0f};
    if (pointer.x < edge)
        move.x -= step;
    if (pointer.x > screen.x - edge)
        move.x += step;
    if (pointer.y < edge)
        move.y -= step;
    if (pointer.y > screen.y - edge)
        move.y += step;
    MoveBy(move);
}

bool MouseCameraController::IsTouchSingle()
{
    // A second finger makes a pinch of the gesture, whatever the device.
    return Input::touchCount() <= 1;
}

bool MouseCameraController::IsTouchEnd()
{
    // isClicked is set only by a press that HandleMove took for the map, so letting go of a press
    // on the interface does not count.
    return Input::GetMouseButtonUp() && isClicked;
}

bool MouseCameraController::IsTouchActive()
{
    return Input::GetMouseButton() && isClicked;
}

bool MouseCameraController::IsTouchNone()
{
    return Input::touchCount() == 0 && !Input::GetMouseButton();
}

// Each component is mended on its own: {NaN, 3, infinity} becomes {0, 3, cameraZ}. Depth falls
// back to cameraZ, not 0, so the camera stays in front of the map.
Vec3 MouseCameraController::CheckVector(Vec3 vector)
{
    return {Finite(vector.x) ? vector.x : 0.0f, Finite(vector.y) ? vector.y : 0.0f, Finite(vector.z) ? vector.z : cameraZ};
}

bool MouseCameraController::CheckMagnitude(float magnitude)
{
    return Finite(magnitude);
}

// Brings size, place and drag speed back in line after a change of zoom. The size is clamped
// first, because the view's corners depend on it, and the place is corrected next.
void MouseCameraController::CheckZoom()
{
    const float least = mouseCameraSettings->minZoom;
    // The size may pass either bound by zoomOvershoot and is settled back later by
    // SmartZoomCamera. With maxZoom 5 and an overshoot of 0.5, a size of 5.7 is cut to 5.5.
    const float top = maxZoom + zoomOvershoot;
    const float bottom = least - zoomOvershoot;
    if (Size() > top)
        SetSize(top);
    else if (Size() < bottom)
        SetSize(bottom);

    // The corners are pushed out by one tW and tH, so this check keeps a margin that
    // CheckScreenOut does not. They are taken once, before the loop, so each push is measured from
    // the view as it was.
    const View view = GetView();
    const Vec2 bl = view.bl - Vec2{tW, tH};
    const Vec2 tr = view.tr + Vec2{tW, tH};
    const Vec2 br = view.br + Vec2{tW, -tH};
    const Vec2 tl = view.tl + Vec2{-tW, tH};
    if (cameraZone)
        for (const Vec2& corner : {bl, tr, br, tl})
        {
            if (InZone(corner))
                continue;
            // The ray runs from the outside corner towards the camera, and the camera moves by the
            // distance to the first edge: a corner at x = -10 with a hit at x = -8 moves it 2 to
            // the right. A zero length is skipped because it cannot be normalised.
            const Vec2 towards = Vec2(Position()) - corner;
            if (glm::length(towards) <= 0.0f)
                continue;
            // A ray that finds no edge leaves the camera where it is.
            if (const auto hit = cameraZone->Raycast(corner, glm::normalize(towards), zoneRayLength))
                MoveBy(hit->point - corner);
        }
    // From here on this is the place CheckScreenOut(true) returns to.
    inBoundsPosition = Position();
    RaiseVisible(bl, tr);

    // Between the bounds the speed follows the size: for sizes 2 to 6 and speeds 1 to 5, size 3
    // gives a share of 0.25 and a speed of 2. Equal bounds take the fastest speed instead of
    // dividing by zero.
    if (Size() > maxZoom)
        speedMouse = mouseCameraSettings->speedMaxMouse;
    else if (Size() < least)
        speedMouse = mouseCameraSettings->speedMinMouse;
    else
        speedMouse = Lerp(mouseCameraSettings->speedMinMouse, mouseCameraSettings->speedMaxMouse,
                          maxZoom > least ? (Size() - least) / (maxZoom - least) : 1.0f);
}

// Tests the bare view's four corners. If all are inside, the place is remembered as the one to
// return to; otherwise the result is true and a running swipe is stopped, whether or not the view
// is put back. The areas are told of the view before it is put back.
bool MouseCameraController::CheckScreenOut(bool putBack)
{
    const View view = GetView();
    RaiseVisible(view.bl, view.tr);
    if (InZone(view.bl) && InZone(view.br) && InZone(view.tl) && InZone(view.tr))
    {
        inBoundsPosition = Position();
        return false;
    }
    if (putBack)
        SetPosition(inBoundsPosition);
    isSwipe = false;
    return true;
}

// Looks one tW or tH beyond the view, so it is true already when the view has come close to the
// zone's edge. The first probe outside decides smartMoveVector, and sides come before corners. The
// vector points outwards; ReturnMoveCamera subtracts it, so a probe outside on the right moves the
// camera left by tW.
bool MouseCameraController::CheckReturnMove()
{
    smartMoveVector = Vec3(0.0f);
    const Vec2 screen = main->pixelSize();
    const View view = GetView();
    const std::pair<Vec2, Vec2> probes[] = {
        {ScreenToWorld({screen.x / 2.0f, 0.0f}) - Vec2{0.0f, tH}, {0.0f, -tH}},
        {ScreenToWorld({screen.x / 2.0f, screen.y}) + Vec2{0.0f, tH}, {0.0f, tH}},
        {ScreenToWorld({screen.x, screen.y / 2.0f}) + Vec2{tW, 0.0f}, {tW, 0.0f}},
        {ScreenToWorld({0.0f, screen.y / 2.0f}) - Vec2{tW, 0.0f}, {-tW, 0.0f}},
        {view.bl - Vec2{tW, tH}, {-tW, -tH}},
        {view.tr + Vec2{tW, tH}, {tW, tH}},
        {view.br + Vec2{tW, -tH}, {tW, -tH}},
        {view.tl + Vec2{-tW, tH}, {-tW, tH}},
    };
    for (const auto& [probe, step] : probes)
        if (!InZone(probe))
        {
            smartMoveVector = Vec3(step, 0.0f);
            return true;
        }
    return false;
}

MouseCameraController::View MouseCameraController::GetView() const
{
    const Vec2 screen = main->pixelSize();
    // The order must match View's members: lower left, lower right, upper left, upper right, with
    // screen y counted from the bottom.
    return {ScreenToWorld({0.0f, 0.0f}), ScreenToWorld({screen.x, 0.0f}), ScreenToWorld({0.0f, screen.y}), ScreenToWorld(screen)};
}

Vec2 MouseCameraController::ScreenToWorld(Vec2 screen) const
{
    return Vec2(main->ScreenToWorldPoint(screen));
}

Vec2 MouseCameraController::PointerPosition() const
{
    return Input::mousePosition();
}

// Keeps the depth and does not consult the zone; that is left to CheckScreenOut or CheckZoom.
void MouseCameraController::MoveBy(Vec2 step)
{
    SetPosition(Position() + Vec3(step, 0.0f));
}

float MouseCameraController::Size() const
{
    // 0 before Init has found the camera, which is why SetSize has the same guard.
    return main ? main->orthographicSize : 0.0f;
}

void MouseCameraController::SetSize(float size)
{
    if (main)
        main->orthographicSize = size;
}

// Lowers the bottom of a box-shaped zone so that the lowest cell of the areas opened by the story
// can be scrolled clear of the play button. It needs usualSize from Init, and it returns without a
// change when a part it measures by is missing.
void MouseCameraController::ReachBelowOpenAreas()
{
    const auto box = cameraZone.As<BoxCollider2D>();
    const auto& map = Controllers::locationMap();
    if (!box || !map || !map->playButton || !map->playButton->rect || usualSize <= 0.0f)
        return;
    const auto& zone = box->Owner();
    const float top = box->offset.y + box->size.y / 2.0f;
    // Remembered on the first call only, so that later calls measure from the scene's own bottom
    // and not from one already lowered.
    if (!zoneBottomAsMade)
        zoneBottomAsMade = box->offset.y - box->size.y / 2.0f;
    // What the play button takes of the screen's height, from its lowest to its highest point where it shows.
    const auto& play = *map->playButton;
    const auto canvas = play.Owner().Parent() ? play.Owner().Parent()->GetComponent<RectTransform>() : nullptr;
    if (!canvas || canvas->size().y <= 0.0f)
        return;
    // The button as it was made, not as far as its breath has swollen it this step: a part that an animation plays on is
    // taken at its own size, so that the zone comes out the same whenever in the breath an area opens.
    const auto atRest = [&play](const SceneObject& part, Vec3 point) {
        // Carries a point up through the parents, scale first, then rotation, then position, and
        // stops before the button itself, so the result is in the button's own space.
        for (const SceneObject* object = &part; object && object != &play.Owner(); object = object->Parent().Get())
        {
            const Vec3 scale = object->GetComponent<Animation>() ? Vec3(1.0f) : object->LocalScale();
            point = object->LocalPosition() + object->LocalRotation() * (scale * point);
        }
        return point;
    };
    // Starting from 0 keeps the top from falling below the button's origin. Both upper corners are
    // tried, since a rotated part may have either one higher.
    float playTop = 0.0f;
    for (const auto& image : play.Owner().GetComponentsInChildren<Image>())
        if (const auto rect = image->GetComponent<RectTransform>())
        {
            const Rect area = rect->rect();
            for (const float x : {area.x, area.Max().x})
                playTop = std::max(playTop, atRest(image->Owner(), {x, area.Max().y, 0.0f}).y);
        }
    // The button's share of the canvas height, times the view's height at the usual size: (100 +
    // 100) / 1000 * 2 * 5 = 2 world units.
    const float band = (play.startPosition.y + playTop) / canvas->size().y * 2.0f * usualSize;
    // The lowest point of the diamonds of the cells of the areas that the story has opened: the zone as the scene made
    // it frames those open from the start.
    constexpr float halfDiamond = 0.64f;
    float lowest = std::numeric_limits<float>::max();
    for (const auto& [name, area] : LocationMapController::partMaps)
    {
        // Closed areas cannot be visited yet, so they do not widen the zone.
        if (!area || !area->isLoad || area->openFromStart)
            continue;
        const auto [fromX, toX] = area->GetXRange();
        const auto [fromY, toY] = area->GetYRange();
        // The upper ends of the ranges are excluded, and a zero point is taken to mean that there
        // is no cell at x, y.
        for (int x = fromX; x < toX; ++x)
            for (int y = fromY; y < toY; ++y)
                if (const Vec3 cell = area->GetPointInXY(x, y); cell != Vec3(0.0f))
                    lowest = std::min(lowest, cell.y - halfDiamond);
    }
    if (lowest == std::numeric_limits<float>::max())
        return;
    // The smaller value wins, so the zone never ends above its original bottom. For a zone object
    // at the origin, a lowest point of -10 and a band of 2 give -12, which replaces an original -9
    // but not an original -15.
    const float bottom = std::min(*zoneBottomAsMade, zone.InverseTransformPoint(Vec3(0.0f, lowest - band, 0.0f)).y);
    // Size and offset change together to hold the top edge still: top 9 and bottom -12 give a
    // height of 21 and an offset of -1.5.
    box->size.y = top - bottom;
    box->offset.y = (top + bottom) / 2.0f;
}

bool MouseCameraController::InZone(Vec2 point) const
{
    return !cameraZone || cameraZone->OverlapPoint(point);
}

void MouseCameraController::RaiseVisible(Vec2 lowerLeft, Vec2 upperRight) const
{
    // Both corners travel as Vec2 inside std::any, so a listener must take them out as exactly
    // that type.
    EventManager::Invoke("InCameraVisible", std::any(lowerLeft), std::any(upperRight));
}

// Points into the map's own data and is null without a map; use it at once and do not keep it.
LocationStatistic* MouseCameraController::Statistic() const
{
    const auto& map = Controllers::locationMap();
    return map ? &map->statistic : nullptr;
}

}

// Explicit instantiation makes the registration templates exist for these types even though no
// code here calls them.
template class engine::Registered<game::MouseCameraController>;
template class engine::Registered<game::MouseCameraSettings>;
