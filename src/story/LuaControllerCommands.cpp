/*
 * Carries out single story commands on the map: changing or setting objects, asking for a name,
 * adding and deleting effects, removing characters, activating areas and waiting for a walker to
 * settle. Objects are looked up by name in the scene, and a missing one generally makes the
 * command do nothing. Looks are mostly passed on as events whose name is an area name plus
 * "Select" or "Set", so the area chosen decides who hears them. The commands that are routines
 * hold the story until windows close, a group has played or a character stands still; the others
 * return at once.
 */
#include "story/LuaController.h"

#include "boot/bundles/Bundles.h"
#include "boot/loading/Controllers.h"
#include "boot/resources/LoadManager.h"
#include "boot/resources/LoadSettings.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "core/services/EventManager.h"
#include "core/settings/ExternalSettingsDefinition.h"
#include "core/util/StringFunctions.h"
#include "cutscenes/dialogs/CharacterDialog.h"
#include "cutscenes/letters/Letter.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "maphud/variants/MenuSelect.h"
#include "objects/changing/ChangingObjectScriptController.h"
#include "objects/changing/ChangingPrefabController.h"
#include "objects/doors/DoorsController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "story/missions/MissionNode.h"
#include "story/script/ActionScript.h"
#include "ui/system/WindowManager.h"

#include <sstream>

