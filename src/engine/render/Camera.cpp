/*
 * Maps between world, viewport and screen, and records what a camera sees into a draw list.
 * `Render` records into a fresh list and hands it to the target texture, while `Record` adds to a
 * list the caller supplies. Both reach `RecordScene`, directly or by way of the passes for
 * `postMaterials`. The point conversions and the scene matrix share `HalfView`, so picking and
 * drawing agree.
 */
#include "engine/render/Camera.h"

#include "engine/describe/Description.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/SceneObject.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine
{
namespace
{

void AddWholePicture(DrawList& list, const Texture& picture, const Material* material)
{
    // Serves as quad and as view, so the picture fills the whole of whatever the list is drawn to.
    const Rect whole{0, 0, 1, 1};
    Mesh& mesh = list.ScratchMesh();
    mesh.AddQuad(whole, whole);
    list.SetView(whole);
    list.Add(mesh, Mat4(1), {&picture, material});
}

}

void Camera::Describe(Description<Camera>& d)
{
    d.Field("orthographicSize", &Camera::orthographicSize);
    d.Field("backgroundColor", &Camera::backgroundColor);
    d.Field("cullingMask", &Camera::cullingMask);
    d.Field("depth", &Camera::depth);
    d.Field("postMaterials", &Camera::postMaterials);
    d.Field("tightSprites", &Camera::tightSprites);
}

Ref<Camera> Camera::main()
{
    const auto& cameras = allCameras();
    // The tag wins even for a camera with a target texture; only the fallback asks for one
    // without. With neither, the result is null.
    auto found = std::ranges::find_if(cameras, [](const auto& camera) { return camera->Owner().Tag() == "MainCamera"; });
    if (found == cameras.end())
        found = std::ranges::find_if(cameras, [](const auto& camera) { return !camera->targetTexture; });
    return found == cameras.end() ? nullptr : *found;
}

const std::vector<Ref<Camera>>& Camera::allCameras()
{
    return EnabledList<Camera>::all();
}

void Camera::OnEnable()
{
    EnabledList<Camera>::Join(this);
}

void Camera::OnDisable()
{
    EnabledList<Camera>::Leave(this);
}

void Camera::CopyFrom(const Camera& other)
{
    Class().CopyFields(&other, this);
    // Not among the described fields, so it is copied by hand. Both cameras then share one target.
    targetTexture = other.targetTexture;
    Owner().SetPosition(other.Owner().Position());
    Owner().SetEuler(other.Owner().Euler());
}

Vec2 Camera::pixelSize() const
{
    return targetTexture ? Vec2(targetTexture->width(), targetTexture->height()) : Screen::size();
}

float Camera::aspect() const
{
    return pixelSize().x / pixelSize().y;
}

Rect Camera::viewRect() const
{
    return Rect::Between(Owner().Position() - HalfView(), Owner().Position() + HalfView());
}

void Camera::SetCullingLayers(std::initializer_list<std::string_view> layerNames)
{
    cullingMask = LayerMask(layerNames);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    // The conjugate undoes a unit rotation. Dividing by the half view takes x and y to -1 to 1 and
    // leaves z, whose half is 1. With a half view of (10, 5), an unturned camera at the origin
    // sees (5, 0, 3) at (0.75, 0.5, 3).
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (world - Owner().Position()) / HalfView();
    return {(Vec2(seen) + 1.0f) / 2.0f, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

std::pair<Vec3, Vec3> Camera::ScreenPointToRay(Vec2 screen) const
{
    // The direction is the same for every screen point because the view is orthographic; only the
    // start moves, on the plane through the camera.
    return {ScreenToWorldPoint(screen), Owner().Rotation() * Vec3(0, 0, 1)};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const
{
    // The exact reverse of `WorldToViewportPoint`: scale first, then rotate, then move. Keep the
    // two in step.
    return Owner().Position() + Owner().Rotation() * (Vec3(Vec2(viewport) * 2.0f - 1.0f, viewport.z) * HalfView());
}

void Camera::Render()
{
    if (!targetTexture)
        return;
    auto list = std::make_shared<DrawList>();
    Record(*list);
    targetTexture->Replace(std::move(list));
}

void Camera::Record(DrawList& list) const
{
    if (postMaterials.empty())
        return RecordScene(list);

    const Vec2i size(pixelSize());
    auto pass = std::make_shared<DrawList>();
    RecordScene(*pass);
    for (std::size_t i = 0; i < postMaterials.size(); ++i)
    {
        // The finished pass becomes a texture and an empty list takes its place. With two
        // materials, the scene is drawn through the first into the new pass, and that pass through
        // the second into `list`. The last step thus writes to the caller's list.
        const auto picture = std::make_shared<Texture>(size.x, size.y, std::exchange(pass, std::make_shared<DrawList>()));
        AddWholePicture(i + 1 < postMaterials.size() ? *pass : list, *picture, postMaterials[i].get());
    }
}

Vec3 Camera::HalfView() const
{
    // Keeps a size of zero or below from dividing by zero in the conversions and the scene matrix.
    constexpr float smallest = 0.0001f;
    const float halfHeight = std::max(orthographicSize, smallest);
    return {halfHeight * aspect(), halfHeight, 1};
}

void Camera::RecordScene(DrawList& list) const
{
    if (backgroundColor.a > 0)
        list.Fill(backgroundColor);
    // Read from right to left: the translation added below moves the camera to the origin, then
    // the rotation is undone, then the view is scaled to -1 to 1.
    const Mat4 turned = glm::scale(Mat4(1), 1.0f / HalfView()) * glm::mat4_cast(glm::conjugate(Owner().Rotation()));
    // These two settings hold only while this scene is recorded. They are put back afterwards
    // because the list is the caller's and may carry another camera's.
    const bool wereTight = std::exchange(list.tightSprites, tightSprites);
    const Camera* wasRecording = std::exchange(list.camera, this);
    DrawOrder(this).Record(list, glm::translate(turned, -Owner().Position()));
    list.tightSprites = wereTight;
    list.camera = wasRecording;
}

}

// Explicit instantiation: the template's members for `Camera` are emitted in this translation unit
// even if nothing here uses them.
template class engine::Registered<engine::Camera>;
