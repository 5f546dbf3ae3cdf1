// The interpreter of the older XML form of a mission's story: command lists, each command a library and a word.

#include "story/LuaController.h"

#include "board/files/LevelType.h"
#include "boot/loading/Controllers.h"
#include "boot/loading/LoadingController.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "core/log/Logger.h"
#include "core/services/EventManager.h"
#include "core/util/StringFunctions.h"
#include "debug/DebugMode.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapCanvasController.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "map/areas/PartMapController.h"
#include "objects/effects/EffectController.h"
#include "services/UniversalAnalyticsController.h"
#include "sound/SoundManager.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "story/missions/MissionNode.h"
#include "story/runner/RewindFlags.h"
#include "story/script/ActionScript.h"
#include "story/script/XmlScript.h"

#include <functional>
#include <map>

namespace game
{

namespace
{

using Arguments = EventManager::EventArguments;
/// One word of a library: what it does, given the runner, the command, the mission and the stream.
using Word = std::function<Routine(LuaController&, ActionScript&, const MissionNodePtr&, int)>;
using Library = std::map<std::string, Word>;

// Waited at the top of DoString before the first command. A run that only sets objects skips it.
constexpr float secondsBeforeScript = 0.4f;
// Waited between the last command and SaveMap, in the runs that save at all.
constexpr float secondsBeforeSave = 1.0f;
// Below this a command's seconds count as not given, and the argument is left out of the event
// altogether. The listener then gets a shorter argument list, not a zero.
constexpr float shortestTimed = 0.1f;
// Shared by the black-out words and the black-out text, whose commands cannot set a length of
// their own here.
constexpr float blackOutSeconds = 1.0f;
constexpr float crossFadeSeconds = 0.2f;
// The name the Player words write into a command or pass straight to an event, whatever name the
// command itself carried.
constexpr const char* player = "Player";

// A routine that is already finished. Words that act at once return it, so that RunWord can await
// each word in the same way, whether it takes time or not.
Routine Nothing()
{
    return Routine::Done();
}

/// Acts at once.
Word Call(std::function<void(LuaController&, ActionScript&, const MissionNodePtr&, int)> act)
{
    // The wrapped action is moved into the word and kept for as long as the library, which is
    // static. It must therefore hold nothing of a single run: the runner, command, mission and
    // stream come in anew with each call.
    return [act = std::move(act)](LuaController& lua, ActionScript& action, const MissionNodePtr& mission, int stream) {
        act(lua, action, mission, stream);
        return Nothing();
    };
}

/// Starts its routine on the runner and goes on.
Word Start(std::function<Routine(LuaController&, ActionScript&, const MissionNodePtr&, int)> make)
{
    return [make = std::move(make)](LuaController& lua, ActionScript& action, const MissionNodePtr& mission, int stream) {
        // The routine is handed to the runner and not awaited, so the command list moves on while
        // it still plays. This is the whole difference between zoom_camera, which holds the list
        // up, and zoom_camera_async, which does not.
        lua.StartCoroutine(make(lua, action, mission, stream));
        return Nothing();
    };
}

// The area a command is about: its own mapName, or the runner's current map when the command names
// none.
std::string AreaOf(const LuaController& lua, const ActionScript& action)
{
    return action.mapName.empty() ? lua.currentMapName : action.mapName;
}

/// An event of the area of the command, after which the area's record is written again.
void RaiseOnArea(const LuaController& lua, const ActionScript& action, const std::string& suffix, const Arguments& arguments)
{
    // The area is worked out once and copied, so the event and the record concern the same area
    // even if currentMapName changes in between. The event name is area and suffix with nothing
    // between them: area "Village" with "SetIdle" raises "VillageSetIdle".
    const std::string area = AreaOf(lua, action);
    EventManager::Invoke(area + suffix, arguments);
    GameState::ChangeLocation(area);
}

/// The name or id, with the seconds when they are long enough to count.
Arguments Timed(std::string id, const std::string& resource, float seconds)
{
    Arguments arguments{std::move(id), resource};
    // The third argument is there or not, never zero by default: 0.05 gives a list of two, 0.1 or
    // 2.5 a list of three.
    if (seconds >= shortestTimed)
        arguments.emplace_back(seconds);
    return arguments;
}

// Finds an area's controller by name, or gives null, which callers must test for.
Ref<PartMapController> AreaNamed(const std::string& name)
{
    // The table of area parts is asked first. An entry that is missing or holds null falls through
    // to a search by name under the map object.
    const auto found = LocationMapController::partMaps.find(name);
    if (found != LocationMapController::partMaps.end() && found->second)
        return found->second;
    // The map object may itself be absent, and a found object may carry no PartMapController. Both
    // cases end in null.
    const auto object = Controllers::Map ? Controllers::Map->Find(name) : nullptr;
    return object ? object->GetComponent<PartMapController>() : nullptr;
}

// Shared by the three dispel words, which differ just in the dark and fog flags. The command's
// boolValue is passed through as the third flag, and an unknown area is passed over in silence.
void Dispel(const ActionScript& action, bool dark, bool fog)
{
    if (const auto area = AreaNamed(action.name))
        area->DispelEffects(dark, fog, action.boolValue);
}

// The counterpart of Dispel, with the same flags and the same silence for an unknown area.
void Form(const ActionScript& action, bool dark, bool fog)
{
    if (const auto area = AreaNamed(action.name))
        area->FormEffects(dark, fog, action.boolValue);
}

// Looks an effect up by object name. The out flag tells a missing object from an object without an
// EffectController, since both return null; the state-only play_animation logs just the second
// case.
Ref<EffectController> EffectNamed(const std::string& name, bool& objectFound)
{
    auto object = FindObject(name);
    // An object spawned from a prefab carries "(Clone)" after its name, so "Smoke" also finds
    // "Smoke(Clone)". The exact name wins when both exist.
    if (!object)
        object = FindObject(name + "(Clone)");
    objectFound = static_cast<bool>(object);
    return object ? object->GetComponent<EffectController>() : nullptr;
}

// Any amount but zero plays the sound, a negative one too. The amount is handed to PlayingData in
// each case, with or without a sound manager.
void AddCoins(const ActionScript& action)
{
    if (action.value != 0)
        if (const auto sound = SoundManager::instance())
            sound->PlayCoinRefill();
    PlayingData::instance().AddCoins(action.value, true);
}

// Switches an object off and leaves a global flag about it.
void Deactivate(const ActionScript& action)
{
    if (const auto object = FindObject(action.name))
    {
        // The flag is built from the command's name, so "Gate" sets "Gate_Unload". It is written
        // only when the object was found: a name that matches nothing leaves no flag.
        GameState::SetGlobalVariable(action.name + "_Unload", true);
        object->SetActive(false);
    }
}

// Raises the sprite change on the command's area. The third argument is added just for an animated
// change, so listeners must accept a list of two or three.
void ChangeSprite(LuaController& lua, const ActionScript& action, int stream)
{
    Arguments arguments{lua.GetCharacterIdInList(action.name, stream), action.resourceName};
    if (action.animated)
        arguments.emplace_back(true);
    RaiseOnArea(lua, action, "ChangeSprite", arguments);
}

// Places a character without a walk. Nothing happens when there is no stage director.
void SetPosition(LuaController& lua, const ActionScript& action, int stream)
{
    if (!Controllers::stageDirector)
        return;
    // The name is also turned into a list id for this stream, so a command may mean a character by
    // either. The id is compared as text with the number each character holds.
    const std::string id = lua.GetCharacterIdInList(action.name, stream);
    for (const auto& character : Controllers::stageDirector->characterList)
    {
        // Empty slots in the list are skipped. The loop does not stop at the first match, so each
        // character that fits by name or by id is moved.
        if (!character || (character->name() != action.name && std::to_string(character->id) != id))
            continue;
        // The map name is changed before the position is set, so the new position is given to a
        // character already assigned to its new map.
        if (!action.mapName.empty())
            character->ChangeCurrentMapName(action.mapName);
        character->SetPositionAndRotation(action.xU, action.yU, static_cast<float>(action.rotation), action.x, action.y);
    }
}

// Raises the animation event for both characters and the player. Unlike the map's play word it
// puts no area before the event name and writes no area record.
void Play(LuaController& lua, const ActionScript& action, int stream, bool playerSeconds)
{
    // The two libraries draw the line differently: 0.05 seconds is dropped for a character but
    // sent for the player, for whom just an exact zero means not given.
    const bool withSeconds = playerSeconds ? action.seconds != 0.0f : action.seconds >= shortestTimed;
    Arguments arguments{lua.GetPriority(stream), lua.GetCharacterIdInList(action.name, stream), action.resourceName,
                        action.boolValue};
    if (withSeconds)
        arguments.emplace_back(action.seconds);
    EventManager::Invoke("PlayAnimation", arguments);
}

// The words of the Main module: global variables and a new game. MainLib passes a null mission,
// and none of these words reads it.
const Library& MainWords()
{
    // Built on the first call and shared from then on. Keys must be in lower case, because RunWord
    // lowers the command's word before it looks it up.
    static const Library words{
        {"set_global_variable", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) {
             GameState::SetGlobalVariable(a.name, a.boolValue);
         })},
        {"set_global_int_variable", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) {
             GameState::SetIntGlobalVariable(a.name, a.value);
         })},
        {"new_game", Call([](LuaController& lua, ActionScript&, const MissionNodePtr&, int) { lua.NewGame(true); })},
        // An advert is no reason to wipe the player's progress: the word is kept, and does nothing.
        {"show_ads", Call([](LuaController&, ActionScript&, const MissionNodePtr&, int) {})},
        {"debug", Call([](LuaController&, ActionScript&, const MissionNodePtr&, int) {})},
    };
    return words;
}

