/*
 * Turns commands for the player's figure into walks, animations, casts and fades on top of the
 * shared model code. Events arrive through the listeners set on waking; a tap becomes a behaviour
 * in behavioursQueue, while the StartMove routines plan a way, store it in path and start the step
 * loop if none is running. Waiting routines coordinate through isAction, stepsEnded, clickNumber
 * and the script priority, so they test these again after a wait. Init settles the area and the
 * yaw before the steps that read them. In debug mode a per-frame observer teleports her and a
 * routine draws her path.
 */
#include "characters/player/PlayerController.h"

#include "characters/animator/AnimatorProperties.h"
#include "characters/appearance/BaseAppearance.h"
#include "characters/base/CharacterNeighbours.h"
#include "characters/base/Characters.h"
#include "characters/base/EventArgument.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/events/ModelEventController.h"
#include "core/frame/UpdateManager.h"
#include "core/geometry/PointToMove.h"
#include "core/services/EventManager.h"
#include "core/util/StaticStrings.h"
#include "debug/DebugMode.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Description.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapController.h"
#include "map/areas/PathNode.h"
#include "map/hub/LocationMapEditController.h"
#include "objects/CharacterOrObject.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"

#include <fmt/format.h>

// The player's own figure: where a double tap sends her, her casts, her mirror, and the testers' teleport.

