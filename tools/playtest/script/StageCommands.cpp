#include "playtest/script/Script.h"

#include "boot/loading/Controllers.h"
#include "characters/behaviours/TimelineBehaviour.h"
#include "characters/director/StageDirector.h"
#include "characters/model/CharacterScriptController.h"
#include "characters/player/PlayerController.h"
#include "core/services/EventManager.h"
#include "engine/assets/Assets.h"
#include "engine/describe/Template.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/Tilemap.h"
#include "map/LocationMapController.h"
#include "map/MouseCameraController.h"
#include "map/areas/PartMapController.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "story/LuaController.h"

// The manor's areas laid out and walkable, without the rest of the map, to watch its people: where they walk, how they
// turn, step aside, pass behind furniture and take an area's darkness.

namespace playtest
{
namespace
{

using namespace game;

constexpr const char* exitPrefix = "exit ";
constexpr float framedSize = 4.5f;
/// Whether the last framing holds the map's camera.
bool heldByFrame = false;

Vec2i ReadCell(const std::string& text)
{
    Vec2i cell{0};
    char comma = 0;
    std::istringstream in(text);
    in >> cell.x >> comma >> cell.y;
    return cell;
}

/// Each area of the manor's layout gets its grid, from the passable and fogged layers of its map, and its exits.
void MakeWalkable(const Ref<SceneObject>& manor)
{
    for (const auto& areaObject : manor->Children())
    {
        const auto ground = areaObject->Find("Ground");
        const auto drawn = ground ? ground->GetComponent<Tilemap>() : nullptr;
        if (!drawn || !drawn->map)
            continue;
        const auto layer = [&](const char* name) {
            const auto tiles = SceneObject::Create(name, areaObject)->AddComponent<Tilemap>();
            tiles->map = drawn->map;
            tiles->layer = name;
            tiles->Reload();
            return tiles;
        };
        const auto area = areaObject->AddComponent<PartMapController>();
        area->passMap = layer("Pass");
        area->fogMap = layer("Fog");
        // Fog lies only on an area that is closed: one open from the start shows none, as on the map.
        if (const auto open = drawn->map->properties.find("open"); open != drawn->map->properties.end() && open->second == "true")
            GameState::SetGlobalVariable(areaObject->Name() + PartMapController::fogDisableSuffix, true);
        for (const auto& [key, value] : drawn->map->properties)
            if (key.starts_with(exitPrefix))
                area->changeMapInEditor.push_back({key.substr(std::string_view(exitPrefix).size()), ReadCell(value)});
        area->isLoad = true;
        area->Init();
        LocationMapController::partMaps[areaObject->Name()] = area;
    }
}

Ref<Camera> StageCamera()
{
    if (const auto camera = Camera::main())
        return camera;
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->Owner().SetTag("MainCamera");
    camera->backgroundColor = Color(0.1f, 0.09f, 0.35f, 1.0f);
    return camera;
}

/// Frames a cell of an area.
void Frame(const std::string& area, PointInArray cell, float size)
{
    const Vec3 at = LocationMapController::GetPosition(area, cell);
    const auto camera = StageCamera();
    camera->orthographicSize = size;
    camera->Owner().SetPosition({at.x, at.y + 0.6f, -10.0f});
}

PointInArray ReadPoint(Arguments& arguments)
{
    const int x = static_cast<int>(arguments.Integer());
    const int y = static_cast<int>(arguments.Integer());
    return {x, y};
}

void Stage(Script& script, Arguments& arguments)
{
    const auto source = Assets::Find<SceneObject>("map/Manor");
    if (!source)
        throw CommandFailed("there is no manor to lay out");
    MakeWalkable(Instantiate(source));
    Controllers::lua = SceneObject::Create("Story")->AddComponent<LuaController>();
    SceneObject::Create("StageDirector")->AddComponent<StageDirector>();
    const std::string area = arguments.empty() ? "01_Area" : arguments.Word();
    const PointInArray cell = arguments.empty() ? PointInArray{-5, -4} : ReadPoint(arguments);
    Frame(area, cell, arguments.empty() ? framedSize : arguments.Number());

    // The hero, as a new game puts her in the street, and then where the stage wants her.
    GameState::saveData().SetNewGame(true);
    const auto hero = Instantiate(Assets::Find<SceneObject>("hero/Hero"))->GetComponent<PlayerController>();
    hero->Init(-5, -23);
    hero->ChangeCurrentMapName(area);
    hero->SetPosition(cell.x, cell.y);
    Controllers::stageDirector->AddCharacter(hero);
    script.Step();
}

void PutFigure(Script& script, Arguments& arguments)
{
    const std::string address = arguments.Word();
    const std::string area = arguments.Word();
    const PointInArray cell = ReadPoint(arguments);
    const auto source = Assets::Find<SceneObject>(address);
    if (!source || !LocationMapController::partMaps.contains(area))
        throw CommandFailed("there is no such figure or area");
    const auto object = Instantiate(source);
    const auto figure = object->GetComponent<CharacterBaseScriptController>();
    if (!figure)
        throw CommandFailed(address + " is no figure of the map");
    const std::string name = address.substr(address.find('/') + 1);
    object->SetName(name);
    figure->currentMapName = area;
    figure->Init(0, name, cell, 0.3f, arguments.empty() ? 45 : static_cast<int>(arguments.Integer()), "Default",
                 LocationMapController::engineTileWidth, LocationMapController::engineTileHeight);
    figure->SetPosition(cell.x, cell.y);
    figure->UpdateDarkness();
    script.Step();
}

/// Refuses a walk to a cell that nobody can stand on, saying why, rather than letting the figure give up unseen.
void CheckWalkTarget(const std::string& area, PointInArray cell)
{
    const auto found = LocationMapController::partMaps.find(area);
    if (found == LocationMapController::partMaps.end() || !found->second)
        throw CommandFailed("there is no area " + area);
    const auto* tile = found->second->GetTile(cell);
    const std::string where = "cell (" + std::to_string(cell.x) + ", " + std::to_string(cell.y) + ") of " + area;
    if (!tile)
        throw CommandFailed(where + " is not a cell of the area's floor");
    if (!tile->PathClear())
        throw CommandFailed(where + " lies under furniture: nobody can walk there");
}

void SendFigure(Script& script, Arguments& arguments)
{
    const std::string who = arguments.Word();
    const std::string area = arguments.Word();
    const PointInArray cell = ReadPoint(arguments);
    CheckWalkTarget(area, cell);
    EventManager::Invoke("ChangeMapAndMoveToPoint", ScriptsPriority::Main, who, cell, area);
    script.Step();
}

void TurnFigure(Script& script, Arguments& arguments)
{
    const std::string who = arguments.Word();
    const int yaw = static_cast<int>(arguments.Integer());
    if (arguments.empty())
        EventManager::Invoke("Rotate", who, yaw);
    else
        EventManager::Invoke("Rotate", who, yaw, arguments.Number());
    script.Step();
}

void DoubleTap(Script& script, Arguments& arguments)
{
    const Vec2 screen = Script::ReadScreenPoint(arguments);
    const Vec3 world = StageCamera()->ScreenToWorldPoint(screen);
    std::string area;
    // A cell under furniture is not one to walk to; it is looked for only to say so.
    const bool walkable = LocationMapController::TryFindMap(Vec2(world.x, world.y), area, true);
    if (!walkable && !LocationMapController::TryFindMap(Vec2(world.x, world.y), area, false))
        throw CommandFailed("no area lies under that pixel");
    const PointInArray cell = LocationMapController::GetPointInArray(area, world, walkable);
    script.output() << "{\"area\": \"" << area << "\", \"cell\": [" << cell.x << ", " << cell.y << "]}\n";
    CheckWalkTarget(area, cell);
    EventManager::Invoke("MoveToPointClick", cell, area);
    script.Step();
}

void DarkenArea(Script& script, Arguments& arguments)
{
    const std::string area = arguments.Word();
    const float darkness = arguments.Number();
    const auto found = LocationMapController::partMaps.find(area);
    if (found == LocationMapController::partMaps.end())
        throw CommandFailed("there is no such area");
    GameState::SetFloatGlobalVariable(area + CharacterBaseScriptController::darknessSuffix, darkness);
    for (const auto& figure : Controllers::stageDirector->characterList)
        if (figure && figure->currentMapName == area)
            figure->SetDark(darkness);
    script.Step();
}

void FrameCell(Script& script, Arguments& arguments)
{
    const std::string area = arguments.Word();
    const PointInArray cell = ReadPoint(arguments);
    Frame(area, cell, arguments.empty() ? framedSize : arguments.Number());
    // As a scene holds it: the map's camera keeps the framing, past the player's zoom and zone, until the next frame.
    if (const auto& controller = Controllers::cameraController)
    {
        if (controller->isBlockedByCounter() && heldByFrame)
            controller->Unblock();
        heldByFrame = !arguments.empty() && arguments.Word() == "hold";
        if (heldByFrame)
            controller->Block();
    }
    script.Step();
}

/// On the real map: the hero, as the map's start puts her on it, and the camera over her.
void PlaceHero(Script& script, Arguments& arguments)
{
    if (!Controllers::locationMap())
        throw CommandFailed("start the map first");
    Ref<PlayerController> hero = Controllers::Player;
    if (!hero)
    {
        const auto object = LocationMapController::LoadPlayer();
        if (!object)
            throw CommandFailed("there is no template of the hero");
        if (Controllers::Characters)
            object->SetParent(Controllers::Characters);
        hero = object->GetComponent<PlayerController>();
        hero->Init(-5, -23);
        if (Controllers::stageDirector)
            Controllers::stageDirector->AddCharacter(hero);
    }
    if (!arguments.empty())
    {
        const std::string area = arguments.Word();
        const PointInArray cell = ReadPoint(arguments);
        hero->StopAllAction(false, true, "Idle");
        hero->ChangeCurrentMapName(area);
        hero->SetPosition(cell.x, cell.y);
    }
    if (const auto& camera = Controllers::mainCamera)
    {
        const Vec3 at = hero->Owner().Position();
        camera->Owner().SetPosition({at.x, at.y + 0.6f, camera->Owner().Position().z});
    }
    script.Step();
}

/// Hands an ambient scene of the content to a figure of the started map and its fellow cast there, as the stage
/// director does, once what they are doing has stopped.
void GiveAmbientScene(Script& script, Arguments& arguments)
{
    const std::string scene = arguments.Word();
    const std::string name = arguments.Word();
    const auto& director = Controllers::stageDirector;
    const auto figure = director ? director->GetCharacter(name) : nullptr;
    if (!figure)
        throw CommandFailed("no figure of the map is called " + name);
    static std::vector<std::shared_ptr<TimelineBehaviour>> given;
    auto behaviour = std::make_shared<TimelineBehaviour>();
    behaviour->timelinePrefab = Assets::Find<Template>(scene);
    if (!behaviour->timelinePrefab)
        throw CommandFailed("ambient wants a scene of the content, such as figures/StudentChat");
    // The cast stops what it does first; a stop that lets a figure go on to the next scene would hand it another one.
    for (const std::string& member : behaviour->GetUsedCharacterNames())
        for (const auto& character : director->characterList)
            if (character && character->CompareName(member) && character->currentMapName == figure->currentMapName)
            {
                character->StopAllBehaviours();
                character->StopAllAction(false, true, "Idle");
            }
    behaviour->EnqueueForCharacter(figure);
    if (behaviour->currentCharacters.empty())
        throw CommandFailed("the scene's cast is not all in " + figure->currentMapName);
    given.push_back(behaviour);
    script.Step();
    script.output() << (behaviour->IsPlaying() ? "the scene plays" : "the scene waits for its cast, or for the story") << '\n';
}

const Commands stageCommands{
    {"hero", "[AREA X Y]", "puts the hero on the started map, as its start does, on a cell of an area, and looks at her",
     PlaceHero},
    {"stage", "[AREA X Y [SIZE]]",
     "lays out the manor's areas, walkable, with the hero on a cell, and frames her; without the rest of the map", Stage},
    {"put", "BUNDLE/NAME AREA X Y [YAW]", "puts a figure of the map on a cell of a staged area", PutFigure},
    {"send", "NAME AREA X Y", "sends a figure to a cell of an area, as the story does", SendFigure},
    {"turn", "NAME YAW [SECONDS]", "turns a figure on the spot to a facing, as the story does", TurnFigure},
    {"doubletap", "X Y", "double-taps a pixel of a staged manor: the hero walks there", DoubleTap},
    {"frame", "AREA X Y [SIZE] [hold]",
     "frames a cell of a staged area; hold keeps the map's camera there, as a scene does, until the next frame", FrameCell},
    {"darken", "AREA VALUE", "darkens a staged area and its figures, 1 being the plain light", DarkenArea},
    {"ambient", "CUTSCENE NAME",
     "hands an ambient scene of the content to a figure of the started map and its fellow cast, as the stage director "
     "does, once what they do has stopped",
     GiveAmbientScene},
};

}
}
