#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/TextStyle.h"

namespace engine
{

/// A text in the world. Its style's sizes are in art pixels, a hundred to the unit.
class TextMesh final : public Renderer, public TextStyle
{
public:
    static void Describe(Description<TextMesh>& d);

    void Draw(DrawList& list) override;
    Rect bounds() const override;

    std::string text;
    /// The box about its object to wrap and fit in. With none, the text is aligned to the object's position.
    Vec2 size{};

private:
    /// Everything that the mesh depends on.
    struct Setting
    {
        std::string text;
        TextStyle style;
        Vec2 size{};

        bool operator==(const Setting&) const = default;
    };

    const Mesh& Letters() const;
    Mat4 ToWorld() const;

    mutable Setting built;
    mutable Mesh letters;
};

}