namespace game
{
namespace
{

// Serves a new game and also a saved record that names no area.
constexpr const char* newGameArea = "01_Street";
constexpr const char* talkTable = "Hero";
constexpr float clickStopFadeSeconds = 1.0f;
constexpr float stopFadeSeconds = 0.5f;
constexpr float commandFadeSeconds = 0.5f;
constexpr float sitIdleFadeSeconds = 0.1f;
constexpr float showMirrorFadeSeconds = 1.0f;
constexpr float hideMirrorFadeSeconds = 0.5f;
// Added to Disappear and SetDark but not to Appear: a Disappear asked for with 0 seconds still
// fades over 0.05.
constexpr float fadeExtraSeconds = 0.05f;
constexpr float teleportYaw = 45.0f;
// Both the number of fingers that must be down and, less one, the index of the touch whose place
// is read.
constexpr int teleportFingers = 3;
constexpr const char* pathMarkSprite = "effects/spark";
constexpr float pathMarkScale = 0.25f;

/// The bools that a pair of the player's commands switches on and off.
const std::map<std::string, std::pair<NameHash, bool>>& PlayerBoolCommands()
{
    // Built on the first call and shared from then on. PlayAnimation compares an iterator from one
    // call with end() from another, which is valid only because both calls return the same map.
    static const std::map<std::string, std::pair<NameHash, bool>> commands{
        {"StartCast2", {AnimatorProperties::Cast2, true}},
        {"EndCast2", {AnimatorProperties::Cast2, false}},
        {"StartCast2Simple", {AnimatorProperties::Cast2Simple, true}},
        {"EndCast2Simple", {AnimatorProperties::Cast2Simple, false}},
        {"StartCastLong", {AnimatorProperties::CastLong, true}},
        {"EndCastLong", {AnimatorProperties::CastLong, false}},
        {"StartCastLong2", {AnimatorProperties::CastLong2, true}},
        {"EndCastLong2", {AnimatorProperties::CastLong2, false}},
        {"StartCastLong3", {AnimatorProperties::CastLong3, true}},
        {"EndCastLong3", {AnimatorProperties::CastLong3, false}},
        {"StartSit", {AnimatorProperties::Sit, true}},
        {"EndSit", {AnimatorProperties::Sit, false}},
    };
    return commands;
}

const std::map<std::string, NameHash>& PlayerTriggerCommands()
{
    // Triggers have no off command here, unlike the bools above; StopAllAction does not reset
    // these four either.
    static const std::map<std::string, NameHash> commands{{"Cast", AnimatorProperties::IsCast},
                                                          {"FinishCast", AnimatorProperties::FinishCast},
                                                          {"MissCast", AnimatorProperties::MissCast},
                                                          {"NextStage", AnimatorProperties::IsNextStage}};
    return commands;
}

// StartCast tries these kinds in turn, so a kind left out of the array cannot be started by name.
// None is among them, which makes StartCast_None_0 a valid command when there is at least one cast
// animation.
constexpr std::array castKinds{HeroEventController::CastType::CastEasy,  HeroEventController::CastType::CastError,
                               HeroEventController::CastType::CastFire,  HeroEventController::CastType::CastLight,
                               HeroEventController::CastType::CastStar,  HeroEventController::CastType::RainbowCast,
                               HeroEventController::CastType::CastWater, HeroEventController::CastType::None};

// These strings are the middle part of the cast commands, as in StartCast_CastFire_2. Changing one
// changes which commands StartCast recognises.
const char* CastKindName(HeroEventController::CastType kind)
{
    using Kind = HeroEventController::CastType;
    switch (kind)
    {
    case Kind::CastEasy:
        return "CastEasy";
    case Kind::CastError:
        return "CastError";
    case Kind::CastFire:
        return "CastFire";
    case Kind::CastLight:
        return "CastLight";
    case Kind::CastStar:
        return "CastStar";
    case Kind::RainbowCast:
        return "RainbowCast";
    case Kind::CastWater:
        return "CastWater";
    case Kind::None:
        return "None";
    }
    return "";
}

}

// The base's fields come in through Inherit; the two added here are the controller that shows the
// spells and the bound on the animation index in a cast command.
void PlayerController::Describe(Description<PlayerController>& d)
{
    d.Inherit<CharacterScriptController>();
    d.Field("heroEventController", &PlayerController::heroEventController);
    d.Field("numberOfCastAnimations", &PlayerController::numberOfCastAnimations);
}

// Adding and removing run through the same list, so a listener entered here is also taken off in
// OnDestroy. The casts on overloaded names choose the version that takes EventArguments; without
// them the member's address would be ambiguous.
void PlayerController::SubscribeAsPlayer(bool subscribe)
{
    using Base = CharacterBaseScriptController;
    using Model = CharacterScriptController;
    using Self = PlayerController;
    const auto listen = [this, subscribe](const std::string& event, auto handler) {
        if (subscribe)
            EventManager::AddListenerArgs(event, this, handler);
        else
            EventManager::RemoveListenerArgs(event, this, handler);
    };
    listen("AddEffect", &Base::AddEffect);
    listen("DeleteEffect", &Base::DeleteEffect);
    listen("Talk", static_cast<void (Base::*)(const EventArguments&)>(&Base::Talk));
    listen("Thought", static_cast<void (Base::*)(const EventArguments&)>(&Base::Thought));
    listen("Rotate", &Model::Rotate);
    listen("ChangeMapAndMoveToPoint", static_cast<void (Base::*)(const EventArguments&)>(&Base::ChangeMapAndMoveToPoint));
    listen("PlayAnimation", static_cast<void (Model::*)(const EventArguments&)>(&Model::PlayAnimation));
    // EndTalk is registered through AddListener rather than AddListenerArgs, so it cannot go
    // through the lambda and needs its own pair of calls.
    if (subscribe)
        EventManager::AddListener("EndTalk", this, &Base::EndTalk);
    else
        EventManager::RemoveListener("EndTalk", this, &Base::EndTalk);
    listen("MoveToPoint", static_cast<void (Base::*)(const EventArguments&)>(&Base::MoveToPoint));
    listen("MoveToPointClick", &Self::MoveToPointClick);
}

void PlayerController::OnWake()
{
    // Not the other figures' subscriptions: the player is never destroyed by an event, nor ridden on an object.
    SubscribeAsPlayer(true);
    // Where a LocationMapEditController is found, the figure stays an ordinary object of its
    // scene.
    if (!FindComponent<LocationMapEditController>(true))
        KeepAcrossScenes(OwnerRef());
    // The latest player to wake takes this place, which is why OnDestroy checks who holds it
    // before clearing it.
    Controllers::Player = Ref<PlayerController>(this);
    Owner().SetName(Characters::Hero);
}

void PlayerController::OnEnable()
{
    CharacterBaseScriptController::OnEnable();
    if (const auto updates = UpdateManager::instance())
        updates->AddObserver(this, framesBeforeUpdate);
    // DrawPath loops with no end of its own, so it is started only when debug mode is on at the
    // moment of enabling.
    if (DebugMode::enabled())
        StartCoroutine(DrawPath());
}

// Only the per-frame observer goes here, under the same key it was added with. The event listeners
// belong to OnWake and OnDestroy and are not touched by disabling.
void PlayerController::OnDisable()
{
    if (const auto updates = UpdateManager::instance())
        updates->RemoveObserver(this, framesBeforeUpdate);
}

void PlayerController::OnDestroy()
{
    SubscribeAsPlayer(false);
    // If another player has woken before this one is destroyed, the reference already points to
    // that one and must stay.
    if (Controllers::Player.Get() == this)
        Controllers::Player = {};
}

// The two arguments count only in a new game; otherwise the saved cell replaces them. Later steps
// read currentMapName and the model's yaw, so both are settled first.
void PlayerController::Init(int heroInitPosX, int heroInitPosY)
{
    PointInArray cell(heroInitPosX, heroInitPosY);
    // Stays empty in a new game, and the appearance step at the end is then skipped.
    std::string wornBefore;
    FindAnimator();
    if (GameState::saveData().isNewGame)
        currentMapName = newGameArea;
    else
    {
        const CharacterOrObject& saved = GameState::saveData().locationsSetSaveData().GetCharacter(&LocationsSetSaveData::player);
        cell = {saved.Get(CharacterOrObject::x), saved.Get(CharacterOrObject::y)};
        currentMapName = saved.mapName.value_or("");
        // Only the area falls back; the cell, yaw and appearance still come from the record.
        if (currentMapName.empty())
            currentMapName = newGameArea;
        SetModelYaw(saved.Get(CharacterOrObject::rotation));
        wornBefore = saved.Get(CharacterOrObject::characterAppearanceName);
    }
    if (!heroEventController)
        heroEventController = modelEventController.As<HeroEventController>();
    // Reads back the yaw the model has now, so it has to follow SetModelYaw. With a saved yaw of
    // 90, both rotations start at 90 and not at the yaw the model had before.
    currentRotation = targetRotation = ModelRotation();
    CollectModel();
    mySceneObject->SetLayer(LayerByName(charactersLayer));
    if (!collider)
        collider = GetComponent<Collider2D>();
    // A shadow that is already set is kept. The fades accept a missing one, so a model without a
    // Shadow child still works.
    if (!shadow)
        if (const auto child = mySceneObject->Find("Shadow"))
            shadow = child->GetComponent<SpriteRenderer>();
    translateZ = LocationMapController::GetTarnslateZ(currentMapName);
    LoadTalkAnimationTable(talkTable);
    SetPosition(cell.x, cell.y);
    // With the first argument true the 0 is ignored: the Right flag is worked out from the model's
    // own yaw.
    SetAnimationRotation(true, 0);
    appearancesController = GetComponent<BaseAppearancesController>();
    if (appearancesController && !wornBefore.empty())
        appearancesController->ChangeCharacterAppearanceIfNeed(wornBefore);
}

// Accepts the target as (cell, area) or as (x, y, area). Input with no cell or no area is dropped
// before the queue is touched, so a malformed event does not cancel taps already waiting.
void PlayerController::MoveToPointClick(const EventArguments& objects)
{
    if (!isActive || StageDirector::forceDisableBehaviours)
        return;
    auto cell = EventArgument::Cell(objects, 0);
    auto area = EventArgument::Text(objects, 1);
    if (!cell)
    {
        // The cell may come as its two numbers.
        const auto x = EventArgument::Integer(objects, 0);
        const auto y = EventArgument::Integer(objects, 1);
        if (x && y)
            cell = PointInArray(*x, *y);
        // Two numbers take up one place more than a cell does, so the area moves from argument 1
        // to argument 2.
        area = EventArgument::Text(objects, 2);
    }
    if (!cell || !area)
        return;
    auto point = std::make_shared<PointToMove>();
    point->TargetPoint = {cell->x, cell->y};
    point->TargetMapIndex = StaticStrings::GetIndexFromMapName(*area);

    // The newest tap is where she goes: the taps still waiting are dropped, and a walk of a tap under way turns to the new
    // cell at once.
    std::shared_ptr<MoveToBehaviour> walking;
    std::vector<std::shared_ptr<BaseBehaviour>> waiting;
    // A tap is recognised as a MoveToBehaviour of High priority; other behaviours keep their
    // place. With tap A playing and B and C waiting, B and C are removed and A is given the new
    // target.
    for (const auto& behaviour : behavioursQueue.Values())
        if (const auto tap = std::dynamic_pointer_cast<MoveToBehaviour>(behaviour);
            tap && tap->GetPriority() == static_cast<int>(BaseBehaviour::Priority::High))
        {
            if (tap->IsPlaying())
                walking = tap;
            else
                waiting.push_back(tap);
        }
    // Removal waits until the loop is over, so the queue is not changed while its values are being
    // walked.
    for (const auto& tap : waiting)
        behavioursQueue.Remove(tap);
    if (walking)
    {
        walking->Retarget(point, *area);
        return;
    }
    auto walk = std::make_shared<MoveToBehaviour>();
    // This priority is also the mark by which the next call finds this walk among the queued
    // behaviours.
    walk->priority = BaseBehaviour::Priority::High;
    walk->Point = point;
    walk->targetMapName = *area;
    walk->Characters = 1;
    // Queued last, once the point, area and priority are filled in.
    walk->EnqueueForCharacter(Ref<CharacterBaseScriptController>(this));
}

// The time and start point passed in are ignored. Each wait may let another script take over, so
// the priority is compared again before path is replaced or her actions are stopped.
Routine PlayerController::StartMove(ScriptsPriority currentScriptPriority, float /*time*/, PointInArray /*startPoint*/,
                                    PointInArray finishPoint, bool runMoveCoroutine, bool isChangeMap, bool isClickMove)
{
    co_await While([this] { return animator && animator->IsInTransition(); });
    // Each tap's walk takes the next number; other walks only read it. If tap 1 is waiting when
    // tap 2 raises the counter to 2, tap 1 wakes, finds 2 instead of 1 and leaves.
    const int myClick = isClickMove ? ++clickNumber : clickNumber;
    // She is let finish what she is doing first; of a walk under way, the step she is on, and her step loop then takes
    // the new way from its next step.
    const int stepOn = stepsEnded;
    co_await While([this, stepOn] { return isAction && stepsEnded == stepOn; });
    // A newer tap's walk came meanwhile: only that one goes on.
    if (isClickMove && clickNumber != myClick)
        co_return;
    if (animator && animator->GetBool(AnimatorProperties::Sit))
        animator->SetBool(AnimatorProperties::Sit, false);
    isChangeMapMove = false;
    if (finishPoint != currentPoint)
    {
        ScriptsPriority priority = currentScriptPriority;
        if (priority < scriptPriority())
            co_return;
        // The target is kept in sub-cells, hence the scaling of both coordinates. If a cell had 3
        // parts a side, cell (2, 5) would become (6, 15).
        targetPoint = PointInArray(finishPoint.x * LocationMapController::partsPerCellSide,
                                   finishPoint.y * LocationMapController::partsPerCellSide);
        co_await PlanPastOthers(finishPoint, !isChangeMap);
        // The way is taken out of plannedWay and the member cleared explicitly, because a
        // moved-from vector has no guaranteed content.
        auto found = std::move(plannedWay);
        plannedWay.clear();
        if (!found.empty())
        {
            // A tap claims Click priority only once a way exists. The local priority rises with
            // it; otherwise the comparison below would measure the tap's old priority against the
            // one just raised.
            if (isClickMove &&
                CharacterNeighbours::RaisePriority(Ref<CharacterBaseScriptController>(this), ScriptsPriority::Click))
                priority = ScriptsPriority::Click;
            if (priority < scriptPriority())
                co_return;
            path = std::move(found);
            isChangeMapMove = isChangeMap;
            // A step loop already running goes on with the new path, and a second one would move
            // her twice. With runMoveCoroutine false, starting the loop is left to the caller.
            if (runMoveCoroutine && !lifeTimeCoroutinePref.IsRunning())
                lifeTimeCoroutinePref = StartCoroutine(LifeTimeCoroutine(false));
        }
        else if (isChangeMap || !BesideTakenTarget())
        {
            if (priority < scriptPriority())
                co_return;
            // No way was found, and she is either changing area or not beside a taken target, so
            // whatever she was doing is ended and she goes to rest.
            BreakStreamsHoldingMe();
            StopAllAction(true, true, "Idle");
        }
    }
    clickNumber = 0;
}

Routine PlayerController::StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint,
                                    PointInArray finishPoint, Vec2 /*targetPosition*/)
{
    // Passes false for runMoveCoroutine because this overload starts the loop itself, with
    // objectMove true.
    co_await StartMove(currentScriptPriority, time, startPoint, finishPoint, false, false, false);
    // Planning may have taken several frames, so the priority is checked afresh before the loop
    // starts.
    if (currentScriptPriority >= scriptPriority() && IsPathNotEmpty() && !lifeTimeCoroutinePref.IsRunning())
        lifeTimeCoroutinePref = StartCoroutine(LifeTimeCoroutine(true));
}

