#include "Floor.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/figure/Figure.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "playtest/script/LevelPlayer.h"

#include <benchmark/benchmark.h>

#include <array>
#include <sstream>
#include <vector>

// The manor's frame: every area of the map, sixty objects standing on it and twenty figures walking, as the map's usual
// zoom shows it at 1280x720.

namespace game
{
namespace
{

using namespace engine;

constexpr int objects = 60;
constexpr int walkers = 20;
/// The map's usual zoom: some 67 pixels to the unit on a screen 720 pixels high.
constexpr float usualOrthographicSize = 5.4f;
/// The garden before the facade, where the story starts.
constexpr Vec3 cameraOverTheGarden{-1.9f, -5.2f, -10.0f};
/// Pictures that stand on the garden's cells, taken in turn for the objects.
constexpr std::array objectSprites{"01_area/lantern_out", "01_area/bench_broken", "01_area/planter_empty",
                                   "01_area/hedge_wild",  "01_area/bed_weeds",    "01_area/gate_broken"};

/// Lays the manor out with its objects and figures, and sets the figures walking.
std::vector<Ref<Figure>> ShowTheManor()
{
    Scenes::LoadEmpty("Bench");
    const auto view = Instantiate(Assets::Find<SceneObject>("map/ManorView"));
    const auto camera = view->GetComponentInChildren<Camera>();
    camera->orthographicSize = usualOrthographicSize;
    // As the map's own camera draws it.
    camera->tightSprites = true;
    camera->Owner().SetPosition(cameraOverTheGarden);

    for (int i = 0; i < objects; ++i)
    {
        const auto object = SceneObject::Create("Object");
        object->SetPosition(cameraOverTheGarden +
                            Vec3(static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 2.5f, 10.0f));
        object->AddComponent<SpriteRenderer>()->sprite = Assets::Find<Sprite>(objectSprites.at(i % objectSprites.size()));
    }

    const auto hero = Assets::Find<SceneObject>("hero/Hero");
    std::vector<Ref<Figure>> figures;
    for (int i = 0; i < walkers; ++i)
    {
        const auto walker = Instantiate(hero);
        walker->SetPosition(cameraOverTheGarden +
                            Vec3(static_cast<float>(i % 5) * 1.6f - 3.2f, static_cast<float>(i / 5) - 1.5f, 10.0f));
        if (const auto animator = walker->GetComponentInChildren<Animator>())
            animator->SetBool("Move", true);
        figures.push_back(walker->GetComponent<Figure>());
    }
    Loop::Step(2);
    return figures;
}

/// Walks each figure on a little, turning as it goes, and steps the game.
void WalkTheFigures(const std::vector<Ref<Figure>>& figures)
{
    for (const auto& figure : figures)
    {
        figure->TurnTo(figure->yaw + 3.0f);
        figure->Owner().SetPosition(figure->Owner().Position() + Vec3(0.01f, 0.005f, 0));
    }
    Loop::Step(1);
}

/// The manor's frame, read back, against the floor; its budget is 1.5, and those of its overdraw drawn whole 5 screens
/// covered and one layer over the whole screen, the backdrop. With `panning` the camera glides over the garden
/// as a drag leaves it, so that nothing on the screen stands still.
void MeasureTheManor(benchmark::State& state, bool panning)
{
    constexpr double budgetToFloor = 1.5;
    constexpr double mostScreensCovered = 5.0;
    constexpr int mostFullScreenLayers = 1;
    /// A glide's pace, in units a frame, and how far it goes before it turns.
    constexpr float glide = 0.03f;
    constexpr int framesOfAGlide = 40;
    std::ostringstream output;
    playtest::Script script{output};
    playtest::LevelPlayer player{script};
    player.OpenGame();
    Screen::SetSize(bench::Floor::width, bench::Floor::height);
    const auto walking = ShowTheManor();
    const auto camera = Camera::main();
    int frame = 0;
    {
        bench::Figures figures(state);
        DrawList list;
        Screen::Record(list);
        figures.Add("draw_calls", list.drawCalls());
        figures.Add("triangles", static_cast<double>(list.indices().size() / 3));
        // The overdraw of the manor drawn whole: its backdrop, the ground and what stands on it.
        figures.Add("screens_covered", bench::ScreensCovered(list), mostScreensCovered);
        figures.Add("full_screen_layers", bench::FullScreenLayers(list), mostFullScreenLayers);
        bench::MeasureAgainstFloor(
            state, figures,
            [&] {
                if (panning && camera)
                {
                    const float way = ++frame / framesOfAGlide % 2 == 0 ? 1.0f : -1.0f;
                    camera->Owner().SetPosition(camera->Owner().Position() + Vec3(glide * way, glide * way * 0.5f, 0));
                }
                WalkTheFigures(walking);
                benchmark::DoNotOptimize(Screen::Capture());
            },
            budgetToFloor);
    }
    // The walkers are the player's figure, which stays across scenes as the player's does: gone with the manor, they leave
    // the next benchmark its own twenty.
    for (const auto& figure : walking)
        DestroyImmediate(figure->OwnerRef());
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
