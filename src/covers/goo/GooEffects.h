#pragma once

#include "core/Game.h"

namespace engine
{
class Material;
class Renderer;
}

namespace game
{
/// Gives the bubbles of an effect the pictures of goo with so many lives.
class GooBubblingController final : public Component
{
public:
    static void Describe(Description<GooBubblingController>& d);
    void Init(int lives);

private:
    std::vector<Ref<SpriteRenderer>> smallBubbles;
    std::vector<Ref<SpriteRenderer>> bigBubbles;
};

/// Gives the particles of an effect the material of goo with so many lives.
class GooBubbleMaterialChanger final : public Component
{
public:
    static void Describe(Description<GooBubbleMaterialChanger>& d);
    void Init(int lives);

private:
    std::vector<Ref<Renderer>> particles;
    /// The first is for one life.
    std::vector<AssetRef<Material>> materials;
};

/// The picture "goo<lives>_<name>".
AssetRef<Sprite> GooPicture(int lives, const std::string& name);
}