// Names are tried from the special to the general: casts, fades, bool commands, triggers, sitting,
// mirror. A name that matches none is taken as an animation state to blend into, and is dropped
// while she is walking.
void PlayerController::PlayAnimation(const std::string& name, bool /*external*/, float seconds, float floatValue)
{
    if (!mySceneObject || !mySceneObject->ActiveInHierarchy())
        return;
    if (name.find("StartCast_") != std::string::npos)
        return StartCast(name);
    // An exact match, so EndCast2 and EndCastLong pass on to the bool table.
    if (name == "EndCast_")
    {
        EndCast();
        return;
    }
    if (name == "Appear")
        StartAppear(seconds);
    else if (name == "Disappear")
        StartDisappear(seconds + fadeExtraSeconds);
    else if (name == "SetDark")
        StartCoroutine(SetDark(seconds + fadeExtraSeconds, floatValue));
    // The fades above work without an animator. Their names stop here, or the last branch would
    // take them for animation states.
    if (!animator || name == "Appear" || name == "Disappear" || name == "SetDark")
        return;
    if (const auto found = PlayerBoolCommands().find(name); found != PlayerBoolCommands().end())
        animator->SetBool(found->second.first, found->second.second);
    else if (const auto trigger = PlayerTriggerCommands().find(name); trigger != PlayerTriggerCommands().end())
        animator->SetTrigger(trigger->second);
    else if (name == "SitIdle")
    {
        animator->SetBool(AnimatorProperties::Sit, true);
        animator->CrossFadeInFixedTime("SitIdle", sitIdleFadeSeconds);
    }
    else if (name == "StartMirror")
    {
        animator->SetBool(AnimatorProperties::IsCrystal, true);
        animator->CrossFadeInFixedTime(AnimatorProperties::ShowMirror, showMirrorFadeSeconds);
    }
    else if (name == "EndMirror")
    {
        animator->SetBool(AnimatorProperties::IsCrystal, false);
        animator->CrossFadeInFixedTime(AnimatorProperties::HideMirror, hideMirrorFadeSeconds);
    }
    else if (!IsWalkingAnimation())
        animator->CrossFadeInFixedTime(name, commandFadeSeconds);
}