// The words of the Map module. Those wrapped in Call or Start let the list go on; the bare ones
// return the runner's routine, and the list waits until it ends. MapLib passes a null mission, so
// no word here may rely on one.
const Library& MapWords()
{
    static const Library words{
        {"wait", [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) { return lua.MapWait(a, s); }},
        {"set_follow_camera",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.MapSetFollowCamera(a); }},
        {"unset_follow_camera", Call([](LuaController& lua, ActionScript&, const MissionNodePtr&, int) {
             // The camera may be absent, and then there is no target to let go of.
             if (lua.mainCamera)
                 lua.mainCamera->UnsetTarget();
         })},
        {"back_camera", [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.MapBackCamera(a); }},
        {"zoom_camera", [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.MapZoomCamera(a); }},
        {"zoom_camera_async",
         Start([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.MapZoomCamera(a); })},
        {"move_camera_to",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.MapMoveCameraTo(a); }},
        {"move_zoom_to",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.MapMoveCameraToAndZoom(a); }},
        {"move_camera_to_point",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.MapMoveCameraToPoint(a); }},
        {"move_zoom_to_point",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.MapMoveCameraToPointAndZoom(a); }},
        {"move_zoom_to_point_async", Start([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) {
             return lua.MapMoveCameraToPointAndZoom(a);
         })},
        {"block_camera", Call([](LuaController& lua, ActionScript&, const MissionNodePtr&, int) { lua.BlockCamera(); })},
        {"unblock_camera", Call([](LuaController& lua, ActionScript&, const MissionNodePtr&, int) { lua.UnblockCamera(); })},
        {"add", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) { lua.MapAdd(a, s); })},
        {"add_async",
         Start([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) { return lua.MapAddAsync(a, s); })},
        {"block_character",
         Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) { lua.MapBlockCharacter(a, s); })},
        {"del", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             // The name goes through the stream's character list first, so the listener gets an
             // id, not the name as written in the script.
             RaiseOnArea(lua, a, "DestoyObject", {lua.GetCharacterIdInList(a.name, s), a.seconds, a.boolValue});
         })},
        {"activate", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { lua.MapActivate(a.name); })},
        {"deactivate", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) { Deactivate(a); })},
        {"load_map", Call([](LuaController& lua, ActionScript&, const MissionNodePtr&, int) {
             // The map is saved before the loading begins, so the state reached so far is stored
             // first. The save takes place even when there is no loader.
             LuaController::SaveMap();
             if (lua.loader)
                 lua.loader->Loading(LevelType::None, -1, "LocationMap", "", false, true);
         })},
        {"add_coins", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) { AddCoins(a); })},
        {"play", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             RaiseOnArea(lua, a, "ObjectPlayAnimation", Timed(lua.GetCharacterIdInList(a.name, s), a.resourceName, a.seconds));
         })},
        {"set_idle", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             RaiseOnArea(lua, a, "SetIdle", Timed(lua.GetCharacterIdInList(a.name, s), a.resourceName, a.seconds));
         })},
        {"change_sprite",
         Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) { ChangeSprite(lua, a, s); })},
        {"set_on_click_action", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) {
             // Here the name is sent as written, without a lookup in the character list.
             RaiseOnArea(lua, a, "SetOnClickAction", {a.name, a.resourceName});
         })},
        {"change_object",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.MapChangeObject(a, false); }},
        {"change_object_training", [](LuaController& lua, ActionScript& a, const MissionNodePtr&,
                                      int) { return lua.MapChangeObject(a, !lua.IsFastRun()); }},
        {"set_object", [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.MapSetObject(a); }},
        {"dispel_fog", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) { Dispel(a, false, true); })},
        {"dispel_dark", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) { Dispel(a, true, false); })},
        {"dispel_effects", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) { Dispel(a, true, true); })},
        {"form_fog", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) { Form(a, false, true); })},
        {"form_dark", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) { Form(a, true, false); })},
        {"form_effects", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) { Form(a, true, true); })},
        {"dispel_fog_radius", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) {
             // The whole-number value serves as the radius, and xU and yU as the centre.
             if (const auto area = AreaNamed(a.name))
                 area->DispelFogOnRadius(a.xU, a.yU, static_cast<float>(a.value), a.boolValue, a.seconds);
         })},
        {"dispel_fog_circle",
         Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { lua.DispelFogCircle(a); })},
        {"dispel_fog_circle_radius",
         Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { lua.DispelFogCircle(a); })},
        {"set_dark", Start([](LuaController&, ActionScript& a, const MissionNodePtr&, int) -> Routine {
             // The value is a percentage: 40 asks for a darkness of 0.4, reached over the
             // command's seconds. An unknown area gives a finished routine, so Start has something
             // to run in either case.
             const auto area = AreaNamed(a.name);
             return area ? area->SetDark(static_cast<float>(a.value) / 100.0f, a.seconds) : Nothing();
         })},
    };
    return words;
}

