/*
 * Builds the director's characterList at start, clears it, and hands a behaviour to a character on
 * it. OnStart runs a coroutine that lists the player and the other characters found, waits for the
 * map, and only then enables the director. The EnqueueBehaviourForCharacters overloads form a
 * chain: the template one wraps its timeline in a behaviour, the next checks the map and settles
 * which map names to try, and the last picks the character. AmbientOf stands apart and chooses the
 * container of scenes for an area.
 */
#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/CharacterNeighbours.h"
#include "characters/behaviours/BaseBehaviour.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/player/PlayerController.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"

#include <algorithm>

// The director's cast: who is on the map when it starts, who goes when the map is cleared, and who gets a given scene.

namespace game
{
namespace
{

// Serves both as the condition the start waits for and as the guard that refuses a behaviour
// before the map is ready.
bool MapReadyForCast()
{
    return Controllers::locationMap() && Controllers::locationMap()->isReady;
}

Routine StartOnce(Ref<StageDirector> director)
{
    if (Controllers::Player)
        director->AddCharacter(Controllers::Player);
    for (const auto& character : FindComponents<CharacterBaseScriptController>())
    {
        // The player is already listed above, and skipping it here also leaves its script priority
        // as it was.
        if (!character || character == Ref<CharacterBaseScriptController>(Controllers::Player))
            continue;
        character->SetScriptPriority(ScriptsPriority::Free);
        director->AddCharacter(character);
    }
    co_await Until(MapReadyForCast);
    // The wait can span many frames, so the director may be gone or already active by now.
    if (director && !director->isActive)
        director->Enable();
}

}

void StageDirector::OnStart()
{
    StartCoroutine(StartOnce(Ref<StageDirector>(this)));
}

void StageDirector::DelAllCharacters(bool exceptPlayer)
{
    // Each leaves the list as it goes: the walk is over a copy.
    const CharacterList listed = characterList;
    for (auto character = listed.rbegin(); character != listed.rend(); ++character)
    {
        const Ref<CharacterBaseScriptController> figure = *character;
        if (!figure || (exceptPlayer && figure == Ref<CharacterBaseScriptController>(Controllers::Player)))
            continue;
        figure->DestroyObject(0.0f);
    }
    // Whatever the destroyed characters did to the list themselves, it ends here empty or holding
    // only the player.
    if (!exceptPlayer)
        characterList.clear();
    else
        std::erase_if(characterList, [](const Ref<CharacterBaseScriptController>& figure) {
            return figure != Ref<CharacterBaseScriptController>(Controllers::Player);
        });
}

void StageDirector::EnqueueBehaviourForCharacters(const AssetRef<Template>& timelineTemplate)
{
    auto scene = std::make_shared<TimelineBehaviour>();
    scene->timelinePrefab = timelineTemplate;
    scene->isOverrideOtherBehaviours = true;
    // Any listed character may take the scene, free or not and on whatever map; whether one did is
    // not reported to the caller.
    EnqueueBehaviourForCharacters(scene, false, true);
}

bool StageDirector::EnqueueBehaviourForCharacters(const std::shared_ptr<BackgroundBehaviour>& behaviour, bool onlyForFree,
                                                  bool ignoreMap)
{
    if (!behaviour || !MapReadyForCast())
        return false;
    // An empty map name switches off the map filter in the overload below.
    if (ignoreMap)
        return EnqueueBehaviourForCharacters(behaviour, onlyForFree, std::string());
    bool given = false;
    // Each map whose container holds the behaviour gets its own try. The call stands before "||
    // given" so that a success on one map does not short-circuit the tries on the next.
    for (const auto& [mapName, container] : BehavioursContainers)
        if (container && container->ContainsBehaviour(behaviour.get()))
            given = EnqueueBehaviourForCharacters(behaviour, onlyForFree, mapName) || given;
    return given;
}

bool StageDirector::EnqueueBehaviourForCharacters(const std::shared_ptr<BackgroundBehaviour>& behaviour, bool onlyForFree,
                                                  const std::string& mapName)
{
    if (!behaviour || forceDisableBehaviours)
        return false;
    // Only a CharacterBehaviour can say which characters it uses, so any other kind is refused.
    auto* scene = dynamic_cast<CharacterBehaviour*>(behaviour.get());
    if (!scene)
        return false;
    const auto names = scene->GetUsedCharacterNames();
    // The first fitting character in list order takes the behaviour and the search ends. The copy
    // keeps the loop's reference valid if enqueuing changes characterList.
    for (const auto& character : CharacterList(characterList))
    {
        if (!character || (onlyForFree && !character->IsFree()) || (!mapName.empty() && character->currentMapName != mapName))
            continue;
        if (std::ranges::find(names, character->name()) == names.end())
            continue;
        behaviour->EnqueueForCharacter(character);
        return true;
    }
    return false;
}

// The area's own container comes first; otherwise one is loaded under ambientPrefix followed by
// the map name.
AssetRef<BehavioursContainer> StageDirector::AmbientOf(const std::string& mapName, const Ref<PartMapController>& area)
{
    if (area && area->behavioursContainer)
        return area->behavioursContainer;
    // An area that names no scenes of its own lives the ones the figures' bundle keeps for it.
    return CharacterNeighbours::LoadBehaviours(ambientBundle, ambientPrefix + mapName);
}

}
