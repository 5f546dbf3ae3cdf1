/*
 * Sets up the scene that rendering tests share, with means to fill it and to read it back. Making
 * the fixture adds a camera and a white sprite, then fixes the window and the view so that 100
 * pixels are one unit. Tests add squares or other components and sample the colours by world
 * position.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Support.h"

namespace engine
{

inline void PrintTo(const Color& color, std::ostream* out)
{
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

// Alpha counts like the other channels. The margin of 0.02 is about 5 steps of 255.
MATCHER_P(Shows, wanted, testing::PrintToString(wanted))
{
    const Color off = arg - wanted;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.02f;
}

/// A black screen, 200 pixels and two units across, about the origin.
class Stage : public testing::Test
{
protected:
    static constexpr Color red{1, 0, 0};
    static constexpr Color green{0, 1, 0};
    static constexpr Color blue{0, 0, 1};
    static constexpr Color black = Color::Black();
    static constexpr Color white = Color::White();

    // The members below are initialised before this body runs, so the camera already exists here.
    Stage()
    {
        Screen::SetSize(200, 200);
        camera->orthographicSize = 1;
    }

    template <class T>
    static Ref<T> Add(Vec3 position = {}, const Ref<SceneObject>& parent = nullptr)
    {
        const auto object = SceneObject::Create("Object", parent);
        object->SetLocalPosition(position);
        return object->AddComponent<T>();
    }

    /// One unit high, with a stripe for each colour from left to right.
    static AssetRef<Sprite> Stripes(const std::vector<Color>& colors)
    {
        // The stripe is x * count / 100, rounded down: of four colours, x = 24 takes the first and
        // 25 the second.
        Bitmap bitmap(100, 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                bitmap.SetPixel(x, y, colors[x * colors.size() / 100]);
        return Sprite::Create(Texture::FromBitmap(bitmap), {0, 0, 100, 100});
    }

    /// A square of one unit.
    Ref<SpriteRenderer> Square(Color color, Vec3 position = {}, const Ref<SceneObject>& parent = nullptr)
    {
        const auto renderer = Add<SpriteRenderer>(position, parent);
        renderer->sprite = plain;
        renderer->color = color;
        return renderer;
    }

    Color At(float x, float y) const
    {
        // The point has to lie in view; fractions of a pixel are cut off.
        const Vec2i pixel(camera->WorldToScreenPoint({x, y, 0}));
        return Screen::Capture().GetPixel(pixel.x, pixel.y);
    }

    Ref<Camera> camera = Add<Camera>();
    AssetRef<Sprite> plain = Stripes({white});
};

}