// The words of the Character module. Most turn the name into an id for the current stream and
// raise an event without an area; the mission is null here too.
const Library& CharacterWords()
{
    static const Library words{
        {"move", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) { lua.CharacterMoveXY(a, s); })},
        {"move_to_object",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) -> Routine {
             // The walk is not awaited directly but entered under its stream as a second
             // coroutine. The list still waits for it, through AwaitSecondCoroutine.
             return lua.AwaitSecondCoroutine(s, lua.CharacterMoveToObject(a, s));
         }},
        {"move_to_player", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) {
             EventManager::Invoke("MoveObjectToPlayer", a.name);
         })},
        {"wait_on_point",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) -> Routine {
             // Entered under the stream in the same way as move_to_object, so the runner knows of
             // the wait as well.
             return lua.AwaitSecondCoroutine(s, lua.WaitCharacterOnPoint(a, s));
         }},
        {"wait_on_start",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.CharacterWaitOnStart(a); }},
        {"set_position", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) { SetPosition(lua, a, s); })},
        {"rotate", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             EventManager::Invoke("Rotate", Arguments{lua.GetCharacterIdInList(a.name, s), a.rotation, a.seconds});
         })},
        {"play", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) { Play(lua, a, s, false); })},
        {"set_idle", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             EventManager::Invoke("SetIdle", Timed(lua.GetCharacterIdInList(a.name, s), a.resourceName, a.seconds));
         })},
        {"attach_to_object", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             EventManager::Invoke("AttachToObject", Arguments{lua.GetCharacterIdInList(a.name, s), a.targetName, a.resourceName,
                                                              a.rotation, a.xU, a.yU});
         })},
        {"thought", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             EventManager::Invoke("Thought", Arguments{lua.GetPriority(s), lua.GetCharacterIdInList(a.name, s), a.text});
         })},
        {"endtalk", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             EventManager::Invoke("EndTalk", lua.GetCharacterIdInList(a.name, s));
         })},
        {"del", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) { lua.CharacterDelete(a, s); })},
        {"disappear_dialogs", [](LuaController& lua, ActionScript& a, const MissionNodePtr&,
                                 int) { return lua.IsFastRun() ? Nothing() : lua.DisappearDialogs(a, true); }},
    };
    return words;
}

