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
#include "engine/base/Strings.h"
#include "sound/SoundManager.h"
#include "state/records/LocationsSetSaveData.h"
#include "story/LuaController.h"

#include <fmt/format.h>

namespace game
{
namespace
{
// Serves as both the bundle key and the asset name when LoadPlayer asks for the figure.
constexpr const char* playerCharacterName = "Player";

/// The chapter bundle that holds the effects of a saved day or chapter; a chapter's own name stays as it is.
std::string ChapterOfFolder(const std::string& folder)
{
    // Several days share a chapter: day2 and day3 give chapter2, day4 to day6 give chapter3. The
    // keys must be lower case, because the lookup uses the lowered name, so "Day4" also finds
    // chapter3.
    static const std::map<std::string, std::string, std::less<>> chapters{{"day1", "chapter1"}, {"day2", "chapter2"},
                                                                          {"day3", "chapter2"}, {"day4", "chapter3"},
                                                                          {"day5", "chapter3"}, {"day6", "chapter3"}};
    const std::string lower = ToLower(folder);
    if (const auto found = chapters.find(lower); found != chapters.end())
        return found->second;
    constexpr std::string_view chapter = "chapter";
    // The size test is needed because all_of is true for an empty rest: without it a bare
    // "chapter" would pass. "Chapter12" passes and comes back as "chapter12", while "chapter2b"
    // gives an empty string.
    const bool isChapter = lower.starts_with(chapter) && lower.size() > chapter.size() &&
                           std::ranges::all_of(lower.substr(chapter.size()), [](char c) { return std::isdigit(c) != 0; });
    return isChapter ? lower : "";
}

// The list is borrowed from the director, so use it at once and don't keep it. It is null while
// there is no director, and callers test for that before looping.
const StageDirector::CharacterList* DirectorCharacters()
{
    const auto& director = Controllers::stageDirector;
    return director ? &director->characterList : nullptr;
}
}

// Returns a new instance in the scene, or null when the bundle yields no such asset.
Ref<SceneObject> LocationMapController::AddCharacterFromBundle(const std::string& characterName)
{
    const auto source =
        AssetBundlesManager::instance()->LoadResource<SceneObject>(Bundles::character(characterName), characterName);
    return source ? Instantiate(source) : nullptr;
}

Ref<SceneObject> LocationMapController::LoadPlayer()
{
    return AddCharacterFromBundle(playerCharacterName);
}

// With a parent, the effect is only announced as an event and nothing is loaded here. Without one,
// it is loaded from the folder's bundle and put into the scene on its own.
void LocationMapController::AddEffect(const std::string& parent, const std::string& effectName, const std::string& folder,
                                      const std::string& idle, bool /*async*/)
{
    if (!parent.empty())
    {
        // The figure of that name attaches it itself.
        EventManager::Invoke("AddEffect", std::any(parent), std::any(effectName), std::any(folder), std::any(idle));
        return;
    }
    const auto source =
        AssetBundlesManager::instance()->LoadResource<SceneObject>(Bundles::Data::Other::FindPrefab(folder), effectName);
    if (!source)
    {
        Logger::LogError("Don't find  effect " + effectName + " in assets " + folder);
        return;
    }
    Instantiate(source)->SetName(effectName);
}

// Rewrites the folder in place. A second pass changes nothing, as "day4" becomes "chapter3" and
// "chapter3" stays; a name that is neither a known day nor a numbered chapter becomes empty.
void LocationMapController::ReplaceFolder(Effect& effect)
{
    effect.folder = ChapterOfFolder(effect.folder);
}

// Works on the registered map and does nothing while there is none. The fade's handle is dropped,
// so pausing or resuming does not wait for the fade to end.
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
    // A given duration wins, even 0; otherwise each direction has its own default.
    const float duration = customDuration.value_or(appear ? charactersAppearSeconds : charactersDisappearSeconds);
    const std::string animation = appear ? "Appear" : "Disappear";
    if (const auto* characters = DirectorCharacters())
        for (const auto& character : *characters)
        {
            // A lost figure is logged and skipped, so the rest of the list still changes.
            if (!character)
            {
                Logger::LogError(fmt::format("character is null (function {})", animation));
                continue;
            }
            if (appear)
                character->EnableModel();
            else
                character->DisableModel();
            character->PlayAnimation(animation, false, duration, 0.0f);
        }
    // The player gets the animation alone; its model is not switched here as it is for the listed
    // figures.
    if (const Ref<CharacterBaseScriptController> hero = Controllers::Player)
        hero->PlayAnimation(animation, false, duration, 0.0f);
    // One wait covers everyone, because the animations were all started in the same pass: ten
    // figures take as long as one.
    co_await Seconds(duration);
}

void LocationMapController::PauseAnimation(bool stopWait)
{
    // Without the player there is only its sound to leave alone; the others still pause.
    if (const auto& hero = Controllers::Player)
        SoundManager::instance()->PauseSound(hero->audioSource);
    // With stopWait false only the player's sound is paused; figures and the Lua story run on.
    if (!stopWait)
        return;
    if (const auto* characters = DirectorCharacters())
        for (const auto& character : *characters)
            if (character)
                character->Pause();
    if (Controllers::lua)
        Controllers::lua->isPaused = true;
}

// Pass the same stopWait as to PauseAnimation: after a pause with true, a call with false resumes
// the sound but leaves the figures and the story paused.
void LocationMapController::UnPauseAnimation(bool stopWait)
{
    if (const auto& hero = Controllers::Player)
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

}
