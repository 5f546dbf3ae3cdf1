/*
 * Keeps a material's shader, colours and named numbers, filled from JSON by `Load` or in code by
 * `Create` and the setters. Properties are looked up by name, and one that was never set yields a
 * fallback instead of an error.
 */
#include "engine/render/Material.h"

#include "engine/describe/Description.h"
#include "engine/render/Sprite.h"

namespace engine
{
namespace
{

constexpr std::string_view mainColorProperty = "_Color";

}

template class AssetKind<Material>;

AssetRef<Material> Material::Load(const AssetFile& file)
{
    return std::make_shared<Material>(file.Json().As<Material>());
}

void Material::Describe(Description<Material>& d)
{
    d.Field("shader", &Material::shader);
    d.Field("color", &Material::color);
    d.Field("sprite", &Material::sprite);
    d.Field("alphaMask", &Material::alphaMask);
    d.Field("floats", &Material::floats);
    d.Field("colors", &Material::colors);
}

AssetRef<Material> Material::Create(Shader shader)
{
    auto material = std::make_shared<Material>();
    material->shader = shader;
    return material;
}

const Material& Material::Plain()
{
    // Built on the first call and shared by all callers, hence const.
    static const Material plain;
    return plain;
}

float Material::GetFloat(std::string_view property, float absent) const
{
    // Searching with `find` rather than `[]` keeps a read from adding an entry, so a stored 0
    // stays distinct from an absent value.
    const auto found = floats.find(std::string(property));
    return found == floats.end() ? absent : found->second;
}

void Material::SetFloat(std::string_view property, float value)
{
    floats[std::string(property)] = value;
}

Color Material::GetColor(std::string_view property) const
{
    if (property == mainColorProperty)
        return color;
    const auto found = colors.find(std::string(property));
    return found == colors.end() ? Color::White() : found->second;
}

// The main colour goes to the field and never into the map, matching where `GetColor` looks for
// it.
void Material::SetColor(std::string_view property, Color value)
{
    (property == mainColorProperty ? color : colors[std::string(property)]) = value;
}

}
