/*
 * Runs one round of handing out ambient scenes and makes the random choice behind it. A round
 * first launches what is waiting at the head of the figures' queues, then goes area by area and
 * offers each free figure the scenes its container allows. Scenes that are in somebody's queue or
 * cannot play are dropped, and the one picked enqueues itself.
 */
#include "boot/loading/NavigationController.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/behaviours/BaseBehaviour.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "engine/math/Random.h"
#include "story/LuaController.h"

#include <algorithm>

namespace game
{

void StageDirector::EnqueueBehavioursForFreeCharacters()
{
    // Without a story controller the round does nothing either.
    if (!Controllers::lua || !Controllers::lua->isEnded() || NavigationController::isInSceneChanging)
        return;
    // What was given while the story had the figures plays now that it has let them go.
    const CharacterList listed = characterList;
    // Walks the copy, so that a launch may change characterList. A head that already plays is not
    // launched again.
    for (const auto& character : listed)
        if (character && !character->isPaused && !character->HeldByStory())
            if (const auto head = character->currentBehaviour(); head && !head->IsPlaying())
                character->LaunchNextBehaviour();
    for (const auto& [mapName, container] : BehavioursContainers)
    {
        if (!container || forceDisableBehaviours)
            continue;
        // Collected first, so that characterList is not being walked while scenes are enqueued.
        CharacterList freeHere;
        for (const auto& character : characterList)
            if (character && character->IsFree() && character->currentMapName == mapName)
                freeHere.push_back(character);
        for (const auto& character : freeHere)
        {
            const auto offered = container->GetBehavioursForCharacter(character);
            if (offered.empty())
                continue;
            std::vector<std::shared_ptr<BaseBehaviour>> candidates;
            for (const auto& behaviour : offered)
            {
                const std::shared_ptr<BaseBehaviour> asBase = behaviour;
                // A behaviour is one shared object with a single cast. A timeline still queued by
                // its cast refuses a new figure, so picking it would waste this figure's turn.
                const bool held = std::ranges::any_of(
                    characterList, [&asBase](const auto& other) { return other && other->IsBehaviourInQueue(asBase); });
                if (!held && asBase->IsPlayable())
                    candidates.push_back(asBase);
            }
            // The last scene is dropped when there is another to play: A and B after A leave B,
            // but A alone stays and may repeat.
            if (character->lastBehaviour && candidates.size() > 1)
                std::erase(candidates, character->lastBehaviour);
            // A timeline may still enqueue nothing, if part of its cast is not found in the area;
            // the figure then stays free for a later round.
            if (const auto picked = GetRandomBehaviour(candidates))
                picked->EnqueueForCharacter(character);
        }
    }
}

std::shared_ptr<BaseBehaviour> StageDirector::GetRandomBehaviour(const std::vector<std::shared_ptr<BaseBehaviour>>& behaviours)
{
    using Chance = BackgroundBehaviour::ChanceOfExecution;
    const auto chanceOf = [](const std::shared_ptr<BaseBehaviour>& behaviour) {
        const auto* background = dynamic_cast<const BackgroundBehaviour*>(behaviour.get());
        return background ? background->chanceOfExecution : Chance::Medium;
    };
    std::vector<Chance> chances;
    // Each chance is listed once, however many behaviours share it: three Medium ones and one of
    // another chance make two entries.
    for (const auto& behaviour : behaviours)
        if (behaviour && std::ranges::find(chances, chanceOf(behaviour)) == chances.end())
            chances.push_back(chanceOf(behaviour));
    Chance chance{};
    if (!BackgroundBehaviour::TryGetRandomChanceOfExecutionValue(chances, chance))
        return nullptr;
    std::vector<std::shared_ptr<BaseBehaviour>> ofChance;
    for (const auto& behaviour : behaviours)
        if (behaviour && chanceOf(behaviour) == chance)
            ofChance.push_back(behaviour);
    // Keeps the draw below from indexing an empty list.
    if (ofChance.empty())
        return nullptr;
    return ofChance[Random::Life().Index(ofChance.size())];
}

}
