#include "characters/sprite/CharacterSpriteScriptController.h"

#include "boot/loading/Controllers.h"
#include "characters/base/CharacterNeighbours.h"
#include "characters/base/EventArgument.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/model/CharacterScriptController.h"
#include "core/services/EventManager.h"
#include "core/tween/CommonOperations.h"
#include "engine/animation/Animator.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "map/LocationMapController.h"
#include "objects/CharacterOrObject.h"
#include "story/LuaController.h"

#include <vector>

// A figure drawn as one picture: it mirrors to face the other way, and dissolves when it sets off.

namespace game
{
namespace
{

/// How far the dissolve of a figure setting off spreads, in the material's own measure.
constexpr float dissolveRadius = 50.0f;
constexpr const char* dissolveProperty = "radius";
/// A walk's last step settles this long before the figure counts as standing.
constexpr float settleSeconds = 0.2f;
constexpr float noTurn = 0.1f;

bool IsMirroredAngle(int angle)
{
    return angle >= 1 && angle < 180;
}

}

void CharacterSpriteScriptController::Describe(Description<CharacterSpriteScriptController>& d)
{
    d.Inherit<CharacterBaseScriptController>();
    d.Field("sprite", &CharacterSpriteScriptController::sprite);
    d.Field("effectTime", &CharacterSpriteScriptController::effectTime);
    d.Field("animationName", &CharacterSpriteScriptController::animationName);
    d.Field("onClickBehaviours", &CharacterSpriteScriptController::onClickBehaviours);
    d.Field("characterSubParticleSystemHelper", &CharacterSpriteScriptController::characterSubParticleSystemHelper);
    // A flat picture has no model to hear its clips' events: its sounds are its own.
    using Self = CharacterSpriteScriptController;
    for (const auto& [name, method] : std::initializer_list<std::pair<const char*, void (Self::*)(const std::string&)>>{
             {"PlaySound", &Self::PlaySound}, {"PlayLoopSound", &Self::PlayLoopSound}, {"StopLoopSound", &Self::StopLoopSound}})
        d.Operation(name, method);
    d.Operation("PlayWalk", &Self::PlayWalk);
    d.Operation("PlayVoice", &Self::PlayVoice);
}

void CharacterSpriteScriptController::OnWake()
{
    CharacterBaseScriptController::OnWake();
    // Found at once: the map darkens a figure it adds before it sets it up, and the darkness goes on the picture.
    if (!sprite)
        sprite = GetComponent<SpriteRenderer>();
    EventManager::AddListenerArgs("Rotate", this, &CharacterSpriteScriptController::Rotate);
    EventManager::AddListenerArgs("PlayAnimation", this, &CharacterSpriteScriptController::AnswerAnimationCommand);
}

void CharacterSpriteScriptController::OnEnable()
{
    CharacterBaseScriptController::OnEnable();
    PlayAnimationInAnimator(animationName);
    ShowAsItIs();
}

void CharacterSpriteScriptController::ShowAsItIs()
{
    // Switched off, the figure lost whatever fade or dissolve was under way; switched on again, its picture says what it is
    // rather than where that fade was cut off: whole when it is seen, unseen when it is hidden.
    if (!sprite)
        return;
    gathering = {};
    dissolving = false;
    sprite->OwnMaterial().SetFloat(dissolveProperty, 0.0f);
    if (!isHidden())
        sprite->SetEnabled(true);
    sprite->color = startColor.WithAlpha(isHidden() ? 0.0f : 1.0f);
}

void CharacterSpriteScriptController::OnDestroy()
{
    CharacterBaseScriptController::OnDestroy();
    EventManager::RemoveListenerArgs("Rotate", this, &CharacterSpriteScriptController::Rotate);
    EventManager::RemoveListenerArgs("PlayAnimation", this, &CharacterSpriteScriptController::AnswerAnimationCommand);
}

void CharacterSpriteScriptController::Init(const CharacterOrObject& charterOrObject, float engineTileWidth,
                                           float engineTileHeight, bool isHideMap)
{
    animationName = charterOrObject.Get(CharacterOrObject::animationName);
    PlayAnimationInAnimator(animationName);
    CharacterBaseScriptController::Init(charterOrObject, engineTileWidth, engineTileHeight, isHideMap);
}

void CharacterSpriteScriptController::Init(const std::string& sortingLayerName, float engineTileWidth, float engineTileHeight,
                                           float rotation)
{
    CharacterBaseScriptController::Init(sortingLayerName, engineTileWidth, engineTileHeight, rotation);
    if (!sprite)
        sprite = GetComponent<SpriteRenderer>();
    if (!sprite)
        return;
    if (!sortingLayerName.empty())
        sprite->sortingLayer = sortingLayerName;
    sprite->flipX = rotation > 0.0f && rotation < 180.0f;
    translateZ = LocationMapController::GetTarnslateZ(currentMapName);
}

void CharacterSpriteScriptController::SetPositionAndRotation(float x, float y, float rotation, int xInt, int yInt)
{
    CharacterBaseScriptController::SetPositionAndRotation(x, y, rotation, xInt, yInt);
    if (sprite && std::abs(rotation) > noTurn)
        sprite->flipX = IsMirroredAngle(static_cast<int>(rotation));
}

void CharacterSpriteScriptController::SetPositionAndRotation(int x, int y, float rotation)
{
    CharacterBaseScriptController::SetPositionAndRotation(x, y, rotation);
    if (sprite && std::abs(rotation) > noTurn)
        sprite->flipX = IsMirroredAngle(static_cast<int>(rotation));
}

void CharacterSpriteScriptController::Rotate(const EventArguments& objects)
{
    const auto who = EventArgument::Text(objects, 0);
    const auto angle = EventArgument::Integer(objects, 1);
    if (!isActive || !who || !CompareName(*who) || !angle || !sprite)
        return;
    sprite->flipX = IsMirroredAngle(*angle);
}

void CharacterSpriteScriptController::AnswerAnimationCommand(const EventArguments& objects)
{
    const auto priority = EventArgument::Priority(objects, 0);
    const auto who = EventArgument::Text(objects, 1);
    const auto command = EventArgument::Text(objects, 2);
    if (!isActive || !priority || *priority < scriptPriority() || !who || !CompareName(*who) || command != "SetDark")
        return;
    // An area that opens lifts its darkness from the figures standing in it, and one that closes lays it on them.
    StartCoroutine(SetDark(EventArgument::Number(objects, 4).value_or(0.0f), EventArgument::Number(objects, 5).value_or(1.0f)));
}

void CharacterSpriteScriptController::PlayAnimationInAnimator(const std::string& stateName)
{
    if (!animator)
        animator = GetComponent<Animator>();
    if (animator && !stateName.empty())
        animator->Play(stateName);
}

void CharacterSpriteScriptController::SetAnimation(const std::string& newAnimationName)
{
    animationName = newAnimationName;
    PlayAnimationInAnimator(animationName);
}

void CharacterSpriteScriptController::ClearActions()
{
    actionListOnClick.clear();
    actionList.clear();
}

void CharacterSpriteScriptController::OnClick()
{
    if (!isSpeaking || (Controllers::lua && !Controllers::lua->isEnded()))
        return;
    if (onClickBehaviours && !StageDirector::forceDisableBehaviours)
    {
        // A reaction still under way is not offered again: a second tap does not stack it behind itself.
        std::vector<std::shared_ptr<BaseBehaviour>> offered;
        for (const auto& reaction : onClickBehaviours->behaviours)
            if (!IsBehaviourInQueue(reaction))
                offered.push_back(reaction);
        if (const auto picked = StageDirector::GetRandomBehaviour(offered))
            picked->EnqueueForCharacter(Ref<CharacterBaseScriptController>(this));
    }
    if (actionListOnClick.empty())
        return;
    if (!CharacterNeighbours::RaisePriority(Ref<CharacterBaseScriptController>(this), ScriptsPriority::CharacterClick))
        return;
    const std::size_t index = static_cast<std::size_t>(Random::Looks().Index(actionListOnClick.size()));
    const auto action = actionListOnClick.at(index);
    actionListOnClick.erase(actionListOnClick.begin() + static_cast<std::ptrdiff_t>(index));
    if (action.first != Actions::Say && sayDialog)
        CharacterNeighbours::CloseBubble(sayDialog);
    if (isAction)
        StopAllAction(true, true, "Idle");
    // Only a bubble's closing hands the figure back; with none open it would stay held for good.
    if (!sayDialog)
        SetScriptPriority(ScriptsPriority::Free);
}

Routine CharacterSpriteScriptController::StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint,
                                                   PointInArray finishPoint, bool runMoveCoroutine, bool isChangeMap,
                                                   bool /*isClickMove*/)
{
    float t = 0.0f;
    co_await While([this] { return isAction; });
    // Where it stands already there is no walk: it does not dissolve for nothing.
    if (sprite && finishPoint != currentPoint)
    {
        gathering.Stop();
        dissolving = true;
        while (t < time)
        {
            sprite->color = Lerp(startColor, targetColor, t / time);
            sprite->OwnMaterial().SetFloat(dissolveProperty, dissolveRadius * t / time);
            t += Time::Delta();
            co_await NextFrame();
        }
        sprite->SetEnabled(false);
    }
    co_await coroutines().Start(CharacterBaseScriptController::StartMove(currentScriptPriority, time, startPoint, finishPoint,
                                                                         runMoveCoroutine, isChangeMap, false));
    // No way there: it gathers again where it stands rather than stay unseen.
    if (!IsPathNotEmpty() && !lifeTimeCoroutinePref.IsRunning())
        StartGatheringAgain();
}