void PlayerController::SetAnimation(const std::string& name, int emojiId, bool forced)
{
    // An animation already playing or being blended into is not restarted unless forced. The base
    // is then called with forced set, as the test has been made here.
    if (!forced && (CompareAnimationName(name) || CompareTransactionName(name)))
        return;
    if (!animator)
        return;
    // A busy figure does not start the talk gesture; one on her way starts it on arriving.
    if (name == "Talk")
    {
        // A new talk replaces one still waiting for her to arrive, so two gestures cannot go off
        // at the end of one walk.
        heldTalk.Stop();
        if (!isAction)
        {
            // The number is set before the trigger so that the gesture starts with the new value
            // and not the last one.
            animator->SetInteger(AnimatorProperties::EmojiId, emojiId);
            animator->SetTrigger(AnimatorProperties::IsTalk);
        }
        else if (IsPathNotEmpty() || IsWalkingAnimation())
            heldTalk = StartCoroutine(TalkOnceStanding(emojiId, static_cast<bool>(sayDialog)));
        return;
    }
    CharacterScriptController::SetAnimation(name, emojiId, true);
}

Routine PlayerController::TalkOnceStanding(int emojiId, bool withBubble)
{
    // Both tests are needed: Move clears isAction between steps while cells remain in the path.
    // withBubble records whether there was a bubble at the start, since a talk without one cannot
    // be judged ended by its absence.
    co_await While([this] { return isAction || IsPathNotEmpty(); });
    // The line has ended meanwhile (its bubble is gone): there is nothing left to say.
    if (!animator || (withBubble && !sayDialog))
        co_return;
    animator->SetInteger(AnimatorProperties::EmojiId, emojiId);
    animator->SetTrigger(AnimatorProperties::IsTalk);
}

