// The player's presses on the map: a tap on an object, a figure or a closed area, a long press on a spot that can change,
// and a double click or a right click that walks the player's figure.
#include "map/LocationMapController.h"

#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/ResourceFolders.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/player/PlayerController.h"
#include "core/services/EventManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "map/LocationMapCanvasController.h"
#include "map/MouseCameraController.h"
#include "map/areas/PartMapController.h"
#include "map/input/InputPointerController.h"
#include "map/placers/LockLocationLabelController.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/doors/DoorsController.h"
#include "objects/scene/SceneObjectScriptController.h"
#include "sound/SoundManager.h"
#include "story/LuaController.h"
#include "ui/system/ViewController.h"
#include "ui/system/WindowManager.h"

namespace game
{
namespace
{
constexpr int inputObserverKey = 0;
/// A press rests this long on a changing spot before its pointer shows.
constexpr float pointerShowSeconds = 0.15f;
/// The pointer's sound of being nearly full.
constexpr float pointerSoundSeconds = 0.7f;
/// A release after this long, while the pointer shows, is a long click.
constexpr float longClickSeconds = 0.75f;
/// The pointer is full: the long click fires without waiting for the release.
constexpr float pointerFullSeconds = 0.85f;
constexpr const char* walkEvent = "MoveToPointClick";

bool HasTag(const Ref<SceneObject>& object, std::initializer_list<std::string_view> tags)
{
    return std::ranges::any_of(tags, [&](std::string_view tag) { return object->Tag() == tag; });
}

float Moved(Vec3 input, Vec3 previous)
{
    return glm::distance(Vec2(input), Vec2(previous));
}

Vec3 MousePoint()
{
    return {Input::mousePosition(), 0.0f};
}

bool IsTouchDevice()
{
    return Controllers::cameraController && Controllers::cameraController->touchSupported;
}
}

void LocationMapController::UpdateByObservable(int key, float)
{
    if (key != inputObserverKey)
        return;
    if (!isReady || !canProcessUserInput() || !CheckOpenWindow())
    {
        if (!CheckOpenWindow() && inputPointer)
            ResetPointer();
        return;
    }
    // The play window has closed by the time the cover fades in, and a dialog must not open beneath that.
    // A view that is shown is not listed as open, nor is the variant menu or the decor's preview, which hold the interface
    // while they are up: the Escape that dismisses one of them must not also ask to quit.
    if (Input::GetKeyUp(KeyCode::Escape) && Controllers::lua->isEnded() && !isTraining && !LoadingController::loading() &&
        !FindComponent<ViewController>() && blockInterface == BlockInterface::Free)
        WindowManager::instance()->LaunchQuitGame();
    if (IsTouchDevice())
        HandleTouch();
    else
        HandleMouse();
}

void LocationMapController::HandleTouch()
{
    if (Input::touchCount() != 1)
    {
        wasTapped = Input::touchCount() != 0;
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    const Vec3 position{touch.position, 0.0f};
    if (touch.phase == TouchPhase::Began)
    {
        lastTouchCoordinate = touch.position;
        touchUI = EventSystem::IsPointerOverInterface();
    }
    if ((touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) && canProcessUserInput())
    {
        // A second tap that stays on the screen keeps the walk order fresh.
        if (touch.tapCount > 1)
            MousePlayerMove();
        OnPointerHolding(position, {lastTouchCoordinate, 0.0f});
    }
    if (touch.phase == TouchPhase::Ended && canProcessUserInput())
    {
        if (const auto hit = GetHitElement2D(position); hit && !touchUI)
            OnPointerUp(hit, position, {lastTouchCoordinate, 0.0f});
        ResetPointer();
    }
}

void LocationMapController::HandleMouse()
{
    const Vec3 mouse = MousePoint();
    if (Input::GetMouseButtonDown(MouseButton::Left) || Input::GetMouseButtonDown(MouseButton::Right))
    {
        lastClickCoordinate = mouse;
        touchUI = EventSystem::IsPointerOverInterface();
        // A double click walks the figure as a double tap does.
        if (Input::GetMouseButtonDown(MouseButton::Left) && Input::clickCount(MouseButton::Left) > 1 && !touchUI &&
            Controllers::lua->isEnded())
            MousePlayerMove();
    }
    if (Input::GetMouseButton(MouseButton::Left) && canProcessUserInput())
        OnPointerHolding(mouse, lastClickCoordinate);
    else
        wasTapped = false;

    if (Input::GetMouseButtonUp(MouseButton::Right) && Controllers::lua->isEnded() && !touchUI &&
        Moved(mouse, lastClickCoordinate) < MouseCameraController::minDragDistance)
        MousePlayerMove();

    if (Input::GetMouseButtonUp(MouseButton::Left) && canProcessUserInput())
    {
        if (const auto hit = GetHitElement2D(mouse); hit && !EventSystem::IsPointerOverInterface())
            OnPointerUp(hit, mouse, lastClickCoordinate);
        ResetPointer();
    }
}

void LocationMapController::OnPointerHolding(Vec3 inputPosition, Vec3 previousPosition)
{
    const bool onChanging = CheckChangedElement2D(inputPosition);
    const bool counts = onChanging && Moved(inputPosition, previousPosition) < MouseCameraController::maxDragDistance &&
                        (!touchUI || inputPointer);
    if (counts)
        tapTime += Time::Delta();
    else
        ResetPointer();

    const bool cameraLets = (Controllers::cameraController && Controllers::cameraController->isActive) ||
                            blockInterface == BlockInterface::OnlyChangeObjects;
    const auto& windows = WindowManager::existing();
    const bool menuOpen = windows && windows->selectWindow;
    if (tapTime > pointerShowSeconds && cameraLets && !menuOpen)
    {
        if (!inputPointer && onChanging && !touchUI && !wasTapped)
        {
            inputPointer = InstantiateInputPointer();
            if (inputPointer)
                inputPointer->SetPosition(inputPosition);
            wasTapped = true;
        }
        if (inputPointer && !onChanging)
            ResetPointer();
        else if (inputPointer)
            inputPointer->SetRect(tapTime / pointerFullSeconds);
    }
    if (tapTime > pointerSoundSeconds && inputPointer &&
        !(SoundManager::instance()->source && SoundManager::instance()->source->isPlaying()))
        SoundManager::instance()->PlayMapLongTapLoaded();
    if (tapTime > pointerFullSeconds && inputPointer)
        OnPointerHoldingComplete(inputPosition);
}

void LocationMapController::OnPointerHoldingComplete(Vec3 inputPosition)
{
    if (const auto hit = GetHitElement2D(inputPosition))
        if (const auto changing = hit->GetComponent<ChangingObjectScriptController>())
            changing->OnLongClick();
    ResetPointer();
}

void LocationMapController::OnPointerUp(const Ref<SceneObject>& hit, Vec3 inputPosition, Vec3 previousPosition)
{
    const bool isTap = Moved(inputPosition, previousPosition) < MouseCameraController::minDragDistance;
    if (HasTag(hit, {"ChangingObject", "SceneObject"}))
    {
        if (const auto sceneObject = hit->GetComponent<SceneObjectScriptController>())
        {
            if (tapTime < longClickSeconds && isTap)
                sceneObject->OnClick();
            else if (tapTime >= longClickSeconds && inputPointer)
                sceneObject->OnLongClick();
        }
    }
    else if (HasTag(hit, {PhotoSelect::tag}) && tapTime < longClickSeconds && isTap)
    {
        if (const auto photo = hit->GetComponent<PhotoSelect>())
            photo->Show();
    }
    if (!isTap)
        return;
    if (HasTag(hit, {"Character", "Player"}))
    {
        if (const auto character = hit->GetComponentInParent<CharacterBaseScriptController>())
            character->OnClick();
    }
    else if (HasTag(hit, {"Background"}) && !lockLocationLabel)
    {
        const auto path = ResourceFolders::GetPath(ResourceFolders::UI::elements(), "LockLocationLabel");
        const auto source = LoadManager::instance()->LoadResource<LockLocationLabelController>(path);
        if (source && canvas)
        {
            lockLocationLabel = Instantiate(source, canvas->OwnerRef());
            lockLocationLabel->SetPosition(inputPosition);
        }
    }
}

Ref<SceneObject> LocationMapController::GetHitElement2D(Vec3 screenPosition)
{
    const auto& camera = Controllers::mainCamera;
    if (!camera)
        return nullptr;
    const auto [origin, direction] = camera->ScreenPointToRay(Vec2(screenPosition));
    const std::uint32_t behind = LayerMask({"CameraColliders", "Background"});
    constexpr float unlimited = std::numeric_limits<float>::infinity();
    if (const auto hit = Physics2D::Raycast(Vec2(origin), Vec2(direction), unlimited, ~behind); hit && hit->collider)
        return hit->collider->OwnerRef();
    // The camera's zone holds every point as a closed area's mask does: the mask is what the tap meant.
    const auto hits = Physics2D::RaycastAll(Vec2(origin), Vec2(direction), unlimited, behind);
    const int background = LayerByName("Background");
    const auto mask = std::ranges::find_if(
        hits, [&](const RaycastHit2D& hit) { return hit.collider && hit.collider->Owner().Layer() == background; });
    if (mask != hits.end())
        return mask->collider->OwnerRef();
    return !hits.empty() && hits.front().collider ? hits.front().collider->OwnerRef() : nullptr;
}

bool LocationMapController::CheckChangedElement2D(Vec3 screenPosition)
{
    const auto hit = GetHitElement2D(screenPosition);
    if (!hit || hit->Tag() != "ChangingObject")
        return false;
    const auto changing = hit->GetComponent<ChangingObjectScriptController>();
    return changing && changing->isActivated;
}

void LocationMapController::MousePlayerMove()
{
    const auto& hero = Controllers::Player;
    const auto& camera = Controllers::mainCamera;
    if (!hero || !hero->Owner().ActiveInHierarchy() || hero->isPaused || !camera)
        return;
    const Vec3 world = camera->ScreenToWorldPoint(Input::mousePosition());
    std::string mapName;
    if (!TryFindMap(hero, Vec2(world), mapName, true))
        return;
    const auto area = GetPartMapToMove(mapName, false);
    if (!area)
        return;
    // No clear cell under the tap: there is nowhere to walk to. Cell (0, 0) is one to walk to like the others.
    const auto cell = area->FindPointInArray(world, true);
    if (!cell)
        return;
    EventManager::Invoke(walkEvent, std::any(cell->x), std::any(cell->y), std::any(mapName));
}

Ref<InputPointerController> LocationMapController::InstantiateInputPointer()
{
    const auto path = ResourceFolders::GetPath(ResourceFolders::UI::pointers(), "InputPointer");
    const auto source = LoadManager::instance()->LoadResource<InputPointerController>(path);
    return source && canvasButton ? Instantiate(source, canvasButton->OwnerRef()) : nullptr;
}

void LocationMapController::ResetPointer()
{
    if (inputPointer)
        Destroy(inputPointer->OwnerRef());
    inputPointer = nullptr;
    tapTime = 0.0f;
}

}
