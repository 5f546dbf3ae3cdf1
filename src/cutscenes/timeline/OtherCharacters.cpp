// The characters that take no part in a cutscene: stopped and hidden while it
// plays, sent elsewhere and shown again after.

#include "boot/loading/Controllers.h"
#include "characters/base/CharacterBaseScriptController.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/model/CharacterScriptController.h"
#include "characters/player/PlayerController.h"
#include "core/geometry/Functions.h"
#include "core/geometry/PointToMove.h"
#include "core/log/Logger.h"
#include "core/util/StaticStrings.h"
#include "cutscenes/timeline/TimelineController.h"
#include "cutscenes/tracks/TrackWork.h"
#include "cutscenes/tracks/camera/CameraTrack.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"

#include <algorithm>
#include <cmath>

namespace game
{
namespace
{

// Compares the references themselves, so two characters of the same name stay distinct.
bool IsAmong(const std::vector<Ref<CharacterBaseScriptController>>& list, const Ref<CharacterBaseScriptController>& character)
{
    return std::find(list.begin(), list.end(), character) != list.end();
}

/// A figure that a cutscene keeps out of its way: one of the map's own, neither the scene's nor the player's, whom the
/// story commands itself.
bool IsBystander(const std::vector<Ref<CharacterBaseScriptController>>& own, const Ref<CharacterBaseScriptController>& character)
{
    return character && !IsAmong(own, character) && !character.Is<PlayerController>();
}

/// The draws for one character before it is left where it stands.
constexpr int maxDraws = 999;

} // namespace

// Stops the current action first and then the behaviours, for each bystander. Without a stage
// director there is no list to go through.
void TimelineController::BlockAllOtherCharacters()
{
    if (!Controllers::stageDirector)
        return;
    const auto& own = Characters();
    for (const auto& character : Controllers::stageDirector->characterList)
        if (IsBystander(own, character))
        {
            character->StopAllAction(false, true, "Idle");
            character->StopAllBehaviours();
        }
}

// Hides the bystanders that are CharacterScriptControllers and remembers each in
// disappearedCharacters, from which AppearAllOtherCharactersBack shows them again. Characters of
// other kinds are passed over and stay visible.
void TimelineController::DisappearAllOtherCharacters()
{
    if (!Controllers::stageDirector)
        return;
    const auto& own = Characters();
    for (const auto& character : Controllers::stageDirector->characterList)
        if (const auto model = character.As<CharacterScriptController>(); model && IsBystander(own, character))
        {
            model->StartDisappear(0.0f, true);
            disappearedCharacters.push_back(model);
        }
}

// Clears the area where the scene plays. It finds that area from the camera's place or the first
// camera clip, gathers the targets of the known walks, and moves each bystander standing there to
// a random target in another loaded area.
void TimelineController::OutAllOtherCharacter(bool useCurrentCameraPosition)
{
    if (!Controllers::stageDirector)
        return;
    Vec2 reference(0.0f);
    if (useCurrentCameraPosition)
    {
        const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
        if (!camera)
            return;
        reference = Vec2(camera->Owner().Position());
    }
    else
        reference = GetCameraTrackFirstPosition();
    // Halves go to the even number, as the area's lookup expects.
    reference = Vec2(std::nearbyint(reference.x), std::nearbyint(reference.y));
    std::string sceneArea;
    // A reference point outside the known areas leaves nobody to move, so the characters keep
    // their places.
    if (!LocationMapController::TryFindMap(reference, sceneArea, false))
        return;

    // Each walk's spot, in the area that the walk names; a spot drawn once goes to nobody else.
    struct Spot
    {
        std::string area;
        PointInArray cell;
    };
    // The targets of every container go into one pool, whoever the walks were written for.
    std::vector<Spot> points;
    for (const auto& [areaName, container] : Controllers::stageDirector->BehavioursContainers)
        if (container)
            for (const auto& behaviour : container->moveToBehaviours)
                if (behaviour && behaviour->Point)
                    points.push_back({behaviour->TargetArea(), behaviour->Point->GetPointInArray()});
    if (points.empty())
        return;

    // Turns down a spot with no area, one in the scene's own area, one in an area that the
    // character's ignoreMaps mask excludes, and one whose area is missing or not loaded.
    const auto acceptable = [&](const Spot& point, const Ref<CharacterBaseScriptController>& character) {
        if (point.area.empty() || point.area == sceneArea ||
            Functions::ContainIndexInMask(character->ignoreMaps, StaticStrings::GetIndexFromMapName(point.area)))
            return false;
        const auto area = LocationMapController::partMaps.find(point.area);
        return area != LocationMapController::partMaps.end() && area->second && area->second->isLoad;
    };
    const auto& own = Characters();
    for (const auto& character : Controllers::stageDirector->characterList)
    {
        // The pool shrinks with each move, so its emptiness is checked for each character: with
        // three spots and five bystanders, at most three move.
        if (!IsBystander(own, character) || character->disableOutFromCurrentMap() || character->currentMapName != sceneArea ||
            points.empty())
            continue;
        // A rejected spot stays in the pool and may be drawn again, as it can still suit another
        // character. The limit ends the search when none suits this one, which then remains in
        // place.
        for (int draw = 0; draw < maxDraws; ++draw)
        {
            const std::size_t index = static_cast<std::size_t>(Random::Play().Index(points.size()));
            if (!acceptable(points[index], character))
                continue;
            // Area and cell come from the same spot and change together, or the character would
            // count as being in one area while standing in another.
            character->ChangeCurrentMapName(points[index].area);
            character->SetPosition(points[index].cell.x, points[index].cell.y);
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
            break;
        }
    }
}

// A character may have been destroyed during the scene, so each reference is checked. Clearing the
// list makes a second call harmless to those already shown.
void TimelineController::AppearAllOtherCharactersBack()
{
    for (const auto& character : disappearedCharacters)
        if (character)
            character->StartAppear(0.5f, true);
    disappearedCharacters.clear();
}

// Gives the position of the first clip on the first camera track, without its depth. Zero stands
// for no timeline, no camera track or no usable clip.
Vec2 TimelineController::GetCameraTrackFirstPosition() const
{
    if (!director || !director->timeline)
        return Vec2(0.0f);
    for (const auto& track : director->timeline->tracks)
    {
        if (!track)
            continue;
        if (TrackWork::ClassOf(*track) != typeid(CameraTrack))
            continue;
        // The first camera track decides even when it is empty; later ones are not consulted.
        if (track->clips.empty())
            return Vec2(0.0f);
        const auto clip = std::dynamic_pointer_cast<const CameraClip>(track->clips.front());
        return clip ? Vec2(clip->position) : Vec2(0.0f);
    }
    return Vec2(0.0f);
}

} // namespace game