void CharacterSpriteScriptController::StopAllAction(bool isClick, bool setIdle, const std::string& animationName)
{
    CharacterBaseScriptController::StopAllAction(isClick, setIdle, animationName);
    // Stopped on its way, it gathers again where it stands.
    StartGatheringAgain();
}

void CharacterSpriteScriptController::StartGatheringAgain()
{
    if (!gathering.IsRunning())
        gathering = StartCoroutine(GatherAgain());
}

Routine CharacterSpriteScriptController::GatherAgain()
{
    if (!sprite || (sprite->Enabled() && !dissolving))
        co_return;
    // Stopped part way, it gathers from the colour that the dissolve had reached.
    const Color from = sprite->Enabled() ? sprite->color : targetColor;
    dissolving = false;
    sprite->SetEnabled(true);
    sprite->OwnMaterial().SetFloat(dissolveProperty, 0.0f);
    co_await CommonOperations::ChangeColor(sprite, from, startColor, disappearTime);
}

Routine CharacterSpriteScriptController::StartMove(ScriptsPriority currentScriptPriority, float time, PointInArray startPoint,
                                                   PointInArray finishPoint, Vec2 /*targetPosition*/)
{
    co_await coroutines().Start(StartMove(currentScriptPriority, time, startPoint, finishPoint, false, false, false));
    if (IsPathNotEmpty() && !lifeTimeCoroutinePref.IsRunning())
        lifeTimeCoroutinePref = StartCoroutine(CharacterBaseScriptController::LifeTimeCoroutine(true));
}

