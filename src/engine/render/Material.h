#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"

#include <map>
#include <string_view>

namespace engine
{

enum class Shader
{
    Plain,
    /// Grey 0.5 is neutral, and anything above it flashes.
    DoubledTint,
    Additive,
    Grayscale,
    /// The picture's shape in one colour.
    Silhouette,
    /// For a camera's picture: a line of the material's colour, "_Radius" pixels wide, round what is opaque.
    Outline,
    /// For a camera's picture: a blur over "_Radius" pixels.
    Blur
};

/// How a picture is coloured and blended. Plain, doubled and additive meshes of one texture share a draw call.
class Material final : public Asset
{
public:
    static constexpr const char* suffix = ".material.json";
    static AssetRef<Material> Load(const AssetFile& file);
    static void Describe(Description<Material>& d);

    static AssetRef<Material> Create(Shader shader);
    static const Material& Plain();

    float GetFloat(std::string_view property, float absent = 0) const;
    void SetFloat(std::string_view property, float value);
    /// "_Color" is `color`; a colour that was never set is white.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);

    Shader shader = Shader::Plain;
    Color color;
    /// The picture, for renderers that have none of their own: particles and trails.
    AssetRef<Sprite> sprite;
    /// Fades the picture by this one's alpha, laid over it "_SizeMask" times as large.
    AssetRef<Sprite> alphaMask;

private:
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
};

}
