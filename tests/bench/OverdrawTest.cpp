#include "bench/Overdraw.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using engine::Rect;

/// A layer over the world's 16 by 9, the whole screen, in `columns` by `rows` tiles that each meet their neighbours, the
/// tile at `left` out; each tile a mesh of its own, as a backdrop cut in tiles draws them.
void AddTiles(engine::DrawList& list, int columns, int rows, int left = -1)
{
    const float width = 16.0f / static_cast<float>(columns);
    const float height = 9.0f / static_cast<float>(rows);
    for (int tile = 0; tile < columns * rows; ++tile)
    {
        if (tile == left)
            continue;
        engine::Mesh mesh;
        mesh.AddQuad({width * static_cast<float>(tile % columns), height * static_cast<float>(tile / columns), width, height},
                     {0, 0, 1, 1});
        list.Add(mesh, engine::Mat4(1), {});
    }
}

/// A ground of small cells over all the screen, as the map's areas lie.
void AddCells(engine::DrawList& list)
{
    for (int cell = 0; cell < 32 * 18; ++cell)
    {
        engine::Mesh mesh;
        mesh.AddQuad({0.5f * static_cast<float>(cell % 32), 0.5f * static_cast<float>(cell / 32), 0.5f, 0.5f}, {0, 0, 1, 1});
        list.Add(mesh, engine::Mat4(1), {});
    }
}

/// Forty small pictures over the middle of the screen, none near its edges.
void AddSprites(engine::DrawList& list)
{
    for (int sprite = 0; sprite < 40; ++sprite)
    {
        engine::Mesh mesh;
        mesh.AddQuad({3.0f + static_cast<float>(sprite % 10), 2.0f + static_cast<float>(sprite / 10), 0.8f, 0.8f}, {0, 0, 1, 1});
        list.Add(mesh, engine::Mat4(1), {});
    }
}

}

TEST(BenchOverdraw, ALayerOverTheWholeScreenCountsOnceWhetherOneQuadOrTilesAndNeitherLessThanTheWholeNorACrowdOfSmallPieces)
{
    const struct
    {
        const char* scene;
        std::function<void(engine::DrawList&)> draw;
        int layers;
    } cases[] = {
        {"a backdrop of one quad", [](auto& list) { AddTiles(list, 1, 1); }, 1},
        {"a backdrop of eight tiles", [](auto& list) { AddTiles(list, 4, 2); }, 1},
        {"eight tiles and pictures over them",
         [](auto& list) {
             AddTiles(list, 4, 2);
             AddSprites(list);
         },
         1},
        {"two tiled layers, one over the other",
         [](auto& list) {
             AddTiles(list, 4, 2);
             AddSprites(list);
             AddTiles(list, 3, 3);
         },
         2},
        {"a backdrop and a veil of one quad",
         [](auto& list) {
             AddTiles(list, 4, 2);
             AddTiles(list, 1, 1);
         },
         2},
        {"a ground of cells over a tiled backdrop",
         [](auto& list) {
             AddTiles(list, 4, 2);
             AddCells(list);
         },
         1},
        {"pictures alone", [](auto& list) { AddSprites(list); }, 0},
        {"eight tiles, one left out", [](auto& list) { AddTiles(list, 4, 2, 5); }, 0},
        {"a veil cut to half the screen over a backdrop",
         [](auto& list) {
             AddTiles(list, 4, 2);
             list.PushClip({0, 0, 8, 9});
             AddTiles(list, 1, 1);
             list.PopClip();
         },
         1},
    };
    for (const auto& [scene, draw, layers] : cases)
    {
        engine::DrawList list;
        list.SetView(Rect{0, 0, 16, 9});
        draw(list);
        EXPECT_EQ(bench::FullScreenLayers(list), layers) << scene;
    }
}
