#include "Floor.h"
#include "Overdraw.h"
#include "characters/model/CharacterScriptController.h"
#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "map/LocationMapController.h"
#include "map/areas/PartMapController.h"
#include "playtest/script/LevelPlayer.h"
#include "playtest/script/Script.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

// The manor's frame: every area of the map, sixty objects standing on it and twenty of its figures walking the garden
// through the walk that the story and the player's taps use, as the map's usual zoom shows it at 1280x720.

namespace game
{
namespace
{

using namespace engine;

constexpr int objects = 60;
constexpr int walkers = 20;
/// The map's usual zoom: some 67 pixels to the unit on a screen 720 pixels high.
constexpr float usualOrthographicSize = 5.4f;
/// The garden before the facade, where the story starts: the area and a cell that the camera frames.
constexpr const char* garden = "01_Area";
constexpr PointInArray gardenMiddle{-5, -4};
/// Pictures that stand on the garden's cells, taken in turn for the objects.
constexpr std::array objectSprites{"01_area/lantern_out", "01_area/bench_broken", "01_area/planter_empty",
                                   "01_area/hedge_wild",  "01_area/bed_weeds",    "01_area/gate_broken"};
/// The figures of the manor, taken in turn for the walkers.
constexpr std::array walkerTemplates{"students/Student", "bertram/Bertram", "students/Student", "wren/Wren",
                                     "students/Student", "tilly/Tilly",     "students/Student", "orrin/Orrin"};
/// The garden's cells run from 0 down to -9 each way.
constexpr int gardenCells = 10;
/// Steps of the game before the measure, so that every walker is under way: a walk starts once its figure stands.
constexpr int stepsToSetOff = 60;
/// How far a walker has to have gone while measured, in units, to count as walking.
constexpr float leastWalked = 0.5f;

/// One of the twenty: a figure of the map that walks from cell to cell of the garden, as the story and its taps send it.
struct Walker
{
    Ref<CharacterScriptController> figure;
    Vec3 lastPosition{0.0f};
    float walked = 0.0f;
    bool seenMoving = false;
};

/// The garden's cells that a figure may stand on and walk to, inside the row of cells along its edges.
std::vector<PointInArray> ClearCells()
{
    std::vector<PointInArray> clear;
    const auto area = LocationMapController::partMaps.at(garden);
    for (int x = 2 - gardenCells; x < 0; ++x)
        for (int y = 2 - gardenCells; y < 0; ++y)
            if (area->GetPlace(x, y))
                clear.push_back({x, y});
    return clear;
}

/// Lays the manor out as the map does, walkable, with its objects, and the twenty figures on the garden's cells.
std::vector<Walker> ShowTheManor(playtest::Script& script)
{
    Scenes::LoadEmpty("Bench");
    if (!script.Run(fmt::format("stage {} {} {} {}", garden, gardenMiddle.x, gardenMiddle.y, usualOrthographicSize)))
        throw std::runtime_error("the manor cannot be laid out: " + script.error());
    const auto camera = Camera::main();
    // As the map's own camera draws it.
    camera->tightSprites = true;
    const Vec3 middle = camera->Owner().Position();

    for (int i = 0; i < objects; ++i)
    {
        const auto object = SceneObject::Create("Object");
        object->SetPosition(
            Vec3(middle.x + static_cast<float>(i % 10) - 4.5f, middle.y + static_cast<float>(i / 10) - 2.5f, middle.z + 10.0f));
        object->AddComponent<SpriteRenderer>()->sprite = Assets::Find<Sprite>(objectSprites.at(i % objectSprites.size()));
    }

    std::vector<Walker> walking;
    const std::vector<PointInArray> clear = ClearCells();
    if (clear.size() < walkers)
        throw std::runtime_error("the garden has too few clear cells for the walkers");
    for (int i = 0; i < walkers; ++i)
    {
        const auto object = Instantiate(Assets::Find<SceneObject>(walkerTemplates.at(i % walkerTemplates.size())));
        const auto figure = object->GetComponent<CharacterScriptController>();
        if (!figure)
            throw std::runtime_error(fmt::format("{} is no figure of the map", walkerTemplates.at(i % walkerTemplates.size())));
        const std::string name = fmt::format("Walker{}", i + 1);
        object->SetName(name);
        figure->currentMapName = garden;
        // Spread over the garden's clear cells.
        const PointInArray cell = clear.at(i * clear.size() / walkers);
        figure->Init(i + 1, name, cell, 0.0f, 45, "Default", LocationMapController::engineTileWidth,
                     LocationMapController::engineTileHeight);
        figure->SetPosition(cell.x, cell.y);
        walking.push_back({figure, object->Position()});
    }
    return walking;
}

/// Sends each walker that stands to another clear cell of the garden, through the walk that the story uses, and steps
/// the game.
void WalkTheFigures(std::vector<Walker>& walking, const std::vector<PointInArray>& clear, std::minstd_rand& random)
{
    std::uniform_int_distribution<std::size_t> pick(0, clear.size() - 1);
    for (Walker& walker : walking)
        if (!walker.figure->IsPathNotEmpty() && !walker.figure->isAction)
            walker.figure->ChangeMapAndMoveToPoint(clear[pick(random)], garden, 0, std::nullopt, ScriptsPriority::Main);
    Loop::Step(1);
}

/// What the walkers did while measured: how far each went, and whether its animator took it into its walk.
void Follow(std::vector<Walker>& walking)
{
    for (Walker& walker : walking)
    {
        const Vec3 position = walker.figure->Owner().Position();
        walker.walked += glm::length(Vec2(position - walker.lastPosition));
        walker.lastPosition = position;
        walker.seenMoving = walker.seenMoving || walker.figure->CompareAnimationName("Move");
    }
}

/// The manor's frame, read back, against the floor; its budget is 1.5, and those of its overdraw drawn whole 5 screens
/// covered, of which 4 blended, and one layer over the whole screen, the dusk backdrop in its tiles (the ground's cells are
/// no layer). With `panning` the camera glides over the garden as a drag leaves it, so that nothing on the screen stands
/// still.
void MeasureTheManor(benchmark::State& state, bool panning)
{
    constexpr double budgetToFloor = 1.5;
    constexpr double mostScreensCovered = 5.0;
    // The backdrop is opaque and drawn without blending: what blends stays within the screens covered less that one.
    constexpr double mostScreensBlended = mostScreensCovered - 1.0;
    constexpr int mostFullScreenLayers = 1;
    /// A glide's pace, in units a frame, and how far it goes before it turns.
    constexpr float glide = 0.03f;
    constexpr int framesOfAGlide = 40;
    std::ostringstream output;
    playtest::Script script{output};
    playtest::LevelPlayer player{script};
    player.OpenGame();
    Screen::SetSize(bench::Floor::width, bench::Floor::height);
    std::vector<Walker> walking = ShowTheManor(script);
    const std::vector<PointInArray> clear = ClearCells();
    std::minstd_rand random(1);
    for (int step = 0; step < stepsToSetOff; ++step)
        WalkTheFigures(walking, clear, random);
    for (Walker& walker : walking)
        walker.lastPosition = walker.figure->Owner().Position();
    const auto camera = Camera::main();
    int frame = 0;
    // Read back into a picture kept from frame to frame, as the floor reads into its own.
    Bitmap picture;
    {
        bench::Figures figures(state);
        DrawList list;
        Screen::Record(list);
        figures.Add("draw_calls", list.drawCalls());
        figures.Add("triangles", static_cast<double>(list.indices().size() / 3));
        // The overdraw of the manor drawn whole: its backdrop, the ground and what stands on it.
        figures.Add("screens_covered", bench::ScreensCovered(list), mostScreensCovered);
        Screen::Capture();
        figures.Add("screens_blended", bench::ScreensBlended(list), mostScreensBlended);
        figures.Add("full_screen_layers", bench::FullScreenLayers(list), mostFullScreenLayers);
        bench::MeasureAgainstFloor(
            state, figures,
            [&] {
                if (panning && camera)
                {
                    const float way = ++frame / framesOfAGlide % 2 == 0 ? 1.0f : -1.0f;
                    camera->Owner().SetPosition(camera->Owner().Position() + Vec3(glide * way, glide * way * 0.5f, 0));
                }
                WalkTheFigures(walking, clear, random);
                Follow(walking);
                Screen::Capture(picture);
                benchmark::DoNotOptimize(picture.bytes.data());
            },
            budgetToFloor);
        // A frame of figures that stand is no frame of the manor at play: none may have stood still or slid unanimated.
        const auto standing = std::ranges::count_if(walking, [](const Walker& walker) { return walker.walked < leastWalked; });
        const auto unanimated = std::ranges::count_if(walking, [](const Walker& walker) { return !walker.seenMoving; });
        figures.Add("walkers_standing", static_cast<double>(standing), 0.0);
        figures.Add("walkers_not_animated", static_cast<double>(unanimated), 0.0);
    }
    // The walkers are figures of the map, which stay across scenes as the map's do: gone with the manor, they leave the
    // next benchmark its own twenty.
    for (const Walker& walker : walking)
        DestroyImmediate(walker.figure->OwnerRef());
    Scenes::LoadEmpty("Bench");
}

void FrameOfTheManor(benchmark::State& state)
{
    MeasureTheManor(state, false);
}
BENCHMARK(FrameOfTheManor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::framesMeasured);

void FrameOfTheManorWhileTheCameraMoves(benchmark::State& state)
{
    MeasureTheManor(state, true);
}
BENCHMARK(FrameOfTheManorWhileTheCameraMoves)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::framesMeasured);

}
}
