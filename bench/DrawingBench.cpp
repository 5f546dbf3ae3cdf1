#include "Floor.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Time.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace engine
{
namespace
{

/// Sways the sprites by a pixel each step, as the floor moves its own, so that every frame is drawn whole.
class Sway final : public Component
{
public:
    static void Describe(Description<Sway>&) {}
    void OnUpdate() override
    {
        const float way = Time::Step() % 2 == 0 ? 1.0f : -1.0f;
        Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(way * 0.01f, 0, 0));
    }
};

/// Sprites of one page, 70 pixels large on the screen, in rows of 22.
void ShowSpritesOfOneAtlas(int count, bool swaying = false)
{
    Scenes::LoadEmpty("Bench");
    SceneObject::Create("Camera")->AddComponent<Camera>()->orthographicSize = 3.6f;
    const auto page = Texture::FromBitmap(Bitmap(2048, 2048, Color{0.2f, 0.6f, 1.0f, 0.8f}));
    const AssetRef<Material> materials[] = {nullptr, Material::Create(Shader::DoubledTint), Material::Create(Shader::Additive)};
    for (int i = 0; i < count; ++i)
    {
        const auto object = SceneObject::Create("Sprite");
        object->SetLocalPosition(Vec3(i % 22 - 10.5, i / 22 % 12 - 5.5, i % 7) * 0.55f);
        const auto renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::Create(page, {static_cast<float>(i % 8) * 256, 0, 210, 210}, Vec2(0.5f), 300);
        renderer->material = materials[i % 3];
        if (swaying)
            object->AddComponent<Sway>();
    }
}

/// Sorting and batching; the sprites must take one draw call.
void RecordOf1000Sprites(benchmark::State& state)
{
    ShowSpritesOfOneAtlas(1000);
    DrawList list;
    for ([[maybe_unused]] auto _ : state)
    {
        list.Reset();
        Screen::Record(list);
    }
    state.counters["draw_calls"] = list.drawCalls();
    if (list.drawCalls() != 1)
        state.SkipWithError("the sprites of one atlas took more than one draw call");
    Scenes::LoadEmpty("Bench");
}
BENCHMARK(RecordOf1000Sprites)->Unit(benchmark::kMillisecond);

/// The floor's own frame, drawn by the engine: a full-screen background and 352 sprites at 1280x720, read back.
/// What the engine adds to the bare loop is the ratio; its budget is 1.5.
void FrameOfABackgroundAnd352Sprites(benchmark::State& state)
{
    constexpr double budgetToFloor = 1.5;
    ShowSpritesOfOneAtlas(bench::Floor::sprites, true);
    const auto background = SceneObject::Create("Background")->AddComponent<SpriteRenderer>();
    background->sprite = Sprite::Create(Texture::FromBitmap(Bitmap(bench::Floor::width, bench::Floor::height, Color::White())),
                                        {0, 0, bench::Floor::width, bench::Floor::height});
    background->sortingOrder = -1;
    {
        bench::Figures figures(state);
        bench::MeasureSceneAgainstFloor(state, figures, budgetToFloor);
    }
    Scenes::LoadEmpty("Bench");
}
BENCHMARK(FrameOfABackgroundAnd352Sprites)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(bench::framesMeasured);

}
}
