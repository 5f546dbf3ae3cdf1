#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "core/geometry/PointToMove.h"
#include "core/util/StaticStrings.h"
#include "debug/DebugMode.h"
#include "engine/describe/Description.h"
#include "engine/scene/SceneObject.h"
#include "story/LuaController.h"

#include <fmt/format.h>

// An ambient walk: one figure goes to a cell of an area, stands there a moment, and is free again.

namespace game
{
namespace
{

/// After the request, the walk is given this long to begin.
constexpr float setOffSeconds = 1.0f;
/// A figure that walks on is waited for until it has stood still this long, for at most the time-out, looked at first
/// after the delay.
constexpr float stillDelaySeconds = 2.0f;
constexpr float stillTimeoutSeconds = 30.0f;
constexpr float stillSeconds = 1.0f;
/// And it stands there this long before the walk is over.
constexpr float restSeconds = 2.0f;

bool StoryHas(const Ref<CharacterBaseScriptController>& figure)
{
    return figure && figure->HeldByStory();
}

/// The seconds, or less once the story has the figure.
Routine WaitUnlessTheStory(float seconds, Ref<CharacterBaseScriptController> figure)
{
    for (float waited = 0.0f; figure && waited < seconds && !figure->HeldByStory(); waited += Time::Delta())
        co_await NextFrame();
}

Routine WaitUntilStill(Ref<CharacterBaseScriptController> figure)
{
    co_await WaitUnlessTheStory(stillDelaySeconds, figure);
    float waited = stillDelaySeconds;
    float still = 0.0f;
    Vec3 last = figure ? figure->Owner().Position() : Vec3(0.0f);
    while (figure && waited < stillTimeoutSeconds && still < stillSeconds && !figure->HeldByStory())
    {
        co_await NextFrame();
        if (!figure)
            co_return;
        const Vec3 now = figure->Owner().Position();
        still = now == last && !figure->IsPathNotEmpty() && !figure->isAction ? still + Time::Delta() : 0.0f;
        last = now;
        waited += Time::Delta();
    }
}

}

void MoveToBehaviour::Describe(Description<MoveToBehaviour>& d)
{
    d.Inherit<BackgroundBehaviour>();
    d.Field("Point", &MoveToBehaviour::Point);
    d.Field("Characters", &MoveToBehaviour::Characters);
    d.Field("targetMapName", &MoveToBehaviour::targetMapName);
}

std::string MoveToBehaviour::TargetArea() const
{
    if (!targetMapName.empty())
        return targetMapName;
    return Point ? Point->GetTargetMapString() : "";
}

void MoveToBehaviour::Retarget(AssetRef<PointToMove> point, std::string area)
{
    Point = std::move(point);
    targetMapName = std::move(area);
    if (!enqueuedCharacter || !isMoving || !Point || !Controllers::lua)
        return;
    // The waits start again from the new order: the old ones would end the walk, and halt her, on the old one's clock.
    if (moveCoroutine.IsRunning())
        moveCoroutine.Stop();
    moveCoroutine = Controllers::lua->StartCoroutine(MoveCoroutine(priorityAtStart));
}

void MoveToBehaviour::EnqueueForCharacter(const Ref<CharacterBaseScriptController>& character)
{
    // A walk is one figure's at a time: while a figure still holds it, it is not handed to another.
    const std::shared_ptr<BaseBehaviour> self = shared_from_this();
    if (enqueuedCharacter && enqueuedCharacter->IsBehaviourInQueue(self))
        return;
    enqueuedCharacter = character;
    if (character)
        character->EnqueueBehaviour(self);
}

void MoveToBehaviour::Launch()
{
    const auto& story = Controllers::lua;
    if (!Point || !enqueuedCharacter || !story)
    {
        // A walk that cannot set off must not keep its figure busy for good.
        Stop();
        return;
    }
    DebugMode::cutscenesList().Add(enqueuedCharacter->name() + "Move");
    moveCoroutine = story->StartCoroutine(MoveCoroutine(enqueuedCharacter->scriptPriority()));
}

Routine MoveToBehaviour::MoveCoroutine(ScriptsPriority heldAtStart)
{
    // The walk holds itself: the figure's queue may drop it before it ends.
    const auto self = std::static_pointer_cast<MoveToBehaviour>(shared_from_this());
    const Ref<CharacterBaseScriptController> figure = enqueuedCharacter;
    isMoving = true;
    priorityAtStart = heldAtStart;
    // A stroll never ends where another figure stands or is going: it ends beside that one, and where nothing beside is
    // free, it is not walked.
    const auto cell = figure->UnclaimedCellAt(TargetArea(), Point->GetPointInArray());
    if (!cell)
    {
        isMoving = false;
        moveCoroutine = {};
        self->Stop();
        co_return;
    }
    figure->ChangeMapAndMoveToPoint(*cell, TargetArea(), 0, std::nullopt, ScriptsPriority::Main);
    co_await WaitUnlessTheStory(setOffSeconds, figure);
    if (figure && !figure->HeldByStory() && (figure->IsPathNotEmpty() || figure->isFlying))
        co_await WaitUntilStill(figure);
    co_await WaitUnlessTheStory(restSeconds, figure);
    isMoving = false;
    moveCoroutine = {};
    // The story has taken the figure meanwhile: the walk is given up. Where the story has raised the figure for a walk
    // of its own, that walk is the story's and goes on.
    if (StoryHas(figure))
        self->Release(figure->scriptPriority() == heldAtStart);
    else
        self->Stop();
}

void MoveToBehaviour::Stop()
{
    Release(true);
}

void MoveToBehaviour::Release(bool haltWalk)
{
    if (Controllers::lua && moveCoroutine.IsRunning())
        moveCoroutine.Stop();
    moveCoroutine = {};
    if (const Ref<CharacterBaseScriptController> figure = enqueuedCharacter)
    {
        DebugMode::cutscenesList().Remove(figure->name() + "Move");
        if (haltWalk)
            figure->StopAllAction(false, true, "Idle");
        enqueuedCharacter = {};
        figure->OnBehaviourStop(shared_from_this());
    }
    enqueuedCharacter = {};
    isMoving = false;
}

void MoveToBehaviour::Pause() {}

void MoveToBehaviour::Unpause() {}

bool MoveToBehaviour::IsEnqueued()
{
    return enqueuedCharacter && !isMoving;
}

bool MoveToBehaviour::IsPlaying()
{
    return isMoving;
}

std::vector<std::string> MoveToBehaviour::GetUsedCharacterNames()
{
    return StaticStrings::GetCharacterNamesFromMask(Characters);
}

bool MoveToBehaviour::IsCharacterUsed(const std::string& characterName)
{
    return StaticStrings::IsCharacterNameInMask(Characters, characterName);
}

std::string MoveToBehaviour::GetName() const
{
    return Point ? Point->GetName() : "";
}

std::string MoveToBehaviour::GetCurrentCharacterName() const
{
    return enqueuedCharacter ? enqueuedCharacter->name() : "";
}

std::string MoveToBehaviour::GetNameWithUsedCharacters(const std::string& label, int mask)
{
    return fmt::format("{} || {}", label, fmt::join(StaticStrings::GetCharacterNamesFromMask(mask), ", "));
}

}
