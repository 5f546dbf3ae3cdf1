// What a scene object does when tapped, and the points at which the story's figures stand by it.

#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/model/CharacterScriptController.h"
#include "characters/player/PlayerController.h"
#include "core/tween/CurvesAnimationPlayer.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "objects/base/EventArguments.h"
#include "objects/effects/EffectController.h"
#include "objects/scene/KeyStepping.h"
#include "objects/scene/SceneObjectScriptController.h"
#include "story/LuaController.h"

#include <algorithm>
#include <limits>

namespace game
{

// Starts the tap's animation without waiting for it, so the behaviour and the click effect begin
// alongside it. With neither a clip nor curves set, the tap still reaches both of them.
void SceneObjectScriptController::OnClick()
{
    if (onClickAnimation || onClickCurvesAnimation)
        StartCoroutine(RunOnClickAnimation());
    RunOnClickBehaviour();
    if (clickEffectController)
        clickEffectController->OnClick();
}

Routine SceneObjectScriptController::RunOnClickAnimation()
{
    Ref<SceneObject> target = OwnerRef();
    // An empty list animates the whole object. A list whose entries are all null finds no target,
    // and the routine ends without playing.
    if (!onClickAnimationTargets.empty())
        target = FindClickedTransform(onClickAnimationTargets);
    if (!target)
        co_return;
    switch (onClickAnimationType)
    {
    case OnClickAnimationType::CURVES:
        co_await PlayAnimationCurves(onClickCurvesAnimation, target);
        break;
    case OnClickAnimationType::ANIM: {
        // A clip of its own plays on a player added for the tap, and the player goes with its end.
        const bool added = !target->GetComponent<Animation>();
        // Whether a player was already there has to be asked before this call, because afterwards
        // there is one in both cases. A player that the object had before the tap is left in
        // place.
        const Ref<Animation> player = target->GetOrAddComponent<Animation>();
        co_await PlayClip(onClickAnimation, player);
        // The player is tested again because it may have gone while the clip was playing.
        if (added && player)
            DestroyImmediate(player);
        break;
    }
    case OnClickAnimationType::NONE:
        break;
    }
}

// Picks by distance alone, with no limit, so a tap far from all the parts still chooses the
// nearest. Null comes back when the list holds no live part.
Ref<SceneObject> SceneObjectScriptController::FindClickedTransform(const std::vector<Ref<SceneObject>>& transforms)
{
    // The first touch goes before the mouse, which is read when nothing touches the screen.
    const Vec2 screen = Input::touchCount() > 0 ? Vec2(Input::GetTouch(0).position) : Vec2(Input::mousePosition());
    const auto camera = Camera::main();
    const Vec3 world = camera ? camera->ScreenToWorldPoint(Vec3(screen, 0.0f)) : Vec3(screen, 0.0f);
    Ref<SceneObject> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& transform : transforms)
    {
        if (!transform)
            continue;
        // Depth is left out, so parts on different layers compare by their place on the plane.
        const float distance = glm::distance(Vec2(transform->Position()), Vec2(world));
        // The strict comparison keeps the earlier part on a tie: distances 2, 1 and 1 give the
        // second part.
        if (distance < best)
        {
            best = distance;
            nearest = transform;
        }
    }
    return nearest;
}

Routine SceneObjectScriptController::PlayAnimationClip(AssetRef<AnimationClip> clip, Ref<Animator> targetAnimator)
{
    if (!clip || !targetAnimator)
        co_return;
    const bool added = !targetAnimator->Owner().GetComponent<Animation>();
    const Ref<Animation> player = targetAnimator->Owner().GetOrAddComponent<Animation>();
    co_await PlayClip(clip, player);
    if (added && player)
        DestroyImmediate(player);
}

// Returns after the clip's length, so a caller may remove the player once this has been awaited.
Routine SceneObjectScriptController::PlayClip(AssetRef<AnimationClip> clip, Ref<Animation> player)
{
    if (!clip || !player)
        co_return;
    static constexpr const char* tapClipName = "OnClick";
    player->AddClip(tapClipName, clip);
    player->Play(tapClipName);
    co_await Seconds(clip->length);
}

Routine SceneObjectScriptController::PlayAnimationCurves(AssetRef<TransformCurvesContainer> curves, Ref<SceneObject> transform)
{
    if (!curves || !transform)
        co_return;
    // The curves player stays on the target for the next tap, unlike the clip player that is added
    // and then removed.
    transform->GetOrAddComponent<CurvesAnimationPlayer>()->Play(curves);
    co_await Seconds(curves->GetDuration());
}

