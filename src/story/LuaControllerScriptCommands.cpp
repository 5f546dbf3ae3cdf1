// The routines behind the older XML script's camera, wait and movement words.

#include "story/LuaController.h"

#include "boot/loading/Controllers.h"
#include "boot/resources/ResourcesManager.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/director/StageDirector.h"
#include "characters/player/PlayerController.h"
#include "core/services/EventManager.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "map/areas/PartMapController.h"
#include "objects/effects/EffectController.h"
#include "state/GameState.h"
#include "story/script/ActionScript.h"

#include <cmath>

namespace game
{

namespace
{

using Arguments = EventManager::EventArguments;

// Used by the camera moves and the zoom; pulling back has its own shorter fallback in the next
// constant.
constexpr float defaultCameraSeconds = 0.85f;
constexpr float defaultBackSeconds = 0.65f;
// The limit is exclusive for durations, so exactly 0.1 still falls back, while DispelFogCircle
// keeps a radius of exactly 0.1.
constexpr float shortestMove = 0.1f;
// Wait really sleeps this long per step. WaitInPoint takes the same amount off its patience once
// per frame, however long the frame lasted, so 25 runs out after about 250 idle frames: some 4
// seconds at 60 frames a second, 8 at 30.
constexpr float waitStep = 0.1f;
/// Idle frames, a tenth each, before a parallel stream gives up waiting for its figure.
constexpr float waitInPointPatience = 25.0f;
constexpr float secondsAtTheTurn = 0.75f;
constexpr float effectSettleSeconds = 0.5f;
constexpr float effectCrossFadeSeconds = 0.2f;
constexpr float enginePointTolerance = 0.2f;
constexpr int defaultFacing = 45;
constexpr const char* charactersLayer = "Default";
constexpr const char* playerName = "Player";

float CameraSeconds(float seconds, float fallback)
{
    return seconds > shortestMove ? seconds : fallback;
}

Vec3 PointOf(const ActionScript& action)
{
    // An engine point wins over the cell, and one non-zero coordinate is enough to select it.
    // Since (0, 0) means that none was given, the engine origin itself cannot be asked for this
    // way.
    if (action.xU != 0.0f || action.yU != 0.0f)
        return {action.xU, action.yU, 0.0f};
    // The cell is looked up in the default part map, whatever area the command names.
    return LocationMapController::GetPosition(LocationMapController::defaultPartMapName, PointInArray(action.x, action.y));
}

int FacingOf(const ActionScript& action)
{
    // Zero counts as no facing given, so a script that writes 0 gets 45.
    return std::abs(action.rotation) < 1 ? defaultFacing : action.rotation;
}

Ref<PlayerController> ThePlayer()
{
    // The scene search runs when no player is registered. It may find nothing as well, so the
    // result has to be tested before use.
    return Controllers::Player ? Controllers::Player : FindComponent<PlayerController>();
}

Ref<CharacterBaseScriptController> LastNamed(const std::string& name)
{
    if (!Controllers::stageDirector)
        return nullptr;
    const auto& characters = Controllers::stageDirector->characterList;
    // Searching from the back picks the entry nearest the list's end when several figures share a
    // name. Empty entries are stepped over before their name is read.
    const auto last = std::find_if(characters.rbegin(), characters.rend(),
                                   [&](const auto& character) { return character && character->name() == name; });
    return last == characters.rend() ? nullptr : *last;
}

/// The figure of that name or id stands on the cell, in that area when one is named. A figure without a cell yet is put
/// there while the story plays.
bool StandsOn(const std::string& mapName, const std::string& name, int x, int y, bool storyRests)
{
    // The player's name goes through ThePlayer rather than the director's lookup, so waiting for
    // the player works without a director.
    const auto character = name == playerName           ? Ref<CharacterBaseScriptController>(ThePlayer())
                           : Controllers::stageDirector ? Controllers::stageDirector->GetCharacter(name)
                                                        : nullptr;
    if (!character)
        return false;
    // This makes the test more than a query: it can move the figure. Cell (0, 0) is the mark for
    // not placed yet, and without the placement a wait on such a figure would have no cell to
    // match. Once the story rests, the figure is left alone.
    if (character->currentPoint.isZero() && !storyRests)
        character->SetPosition(x, y);
    // An empty area name matches the figure in whatever area it is.
    return character->currentPoint == PointInArray(x, y) && (mapName.empty() || character->currentMapName == mapName);
}

/// Sends a figure to a queued point, in its area or across to another.
void SendTo(const std::string& who, ScriptsPriority priority, const UPoint& point, const std::string& clickArea,
            const std::string& ownArea)
{
    // The arguments are positional: priority, figure, cell, then the area for a change of map,
    // then the rotation, then the engine position if the point has one. CharacterMoveXY builds its
    // lists in the same order, so a change here has to be made there too.
    const bool same = clickArea == ownArea;
    Arguments arguments{priority, who, point.tilePosition()};
    if (!same)
        arguments.emplace_back(clickArea);
    arguments.emplace_back(point.rotation);
    if (point.isEnginePoint)
        arguments.emplace_back(point.uPosition());
    EventManager::Invoke(same ? "MoveToPoint" : "ChangeMapAndMoveToPoint", arguments);
}

}

// The command is taken by value, here and in the other routines, because a coroutine goes on after
// its caller has returned and a reference could by then point at nothing. The camera is handed the
// object's position, not the object, unlike in MapSetFollowCamera. A missing object or camera ends
// the command at once, so the script goes on.
Routine LuaController::MapMoveCameraTo(ActionScript action)
{
    const auto target = engine::FindObject(action.name);
    if (!target || !mainCamera)
        co_return;
    co_await mainCamera->MoveToPoint(CameraSeconds(action.seconds, defaultCameraSeconds), target->Position());
}

Routine LuaController::MapMoveCameraToAndZoom(ActionScript action)
{
    const auto target = engine::FindObject(action.name);
    if (!target || !mainCamera)
        co_return;
    co_await mainCamera->MoveAndZoomToPoint(CameraSeconds(action.seconds, defaultCameraSeconds), action.zoom, target->Position());
}

Routine LuaController::MapMoveCameraToPoint(ActionScript action)
{
    if (mainCamera)
        co_await mainCamera->MoveToPoint(CameraSeconds(action.seconds, defaultCameraSeconds), PointOf(action));
}

Routine LuaController::MapMoveCameraToPointAndZoom(ActionScript action)
{
    if (mainCamera)
        co_await mainCamera->MoveAndZoomToPoint(CameraSeconds(action.seconds, defaultCameraSeconds), action.zoom,
                                                PointOf(action));
}

Routine LuaController::MapZoomCamera(ActionScript action)
{
    // Only an exact zero takes the default here. A zoom of 0.05 seconds is passed on as it is,
    // where the moves would replace it.
    if (mainCamera)
        co_await mainCamera->ZoomTo(action.seconds == 0.0f ? defaultCameraSeconds : action.seconds,
                                    static_cast<float>(action.zoom));
}

Routine LuaController::MapBackCamera(ActionScript action)
{
    if (mainCamera)
        co_await mainCamera->BackCamera(CameraSeconds(action.seconds, defaultBackSeconds));
}

Routine LuaController::MapSetFollowCamera(ActionScript action)
{
    const auto target = engine::FindObject(action.name);
    // The time goes to the camera unchanged, with no fallback for zero.
    if (target && mainCamera)
        co_await mainCamera->SetTarget(target, action.zoom, action.seconds);
}

Routine LuaController::PlayAnimation(ActionScript action)
{
    auto object = engine::FindObject(action.name);
    // The second lookup serves objects that carry the suffix of an instantiated copy: "Door" is
    // tried first, then "Door(Clone)".
    if (!object)
        object = engine::FindObject(action.name + "(Clone)");
    const auto effect = object ? object->GetComponent<EffectController>() : nullptr;
    if (!effect)
        co_return;
    if (action.parametr == "CrossFade")
        effect->CrossFadeAnimation(action.resourceName, effectCrossFadeSeconds);
    else
        effect->PlayAnimation(action.resourceName);
    // The first poll comes after half a second, which also covers the 0.2 seconds of a cross-fade.
    // The command therefore lasts at least that long, even for a shorter animation.
    co_await Seconds(effectSettleSeconds);
    // The reference is tested again at each poll, so an effect that goes away ends the wait
    // instead of being called.
    co_await While([effect] { return effect && effect->IsPlaying(); });
}

// Rolls the camera along a sine wave that loses a quarter of its strength each time the wave
// changes sign. The default 0.75 goes 0.56, 0.42, 0.32, 0.24, 0.18 and stops below 0.2 after five
// changes. At speed 30 a half wave takes about 0.105 seconds, so that is roughly half a second.
Routine LuaController::ShakeCamera(ActionScript action)
{
    constexpr float speed = 30.0f;
    constexpr float damping = 0.75f;
    constexpr float smallest = 0.2f;
    constexpr float limitSeconds = 20.0f;
    const auto camera = Controllers::mainCamera;
    if (!camera)
        co_return;
    auto& view = camera->Owner();
    // The command gives the strength in hundredths: 150 becomes 1.5 degrees of roll. A value of 20
    // or less, other than zero, does not pass the loop's limit and gives no shake.
    float amplitude = action.value != 0 ? static_cast<float>(action.value) / 100.0f : 0.75f;
    int lastSign = 1;
    // Sign changes are noticed once per frame, so long frames can miss some and slow the fading;
    // the 20-second limit bounds the loop in that case.
    for (float t = 0.0f; amplitude > smallest && t <= limitSeconds; t += Time::Delta())
    {
        const float a = std::sin(t * speed);
        const int sign = a >= 0.0f ? 1 : -1;
        if (sign != lastSign)
            amplitude = std::max(amplitude * damping, 0.0f);
        lastSign = sign;
        view.SetLocalEuler({0.0f, 0.0f, a * amplitude});
        co_await NextFrame();
    }
    // Without this the roll of the last frame would stay on the view. All three angles are set, so
    // a local rotation from before the shake does not come back.
    if (camera)
        view.SetLocalEuler({0.0f, 0.0f, 0.0f});
}

void LuaController::MapAdd(const ActionScript& action, int id)
{
    // A figure of that name on the map is taken as it stands; otherwise one comes from its bundle to the command's cell.
    if (!LastNamed(action.name) && Controllers::stageDirector)
    {
        const auto object = LocationMapController::AddCharacterFromBundle(action.name);
        const auto character = object ? object->GetComponent<CharacterBaseScriptController>() : nullptr;
        if (!character)
            return;
        // The figure is set up before the director gets it, so the director's list does not
        // receive one without its cell and layer.
        character->Init(action, charactersLayer, LocationMapController::engineTileWidth, LocationMapController::engineTileHeight);
        Controllers::stageDirector->AddCharacter(character);
    }
    // Reached for a figure that already stood on the map as well as for a new one. A bundle that
    // yields no usable figure has returned above and blocks nothing.
    MapBlockCharacter(action, id);
}

Routine LuaController::MapAddAsync(ActionScript action, int id)
{
    MapAdd(action, id);
    // The extra frame separates the arrival of the figure from the script's next command.
    co_await NextFrame();
}

void LuaController::DispelFogCircle(const ActionScript& action)
{
    // The target name is the figure at the centre of the circle, and the plain name is the area
    // whose fog is lifted. The centre is read once, so the circle does not follow a figure that
    // walks on.
    const auto centre = Controllers::stageDirector ? Controllers::stageDirector->GetCharacter(action.targetName) : nullptr;
    const auto found = LocationMapController::partMaps.find(action.name);
    if (!centre || found == LocationMapController::partMaps.end() || !found->second)
        return;
    const float seconds = action.seconds > shortestMove ? action.seconds : 1.0f;
    const float divider = action.value < 1 ? 2.0f : static_cast<float>(action.value);
    // A radius under 0.1 is passed as no radius at all, not as a tiny circle. Likewise a time of
    // 0.1 or less becomes 1 second, and a divider below 1 becomes 2.
    const auto radius = action.radius < shortestMove ? std::nullopt : std::optional(action.radius);
    found->second->DispelEffects(false, true, action.boolValue, seconds, divider, centre->Owner().Position(), radius);
}

void LuaController::AddAnimation(const ActionScript& action)
{
    const auto object = engine::FindObject(action.name);
    const auto resources = ResourcesManager::instance();
    if (!object || !resources)
        return;
    // The clip is registered under the bare resource name, not the path, so "Wave" is loaded from
    // "GlobalMap/Animations/Wave" and later played as "Wave". If it does not load, no Animation
    // component is added to the object.
    const auto clip = resources->LoadResource<AnimationClip>("GlobalMap/Animations/" + action.resourceName);
    if (clip)
        object->GetOrAddComponent<Animation>()->AddClip(action.resourceName, clip);
}

Routine LuaController::MapWait(ActionScript action, int currentStreamId)
{
    co_await Wait(action.seconds, currentStreamId);
}

Routine LuaController::Wait(float countdownValue, int currentStreamId)
{
    // Time is counted in whole steps of 0.1, so 0.25 takes three steps and lasts about 0.3
    // seconds. Zero or less returns at once.
    float countdown = countdownValue;
    while (countdown > 0.0f)
    {
        // The pause is tested before the stream's state: a paused wait neither counts down nor
        // breaks its stream. A step already begun when the pause comes is still counted.
        if (isPaused)
        {
            co_await NextFrame();
            continue;
        }
        // While the story plays, a stream that is no longer busy is broken here instead of
        // sleeping out the rest of its time.
        if (!isEnded() && !CheckIsBuzy(currentStreamId, GetPriority(currentStreamId)))
        {
            BreakAsyncScript(currentStreamId, false);
            co_return;
        }
        co_await Seconds(waitStep);
        countdown -= waitStep;
    }
}

Routine LuaController::WaitInPoint(std::string mapName, std::string name, int x, int y, int currentStreamId)
{
    float patience = waitInPointPatience;
    while (true)
    {
        // Arrival is tested first, so a figure already in place ends the wait without its stream
        // being broken, even in the frame where patience would run out.
        if (StandsOn(mapName, name, x, y, isEnded()))
            co_return;
        if (!isEnded() && !CheckIsBuzy(currentStreamId, GetPriority(currentStreamId)))
        {
            BreakAsyncScript(currentStreamId, false);
            co_return;
        }
        // Patience is never refilled, so idle frames add up over the whole wait. While CheckIsPath
        // is false it does not fall, and the wait has no time limit.
        if (CheckIsPath(currentStreamId))
            patience -= waitStep;
        if (patience < 0.0f)
        {
            BreakAsyncScript(currentStreamId, false);
            co_return;
        }
        co_await NextFrame();
    }
}

void LuaController::CharacterMoveXY(const ActionScript& action, int currentStreamId)
{
    const auto priorityOfStream = GetPriority(currentStreamId);
    const std::string id = GetCharacterIdInList(action.name, currentStreamId);
    // This only raises the event and returns; waiting for the arrival is a separate step, as in
    // WaitCharacterOnPoint. Both engine coordinates at zero mean that the cell is the goal.
    if (action.xU == 0.0f && action.yU == 0.0f)
    {
        const PointInArray cell(action.x, action.y);
        if (action.mapName.empty())
            EventManager::Invoke("MoveToPoint", Arguments{priorityOfStream, id, cell, action.rotation});
        else
            EventManager::Invoke("ChangeMapAndMoveToPoint",
                                 Arguments{priorityOfStream, id, cell, action.mapName, action.rotation});
        return;
    }
    EventManager::Invoke("MoveToPoint",
                         Arguments{priorityOfStream, id, action.pointInArray(), action.rotation, Vec2(action.xU, action.yU)});
}

Routine LuaController::WaitCharacterOnPoint(ActionScript action, int currentStreamId)
{
    // The id is resolved in the same way as in CharacterMoveXY, so that the wait watches the
    // figure that was sent.
    co_await WaitInPoint(action.mapName, GetCharacterIdInList(action.name, currentStreamId), action.x, action.y, currentStreamId);
}

Routine LuaController::WaitPlayerOnPoint(ActionScript action, int currentStreamId)
{
    co_await WaitInPoint(action.mapName, playerName, action.x, action.y, currentStreamId);
}

Routine LuaController::PlayerMoveToObject(ActionScript action, int currentStreamId)
{
    const auto hero = ThePlayer();
    if (!hero)
        co_return;
    const int holder = GetStreamIdByObject(action.targetName);
    // The map is asked with contains first because indexing would insert an empty entry for a
    // stream that holds nothing.
    const bool claimedElsewhere =
        blockedObjects.contains(holder) && blockedObjects[holder] == action.targetName && holder != currentStreamId;
    if (claimedElsewhere)
    {
        // The figures are copied before the break, so what Refresh receives does not depend on
        // what the break leaves in the buffer.
        const auto held =
            characterBuffer.contains(holder) ? characterBuffer[holder] : std::vector<Ref<CharacterBaseScriptController>>();
        BreakAsyncScript(holder, false);
        if (holder == mainStreamId && Controllers::stageDirector)
            Controllers::stageDirector->Refresh(held);
        // The holder is already broken at this point. The main stream goes on and takes the object
        // over, while another stream gives up as well. CharacterMoveToObject decides in the
        // opposite order and leaves the holder running when a side stream yields.
        if (currentStreamId != mainStreamId)
        {
            BreakAsyncScript(currentStreamId, false);
            co_return;
        }
    }
    blockedObjects[currentStreamId] = action.targetName;
    // Old points are dropped so that the wait below cannot be satisfied by a previous target.
    // Indexing also creates the entry, which matters because a missing entry is later read as the
    // stream having ended.
    clickPoint[currentStreamId].clear();
    EventManager::Invoke("SetTarget",
                         Arguments{action.targetName, currentStreamId, Ref<CharacterBaseScriptController>(hero), true});
    // The wait ends in two ways: a point has arrived, or the stream's entry is gone. The lookup
    // uses find so that the test does not recreate an erased entry; the check after it tells the
    // two cases apart.
    co_await Until([this, currentStreamId] {
        const auto found = clickPoint.find(currentStreamId);
        return found == clickPoint.end() || !found->second.empty();
    });
    if (!clickPoint.contains(currentStreamId) || clickPoint[currentStreamId].empty())
    {
        BreakAsyncScript(currentStreamId, false);
        co_return;
    }
    const UPoint point = clickPoint[currentStreamId].front();
    clickPoint[currentStreamId].pop_front();
    // A zero point means that there is nowhere to walk. The command is then done, and the stream
    // is not broken.
    if (point.isZero())
        co_return;
    const std::string area = clickMapName[currentStreamId];
    SendTo(playerName, GetPriority(currentStreamId), point, area, hero->currentMapName);
    co_await WaitInPoint(area, playerName, point.x, point.y, currentStreamId);
}

Routine LuaController::CharacterMoveToObject(ActionScript action, int currentStreamId)
{
    const int holder = GetStreamIdByObject(action.targetName);
    const bool claimedElsewhere =
        blockedObjects.contains(holder) && blockedObjects[holder] == action.targetName && holder != currentStreamId;
    // A stream that already holds a claim skips this contest and keeps its own claim, since the
    // assignment below does not overwrite one either.
    if (claimedElsewhere && !blockedObjects.contains(currentStreamId))
    {
        if (currentStreamId != mainStreamId)
        {
            BreakAsyncScript(currentStreamId, false);
            co_return;
        }
        const auto held =
            characterBuffer.contains(holder) ? characterBuffer[holder] : std::vector<Ref<CharacterBaseScriptController>>();
        BreakAsyncScript(holder, false);
        if (Controllers::stageDirector && !held.empty())
            Controllers::stageDirector->Refresh(held);
    }
    if (!blockedObjects.contains(currentStreamId))
        blockedObjects[currentStreamId] = action.targetName;
    // Points still queued for this stream are used up before new ones are requested. If two are
    // queued, this command takes the first, and the next command of the stream takes the second
    // without raising SetTarget again.
    const bool hasPoints = clickPoint.contains(currentStreamId) && !clickPoint[currentStreamId].empty();
    if (!hasPoints)
        clickPoint[currentStreamId].clear();
    const std::string id = GetCharacterIdInList(action.name, currentStreamId);
    const auto character = Controllers::stageDirector ? Controllers::stageDirector->GetCharacter(id) : nullptr;
    if (character && !hasPoints)
        EventManager::Invoke("SetTarget", Arguments{action.targetName, currentStreamId, character, true});
    // The entry was there or was created just above, so its absence means that it was removed in
    // the meantime, and with it the place where a point could arrive.
    if (!clickPoint.contains(currentStreamId))
    {
        BreakAsyncScript(currentStreamId, false);
        co_return;
    }
    co_await Until([this, currentStreamId] {
        const auto found = clickPoint.find(currentStreamId);
        return found == clickPoint.end() || !found->second.empty();
    });
    if (!clickPoint.contains(currentStreamId) || clickPoint[currentStreamId].empty())
    {
        BreakAsyncScript(currentStreamId, false);
        co_return;
    }
    const UPoint point = clickPoint[currentStreamId].front();
    clickPoint[currentStreamId].pop_front();
    // The point has already been taken from the queue, so it is used up even when the figure is
    // missing.
    if (point.isZero() || !character)
        co_return;
    const std::string area = clickMapName.contains(currentStreamId) ? clickMapName[currentStreamId] : std::string();
    SendTo(id, GetPriority(currentStreamId), point, area, character->currentMapName);
    // Without a recorded area the command ends as soon as the figure is sent, with no wait for its
    // arrival.
    if (clickMapName.contains(currentStreamId))
        co_await WaitInPoint(area, id, point.x, point.y, currentStreamId);
}

Routine LuaController::PlayerMoveToClick(ActionScript /*action*/, int currentStreamId)
{
    const auto hero = ThePlayer();
    if (!hero)
        co_return;
    // The click must already be recorded. Unlike the moves to an object, this command requests no
    // point and does not wait for one, so a missing point or area breaks the stream.
    if (!clickPoint.contains(currentStreamId) || clickPoint[currentStreamId].empty() || !clickMapName.contains(currentStreamId))
    {
        BreakAsyncScript(currentStreamId, false);
        co_return;
    }
    const UPoint point = clickPoint[currentStreamId].front();
    clickPoint[currentStreamId].pop_front();
    if (point.isZero())
        co_return;
    const std::string area = clickMapName[currentStreamId];
    if (point.isEnginePoint)
    {
        const Vec3 at = hero->Owner().Position();
        // Both axes must be within 0.2. Offsets of 0.15 and 0.1 only turn the player on the spot;
        // 0.15 and 0.3 start a walk.
        if (std::abs(at.x - point.xU) <= enginePointTolerance && std::abs(at.y - point.yU) <= enginePointTolerance)
        {
            EventManager::Invoke("Rotate", Arguments{std::string(playerName), point.rotation});
            co_return;
        }
    }
    SendTo(playerName, GetPriority(currentStreamId), point, area, hero->currentMapName);
    co_await WaitInPoint(area, playerName, point.x, point.y, currentStreamId);
}

Routine LuaController::PlayerMoveAndBack(ActionScript action, int currentStreamId)
{
    // The command is for the player alone: with a name given it does nothing.
    if (!action.name.empty())
        co_return;
    action.name = playerName;
    const auto hero = ThePlayer();
    // The starting cell has to be read before the walk is ordered, since it is the goal of the way
    // back.
    const PointInArray start = hero ? hero->currentPoint : PointInArray();
    CharacterMoveXY(action, currentStreamId);
    const auto releaseDuringStory = [this, currentStreamId] {
        if (!isEnded())
            BreakAsyncScript(currentStreamId, false);
    };
    releaseDuringStory();
    // One area is settled for both waits: the command's own, or else the one that the player is
    // in.
    const std::string area = !action.mapName.empty() ? action.mapName : (hero ? hero->currentMapName : std::string());
    co_await WaitInPoint(area, playerName, action.x, action.y, currentStreamId);
    releaseDuringStory();
    co_await Seconds(secondsAtTheTurn);
    releaseDuringStory();
    action.x = start.x;
    action.y = start.y;
    CharacterMoveXY(action, currentStreamId);
    releaseDuringStory();
    co_await WaitInPoint(area, playerName, start.x, start.y, currentStreamId);
}

Routine LuaController::CharacterWaitOnStart(ActionScript action)
{
    const auto character = LastNamed(action.name);
    if (!character)
        co_return;
    // The figure is claimed for the main script and its own behaviours are stopped before it is
    // placed, so that they do not compete with the placement.
    BlockCharacterInMainScript(mainStreamId, character);
    character->StopAllBehaviours();
    character->StopAllAction(false, true, action.resourceName.empty() ? "Idle" : action.resourceName);
    character->ChangeCurrentMapName(action.mapName);
    character->SetPosition(action.x, action.y);
    if (action.xU != 0.0f || action.yU != 0.0f)
    {
        // The cell is set first and the engine point then adjusts where the figure is drawn. The
        // depth is read after the cell placement and kept.
        const Vec3 at = character->Owner().Position();
        character->Owner().SetPosition({action.xU, action.yU, at.z});
    }
    EventManager::Invoke("Rotate", Arguments{character->name(), FacingOf(action)});
    co_await WaitInPoint(action.mapName, character->name(), action.x, action.y, mainStreamId);
}

Routine LuaController::PlayerWaitOnStart(ActionScript action)
{
    const auto hero = ThePlayer();
    if (!hero)
        co_return;
    BlockCharacterInMainScript(mainStreamId, hero);
    hero->StopAllBehaviours();
    action.name = playerName;
    // The default of 1 second is set here because the camera routines below would otherwise turn
    // zero into 0.85. The name is filled in for the same reason: the camera finds its target by
    // it.
    if (action.seconds == 0.0f)
        action.seconds = 1.0f;
    hero->StopAllAction(false, true, "Idle");
    // Read before the area changes; afterwards the comparison below could not tell that the player
    // came from elsewhere.
    const std::string previousArea = hero->currentMapName;
    if (!action.mapName.empty())
        hero->ChangeCurrentMapName(action.mapName);
    hero->SetPosition(action.x, action.y);
    // Into an area of another light, the figure takes that area's darkness.
    if (!action.mapName.empty() && action.mapName != previousArea)
    {
        hero->ClearActions();
        // The light is stored under the area's name, so "Garden" reads "Garden_color". An area
        // without a stored value counts as 1.
        const float light = GameState::GetFloatGlobalVariable(action.mapName + "_color").value_or(1.0f);
        EventManager::Invoke("PlayAnimation",
                             Arguments{ScriptsPriority::Main, hero->name(), std::string("SetDark"), false, -1.0f, light});
    }
    EventManager::Invoke("Rotate", Arguments{std::string(playerName), FacingOf(action)});
    // Here the engine point steers the camera alone; the player stays on the cell, unlike the
    // figure in CharacterWaitOnStart. The arrival is checked after the camera has finished.
    if (action.xU != 0.0f || action.yU != 0.0f)
        co_await MapMoveCameraToPointAndZoom(action);
    else
        co_await MapMoveCameraToAndZoom(action);
    co_await WaitInPoint(hero->currentMapName, playerName, action.x, action.y, mainStreamId);
}

}
