#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

#include <array>
#include <vector>

namespace engine
{

class Data;
class Random;

/// Triangles given by their corners, in units: a shape that particles can be emitted from.
///
/// Written as {"vertices": [[x, y], [x, y, z], ...], "triangles": [[0, 1, 2], ...]}, each triangle naming its corners by
/// their place in the list. Together the triangles must cover some area.
class MeshAsset final : public Asset
{
public:
    static constexpr const char* suffix = ".mesh.json";
    static AssetRef<MeshAsset> Load(const AssetFile& file);
    static MeshAsset Read(const Data& data);

    /// A point on the triangles, every part of their area as likely as any other.
    Vec3 RandomPoint(Random& random) const;

private:
    std::vector<Vec3> vertices;
    std::vector<std::array<std::size_t, 3>> triangles;
    /// The area of the triangles up to and including each, to pick one by its share.
    std::vector<float> areaSoFar;
};

}
