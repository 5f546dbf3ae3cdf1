/*
 * Keeps the list of the map's figures, gives them ambient scenes at intervals, and picks figures
 * out of it for scripts. Enabling starts a coroutine that waits for the map, gathers the areas'
 * scenes once and then runs a round of handing out every ten seconds. Picking goes by script
 * priority: a popped figure is marked Selected and noted in blockedCharacters, and searches for a
 * Free one pass over it until SetAvailable or Refresh frees it. Null entries in the list are
 * skipped throughout.
 */
#include "characters/director/StageDirector.h"

#include "characters/base/CharacterBaseScriptController.h"
#include "characters/base/Characters.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/player/PlayerController.h"
#include "core/log/Logger.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"

#include <algorithm>

namespace game
{
namespace
{

/// How often the director looks for figures with nothing to do.
constexpr float ambientRound = 10.0f;
constexpr const char* logTag = "StageDirector";

bool MapIsReady()
{
    // The controller is tested first, as the wait may ask before there is one.
    return Controllers::locationMap() && Controllers::locationMap()->isReady;
}

Routine RunWhileEnabled(Ref<StageDirector> director)
{
    co_await Until(MapIsReady);
    // The areas are read just once, so this has to come after the wait: an area that joins
    // partMaps later gets no scenes from here.
    for (const auto& [mapName, area] : LocationMapController::partMaps)
        if (area)
            director->BehavioursContainers[mapName] = StageDirector::AmbientOf(mapName, area);
    // The first round runs at once, or the figures would stand idle for the first ten seconds.
    director->EnqueueBehavioursForFreeCharacters();
    while (director && director->Owner().ActiveInHierarchy())
    {
        co_await Seconds(ambientRound);
        // Tested again after the wait, since the director may have gone during those ten seconds.
        if (director)
            director->EnqueueBehavioursForFreeCharacters();
    }
}

}

void StageDirector::Describe(Description<StageDirector>& d)
{
    d.Field("isActive", &StageDirector::isActive);
}

void StageDirector::OnEnable()
{
    // Set before the coroutine starts, because the scenes find the director through Controllers: a
    // timeline that needs more than one figure gives up when there is none to search.
    Controllers::stageDirector = Ref<StageDirector>(this);
    StartCoroutine(RunWhileEnabled(Ref<StageDirector>(this)));
}

void StageDirector::Enable()
{
    Owner().SetActive(true);
    isActive = true;
    // Walks a copy, so that a figure may join or leave characterList from within its own Enable
    // without breaking the loop.
    for (const auto& character : CharacterList(characterList))
        if (character)
            character->Enable();
}

void StageDirector::Disable()
{
    Owner().SetActive(false);
    isActive = false;
    for (const auto& character : CharacterList(characterList))
        if (character)
            character->Disable();
}

void StageDirector::AddCharacter(const Ref<CharacterBaseScriptController>& character)
{
    // Adding the same figure twice leaves one entry, and null is ignored.
    if (character && std::ranges::find(characterList, character) == characterList.end())
        characterList.push_back(character);
}

void StageDirector::AddCharacter(const Ref<PlayerController>& player)
{
    const Ref<CharacterBaseScriptController> figure = player;
    characterList.push_back(figure);
    // The player joins as Free whatever priority it had before, so it can be picked like the
    // others.
    if (figure)
        figure->SetScriptPriority(ScriptsPriority::Free);
}

void StageDirector::DelCharacter(const Ref<CharacterBaseScriptController>& character)
{
    std::erase(characterList, character);
}

void StageDirector::Refresh(bool /*unused*/)
{
    // Selected figures are freed here as well; Main alone is left as it stands.
    for (const auto& character : characterList)
        if (character && !character->ComparePriority(ScriptsPriority::Main))
            character->SetScriptPriority(ScriptsPriority::Free);
}

void StageDirector::Refresh(const Ref<CharacterBaseScriptController>& /*character*/) {}

void StageDirector::Refresh(const CharacterList& /*characters*/) {}

void StageDirector::PauseOnMap(const std::string& mapName)
{
    for (const auto& character : CharacterList(characterList))
        if (character && character->currentMapName == mapName)
        {
            character->Pause();
            character->pausedOutOfSight = true;
        }
}

void StageDirector::UnpauseOnMap(const std::string& mapName)
{
    for (const auto& character : CharacterList(characterList))
        if (character && character->currentMapName == mapName)
            character->unPause();
}

Ref<CharacterBaseScriptController> StageDirector::GetCharacter(const std::string& idname)
{
    // Where several figures answer to the name, the first in list order is returned. Priority
    // plays no part, and the figure is not marked.
    for (const auto& character : characterList)
        if (character && character->CompareName(idname))
            return character;
    return nullptr;
}

Ref<CharacterBaseScriptController> StageDirector::GetCharacter(const std::string& bufferName, ScriptsPriority scriptsPriority)
{
    // The figure must rank strictly below the given priority, so an equal one is refused. Selected
    // is refused whatever its rank, which keeps a figure already picked from being handed to a
    // second caller.
    for (const auto& character : characterList)
        if (character && character->name() == bufferName && character->scriptPriority() < scriptsPriority &&
            !character->ComparePriority(ScriptsPriority::Selected))
        {
            character->SetScriptPriority(ScriptsPriority::Selected);
            blockedCharacters.push_back(character);
            return character;
        }
    return nullptr;
}

Ref<CharacterBaseScriptController> StageDirector::PopFreeCharacter(const std::string& bufferName)
{
    for (const auto& character : characterList)
        if (character && character->name() == bufferName && character->ComparePriority(ScriptsPriority::Free))
        {
            // Marked before it is returned; PopFreeCharacters relies on this to get a different
            // figure from each call.
            character->SetScriptPriority(ScriptsPriority::Selected);
            blockedCharacters.push_back(character);
            return character;
        }
    return nullptr;
}

StageDirector::CharacterList StageDirector::PopFreeCharacters(const std::string& name)
{
    CharacterList popped;
    // Ends because each pop turns a Free figure into a Selected one: with two Free figures of the
    // name and one held by Main, two are popped and the third call returns null.
    while (const auto character = PopFreeCharacter(name))
        popped.push_back(character);
    return popped;
}

StageDirector::CharacterList StageDirector::GetCharactersForAllOrBreak(const std::vector<CharacterParameter>& parameters)
{
    CharacterList result;
    for (const CharacterParameter& parameter : parameters)
    {
        const CharacterList popped = PopFreeCharacters(parameter.name);
        result.insert(result.end(), popped.begin(), popped.end());
        if (result.empty())
            break;
    }
    return result;
}

// The figure drawn stays Free and is not noted in blockedCharacters, so a second call may return
// the same one. A caller that wants to keep it must raise its priority itself.
Ref<CharacterBaseScriptController> StageDirector::GetFreeCharacter(bool includePlayer)
{
    CharacterList candidates;
    for (const auto& character : characterList)
        if (character && character->ComparePriority(ScriptsPriority::Free) &&
            (includePlayer || character->name() != Characters::Hero))
            candidates.push_back(character);
    if (candidates.empty())
        return nullptr;
    return candidates[Random::Life().Index(candidates.size())];
}

Ref<CharacterBaseScriptController> StageDirector::GetFreeCharacter(int number)
{
    // With three figures, 0 to 2 are accepted; an empty list refuses every number. The size is
    // cast to int so that both sides of the comparison are signed.
    if (number < 0 || number >= static_cast<int>(characterList.size()))
    {
        Logger::LogError("number is incorrect (list count " + std::to_string(characterList.size()) + ", number " +
                             std::to_string(number) + ")",
                         logTag);
        return nullptr;
    }
    const auto& character = characterList[number];
    if (!character)
    {
        Logger::LogError("character is null (number " + std::to_string(number) + ")", logTag);
        return nullptr;
    }
    // A figure that is held gives null without a log entry, unlike the two errors above.
    return character->ComparePriority(ScriptsPriority::Free) ? character : nullptr;
}

bool StageDirector::isAllAvailable() const
{
    // Null entries count as available, and an empty list gives true.
    return std::ranges::all_of(
        characterList, [](const auto& character) { return !character || character->ComparePriority(ScriptsPriority::Free); });
}

bool StageDirector::IsPositionPointCloseToFreeCharacter(Vec3 point) const
{
    return std::ranges::any_of(characterList, [point](const auto& character) {
        if (!character || character->ComparePriority(ScriptsPriority::Free))
            return false;
        const Vec3 at = character->Owner().Position();
        // Height on the z axis is left out, and the limit itself is not close: an offset of (1.5,
        // 2) measures exactly 2.5 and fails, while (1, 2) measures about 2.24 and passes.
        return glm::length(Vec2(at.x - point.x, at.y - point.y)) < closeDistance;
    });
}

void StageDirector::SetAvailable(const CharacterList& characters)
{
    for (const auto& character : characters)
        SetAvailable(character);
}

void StageDirector::SetAvailable(const Ref<CharacterBaseScriptController>& character)
{
    // Frees the figure from any priority, Main included, where Refresh would leave that one held.
    if (character)
        character->SetScriptPriority(ScriptsPriority::Free);
}

StageDirector::CountByName StageDirector::GetParametredCharactersCount(const std::vector<CharacterParameter>& parameters)
{
    CountByName counts;
    // Counts are assigned, not summed: a name given with 2 and then with 3 ends at 3.
    for (const CharacterParameter& parameter : parameters)
        counts[parameter.name] = parameter.count;
    return counts;
}

StageDirector::CountByName StageDirector::GetCurrentCharactersCount(const CharacterList& characters)
{
    CountByName counts;
    for (const auto& character : characters)
        if (character)
            ++counts[character->name()];
    return counts;
}

bool StageDirector::IsThereCurrentCountMoreThanCheck(const CountByName& check, const CountByName& current)
{
    // Names that the check does not list are ignored, and contains must come before at, which
    // throws for a missing key. With A: 2 to check against, A: 3 and B: 5 give true because of A
    // alone.
    return std::ranges::any_of(
        current, [&check](const auto& entry) { return check.contains(entry.first) && entry.second > check.at(entry.first); });
}

bool StageDirector::IsThereCurrentCountLessThanCheck(const CountByName& check, const CountByName& current)
{
    // Strictly fewer: against a count of 2, having 2 gives false and having 1 gives true.
    return std::ranges::any_of(
        current, [&check](const auto& entry) { return check.contains(entry.first) && entry.second < check.at(entry.first); });
}

}

template class engine::Registered<game::StageDirector>;