// The words of the Player module. They reuse the character routines by putting the player's name
// into the command.
const Library& PlayerWords()
{
    static const Library words{
        {"move", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             // Overwrites whatever name the command carried. The command is RunWord's own copy, so
             // the parsed script stays as it was and can be run again.
             a.name = player;
             lua.CharacterMoveXY(a, s);
         })},
        {"set_position", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             a.name = player;
             SetPosition(lua, a, s);
         })},
        {"thought", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             a.name = player;
             EventManager::Invoke("Thought", Arguments{lua.GetPriority(s), lua.GetCharacterIdInList(a.name, s), a.text});
         })},
        {"move_and_back",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) { return lua.PlayerMoveAndBack(a, s); }},
        {"move_to_click",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) { return lua.PlayerMoveToClick(a, s); }},
        {"move_to_object",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) { return lua.PlayerMoveToObject(a, s); }},
        {"wait_on_point",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) { return lua.WaitPlayerOnPoint(a, s); }},
        {"wait_on_start",
         [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.PlayerWaitOnStart(a); }},
        {"rotate", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) {
             // The player's name is sent directly, with no id lookup. It is made a std::string so
             // that the event carries text and not a bare character pointer.
             EventManager::Invoke("Rotate", Arguments{std::string(player), a.rotation, a.seconds});
         })},
        {"play", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             a.name = player;
             // The last argument selects the player's rule for seconds, under which any value but
             // zero is passed on.
             Play(lua, a, s, true);
         })},
        {"endtalk", Call([](LuaController&, ActionScript&, const MissionNodePtr&, int) {
             EventManager::Invoke("EndTalk", std::string(player));
         })},
    };
    return words;
}

