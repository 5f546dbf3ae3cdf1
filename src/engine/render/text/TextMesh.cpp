/*
 * Draws a text from a cached mesh. Drawing and bounds both go through Letters(), which lays the
 * text out again only when the text, the style or the size differs from what the mesh was built
 * with.
 */
#include "engine/render/text/TextMesh.h"

#include "engine/describe/Description.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/text/TextLayout.h"

#include <glm/ext/matrix_transform.hpp>

namespace engine
{

void TextMesh::Describe(Description<TextMesh>& d)
{
    d.Inherit<Renderer>();
    DescribeFields(d);
    d.Field("text", &TextMesh::text);
    d.Field("size", &TextMesh::size);
}

void TextMesh::Draw(DrawList& list)
{
    list.Add(Letters(), ToWorld(), {(font ? font : Font::Default())->texture(), material.get(), Color::White(), grayscale});
}

Rect TextMesh::bounds() const
{
    return Letters().Bounds(ToWorld());
}

const Mesh& TextMesh::Letters() const
{
    // Passing `*this` copies the style part of the component, so a change to one of its fields is
    // noticed here without a setter.
    if (Setting wanted{text, *this, size}; wanted != built)
    {
        built = std::move(wanted);
        letters.Clear();
        TextLayout(text, *this, Rect::Between(-size / 2.0f, size / 2.0f)).AddTo(letters);
    }
    return letters;
}

Mat4 TextMesh::ToWorld() const
{
    return glm::scale(Owner().LocalToWorld(), Vec3(1 / Sprite::artPixelsPerUnit));
}

}

template class engine::Registered<engine::TextMesh>;
