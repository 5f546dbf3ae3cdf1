/*
 * Turns the recent path of a moving object into a ribbon of quads. OnLateUpdate ages the recorded
 * points, drops the old ones and replaces or adds the head; Draw reads that list without changing
 * it. Because the list runs from tail to head, Draw measures the whole length first and then works
 * out how far from the head a point lies, which picks its width, colour and place in the sprite.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/describe/Description.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Time.h"

namespace engine
{

void TrailRenderer::Describe(Description<TrailRenderer>& d)
{
    d.Inherit<Renderer>();
    d.Field("time", &TrailRenderer::time);
    d.Field("emitting", &TrailRenderer::emitting);
    d.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    d.Field("width", &TrailRenderer::widthMultiplier);
    d.Field("scaling", &TrailRenderer::scaling);
    d.Field("widthCurve", &TrailRenderer::widthCurve);
    d.Field("startColor", &TrailRenderer::startColor);
    d.Field("endColor", &TrailRenderer::endColor);
    d.Field("colorOverTrail", &TrailRenderer::colorOverTrail);
    d.Field("sprite", &TrailRenderer::sprite);
    d.Operation("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnLateUpdate()
{
    for (Point& point : points)
        point.age += Time::Delta();
    std::erase_if(points, [this](const Point& point) { return point.age > time; });
    // Ageing comes before this return, so a trail that stops emitting still shrinks away from its
    // tail.
    if (!emitting)
        return;

    // The head stays where it is once it has come far enough from the point before it.
    if (points.size() >= 2 &&
        glm::distance(Vec2(points.back().position), Vec2(points[points.size() - 2].position)) <= minVertexDistance)
        points.pop_back();
    // With a minVertexDistance of 0.05, a head 0.03 from the point before it was just popped and
    // is replaced here at age 0; one at 0.06 stays and this becomes the next point.
    points.push_back({Owner().Position()});
}

void TrailRenderer::Draw(DrawList& list)
{
    const auto lengthBefore = [this](size_t i) {
        return i == 0 ? 0 : glm::distance(Vec2(points[i - 1].position), Vec2(points[i].position));
    };
    float length = 0;
    for (size_t i = 0; i < points.size(); ++i)
        length += lengthBefore(i);
    // Covers no points, one point and points all in one place, and keeps the division by length
    // below from dividing by zero.
    if (length <= 0)
        return;

    const float width = widthMultiplier * (scaling == Scaling::Hierarchy ? std::abs(Owner().WorldScale().x) : 1.0f);
    const Sprite* shown = (material && material->sprite ? material->sprite : sprite).get();
    const Rect uv = shown ? shown->uv() : Rect{0, 0, 1, 1};
    Mesh& mesh = list.ScratchMesh();
    Vertex lastLeft;
    Vertex lastRight;
    float travelled = 0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        travelled += lengthBefore(i);
        const float fromHead = 1 - travelled / length;
        // The direction runs between the two neighbours, which smooths the bends; an end point
        // stands in for its own absent neighbour.
        const Vec2 ahead =
            Normalized(Vec2(points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position));
        const Vec3 side = Vec3(-ahead.y, ahead.x, 0) * (width * widthCurve.Evaluate(fromHead) / 2);
        const Color tint = Lerp(startColor, endColor, fromHead) * colorOverTrail.Evaluate(fromHead);
        const float u = uv.x + uv.width * (1 - fromHead);

        const Vertex left{points[i].position + side, {u, uv.Max().y}, tint};
        const Vertex right{points[i].position - side, {u, uv.y}, tint};
        if (i > 0)
            mesh.AddQuad(lastRight, right, left, lastLeft);
        lastLeft = left;
        lastRight = right;
    }
    // The points keep the positions recorded as the object passed, so the identity matrix leaves
    // the ribbon behind instead of carrying it along.
    list.Add(mesh, Mat4(1), {shown ? shown->texture().get() : nullptr, material.get(), Color::White(), grayscale});
}

}

template class engine::Registered<engine::TrailRenderer>;