// The version of play_animation that does not hold the list up. A missing effect or an empty
// animation name leaves things as they are.
void PlayEffectAnimation(const ActionScript& action)
{
    bool objectFound = false;
    const auto effect = EffectNamed(action.name, objectFound);
    if (!effect || action.resourceName.empty())
        return;
    // The match is exact, capitals included. Any other parametr, an empty one too, starts the
    // animation without a blend.
    if (action.parametr == "CrossFade")
        effect->CrossFadeAnimation(action.resourceName, crossFadeSeconds);
    else
        effect->PlayAnimation(action.resourceName);
}

// The words of the Effects module, the one ordinary library that is given the mission. It reaches
// the runner as a raw pointer and is null when the script runs without a mission. The two
// add_effect words differ just in the last flag.
const Library& EffectsWords()
{
    static const Library words{
        {"add_effect",
         Call([](LuaController& lua, ActionScript& a, const MissionNodePtr& m, int) { lua.AddEffect(a, m.get(), false); })},
        {"add_effect_async",
         Call([](LuaController& lua, ActionScript& a, const MissionNodePtr& m, int) { lua.AddEffect(a, m.get(), true); })},
        {"del_effect",
         Call([](LuaController& lua, ActionScript& a, const MissionNodePtr& m, int) { lua.DeleteEffect(a, m.get()); })},
        {"play_animation", [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.PlayAnimation(a); }},
        {"play_animation_async",
         Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) { PlayEffectAnimation(a); })},
        {"add_animation", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { lua.AddAnimation(a); })},
        {"shakecamera",
         Start([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.ShakeCamera(a); })},
        {"appear_black_lines", Call([](LuaController& lua, ActionScript&, const MissionNodePtr&, int) {
             // The canvas may be absent, so each word that draws on it tests for it first.
             if (lua.canvasButton)
                 lua.canvasButton->BlackLinesAppear();
         })},
        {"disappear_black_lines", Call([](LuaController& lua, ActionScript&, const MissionNodePtr&, int) {
             if (lua.canvasButton)
                 lua.canvasButton->BlackLinesDisappear();
         })},
        {"appear_black_out", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) {
             // The target is looked up by name at the moment the word runs, and the result is
             // passed on as found, without a test here.
             if (lua.canvasButton)
                 lua.canvasButton->BlackOutAppear(FindObject(a.targetName), blackOutSeconds);
         })},
        {"disappear_black_out", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) {
             if (lua.canvasButton)
                 lua.canvasButton->BlackOutDisappear(FindObject(a.targetName), blackOutSeconds);
         })},
        {"show_black_out_text", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) {
             if (lua.canvasButton)
                 lua.canvasButton->ShowBlackOutText(a.text, blackOutSeconds);
         })},
        {"entername", [](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { return lua.EnterName(a); }},
        {"appear_interface", Call([](LuaController&, ActionScript&, const MissionNodePtr&, int) {
             if (const auto& map = Controllers::locationMap())
             {
                 map->AppearTableInterface();
                 // The buttons' routine runs on the map controller and not on this runner, and
                 // nobody awaits it, so the next command may start before the buttons are in
                 // place.
                 map->StartCoroutine(map->AppearButtonInterface(true, true));
             }
         })},
        {"disappear_interface", Call([](LuaController&, ActionScript&, const MissionNodePtr&, int) {
             if (const auto& map = Controllers::locationMap())
             {
                 map->DisappearTableInterface();
                 // Started on the map controller and not awaited, as in appear_interface.
                 map->StartCoroutine(map->DisappearButtonInterface(true, true));
             }
         })},
        {"open_taskwindow", Call([](LuaController&, ActionScript&, const MissionNodePtr&, int) {
             if (const auto& map = Controllers::locationMap())
                 map->RunTaskWindow();
         })},
        {"open_doors", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) {
             EventManager::Invoke("DoorsOpen", Arguments{a.name, a.targetName});
         })},
        {"close_doors", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) {
             EventManager::Invoke("DoorsClose", Arguments{a.name, a.targetName});
         })},
    };
    return words;
}