// Sets Right for yaws from -180 to 0 and from 180 to 360, which are the same half circle written
// two ways: 270 and -90 both give true, 90 gives false. The ends 0, 180 and 360 count as Right.
// RotateCoroutine passes the target angle as a turn begins and asks for the model's own yaw when
// it ends.
void PlayerController::SetAnimationRotation(bool useCurrentRotation, int angle)
{
    float yaw = static_cast<float>(angle);
    if (useCurrentRotation)
    {
        currentRotation = ModelRotation();
        yaw = ModelYaw();
    }
    if (animator)
        animator->SetBool(AnimatorProperties::Right, (yaw >= -180.0f && yaw <= 0.0f) || (yaw >= 180.0f && yaw <= 360.0f));
}

void PlayerController::LoadTalkAnimationTable(const std::string& /*characterFileName*/)
{
    // The name passed in is ignored: the player's gestures come from her own table whoever asks.
    CharacterScriptController::LoadTalkAnimationTable(talkTable);
}

// Clears her own animator flags, lets the base stop the rest, then blends to Idle. The blend comes
// after the base's so that hers is the later request, and it goes to Idle whatever animationName
// says.
void PlayerController::StopAllAction(bool isClick, bool setIdle, const std::string& animationName)
{
    if (animator)
    {
        animator->SetBool(AnimatorProperties::CastLong, false);
        animator->SetBool(AnimatorProperties::CastLong2, false);
        animator->SetBool(AnimatorProperties::Mirror, false);
        for (const NameHash trigger : {AnimatorProperties::IsMove, AnimatorProperties::IsTalk, AnimatorProperties::LookMirror,
                                       AnimatorProperties::IsIdleOther})
            animator->ResetTrigger(trigger);
        if (isSit && animator->GetBool(AnimatorProperties::Sit))
            animator->SetBool(AnimatorProperties::Sit, false);
    }
    CharacterScriptController::StopAllAction(isClick, setIdle, animationName);
    // A stop by click leaves here, so it keeps her speech bubble open and blends to Idle without
    // regard to setIdle.
    if (isClick)
    {
        if (animator)
            animator->CrossFadeInFixedTime(AnimatorProperties::Idle, clickStopFadeSeconds);
        return;
    }
    if (sayDialog)
        CharacterNeighbours::CloseBubble(sayDialog);
    if (setIdle && animator)
        animator->CrossFadeInFixedTime(AnimatorProperties::Idle, stopFadeSeconds);
}

