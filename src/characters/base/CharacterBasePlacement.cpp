#include "characters/base/CharacterBaseScriptController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

// The parts of a figure that stand on the map's areas: setting up on a cell, walking, talking and fading. They wait for
// the areas' grid and paths; until then a figure keeps its place and its requests end at once.

namespace game
{

void CharacterBaseScriptController::Init(const CharacterOrObject& /*charterOrObject*/, float engineTileWidth,
                                         float engineTileHeight, bool /*isHideMap*/)
{
    Init("", engineTileWidth, engineTileHeight, 0.0f);
}

void CharacterBaseScriptController::Init(int newId, const std::string& newName, PointInArray tileCoordinates,
                                         float appearDuration, int rotation, const std::string& sortingLayerName,
                                         float engineTileWidth, float engineTileHeight)
{
    if (newId != 0)
        id = newId;
    currentPoint = tileCoordinates;
    textureOrAnimationName = newName;
    Init(sortingLayerName, engineTileWidth, engineTileHeight, static_cast<float>(rotation));
    _isHidden = true;
    appearingCoroutineInstance = StartCoroutine(Appear(appearDuration));
}

void CharacterBaseScriptController::Init(const ActionScript& /*action*/, const std::string& sortingLayerName,
                                         float engineTileWidth, float engineTileHeight)
{
    Init(sortingLayerName, engineTileWidth, engineTileHeight, 0.0f);
}

void CharacterBaseScriptController::Init(const std::string& /*sortingLayerName*/, float /*engineTileWidth*/,
                                         float /*engineTileHeight*/, float /*rotation*/)
{
    if (!shadow && mySceneObject)
        if (const auto child = mySceneObject->Find("Shadow"))
            shadow = child->GetComponent<SpriteRenderer>();
    if (shadow)
        defaultShadowAlpha = shadow->color.a;
}

void CharacterBaseScriptController::ChangeMapAndMoveToPoint(const EventArguments& /*objects*/) {}

void CharacterBaseScriptController::ChangeMapAndMoveToPoint(PointInArray /*targetPoint*/, const std::string& /*targetMapName*/,
                                                            int /*targetRotation*/, std::optional<Vec2> /*targetVec*/,
                                                            ScriptsPriority /*currentScriptsPriority*/)
{
}

void CharacterBaseScriptController::MoveToPoint(const EventArguments& /*point*/) {}

void CharacterBaseScriptController::StopAllAction(bool /*isClick*/, bool /*setIdle*/, const std::string& /*animationName*/)
{
    coroutines().StopAll();
    path.clear();
    isChangeMapMove = false;
}

void CharacterBaseScriptController::SetPositionAndRotation(float /*x*/, float /*y*/, float /*rotation*/, int xInt, int yInt)
{
    currentPoint = PointInArray(xInt, yInt);
}

void CharacterBaseScriptController::SetPositionAndRotation(int x, int y, float /*rotation*/)
{
    SetPosition(x, y);
}

void CharacterBaseScriptController::SetPosition(int x, int y)
{
    currentPoint = PointInArray(x, y);
}

void CharacterBaseScriptController::SetPosition(float /*x*/, float /*y*/) {}

void CharacterBaseScriptController::Talk(const std::string& /*text*/, const std::string& /*emoji*/, bool /*isDisappear*/,
                                         bool /*checkForPaused*/)
{
}

void CharacterBaseScriptController::Thought(const std::string& /*text*/) {}

void CharacterBaseScriptController::Enable()
{
    isActive = true;
}

void CharacterBaseScriptController::Disable()
{
    isActive = false;
    StopAllBehaviours();
}

Routine CharacterBaseScriptController::StartMove(ScriptsPriority /*currentScriptPriority*/, float /*time*/,
                                                 PointInArray /*startPoint*/, PointInArray /*finishPoint*/,
                                                 bool /*runMoveCoroutine*/, bool /*_isChangeMap*/, bool /*isClickMove*/)
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::StartMove(ScriptsPriority /*currentScriptPriority*/, float /*time*/,
                                                 PointInArray /*startPoint*/, PointInArray /*finishPoint*/,
                                                 Vec2 /*targetPosition*/)
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::LifeTimeCoroutine(bool /*objectMove*/)
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::StopCharacterIfObjectBuzy()
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::ChangeMapCoroutine(ScriptsPriority /*currentScriptsPriority*/, std::string /*objectName*/,
                                                          std::string /*targetMapName*/)
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::ChangeMapCoroutineLong(ScriptsPriority /*currentScriptsPriority*/,
                                                              PointInArray /*targetPoint*/, std::string /*targetMapName*/,
                                                              bool /*isClickMove*/)
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::ChangeMapCoroutineLong(ScriptsPriority /*currentScriptsPriority*/,
                                                              PointInArray /*targetPoint*/, std::string /*targetMapName*/,
                                                              Vec2 /*targetVec*/)
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::ChangeMapCoroutine(ScriptsPriority /*currentScriptsPriority*/,
                                                          PointInArray /*targetPoint*/, std::string /*targetMapName*/,
                                                          bool /*isClickMove*/)
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::ChangeMapCoroutine(ScriptsPriority /*currentScriptsPriority*/,
                                                          PointInArray /*targetPoint*/, std::string /*targetMapName*/,
                                                          Vec2 /*targetVec*/)
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::ChangeMapCoroutineStart(ScriptsPriority /*currentScriptsPriority*/,
                                                               std::string /*targetMapName*/, std::string /*startMapName*/)
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::Move(bool /*objectMove*/)
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::CheckFinishMove(float /*time*/)
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::RotateCoroutine(int /*angle*/, float /*time*/)
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::WaitIdle(float time)
{
    co_await Seconds(time);
}

void CharacterBaseScriptController::CalcVectors(bool /*next*/) {}

Routine CharacterBaseScriptController::Appear(float /*time*/)
{
    _isHidden = false;
    return Routine::Done();
}

Routine CharacterBaseScriptController::Disappear(float /*time*/)
{
    _isHidden = true;
    return Routine::Done();
}

Routine CharacterBaseScriptController::DestroyCoroutine(float /*time*/)
{
    return Routine::Done();
}

Routine CharacterBaseScriptController::SetDark(float /*time*/, float darkValue)
{
    SetDark(darkValue);
    return Routine::Done();
}

void CharacterBaseScriptController::PlayWalk() {}

}