/// The state-only words: only what leaves a lasting change acts, at once.
const Library& SetWords()
{
    // Copies a ready word out of another library. at() throws for a missing key, so renaming a
    // word there breaks this table on its first use instead of quietly dropping the word.
    static const auto from = [](const Library& library, const char* word) { return library.at(word); };
    // The module of a command is not looked at in this mode, so one entry answers for every
    // library that has the word. Words left out, such as camera moves and walks, do nothing here.
    // Both add_effect words pass false, so the async form is treated as the plain one.
    static const Library words{
        {"add_effect",
         Call([](LuaController& lua, ActionScript& a, const MissionNodePtr& m, int) { lua.AddEffect(a, m.get(), false); })},
        {"add_effect_async",
         Call([](LuaController& lua, ActionScript& a, const MissionNodePtr& m, int) { lua.AddEffect(a, m.get(), false); })},
        {"del_effect", from(EffectsWords(), "del_effect")},
        {"open_doors", from(EffectsWords(), "open_doors")},
        {"close_doors", from(EffectsWords(), "close_doors")},
        {"add_coins", from(MapWords(), "add_coins")},
        {"add", from(MapWords(), "add")},
        {"activate", from(MapWords(), "activate")},
        {"deactivate", from(MapWords(), "deactivate")},
        {"set_idle", from(MapWords(), "set_idle")},
        {"set_on_click_action", from(MapWords(), "set_on_click_action")},
        {"change_sprite", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             // With the flag cleared ChangeSprite leaves out its third argument, and the sprite
             // changes without the animated form.
             a.animated = false;
             ChangeSprite(lua, a, s);
         })},
        {"play", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) {
             // A separate event replaces ObjectPlayAnimation, and the name is sent as written,
             // without an id lookup.
             RaiseOnArea(lua, a, "ObjectRewindAnimation", Timed(a.name, a.resourceName, a.seconds));
         })},
        {"play_animation", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) {
             // An object that does not exist is passed over; one that exists without an
             // EffectController is logged, as that points to a mistake in the script or the scene.
             bool objectFound = false;
             if (const auto effect = EffectNamed(a.name, objectFound))
                 effect->RewindAnimation(a.resourceName);
             else if (objectFound)
                 Logger::LogError("Не найден EffectController у " + a.name);
         })},
        {"del", Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int s) {
             // Both the Character and the Map module have a del, and here they share one entry. So
             // the word does the work of both: it removes a character and raises the area's event
             // for an object.
             lua.CharacterDelete(a, s);
             RaiseOnArea(lua, a, "DestoyObject", {lua.GetCharacterIdInList(a.name, s), a.seconds, a.boolValue});
         })},
        {"change_object",
         Call([](LuaController& lua, ActionScript& a, const MissionNodePtr&, int) { lua.ChangeObjectInRewind(a, false); })},
        {"dispel_fog", Call([](LuaController&, ActionScript& a, const MissionNodePtr&, int) {
             // Dark and fog go together and the flag is forced on, whatever the command says. The
             // other dispel words share this entry below, so a radius or a circle clears the
             // effects of the whole named area.
             a.boolValue = true;
             Dispel(a, true, true);
         })},
        {"set_dark", Start([](LuaController&, ActionScript& a, const MissionNodePtr&, int) -> Routine {
             // Zero seconds in place of the command's own, so a rewind does not wait for a slow
             // change of light.
             a.seconds = 0.0f;
             const auto area = AreaNamed(a.name);
             return area ? area->SetDark(static_cast<float>(a.value) / 100.0f, a.seconds) : Nothing();
         })},
    };
    // A table cannot refer to its own entries while it is being built, so the words that behave
    // alike are added in a second step, to a copy. emplace leaves an existing key alone, so a word
    // defined above would keep its own meaning.
    static const Library withTwins = [] {
        Library all = words;
        all.emplace("play_animation_async", all.at("play_animation"));
        for (const char* twin : {"change_object_training", "set_object"})
            all.emplace(twin, all.at("change_object"));
        for (const char* twin : {"dispel_dark", "dispel_effects", "dispel_fog_radius", "dispel_fog_circle"})
            all.emplace(twin, all.at("dispel_fog"));
        return all;
    }();
    return withTwins;
}

