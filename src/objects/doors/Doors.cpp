/*
 * Runs doors that open and close on broadcast events, a photo spot and its window, a tool that
 * rewrites stored grid points, and an effect shared by a group of spots. Each door hears all
 * DoorsOpen and DoorsClose events and picks out its own by the pair of area names; global
 * variables carry its open state over to the next OnStart. A photo spot hands its sprite to
 * WindowPhoto, which closes other windows before launching. The group's effect loads on the first
 * Play, and calls that arrive while it loads or plays are dropped.
 */
#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "core/services/EventManager.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/ui/Image.h"
#include "map/areas/PartMapController.h"
#include "objects/base/EventArguments.h"
#include "objects/doors/DoorsController.h"
#include "objects/doors/WindowPhoto.h"
#include "objects/effects/EffectController.h"
#include "objects/scene/SceneObjectScriptController.h"
#include "state/GameState.h"
#include "ui/system/WindowManager.h"

#include <algorithm>

namespace game
{

void DoorsController::Describe(Description<DoorsController>& d)
{
    d.Field("animation", &DoorsController::animation);
    d.Field("inputMap", &DoorsController::inputMap);
    d.Field("outputMap", &DoorsController::outputMap);
}

void DoorsController::OnWake()
{
    if (!animation)
        animation = GetComponent<Animation>();
    EventManager::AddListenerArgs("DoorsOpen", this, &DoorsController::Open);
    EventManager::AddListenerArgs("DoorsClose", this, &DoorsController::Close);
}

// Undoes both subscriptions of OnWake. They hold a plain pointer to this door, so one left behind
// would be called on a destroyed component.
void DoorsController::OnDestroy()
{
    EventManager::RemoveListenerArgs("DoorsOpen", this, &DoorsController::Open);
    EventManager::RemoveListenerArgs("DoorsClose", this, &DoorsController::Close);
}

void DoorsController::OnStart()
{
    // Either order of the names counts as open: for Hall and Yard, both "Hall_Yard" and
    // "Yard_Hall" are tried. The restored door takes one count, so that one later close can shut
    // it, and goes straight to its idle clip without playing OpenDoor.
    if (GameState::GetGlobalVariable(VariableName()) || GameState::GetGlobalVariable(outputMap + "_" + inputMap))
    {
        ++openCount;
        if (!isOpen)
        {
            PlayClip("CastleIdle");
            isOpen = true;
        }
    }
}

std::string DoorsController::VariableName() const
{
    return inputMap + "_" + outputMap;
}

bool DoorsController::IsMine(const std::vector<std::any>& objects) const
{
    const auto first = EventArgs::TextAt(objects, 0);
    const auto second = EventArgs::TextAt(objects, 1);
    // An event with fewer than two texts matches no door, since both values are tested before they
    // are read.
    return first && second && ((*first == inputMap && *second == outputMap) || (*first == outputMap && *second == inputMap));
}

void DoorsController::PlayClip(const std::string& clip)
{
    if (animation)
        animation->Play(clip);
}

void DoorsController::Open(const std::vector<std::any>& objects)
{
    if (!IsMine(objects))
        return;
    GameState::SetGlobalVariable(VariableName(), true);
    // Counted even when the door is already open, because a close has to match it. After two
    // opens, the first close leaves the count at 1 and the door open; the second brings it to 0
    // and plays CloseDoor.
    ++openCount;
    if (!isOpen)
    {
        PlayClip("OpenDoor");
        isOpen = true;
    }
}

void DoorsController::Close(const std::vector<std::any>& objects)
{
    if (!IsMine(objects))
        return;
    // Either spelling may have opened the door in an older save; both are cleared, or it would open after a restart.
    GameState::SetGlobalVariable(VariableName(), false);
    if (GameState::GetGlobalVariable(outputMap + "_" + inputMap))
        GameState::SetGlobalVariable(outputMap + "_" + inputMap, false);
    // A close without an open stays at 0, so it can't use up the next open.
    openCount = std::max(0, openCount - 1);
    if (openCount == 0 && isOpen)
    {
        PlayClip("CloseDoor");
        isOpen = false;
    }
}

void PhotoSelect::OnStart()
{
    // Beside a SceneObjectScriptController the spot keeps answering taps itself. Without one it
    // gets the tag and its own tap handling goes off, leaving Show to be called from elsewhere.
    if (GetComponent<SceneObjectScriptController>())
        return;
    Owner().SetTag(tag);
    canShowThroughEvent = false;
}

void PhotoSelect::OnPointerClick(const PointerEventData& /*data*/)
{
    if (canShowThroughEvent)
        Show();
}

void PhotoSelect::Show()
{
    const auto windows = WindowManager::instance();
    if (!windows || windows->IsOpened(true) || !sprite || !isActive)
        return;
    // The window's callback holds its own copy of the reference, so it doesn't depend on this spot
    // still existing.
    const AssetRef<Sprite> photo = sprite;
    windows->Open<WindowPhoto>(WindowPhoto::templateName, [photo](WindowPhoto& window) { window.Show(photo); }, "", false);
}

void WindowPhoto::Describe(Description<WindowPhoto>& d)
{
    d.Inherit<WindowController>();
    d.Field("image", &WindowPhoto::image);
}

void WindowPhoto::Show(const AssetRef<Sprite>& sprite)
{
    if (image)
    {
        image->sprite = sprite;
        // Must follow the sprite's assignment, as the native size is taken from the picture being
        // shown.
        image->SetNativeSize();
    }
    Launch();
}

void WindowPhoto::Launch()
{
    if (const auto windows = WindowManager::instance())
    {
        windows->CloseAll();
        windows->CloseTaskMenu();
    }
    WindowController::Launch();
}

void CoordCorrector::CorrectInSOSC()
{
    // Only points with a coordinate of 1 or more are converted: (3, 5) becomes (-5, -3). That
    // result has no coordinate of 1 or more, so running the tool again leaves it alone.
    for (const auto& object : Owner().GetComponentsInChildren<SceneObjectScriptController>(true))
        for (CharacterPoint& point : object->onClickPointsInEditor)
            if (point.point.x >= 1 || point.point.y >= 1)
                point.point.SetUPoint(-point.point.y, -point.point.x);
    AutoDestroy();
}

void CoordCorrector::CorrectInChangeMap()
{
    for (const auto& area : Owner().GetComponentsInChildren<PartMapController>(true))
        for (auto& exit : area->changeMapInEditor)
            if (exit.point.x >= 1 || exit.point.y >= 1)
                exit.point = Vec2i(-exit.point.y, -exit.point.x);
    AutoDestroy();
}

void CoordCorrector::AutoDestroy()
{
    // Removes this component, not the object it sits on. Callers do it last, since nothing of the
    // component may be touched afterwards.
    if (autoDestroy)
        DestroyImmediate(Ref<CoordCorrector>(this));
}

Routine ChangingGroupController::Launch()
{
    const auto manager = AssetBundlesManager::instance();
    const auto groupTemplate = manager->LoadResource<SceneObject>(Bundles::Data::Other::prefabs(), animationName, false);
    co_await NextFrame();
    if (groupTemplate)
        Instantiate(groupTemplate, OwnerRef())->SetName(animationName);
    _animation = Owner().GetOrAddComponent<Animation>();
    _effectController = Owner().GetOrAddComponent<EffectController>();
    if (const auto clip = manager->LoadResource<AnimationClip>(Bundles::Data::Other::prefabs(), animationName))
    {
        _animation->clip = clip;
        _animation->AddClip(animationName, clip);
    }
    // Playback is started only by Play. This also comes before PrewarmAnimations, which fires clip
    // events just for an animation that plays automatically.
    _animation->playAutomatically = false;
    _effectController->animation = _animation;
    _effectController->PrewarmAnimations();
    // Set last, because Play refuses to start until it is true.
    _isFinish = true;
}

Routine ChangingGroupController::Play()
{
    if (!_animation && !launchCoroutine)
    {
        launchCoroutine = StartCoroutine(Launch());
        co_await launchCoroutine;
    }
    else if (launchCoroutine.IsRunning())
    {
        // Another member's change has started the loading; the group plays once, for that one.
        co_return;
    }
    // Covers a clip that failed to load as well as a playback still under way. With a clip of 2
    // seconds, a call 1 second in is dropped and one after 3 seconds plays it again.
    if (!_animation || !_animation->GetClip(animationName) || !_isFinish)
        co_return;
    _isFinish = false;
    _animation->PlayQueued(animationName);
    co_await Seconds(_animation->GetClip(animationName)->length);
    _isFinish = true;
}

}

template class engine::Registered<game::DoorsController>;
template class engine::Registered<game::WindowPhoto>;
