#include "characters/behaviours/TimelineBehaviour.h"

#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/CharacterNeighbours.h"
#include "characters/director/StageDirector.h"
#include "debug/DebugMode.h"
#include "engine/describe/Description.h"
#include "engine/describe/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/timeline/PlayableDirector.h"

#include <algorithm>

#include <fmt/format.h>

// An ambient scene played as a cutscene by the figures that it binds, once each of them is ready for it.

namespace game
{
namespace
{

/// The story takes the map's people: a scene that plays gives them up rather than play on under the story.
Routine StopForTheStory(std::weak_ptr<TimelineBehaviour> scene)
{
    co_await Until([scene] {
        const auto playing = scene.lock();
        return !playing || !playing->IsPlaying() || std::ranges::any_of(playing->currentCharacters, [](const auto& member) {
            return member && member->HeldByStory();
        });
    });
    if (const auto playing = scene.lock(); playing && playing->IsPlaying())
        playing->Stop();
}

}

void TimelineBehaviour::Describe(Description<TimelineBehaviour>& d)
{
    d.Inherit<BackgroundBehaviour>();
    d.Field("timelinePrefab", &TimelineBehaviour::timelinePrefab);
}

void TimelineBehaviourList::Describe(Description<TimelineBehaviourList>& d)
{
    d.Field("behaviours", &TimelineBehaviourList::behaviours);
}

void BehavioursContainer::Describe(Description<BehavioursContainer>& d)
{
    d.Field("timelineBehaviours", &BehavioursContainer::timelineBehaviours);
    d.Field("moveToBehaviours", &BehavioursContainer::moveToBehaviours);
}

std::optional<std::string> TimelineBehaviour::GetTimelinePrefabName() const
{
    if (!timelinePrefab)
        return std::nullopt;
    return timelinePrefab->name;
}

std::optional<std::string> TimelineBehaviour::GetTimelineNameWithUsedCharacters() const
{
    const auto name = GetTimelinePrefabName();
    if (!name)
        return std::nullopt;
    const auto cast = CharacterNeighbours::CastOfTimeline(timelinePrefab->root);
    return fmt::format("{} || {}", *name, fmt::join(cast, ", "));
}

std::vector<std::string> TimelineBehaviour::GetUsedCharacterNames()
{
    return timelinePrefab ? CharacterNeighbours::CastOfTimeline(timelinePrefab->root) : std::vector<std::string>();
}

bool TimelineBehaviour::IsCharacterUsed(const std::string& characterName)
{
    const auto names = GetUsedCharacterNames();
    return std::ranges::find(names, characterName) != names.end();
}

void TimelineBehaviour::EnqueueForCharacter(const Ref<CharacterBaseScriptController>& character)
{
    if (!character || HeldByItsCast())
        return;
    const auto names = GetUsedCharacterNames();
    std::vector<Ref<CharacterBaseScriptController>> cast{character};
    const auto& director = Controllers::stageDirector;
    // The figure stands for the first of the names it answers to; those who share a name, as the students do, would
    // otherwise take a second of them for it.
    bool ownNameCast = false;
    for (const std::string& name : names)
    {
        if (!ownNameCast && character->CompareName(name))
        {
            ownNameCast = true;
            continue;
        }
        if (!director)
            break;
        // Free ones first; among equals the director's order.
        Ref<CharacterBaseScriptController> found;
        for (const bool wantFree : {true, false})
        {
            for (const auto& other : director->characterList)
                if (other && other->CompareName(name) && other->currentMapName == character->currentMapName &&
                    std::ranges::find(cast, other) == cast.end() && other->IsFree() == wantFree)
                {
                    found = other;
                    break;
                }
            if (found)
                break;
        }
        if (found)
            cast.push_back(found);
    }
    // The figure stands for its own name; every other name must have found its member in this area.
    if (cast.size() != names.size())
        return;
    currentCharacters = cast;
    for (const auto& member : cast)
        member->EnqueueBehaviour(shared_from_this());
}

void TimelineBehaviour::Launch()
{
    // Without a cast it is given to nobody, or is being stopped.
    if (currentCharacters.empty())
        return;
    if (timelinePrefab)
        DebugMode::cutscenesList().Add(timelinePrefab->name);
    // A member gone while the others wait for it would leave them waiting for good: the scene is over for all of them.
    if (std::ranges::any_of(currentCharacters, [](const auto& member) { return !member; }))
        return Stop();
    // It begins once it heads the queue of every member.
    for (const auto& member : currentCharacters)
        if (member->currentBehaviour().get() != this)
            return;
    if (timelineSceneObject || !timelinePrefab || !timelinePrefab->root)
        return;
    timelineSceneObject = Instantiate(timelinePrefab->root);
    const Ref<PlayableDirector> player = CharacterNeighbours::BindTimeline(timelineSceneObject, currentCharacters);
    if (!player)
        return Stop();
    const auto self = shared_from_this();
    player->stopped.Add(timelineSceneObject, [self] { self->Stop(); });
    player->Play();
    // Watched from a member, on the map for as long as the scene can play; a scene that ended at once has none.
    if (!currentCharacters.empty() && currentCharacters.front())
        currentCharacters.front()->StartCoroutine(StopForTheStory(std::static_pointer_cast<TimelineBehaviour>(self)));
}

void TimelineBehaviour::Stop()
{
    const auto self = shared_from_this();
    if (timelinePrefab)
        DebugMode::cutscenesList().Remove(timelinePrefab->name);
    if (const Ref<SceneObject> instance = timelineSceneObject)
    {
        // Settled while the scene still counts as playing, so that none of the cast starts it again meanwhile. A member
        // whose queue has let go of the scene is another scene's or the story's by now, perhaps half way along a walk:
        // the scene's end leaves it alone.
        const auto members = currentCharacters;
        CharacterNeighbours::SettleTimelineCast(instance, [&members, &self](const Ref<CharacterBaseScriptController>& figure) {
            return std::ranges::find(members, figure) == members.end() || figure->IsBehaviourInQueue(self);
        });
        timelineSceneObject = {};
        Destroy(instance);
    }
    const auto cast = currentCharacters;
    currentCharacters.clear();
    for (const auto& member : cast)
        if (member)
        {
            DebugMode::cutscenesList().Remove(member->nameIdInCutscene());
            member->OnBehaviourStop(self);
        }
}

void TimelineBehaviour::Pause()
{
    if (timelineSceneObject)
        if (const auto player = timelineSceneObject->GetComponentInChildren<PlayableDirector>())
            player->Pause();
}

void TimelineBehaviour::Unpause()
{
    if (timelineSceneObject)
        if (const auto player = timelineSceneObject->GetComponentInChildren<PlayableDirector>())
            player->Resume();
}

bool TimelineBehaviour::IsEnded()
{
    return !timelineSceneObject && currentCharacters.empty();
}

bool TimelineBehaviour::IsEnqueued()
{
    return !currentCharacters.empty() && !timelineSceneObject;
}

bool TimelineBehaviour::HeldByItsCast()
{
    const std::shared_ptr<BaseBehaviour> self = shared_from_this();
    return std::ranges::any_of(currentCharacters,
                               [&self](const auto& member) { return member && member->IsBehaviourInQueue(self); });
}

bool TimelineBehaviour::IsPlaying()
{
    return static_cast<bool>(timelineSceneObject);
}

bool TimelineBehaviour::IsPlayable()
{
    return timelinePrefab && timelinePrefab->root && timelinePrefab->root->GetComponentInChildren<PlayableDirector>(true);
}

}

template class engine::Registered<game::TimelineBehaviour>;
template class engine::Registered<game::MoveToBehaviour>;
template class engine::Registered<game::BehavioursContainer>;