/// Every word of a library costs its frame, a word that the library lacks that frame alone.
Routine RunWord(Ref<LuaController> lua, const Library& (*library)(), ActionScript action, MissionNodePtr mission, int stream)
{
    // The library comes as a function, so its table is built when first needed. The table is
    // static, and the reference to it stays good across the waits below. The command is held by
    // value in this routine's frame, and the words receive a reference to that copy.
    const auto& words = library();
    // Capitals in the script's word do not matter: "Zoom_Camera" finds "zoom_camera". A word that
    // is not found is no error.
    const auto word = words.find(StringFunctions::ToLower(action.action));
    if (word != words.end() && lua)
        co_await word->second(*lua, action, mission, stream);
    co_await NextFrame();
}

}

// Runs a whole script: stage lists, then completion commands, then the script queued to follow. A
// prestart pass uses each list's prestart commands and leaves out the mission's start and finish,
// the save and the analytics.
Routine LuaController::DoString(std::shared_ptr<XmlScript> xmlScript, bool lastMission, MissionNodePtr mission, bool prestart)
{
    if (!prestart)
    {
        // Set before the first wait, so nobody who looks at the flag during the opening pause
        // takes the mission for ended.
        SetIsEnded(false);
        PlayingData::instance().MissionStart(mission);
    }
    if (!OnlySetObects)
        co_await Seconds(secondsBeforeScript);
    if (!xmlScript)
        co_return;
    // Started beside the script and not awaited, so the commands below are not held up by it.
    if (!prestart && lastMission)
        StartCoroutine(WaitScriptIsEndedCoroutine(mission));
    // Kept in one variable so that the debug list removes the very name it was given. Without a
    // mission the script's own name serves.
    const std::string runName = mission ? mission->nameForAnalytics() : xmlScript->name;
    DebugMode::cutscenesList().Add(runName);

    for (const auto& list : xmlScript->actionScriptsList)
    {
        // A list marked -1 runs at any stage; one marked 2 runs just while the mission is at stage
        // 2. The stage is read again for each list, and without a mission no list is skipped.
        if (mission && list.countOfAction != -1 && list.countOfAction != mission->currentStage())
            continue;
        // Each command is awaited before the next begins, so the order in the XML is the order on
        // screen, except for words that start something and go on.
        for (const auto& command : (prestart ? list.prestart : list.main).actionScript)
            co_await StartCoroutine(FindAndRunFunction(command, mission, mainStreamId));
    }
    // The flag is read after the stage lists, so their commands can still set it. For a mission
    // with id 12 its name is "mission_12_on_completing"; while it is unset the completion commands
    // are left out.
    if (mission && !xmlScript->onComplete.actionScript.empty() &&
        GameState::GetGlobalVariable("mission_" + std::to_string(mission->GetID()) + "_on_completing"))
        for (const auto& command : xmlScript->onComplete.actionScript)
            co_await StartCoroutine(FindAndRunFunction(command, mission, mainStreamId));
    // The member is read once into a local, so the loops keep to the same script across their
    // waits. Its main lists all run, with no test of the stage.
    if (const auto after = afterMainScript)
    {
        for (const auto& list : after->actionScriptsList)
            for (const auto& command : list.main.actionScript)
                co_await StartCoroutine(FindAndRunFunction(command, mission, mainStreamId));
        // Cleared once its last command is through, so the following script runs a single time.
        afterMainScript = nullptr;
    }
    DebugMode::cutscenesList().Remove(runName);
    // Just a run that was really played saves here. One that only sets objects, an instant rewind
    // and a prestart pass go by without the pause and the save.
    if (!OnlySetObects && !rewind::isInstant() && !prestart)
    {
        co_await Seconds(secondsBeforeSave);
        SaveMap();
    }
    // From here on the code closes the mission, which a prestart pass never opened.
    if (prestart)
        co_return;
    // Sent before MissionFinish, while PlayingData still has the mission started above.
    if (mission)
        UniversalAnalyticsController::instance().MissionComplete(mission->nameForAnalytics(),
                                                                 PlayingData::instance().currentLevel(), mission->currentValue());
    // Not awaited: the mission is marked as ended without waiting for the downloads.
    StartCoroutine(DownloadAvailableBundlesIfNeedAndReplaceMaps(true));
    if (const auto& map = Controllers::locationMap())
        map->statistic.AddMissions();
    PlayingData::instance().MissionFinish();
    // Comes last, so whoever waits for this flag finds the mission already finished in
    // PlayingData.
    SetIsEnded(true);
}