Routine CharacterSpriteScriptController::Move(bool /*objectMove*/)
{
    const float time = stepTime;
    isAction = true;
    // A turn that the walk took as one step of two segments is walked along both, so that the figure keeps to its path
    // and comes to rest on the point where the path ends rather than short of it, at the corner's first leg.
    const Vec3 corner = mySceneObject->Position() - moveVector;
    std::vector<Vec3> legs{corner};
    if (moveVectorSecond != Vec3(0.0f))
        legs.push_back(corner - moveVectorSecond);
    for (const Vec3& target : legs)
    {
        const Vec3 start = mySceneObject->Position();
        float t = 0.0f;
        // Every segment takes the same time, whatever its length.
        while (t < time)
        {
            if (!isPaused)
            {
                mySceneObject->SetPosition(Lerp(start, target, t / time));
                t += Time::Delta();
            }
            co_await NextFrame();
        }
        mySceneObject->SetPosition(target);
    }
    co_await CheckFinishMove(time);
    isAction = false;
}

Routine CharacterSpriteScriptController::CheckFinishMove(float /*time*/)
{
    if (IsPathNotEmpty())
        co_return;
    co_await Seconds(settleSeconds);
    moveVector = Vec3(0.0f);
    moveVectorSecond = Vec3(0.0f);
    isChangeMapMove = false;
    // The figure dissolved as it set off; where it has arrived it gathers again, or it would stay unseen for good.
    co_await GatherAgain();
}

Routine CharacterSpriteScriptController::Appear(float time)
{
    // Seen from its first step on, as a model figure is, so that others' look-ahead meets it and doors fade it.
    SetIsHidden(false);
    if (characterSubParticleSystemHelper)
        characterSubParticleSystemHelper->onAppear(time);
    if (!sprite)
        co_return;
    // A picture switched off comes back with the fade; one that dissolved on its way gathers where the walk ends.
    if (!dissolving)
        sprite->SetEnabled(true);
    co_await CommonOperations::ChangeAlpha(sprite, 0.0f, 1.0f, time);
}

void CharacterSpriteScriptController::SetColor()
{
    if (sprite)
        sprite->color = sprite->color.WithAlpha(isHidden() ? 0.0f : 1.0f);
}

Routine CharacterSpriteScriptController::Disappear(float time)
{
    SetIsHidden(true);
    if (characterSubParticleSystemHelper)
        characterSubParticleSystemHelper->OnHide(time);
    if (sprite)
        co_await CommonOperations::ChangeAlpha(sprite, 1.0f, 0.0f, time);
}

void CharacterSpriteScriptController::SetDark(float darkValue)
{
    // The dissolve and the gathering again work from this colour, so the darkness lasts through its walks.
    startColor = Color(darkValue, darkValue, darkValue, 1.0f);
    if (sprite && !dissolving)
        sprite->color = startColor.WithAlpha(isHidden() ? 0.0f : sprite->color.a);
}

Routine CharacterSpriteScriptController::SetDark(float time, float darkValue)
{
    startColor = Color(darkValue, darkValue, darkValue, 1.0f);
    if (sprite && !dissolving)
        co_await CommonOperations::ChangeColor(sprite, sprite->color, startColor.WithAlpha(isHidden() ? 0.0f : 1.0f), time);
}

}

template class engine::Registered<game::CharacterSpriteScriptController>;
