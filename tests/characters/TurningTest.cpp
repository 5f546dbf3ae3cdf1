#include "characters/model/CharacterScriptController.h"
#include "core/services/EventManager.h"
#include "engine/figure/Dolls.h"
#include "engine/figure/Figure.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/tilemap/PackedArea.h"
#include "engine/tilemap/TiledMap.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "map/LocationMapController.h"

namespace game
{
using engine::Shows;

namespace
{

/// The hall of the fixture bundle, packed by the real packer, seen by a camera of 6.4 units across.
class TurningInTheHall : public engine::PackedArea
{
protected:
    TurningInTheHall()
    {
        Screen::SetSize(256, 256);
        camera->orthographicSize = 3.2f;
        camera->Owner().SetPosition({-0.5f, -0.5f, 0});
    }

    Color At(Vec2 world) const
    {
        const Vec2i pixel(camera->WorldToScreenPoint(Vec3(world, 0)));
        return Screen::Capture().GetPixel(pixel.x, pixel.y);
    }

    Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
};

}

TEST_F(TurningInTheHall, AFigureToldToTurnPassesThroughItsFacingsAsOneItemBetweenTwoObjectsOfTheMap)
{
    // The hall's two cabinets, laid out from its map as an area is: the red one stands on (-2, -2), before the blue one on
    // (-1, -1). A figure five times the doll's size stands on (-2, -1), between them in depth, as the map places it, and
    // the story turns it about as it turns any figure of the cast.
    ASSERT_EQ(Pack(), "");
    const auto hall = Tilemap::CreateLayers(Assets::Find<TiledMap>("manor/Hall"));
    hall->Find("Furniture")->GetComponent<TilemapRenderer>()->sortsEachTile = true;
    const auto pack = support::OpenPack("dolls", engine::dolls::DollFiles());
    const auto object = Instantiate(pack->LoadOrThrow<SceneObject>("Doll"));
    object->SetName("Doll");
    const auto doll = object->GetComponent<Figure>();
    const auto character = object->AddComponent<CharacterScriptController>();
    character->Init(0, "Doll", {-2, -1}, 0.0f, 0, "Default", LocationMapController::engineTileWidth,
                    LocationMapController::engineTileHeight);
    object->SetPosition(hall->Find("Floor")->GetComponent<Tilemap>()->CellToWorld({-2, -1}));
    object->SetLocalScale({5, 5, 1});
    doll->SetPartShown("Leg", false);
    Loop::Step();

    const Color red{1, 0, 0};
    const Color blue{0, 0, 1};
    const Color redCabinet{0.878f, 0, 0};
    const Color blueCabinet{0, 0, 0.878f};
    const Vec2 underTheRedOne{-0.6f, -1.0f};
    const Vec2 overTheBlueOne{-0.6f, 0.45f};
    const Vec2 alone{-2.0f, -1.0f};
    std::vector<Color> shown{At(overTheBlueOne)};
    EventManager::Invoke("Rotate", "Doll", 180, 1.0f);
    int frames = 0;
    for (; character->ModelYaw() != 180 && frames < 120; ++frames)
    {
        Loop::Step();
        EXPECT_THAT(At(underTheRedOne), Shows(redCabinet));
        EXPECT_THAT(At(overTheBlueOne), Shows(At(alone))) << "the figure is drawn whole over the blue cabinet";
        if (const Color now = At(overTheBlueOne); !testing::Value(now, Shows(shown.back())))
            shown.push_back(now);
    }
    EXPECT_EQ(doll->facing(), Facing::N);
    EXPECT_NEAR(frames, 60, 2) << "it takes the time it is given";
    EXPECT_THAT(shown, testing::ElementsAre(Shows(red), Shows(blue), Shows(engine::dolls::yellow), Shows(Color::White())));
    EXPECT_THAT(At({0.6f, 1.2f}), Shows(blueCabinet));
}

}