// The name must match in full. With 3 cast animations, StartCast_CastFire_2 sets the kind to
// CastFire and CastAnimation to 2, while StartCast_CastFire_3 matches nothing and changes nothing.
void PlayerController::StartCast(const std::string& name)
{
    for (const auto kind : castKinds)
        for (int i = 0; i < numberOfCastAnimations; ++i)
            if (name == fmt::format("StartCast_{}_{}", CastKindName(kind), i))
            {
                // The timeout of a cast that ended before would end this one.
                castTimeout.Stop();
                castTimeout = {};
                if (heroEventController)
                {
                    // The kind goes in before StartCast, which shows the spell of that kind.
                    heroEventController->castType = kind;
                    // The spell of that kind shows at her hand as she begins it.
                    heroEventController->StartCast();
                }
                if (animator)
                {
                    // The animation's number is in place before the flag that starts it.
                    animator->SetFloat(AnimatorProperties::CastAnimation, static_cast<float>(i));
                    animator->SetBool(AnimatorProperties::CastAnimated, true);
                }
                return;
            }
}

// The cast animation is released at once, but the spell is stopped castStopSeconds later. A
// StartCast in between cancels that wait.
void PlayerController::EndCast()
{
    if (animator)
        animator->SetBool(AnimatorProperties::CastAnimated, false);
    // Ended twice, the cast ends on the first end's timeout.
    if (!castTimeout.IsRunning())
        castTimeout = StartCoroutine(StopCastTimeout());
}