namespace game
{

namespace
{

// Empty pieces are dropped, so "a,,b," gives a and b, and an empty list gives no names. Spaces are
// kept, so "a, b" yields " b", which is a different name.
std::vector<std::string> SplitNames(const std::string& list)
{
    std::vector<std::string> names;
    std::istringstream stream(list);
    for (std::string name; std::getline(stream, name, ',');)
        if (!name.empty())
            names.push_back(name);
    return names;
}

// Null means either that no object has this name or that it lacks the component; callers treat
// both alike.
Ref<ChangingObjectScriptController> FindChanging(const std::string& name)
{
    const auto object = engine::FindObject(name);
    return object ? object->GetComponent<ChangingObjectScriptController>() : nullptr;
}

// A missing window manager counts as not busy, so a wait built on this ends instead of hanging.
bool windowsBusy(bool considerIsLoading)
{
    const auto& windows = WindowManager::existing();
    return windows && windows->IsOpened(considerIsLoading);
}

}

// The action is taken by value because the routine still reads it after being suspended.
Routine LuaController::MapChangeObject(ActionScript action, bool showTutorial)
{
    if (action.value != 0)
        if (const auto sound = SoundManager::instance())
            sound->PlayCoinRefill();
    PlayingData::instance().AddCoins(action.value, true);
    const bool previewLink = !showTutorial && StringFunctions::ToLower(action.parametr) == "previewlink";
    auto object = engine::FindObject(action.name);
    // A name with a suffix falls back to the part before its first underscore: "lamp_2" is tried
    // whole, then as "lamp". Without an underscore, find gives npos and the same name is simply
    // looked up again. The menu below still gets the full name.
    if (!object)
        object = engine::FindObject(action.name.substr(0, action.name.find('_')));
    const auto changing = object ? object->GetComponent<ChangingObjectScriptController>() : nullptr;
    const auto& windows = WindowManager::existing();
    if (changing && windows)
    {
        const auto opening = windows->Open<MenuSelect>("WindowSelect", [changing, action, previewLink](MenuSelect& menu) {
            menu.Launch(changing, action.parent, false, action.name, previewLink);
        });
        co_await opening;
        if (const auto menu = windows->selectWindow.As<MenuSelect>())
        {
            // In a fast run nobody is there to choose, so the menu confirms by itself. The
            // training is started on the map and not awaited here; the wait below covers the time
            // the menu stays open.
            if (IsFastRun())
                menu->Select();
            else if (showTutorial)
                if (const auto& map = Controllers::locationMap())
                    map->StartCoroutine(map->TrainingSelectItem(menu));
        }
    }
    // Reached even when no object was found, in which case it ends as soon as no selection window
    // is open or loading. The manager is fetched afresh at each check, since it may go away
    // meanwhile.
    co_await Until([] {
        const auto& current = WindowManager::existing();
        return !current || (!current->isLoadingUiEntity && !current->selectWindow);
    });
}

void LuaController::ChangeObjectInRewind(const ActionScript& action, bool isInMixer)
{
    ChangeObjectInRewind(isInMixer, action.name, action.parametr);
}

void LuaController::ChangeObjectInRewind(bool isInMixer, const std::string& objectName, const std::string& parameter)
{
    const auto changing = FindChanging(objectName);
    if (!changing)
        return;
    // The group's play is only started, as this method is no routine and cannot wait for it;
    // MapSetObject does wait.
    if (changing->changingGroup)
        changing->changingGroup->StartCoroutine(changing->changingGroup->Play());
    const std::string firstVariant = MenuSelect::GetFirstVariant(changing);
    const std::string selectEvent = currentMapName + "Select";
    const auto& settings = ExternalSettingsDefinition::instance();
    const auto prefab = changing.As<ChangingPrefabController>();
    // The direct call needs the mixer, the setting and a prefab controller all together; if one is
    // missing, the choice goes out as an event.
    if (isInMixer && settings && settings->forceReplaceObjectToCompleteInCutsceneInRewind && prefab)
        prefab->SelectWithComplete(firstVariant, true, true);
    else
        EventManager::Invoke(selectEvent, EventManager::EventArguments{changing->Owner().Name(), firstVariant, true, true});
    // The extra names get the first variant of the main object, not one worked out from their own.
    for (const auto& name : SplitNames(parameter))
        EventManager::Invoke(selectEvent, EventManager::EventArguments{name, firstVariant, true, true});
    if (changing->changeAnimationType != ChangeAnimationType::Layer && changing->changeAnimationType != ChangeAnimationType::None)
        changing->changeAnimationType = ChangeAnimationType::NoneWithLoadEffect;
    GameState::ChangeLocation(currentMapName);
}

// Returns false only when one of the two spots is missing, and then nothing has been changed. Only
// the target's look is stored as a global variable; the names in others just receive the event.
bool LuaController::FollowLook(const std::string& targetName, const std::string& sourceName, const std::string& others)
{
    const auto target = FindChanging(targetName);
    const auto source = FindChanging(sourceName);
    if (!target || !source)
        return false;
    // The look of the spot to change that stands where the source's own look stands among the source's looks.
    const std::string variant = MenuSelect::GetSelectedVariant(target, source);
    // The spot hears its own area's events: a follower may stand in another area than the one the scene plays in (the
    // secret room's terrace lamps, lit with its candles from the library).
    const std::string area = target->currentMapName.empty() ? currentMapName : target->currentMapName;
    const std::string setEvent = area + "Set";
    EventManager::Invoke(setEvent, EventManager::EventArguments{target->Owner().Name(), variant, true});
    // These hear the target's area event too, so a name listening in another area would not react.
    for (const auto& name : SplitNames(others))
        EventManager::Invoke(setEvent, EventManager::EventArguments{name, variant, true});
    // The spot keeps the look as a chosen one does, and its area is saved with it: a spot that follows another's look
    // is set after that one's area was saved, and a game closed before the area changed again would bring it back ruined.
    GameState::SetGlobalVariable(variant + "_" + target->Owner().Name(), true);
    GameState::ChangeLocation(area);
    return true;
}

Routine LuaController::MapSetObject(ActionScript action)
{
    if (!FollowLook(action.name, action.resourceName, action.parametr))
        co_return;
    // Looked up again because FollowLook reports only success. The routine then lasts as long as
    // the group on the target's parent plays, or ends at once without such a group.
    const auto target = FindChanging(action.name);
    const auto parent = target ? target->Owner().Parent() : nullptr;
    if (const auto group = parent ? parent->GetComponent<ChangingGroupController>() : nullptr)
        co_await group->Play();
}

Routine LuaController::EnterName(ActionScript action)
{
    const auto& windows = WindowManager::existing();
    if (!windows)
        co_return;
    if (action.name.empty())
        windows->LaunchEnterNameBlocked("Player", "enterName");
    else
        windows->LaunchEnterNameBlocked(action.name, action.text);
    // Loading windows count as busy, so the story does not move on while the name window is still
    // on its way.
    co_await While([] { return windowsBusy(true); });
}

// Without a mission the effect is filed under "all" instead of one map.
void LuaController::AddEffect(const ActionScript& action, const MissionNode* mission, bool async)
{
    GameState::AddOnLocation(0, action.name, mission ? mission->map() : "all", action.resourceName, action.folder, action.tag, 0,
                             async);
}

void LuaController::DeleteEffect(const ActionScript& action, const MissionNode* /*mission*/)
{
    GameState::DeleteFromLocation(0, action.name, "all", action.resourceName, 0);
}

// The name and id are first resolved to the id used in the character list; the removal itself is
// left to whoever listens to the event.
void LuaController::CharacterDelete(const ActionScript& action, int id)
{
    EventManager::Invoke("DestoyObject",
                         EventManager::EventArguments{GetCharacterIdInList(action.name, id), action.seconds, action.boolValue});
}

void LuaController::MapActivate(const ActionScript& action)
{
    MapActivate(action.name);
}

void LuaController::MapActivate(const std::string& mapName)
{
    if (!Controllers::Map)
        return;
    const auto area = Controllers::Map->Find(mapName);
    if (const auto controller = area ? area->GetComponent<PartMapController>() : nullptr)
        controller->Activate();
}

// Ends when the character is gone, the timeout is used up, or it has stood still with an empty
// path for cooldownTime in a row. With a cooldown of 0.5 and frames of 0.1, about five still
// frames end it, and one step in between starts the count over.
Routine LuaController::WaitInPoint_New(std::string /*currentMapName*/, Ref<CharacterBaseScriptController> character, int /*x*/,
                                       int /*y*/, float delayToStartWait, float secondsLeftToTimeout, float cooldownTime)
{
    for (float delay = delayToStartWait; delay > 0.0f; delay -= Time::Delta())
        co_await NextFrame();
    // The character may have disappeared during the delay, so it is checked before its position is
    // read.
    if (!character)
        co_return;
    Vec3 last = character->Owner().Position();
    float cooldown = cooldownTime;
    float timeout = secondsLeftToTimeout;
    while (character && timeout > 0.0f && cooldown > 0.0f)
    {
        // While the character is paused neither counter runs, so a pause cannot use up the timeout
        // or pass for an arrival.
        if (!character->MovePauseCondition())
        {
            // One who stands still with a way still to go waits for someone to let it by: it has not arrived, and the
            // watch goes on until it stands at its end or the watch's own limit is up.
            const Vec3 now = character->Owner().Position();
            const bool underWay = now != last || character->IsPathNotEmpty();
            cooldown = underWay ? cooldownTime : cooldown - Time::Delta();
            // Runs down during walking as well, so it limits the whole unpaused watch and not just
            // the standing still.
            timeout -= Time::Delta();
            last = now;
        }
        co_await NextFrame();
    }
}

}
