// Putting figures, objects and effects on the map, and showing, hiding and pausing all the figures at once.
#include "map/LocationMapController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "characters/player/PlayerController.h"
#include "core/log/Logger.h"
#include "core/services/EventManager.h"
#include "cutscenes/bubbles/TalkWindowController.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "map/areas/PartMapController.h"
#include "objects/CharacterOrObject.h"
#include "objects/base/ObjectBaseScriptController.h"
#include "objects/effects/EffectController.h"
#include "sound/SoundManager.h"
#include "state/records/LocationsSetSaveData.h"
#include "story/LuaController.h"
#include "story/script/ActionScript.h"

#include <fmt/format.h>

namespace game
{
namespace
{
constexpr const char* playerCharacterName = "Player";
/// The player's figure is the hero's.
constexpr const char* playerTemplate = "Hero";
constexpr const char* playerObjectTag = "Player";
constexpr const char* defaultSortingLayer = "Default";

/// The chapter bundle that holds the effects of a saved day or chapter; a chapter's own name stays as it is.
std::string ChapterOfFolder(const std::string& folder)
{
    static const std::map<std::string, std::string, std::less<>> chapters{{"day1", "chapter1"}, {"day2", "chapter2"},
                                                                          {"day3", "chapter2"}, {"day4", "chapter3"},
                                                                          {"day5", "chapter3"}, {"day6", "chapter3"}};
    const std::string lower = ToLower(folder);
    if (const auto found = chapters.find(lower); found != chapters.end())
        return found->second;
    constexpr std::string_view chapter = "chapter";
    const bool isChapter = lower.starts_with(chapter) && lower.size() > chapter.size() &&
                           std::ranges::all_of(lower.substr(chapter.size()), [](char c) { return std::isdigit(c) != 0; });
    return isChapter ? lower : "";
}

void PlaceEffect(const Ref<SceneObject>& effect, const std::string& effectName, const std::string& idle)
{
    effect->SetName(effectName);
    if (idle.empty())
        return;
    if (const auto controller = effect->GetComponent<EffectController>())
        controller->PlayIdle(idle);
}

Ref<PlayerController> FindPlayer()
{
    if (!Controllers::Player)
        if (const auto tagged = FindObjectWithTag(playerObjectTag))
            Controllers::Player = tagged->GetComponent<PlayerController>();
    return Controllers::Player;
}

const StageDirector::CharacterList* DirectorCharacters()
{
    const auto& director = Controllers::stageDirector;
    return director ? &director->characterList : nullptr;
}
}

Ref<SceneObject> LocationMapController::AddCharacterFromBundle(const std::string& characterName)
{
    const std::string templateName = characterName == playerCharacterName ? playerTemplate : characterName;
    const auto source =
        AssetBundlesManager::instance()->LoadResource<SceneObject>(Bundles::character(characterName), templateName);
    return source ? Instantiate(source) : nullptr;
}

Ref<SceneObject> LocationMapController::LoadPlayer()
{
    return AddCharacterFromBundle(playerCharacterName);
}

Ref<CharacterBaseScriptController> LocationMapController::CheckCharacterInList(const std::string& name)
{
    const auto& director = Controllers::stageDirector;
    const auto character = director ? director->GetCharacter(name) : nullptr;
    return character && character->unique ? character : nullptr;
}

Ref<CharacterBaseScriptController> LocationMapController::AddCharacter(const CharacterOrObject& record)
{
    const std::string name = record.name.value_or("");
    const auto object = AddCharacterFromBundle(name);
    const auto character = object ? object->GetComponent<CharacterBaseScriptController>() : nullptr;
    if (!character)
    {
        if (object)
            Destroy(object);
        return nullptr;
    }
    const std::string mapName = record.mapName.value_or("");
    character->SetName(name);
    character->currentMapName = mapName;
    if (Controllers::Characters)
        object->SetParent(Controllers::Characters);
    character->ChangeCurrentMapName(mapName);
    character->SetPosition(record.Get(CharacterOrObject::xPos), record.Get(CharacterOrObject::yPos),
                           record.Get(CharacterOrObject::x), record.Get(CharacterOrObject::y),
                           record.Get(CharacterOrObject::sortingOrder));
    character->Init(record, engineTileWidth, engineTileHeight, false);
    return character;
}

Ref<CharacterBaseScriptController> LocationMapController::AddCharacter(const std::string& name, const std::string& mapName,
                                                                       const std::string& parentName, Vec2 position,
                                                                       PointInArray cell, int rotation, float appearDuration,
                                                                       int id)
{
    auto character = CheckCharacterInList(name);
    if (!character)
        if (const auto object = AddCharacterFromBundle(name))
        {
            character = object->GetComponent<CharacterBaseScriptController>();
            if (!character)
                Destroy(object);
        }
    if (!character)
    {
        Logger::LogError("Can't add character " + name + "!");
        return nullptr;
    }
    character->SetName(name);
    if (name == playerCharacterName)
        character->Owner().SetParent(nullptr);
    else if (Controllers::Characters)
        character->Owner().SetParent(Controllers::Characters);
    character->ChangeCurrentMapName(parentName.empty() ? mapName : parentName);
    character->SetPosition(position, cell);
    character->Init(id, name, cell, appearDuration, rotation, defaultSortingLayer, engineTileWidth, engineTileHeight);
    return character;
}

Ref<CharacterBaseScriptController> LocationMapController::AddCharacter(const std::string& name, const std::string& mapName,
                                                                       int rotation, float appearDuration, int id)
{
    return AddCharacter(name, mapName, mapName, Vec2{0.0f}, PointInArray::zero, rotation, appearDuration, id);
}

Ref<CharacterBaseScriptController> LocationMapController::AddCharacter(const std::string& name, const std::string& mapName,
                                                                       const std::string& parentName, int rotation,
                                                                       float appearDuration, int id)
{
    return AddCharacter(name, mapName, parentName, Vec2{0.0f}, PointInArray::zero, rotation, appearDuration, id);
}

Ref<CharacterBaseScriptController> LocationMapController::AddCharacter(const ActionScript& action)
{
    return AddCharacter(action.name, action.mapName, action.parent, {action.xU, action.yU}, {action.x, action.y}, action.rotation,
                        action.seconds, action.id);
}

void LocationMapController::AddObject(const CharacterOrObject& record, const Ref<PartMapController>& partMap)
{
    const auto object = ObjectScriptControllerCreator::CreateObject(record.Get(CharacterOrObject::type), record.name.value_or(""),
                                                                    record.Get(CharacterOrObject::folderName));
    if (!object)
        return;
    const std::string parentName = record.Get(CharacterOrObject::parentName);
    if (!parentName.empty())
        object->SetParent(record.mapName.value_or(""), parentName);
    object->Owner().SetPosition(
        {record.Get(CharacterOrObject::xPos), record.Get(CharacterOrObject::yPos), record.Get(CharacterOrObject::sortingOrder)});
    object->Init(record, engineTileWidth, engineTileHeight, !partMap || !partMap->isLoad, false);
}

void LocationMapController::AddEffect(const std::string& parent, const std::string& effectName, const std::string& folder,
                                      const std::string& idle, bool async)
{
    if (!parent.empty())
    {
        // The figure of that name attaches it itself.
        EventManager::Invoke("AddEffect", std::any(parent), std::any(effectName), std::any(folder), std::any(idle));
        return;
    }
    if (async)
    {
        if (const auto& map = Controllers::locationMap())
            map->AddEffectAsync(parent, effectName, folder, idle);
        return;
    }
    const auto source =
        AssetBundlesManager::instance()->LoadResource<SceneObject>(Bundles::Data::Other::FindPrefab(folder), effectName);
    if (!source)
    {
        Logger::LogError("Don't find  effect " + effectName + " in assets " + folder);
        return;
    }
    PlaceEffect(Instantiate(source), effectName, idle);
}

void LocationMapController::AddEffectAsync(const std::string& /*parent*/, const std::string& effectName,
                                           const std::string& folder, const std::string& idle)
{
    StartCoroutine(AssetBundlesManager::instance()->LoadResourceAsync<SceneObject>(
        Bundles::Data::Other::FindPrefab(folder), effectName, [effectName, idle](const Ref<SceneObject>& source) {
            PlaceEffect(source ? Instantiate(source) : SceneObject::Create(effectName), effectName, idle);
        }));
}

void LocationMapController::DeleteEffect(const std::string& name, const std::string& effectName, bool force)
{
    if (!name.empty())
    {
        EventManager::Invoke("DeleteEffect", std::any(name), std::any(effectName));
        return;
    }
    auto effect = FindObject(effectName);
    if (!effect)
        effect = FindObject(effectName + "(Clone)");
    if (!effect)
        return;
    const auto controller = effect->GetComponent<EffectController>();
    if (!controller)
        Destroy(effect);
    else if (force)
        controller->Destroy();
    else
        controller->WaitAndDestroy();
}

void LocationMapController::ReplaceFolder(Effect& effect)
{
    effect.folder = ChapterOfFolder(effect.folder);
}

void LocationMapController::SetCharactersVisibilityAndPauseStatus(bool isEnabled, bool stopWait)
{
    const auto& map = Controllers::locationMap();
    if (!map)
        return;
    map->AppearOrDisappearCharacter(isEnabled ? AppearDisappearFunction::Appear : AppearDisappearFunction::Disappear,
                                    std::nullopt);
    if (isEnabled)
        map->UnPauseAnimation(stopWait);
    else
        map->PauseAnimation(stopWait);
}

RoutineHandle LocationMapController::AppearOrDisappearCharacter(AppearDisappearFunction function,
                                                                std::optional<float> customDuration)
{
    return StartCoroutine(AppearOrDisappearAll(function, customDuration));
}

Routine LocationMapController::AppearOrDisappearAll(AppearDisappearFunction function, std::optional<float> customDuration)
{
    const bool appear = function == AppearDisappearFunction::Appear;
    const float duration = customDuration.value_or(appear ? charactersAppearSeconds : charactersDisappearSeconds);
    const std::string animation = appear ? "Appear" : "Disappear";
    const auto hero = FindPlayer();
    if (const auto* characters = DirectorCharacters())
        for (const auto& character : *characters)
        {
            if (!character)
            {
                Logger::LogError(fmt::format("character is null (function {})", animation));
                continue;
            }
            // Only a figure that has a bubble shows or hides it; the figure itself turns in any case.
            if (character->sayDialog)
                StartCoroutine(appear ? character->sayDialog->AppearTalkWindow() : character->sayDialog->DisappearTalkWindow());
            if (appear)
                character->EnableModel();
            else
                character->DisableModel();
            character->PlayAnimation(animation, false, duration, 0.0f);
        }
    if (hero)
        hero->PlayAnimation(animation, false, duration, 0.0f);
    co_await Seconds(duration);
}

void LocationMapController::PauseAnimation(bool stopWait)
{
    // Without the player there is only its sound to leave alone; the others still pause.
    if (const auto hero = FindPlayer())
        SoundManager::instance()->PauseSound(hero->audioSource);
    if (!stopWait)
        return;
    if (const auto* characters = DirectorCharacters())
        for (const auto& character : *characters)
            if (character)
                character->Pause();
    if (Controllers::lua)
        Controllers::lua->isPaused = true;
}

void LocationMapController::UnPauseAnimation(bool stopWait)
{
    if (const auto hero = FindPlayer())
        SoundManager::instance()->UnPauseSound(hero->audioSource);
    if (!stopWait)
        return;
    if (const auto* characters = DirectorCharacters())
        for (const auto& character : *characters)
            if (character)
                character->unPause();
    if (Controllers::lua)
        Controllers::lua->isPaused = false;
}

void LocationMapController::BlockCharactersInMainScript()
{
    const auto* characters = DirectorCharacters();
    if (!characters || !Controllers::lua)
        return;
    for (const auto& character : *characters)
        Controllers::lua->BlockCharacterInMainScript(LuaController::mainStreamId, character);
}

bool LocationMapController::CheckInPoint(const std::string& mapName, const std::string& characterName, int x, int y)
{
    const auto* characters = DirectorCharacters();
    if (!characters)
        return false;
    const auto found = std::ranges::find_if(
        *characters, [&](const auto& character) { return character && character->CompareName(characterName); });
    if (found == characters->end())
        return false;
    const auto& character = *found;
    // A figure that a running story never placed goes to the cell it waits for.
    if (Controllers::lua && !Controllers::lua->isEnded() && character->currentPoint.isZero())
    {
        character->ChangeCurrentMapName(mapName);
        character->SetPosition(x, y);
    }
    return character->currentPoint == PointInArray{x, y} && (mapName.empty() || character->currentMapName == mapName);
}

}