Routine PlayerController::StopCastTimeout()
{
    co_await Seconds(castStopSeconds);
    if (heroEventController)
        heroEventController->StopCast();
}

Vec3 PlayerController::GetCurrentPositionToSetPosition()
{
    const auto camera = Camera::main();
    // Without a main camera the point is her own position, so a teleport leaves her where she
    // stands.
    if (!camera)
        return mySceneObject->Position();
    const Vec2 screen =
        Input::touchCount() == teleportFingers ? Input::GetTouch(teleportFingers - 1).position : Input::mousePosition();
    return camera->ScreenToWorldPoint(screen);
}

bool PlayerController::ConditionForActiveFingerTouch()
{
    return Input::touchCount() == teleportFingers;
}

// Requiring no touches keeps the two ways apart: with a finger down, only the three-finger test
// can pass.
bool PlayerController::ConditionForActiveMouseTouch()
{
    return Input::touchCount() == 0 && Input::GetMouseButton(MouseButton::Right);
}

// The input is tested as held, not as just pressed, so she follows the pointer on every such
// update while it lasts.
void PlayerController::UpdateByObservable(int key, float /*deltaTime*/)
{
    if (key != framesBeforeUpdate || !DebugMode::enabled() || !isTouchMoveEnabled)
        return;
    if (!ConditionForActiveFingerTouch() && !ConditionForActiveMouseTouch())
        return;
    const Vec3 point = GetCurrentPositionToSetPosition();
    StopAllAction(false, true, "Idle");
    // Sets the area for the point first, because the cell lookup on the next line reads
    // currentMapName.
    SetCurrentMapNameMousePosition(point);
    const PointInArray cell = LocationMapController::GetPointInArray(currentMapName, {point.x, point.y, 0.0f}, false);
    SetPositionAndRotation(point.x, point.y, teleportYaw, cell.x, cell.y);
}

Routine PlayerController::DrawPath()
{
    // For testers: a mark on each sub-cell still to walk.
    const auto sprite = Assets::Find<Sprite>(pathMarkSprite);
    // Grows to the longest path seen and is reused: mark i belongs to path entry i.
    std::vector<Ref<SpriteRenderer>> marks;
    while (true)
    {
        for (std::size_t i = 0; i < path.size(); ++i)
        {
            if (i == marks.size())
            {
                const auto mark = SceneObject::Create("PathMark")->AddComponent<SpriteRenderer>();
                mark->sprite = sprite;
                mark->Owner().SetLocalScale(Vec3(pathMarkScale));
                mark->color = Color(0.4f, 1.0f, 0.4f, 0.8f);
                marks.push_back(mark);
            }
            if (marks[i] && path[i])
            {
                // A node with no CameFrom was not reached from another, so its mark stays hidden.
                marks[i]->Owner().SetActive(path[i]->CameFrom() != nullptr);
                marks[i]->Owner().SetPosition(path[i]->Position());
            }
        }
        // Hides the marks beyond the path's end: when it shrinks from 10 entries to 4, marks 4 to
        // 9 go dark.
        for (std::size_t i = path.size(); i < marks.size(); ++i)
            if (marks[i])
                marks[i]->Owner().SetActive(false);
        co_await NextFrame();
    }
}

}

// An explicit instantiation must stand in a namespace that encloses the template, so it comes
// after game is closed.
template class engine::Registered<game::PlayerController>;