Routine SceneObjectScriptController::OnClickAnimation()
{
    const Vec3 p = Owner().Position();
    // Two steps need three keys, since step i runs from key i to key i + 1. On the first step, e =
    // 0.5 gives a width of 1.0375 and a height of 0.9875.
    const std::vector<Vec3> scales{Vec3(1.0f), Vec3(1.075f, 0.975f, 0.0f), Vec3(1.0f)};
    const Ref<SceneObject> object = OwnerRef();
    co_await KeyStepping::Step({0.1f, 0.15f}, [object, scales, p](std::size_t i, float e) {
        // The place taken at the start is set again on each step, so a move made by other code
        // during the bounce is undone.
        object->SetPosition(p);
        object->SetLocalScale(scales[i] + (scales[i + 1] - scales[i]) * e);
    });
    // Ends exactly at the starting place and at scale 1, so a different scale that the object had
    // before the tap is not restored.
    Owner().SetPosition(p);
    Owner().SetLocalScale(Vec3(1.0f));
}

void SceneObjectScriptController::RunOnClickBehaviour()
{
    if (StageDirector::forceDisableBehaviours || !onClickBehaviours)
        return;
    // The list is copied into pointers to the base type, the form in which it is handed to the
    // random choice.
    std::vector<std::shared_ptr<BaseBehaviour>> offered(onClickBehaviours->behaviours.begin(),
                                                        onClickBehaviours->behaviours.end());
    const auto picked = StageDirector::GetRandomBehaviour(offered);
    // A picked behaviour of another kind, or no pick, casts to null and the tap queues nothing.
    const auto behaviour = std::dynamic_pointer_cast<CharacterBehaviour>(picked);
    if (behaviour && Controllers::stageDirector && Controllers::Player)
        behaviour->EnqueueForCharacter(Controllers::Player);
}

void SceneObjectScriptController::InitClickPoints()
{
    for (const CharacterPoint& point : onClickPointsInEditor)
    {
        if (!onClickPoint)
            onClickPoint.emplace();
        // The first of several points with the same lower-cased name wins, and a point already in
        // the lookup is kept. AddUPoint, by contrast, replaces it.
        onClickPoint->try_emplace(ToLowerText(point.name), point.point);
    }
}

void SceneObjectScriptController::AddUPoint(const UPoint& uPoint, const std::string& field)
{
    // A point at 0, 0 counts as not set, so it neither adds an entry nor overwrites an earlier
    // one.
    if (uPoint.x == 0 && uPoint.y == 0)
        return;
    if (!onClickPoint)
        onClickPoint.emplace();
    (*onClickPoint)[ToLowerText(field)] = uPoint;
}

std::optional<UPoint> SceneObjectScriptController::GetUPoint(const std::string& field)
{
    if (!onClickPoint)
        return std::nullopt;
    const auto found = onClickPoint->find(ToLowerText(field));
    return found == onClickPoint->end() ? std::nullopt : std::optional(found->second);
}

// The number of arguments decides what happens: three put the figure at the click point at once,
// four or more hand the points to the waiting script, and fewer do nothing.
void SceneObjectScriptController::SetTarget(const EventArguments& objects)
{
    if (!myTransform || !IsTarget(objects, ByAny))
        return;
    if (objects.size() == 3)
    {
        const auto* character = std::any_cast<Ref<CharacterBaseScriptController>>(&objects[2]);
        const auto point = GetUPoint("onClickPoint");
        if (!character || !*character || !point)
            return;
        const auto& figure = *character;
        figure->currentMapName = currentMapName;
        // The figure keeps its own depth. Its map name, position and current point change
        // together, so that they describe the same place.
        figure->Owner().SetPosition(Vec3(point->xU, point->yU, figure->Owner().Position().z));
        figure->currentPoint = point->tilePosition();
        return;
    }
    if (objects.size() < 4)
        return;
    // An unreadable stream number falls back to 0.
    const int streamId = EventArgs::IntAt(objects, 1).value_or(0);
    const auto* character = std::any_cast<Ref<CharacterBaseScriptController>>(&objects[2]);
    const auto lua = Controllers::lua;
    if (!lua)
        return;
    if (!sprite || !sprite->sprite)
    {
        // Not shown, so there is no place by it to walk to: the waiting script goes on without it.
        lua->BreakAsyncScript(streamId, false);
        return;
    }
    std::deque<UPoint> queue;
    // A figure whose object is named Anna asks for "onAnnaPoint", stored as "onannapoint". If that
    // point exists it is used alone; otherwise the general points follow, first before second.
    const std::string own = character && *character ? "on" + (*character)->Owner().Name() + "Point" : "";
    if (const auto personal = own.empty() ? std::nullopt : GetUPoint(own))
        queue.push_back(*personal);
    else
    {
        if (const auto first = GetUPoint("onClickPoint"))
            queue.push_back(*first);
        if (const auto second = GetUPoint("onClickPointSecond"))
            queue.push_back(*second);
    }
    // The queue may be empty here, when the object has none of these points, and is passed on all
    // the same.
    lua->SetClickPoints(streamId, std::move(queue), currentMapName);
}

// Storing and finding points both go through here, so "OnClickPoint" and "onclickpoint" name the
// same entry.
std::string SceneObjectScriptController::ToLowerText(const std::string& text)
{
    std::string lower = text;
    // The unsigned char matters: std::tolower is undefined for a negative value other than EOF,
    // which a plain char may hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}
