#pragma once

#include "engine/Forward.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace engine
{

class DrawList;
class RenderTarget;

/// An orthographic view of the world, along z. It sees every depth.
class Camera final : public Component
{
public:
    static void Describe(Description<Camera>& d);

    /// The first enabled camera tagged "MainCamera", else the first that draws on the screen.
    static Ref<Camera> main();
    /// The enabled cameras, in the order of enabling.
    static const std::vector<Ref<Camera>>& allCameras();

    void OnEnable() override;
    void OnDisable() override;

    /// Takes over the other's settings, position and rotation.
    void CopyFrom(const Camera& other);

    /// The size of its target, or of the screen.
    Vec2 pixelSize() const;
    float aspect() const;
    /// The part of the world that it shows, leaving its rotation aside.
    Rect viewRect() const;
    bool Sees(int layer) const { return (cullingMask >> (layer & 31) & 1) != 0; }
    /// Draws only the objects of these layers.
    void SetCullingLayers(std::initializer_list<std::string_view> layerNames);

    /// Screen points are pixels from the bottom left, viewport points run from 0 to 1; z is the distance from the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToWorldPoint(Vec2 screen) const { return ScreenToWorldPoint(Vec3(screen, 0)); }
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const { return screen / Vec3(pixelSize(), 1); }
    Vec3 ViewportToScreenPoint(Vec3 viewport) const { return viewport * Vec3(pixelSize(), 1); }
    /// The world point under a screen point, and the way the camera looks: what a ray cast from the screen follows.
    std::pair<Vec3, Vec3> ScreenPointToRay(Vec2 screen) const;

    /// Renders the scene as it stands into `targetTexture`, enabled or not. A camera with a target renders only then.
    void Render();
    /// Adds what it sees to the list.
    void Record(DrawList& list) const;

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// A wholly transparent one leaves what earlier cameras drew.
    Color backgroundColor = Color::Clear();
    /// A bit for each layer of objects that it draws.
    std::uint32_t cullingMask = ~0u;
    /// Cameras of greater depth draw later.
    float depth = 0;
    /// Its picture passes through these in turn.
    std::vector<AssetRef<Material>> postMaterials;
    /// Sprite renderers draw only the hulls of their sprites, as figures and tiles always do: far fewer pixels where much of
    /// a picture is transparent, the same pixels to within a step of rounding. For a world of many scattered pictures.
    bool tightSprites = false;
    std::shared_ptr<RenderTarget> targetTexture;

private:
    Vec3 HalfView() const;
    void RecordScene(DrawList& list) const;
};

}
