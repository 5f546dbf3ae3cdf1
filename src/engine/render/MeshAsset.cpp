#include "engine/render/MeshAsset.h"

#include "engine/assets/AssetPack.h"
#include "engine/describe/Description.h"
#include "engine/math/Random.h"

#include <fmt/format.h>

namespace engine
{

template class AssetKind<MeshAsset>;

AssetRef<MeshAsset> MeshAsset::Load(const AssetFile& file)
{
    return std::make_shared<MeshAsset>(Read(file.Json()));
}

MeshAsset MeshAsset::Read(const Data& data)
{
    data.AllowOnly({"vertices", "triangles"});
    MeshAsset mesh;
    mesh.vertices = data["vertices"].As<std::vector<Vec3>>();

    float area = 0;
    for (const Data& item : data["triangles"].Items())
    {
        const auto corners = item.As<std::array<std::size_t, 3>>();
        for (const std::size_t corner : corners)
            if (corner >= mesh.vertices.size())
                item.Fail(fmt::format("there is no vertex {}; the mesh has {}", corner, mesh.vertices.size()));
        const Vec3 a = mesh.vertices[corners[0]];
        area += glm::length(glm::cross(mesh.vertices[corners[1]] - a, mesh.vertices[corners[2]] - a)) / 2;
        mesh.triangles.push_back(corners);
        mesh.areaSoFar.push_back(area);
    }
    if (!(area > 0))
        data["triangles"].Fail("the triangles cover no area");
    return mesh;
}

Vec3 MeshAsset::RandomPoint(Random& random) const
{
    const float total = areaSoFar.back();
    const float at = random.Value() * total;
    // The first triangle whose share reaches past the draw; a draw of the whole area falls in the last one that has any.
    auto found = std::ranges::upper_bound(areaSoFar, at);
    if (found == areaSoFar.end())
        found = std::ranges::lower_bound(areaSoFar, total);
    const auto& corners = triangles[static_cast<std::size_t>(found - areaSoFar.begin())];

    // Two shares along the sides; a pair past the far side is folded back into the triangle.
    float along = random.Value();
    float across = random.Value();
    if (along + across > 1)
    {
        along = 1 - along;
        across = 1 - across;
    }
    const Vec3 a = vertices[corners[0]];
    return a + (vertices[corners[1]] - a) * along + (vertices[corners[2]] - a) * across;
}

}