// Sends one command to its module's library and returns when the word is done. The command is
// taken by value, so words may change it freely.
Routine LuaController::FindAndRunFunction(ActionScript action, MissionNodePtr mission, int streamId)
{
    // In this mode every command goes to the state-only table, whatever its module.
    if (OnlySetObects)
    {
        co_await StartCoroutine(SetLib(action, mission, streamId));
        co_return;
    }
    // Module names are compared exactly, capitals included, unlike the words. A command with an
    // unknown module falls through and costs one frame.
    if (action.module == "Map")
        co_await StartCoroutine(MapLib(action, streamId));
    else if (action.module == "Main")
        co_await StartCoroutine(MainLib(action, streamId));
    else if (action.module == "Character")
        co_await StartCoroutine(CharacterLib(action, streamId));
    else if (action.module == "Player")
        co_await StartCoroutine(PlayerLib(action, streamId));
    else if (action.module == "Effects")
        co_await StartCoroutine(EffectsLib(action, mission, streamId));
    // A frame on top of the one RunWord waits, so an ordinary command takes at least both. The
    // state-only branch returns earlier and saves this one.
    co_await NextFrame();
}

// Not a coroutine itself: it passes back RunWord's routine, which takes over the command. The same
// holds for the other library methods below.
Routine LuaController::MainLib(ActionScript action, int currentStreamId)
{
    return RunWord(this, &MainWords, std::move(action), nullptr, currentStreamId);
}

Routine LuaController::MapLib(ActionScript action, int currentStreamId)
{
    return RunWord(this, &MapWords, std::move(action), nullptr, currentStreamId);
}

Routine LuaController::CharacterLib(ActionScript action, int currentStreamId)
{
    return RunWord(this, &CharacterWords, std::move(action), nullptr, currentStreamId);
}

Routine LuaController::PlayerLib(ActionScript action, int currentStreamId)
{
    return RunWord(this, &PlayerWords, std::move(action), nullptr, currentStreamId);
}

// Passes the mission on, since adding and deleting effects needs it.
Routine LuaController::EffectsLib(ActionScript action, MissionNodePtr mission, int currentStreamId)
{
    return RunWord(this, &EffectsWords, std::move(action), std::move(mission), currentStreamId);
}

// Passes the mission on too, because the table holds effect words.
Routine LuaController::SetLib(ActionScript action, MissionNodePtr mission, int currentStreamId)
{
    return RunWord(this, &SetWords, std::move(action), std::move(mission), currentStreamId);
}

// Enters the routine under the stream and waits for what AddSecondCoroutine returns. The routine
// is moved in, so the caller has no further hold on it.
Routine LuaController::AwaitSecondCoroutine(int streamId, Routine routine)
{
    co_await AddSecondCoroutine(streamId, std::move(routine));
}

}
