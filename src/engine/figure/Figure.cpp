#include "engine/figure/Figure.h"

#include "engine/animation/ClipRig.h"
#include "engine/base/Console.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"

#include <fmt/format.h>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace engine
{
namespace
{

constexpr float fullCircle = 360;
/// The picture of a fading figure is never larger than this, in pixels a side.
constexpr int largestFadePicture = 2048;
/// Room round a fading figure's picture, so that its smoothed edge is not cut.
constexpr float fadePictureMargin = 2;
/// A camera's view is never thinner than this, in units, as the camera itself holds.
constexpr float thinnestView = 0.0001f;

float Wrapped(float degrees)
{
    return Repeat(degrees, fullCircle);
}

/// Which way a figure that faces so looks, as seen by the one who looks: x is how much it faces sideways (to the right),
/// y how much it faces the one who looks (-1 away).
Vec2 Heading(Facing drawn)
{
    constexpr float oblique = 0.70710678f;
    switch (drawn)
    {
    case Facing::SE:
        return {oblique, oblique};
    case Facing::E:
        return {1, 0};
    case Facing::NE:
        return {oblique, -oblique};
    case Facing::N:
        return {0, -1};
    default:
        return {0, 1};
    }
}

Mat4 Placed(Vec2 at, float radians, Vec2 scale)
{
    Mat4 matrix = glm::translate(Mat4(1), Vec3(at, 0));
    matrix = glm::rotate(matrix, radians, Vec3(0, 0, 1));
    return glm::scale(matrix, Vec3(scale, 1));
}

/// Whether a part placed so covers no pixel: a bone scaled to nothing along one side (an eye shut, a mouth closed, a book
/// put away) draws it as a line. Leaving it out spares the batch that its page would have cost between the figure's other
/// parts.
bool IsFlat(const Mat4& toWorld)
{
    constexpr float thinnest = 1e-6f;
    const Vec2 across(toWorld[0]);
    const Vec2 up(toWorld[1]);
    const float area = std::abs(across.x * up.y - across.y * up.x);
    return area <= thinnest * glm::length(across) * glm::length(up);
}

Rect PartArea(const FigureRig::Part& part)
{
    const Vec2 size = part.sprite->size();
    return Rect::Between(-part.pivot * size, (1.0f - part.pivot) * size);
}

}

void Figure::Describe(Description<Figure>& d)
{
    d.Inherit<Renderer>();
    d.Field("rig", &Figure::rig);
    d.Field("yaw", &Figure::yaw);
    d.Field("spin", &Figure::spin);
    d.Field("color", &Figure::color);
    d.Field("parts", &Figure::parts);
    d.Operation("ShowPart", &Figure::ShowPart);
    d.Operation("HidePart", &Figure::HidePart);
}

void Figure::CheckContent() const
{
    if (!rig)
        throw ContentError("a figure needs its \"rig\"");
    for (const std::string& bone : rig->BoneNames())
        if (!FindClipTarget(Owner(), bone))
            throw ContentError(fmt::format("the figure's rig names the bone \"{}\", which is not below the figure", bone));
    for (const auto& [part, shown] : parts)
        if (!rig->HasPart(part))
            throw ContentError(fmt::format("the figure's rig has no part \"{}\"", part));
}

void Figure::OnWake()
{
    SetYaw(yaw);
    FindBones();
    shownParts.clear();
    if (rig)
        for (const auto& view : rig->views)
            for (const auto& part : view.parts)
                if (!part.name.empty())
                    shownParts.try_emplace(part.name, part.shownAtFirst);
    for (const auto& [part, shown] : parts)
        shownParts[part] = shown;
}

Facing Figure::FacingFor(float yaw)
{
    // Counted from the front, the way the yaw goes: toward the screen's left first.
    static constexpr std::array bySector{Facing::S, Facing::SW, Facing::W, Facing::NW,
                                         Facing::N, Facing::NE, Facing::E, Facing::SE};
    const auto sector = static_cast<std::size_t>(std::floor(Wrapped(yaw + facingSpan / 2) / facingSpan));
    return bySector.at(sector % bySector.size());
}

void Figure::SetYaw(float value)
{
    yaw = Wrapped(value);
}

void Figure::SetPartShown(const std::string& part, bool shown)
{
    const auto found = shownParts.find(part);
    if (found == shownParts.end())
        return Console::Warn(fmt::format("{} has no part \"{}\" to switch", Owner().Path(), part));
    // Kept in the described field as well, so that a copy shows the same parts.
    found->second = parts[part] = shown;
    if (!shown)
        std::erase_if(partValues, [&part](const auto& entry) { return entry.first.first == part; });
}

bool Figure::IsPartShown(const std::string& part) const
{
    const auto found = shownParts.find(part);
    return found == shownParts.end() || found->second;
}

void Figure::SetPartAlpha(const std::string& part, float alpha)
{
    if (alpha >= 1)
        partAlphas.erase(part);
    else
        partAlphas[part] = std::max(alpha, 0.0f);
}

float Figure::PartAlpha(const std::string& part) const
{
    const auto found = partAlphas.find(part);
    return found == partAlphas.end() ? 1.0f : found->second;
}

void Figure::SetPartValue(const std::string& part, const std::string& value, float amount)
{
    partValues[{part, value}] = amount;
}

float Figure::PartValue(const std::string& part, const std::string& value) const
{
    const auto found = partValues.find({part, value});
    return found == partValues.end() ? 0.0f : found->second;
}

void Figure::FindBones()
{
    boneList.clear();
    if (!rig)
        return;
    const auto names = rig->BoneNames();
    const std::set<std::string> wanted(names.begin(), names.end());
    // In the order of the tree, so that every bone comes after the bone it hangs on.
    const auto visit = [&](auto& self, SceneObject& object, int parent) -> void {
        for (const auto& child : object.ChildList())
        {
            int below = parent;
            const bool known = std::ranges::any_of(boneList, [&](const Bone& bone) { return bone.name == child->Name(); });
            if (wanted.contains(child->Name()) && !known)
            {
                const bool swings = std::ranges::find(rig->swinging, child->Name()) != rig->swinging.end();
                boneList.push_back({child->Name(), child, parent, swings});
                below = static_cast<int>(boneList.size()) - 1;
            }
            self(self, *child, below);
        }
    };
    visit(visit, Owner(), -1);
}

std::vector<Mat4> Figure::PoseBones() const
{
    struct Turn
    {
        Vec2 joint{0};
        float swing = 0;
        float spread = 0;
        float turn = 0;
    };
    const Facing drawn = FigureRig::DrawnFor(facing());
    const auto& joints = rig->ViewOf(drawn).joints;
    const Vec2 heading = Heading(drawn);

    std::vector<Mat4> poses(boneList.size());
    std::vector<Turn> turns(boneList.size());
    for (std::size_t i = 0; i < boneList.size(); ++i)
    {
        const Bone& bone = boneList[i];
        const bool hasParent = bone.parent >= 0;
        const Turn above = hasParent ? turns[static_cast<std::size_t>(bone.parent)] : Turn{};
        const Mat4 parentPose = hasParent ? poses[static_cast<std::size_t>(bone.parent)] : Mat4(1);

        const auto joint = joints.find(bone.name);
        Turn& turn = turns[i] = above;
        if (joint != joints.end())
            turn.joint = joint->second;
        const Vec3 euler = bone.object ? bone.object->LocalEuler() : Vec3(0);
        if (bone.swings)
        {
            turn.swing += glm::radians(DeltaAngle(0, euler.z));
            turn.spread += glm::radians(DeltaAngle(0, euler.y));
        }
        else
            turn.turn += glm::radians(DeltaAngle(0, euler.z));

        // A limb hangs down and swings forward about the figure's side-to-side axis, then spreads about its front-to-back
        // axis. Seen from this facing, a swing turns it from the side and shortens it from the front, and a spread the
        // other way round; past the level it points up.
        const Vec3 limb(std::cos(turn.swing) * std::sin(turn.spread), -std::cos(turn.swing) * std::cos(turn.spread),
                        std::sin(turn.swing));
        const Vec2 seen(limb.x * heading.y + limb.z * heading.x, limb.y);
        const float shown = std::atan2(seen.x, -seen.y);
        const float length = bone.swings ? glm::length(seen) : 1.0f;

        const Vec2 offset = bone.object ? Vec2(bone.object->LocalPosition()) : Vec2(0);
        const Vec2 scale = bone.object ? Vec2(bone.object->LocalScale()) : Vec2(1);
        const Vec2 at(parentPose * Vec4(turn.joint - above.joint + offset, 0, 1));
        poses[i] = Placed(at, turn.turn + shown, scale * Vec2(1, length));
    }
    return poses;
}

Mat4 Figure::FigureToWorld() const
{
    const Mat4& toWorld = Owner().LocalToWorld();
    return FigureRig::IsMirrored(facing()) ? glm::scale(toWorld, Vec3(-1, 1, 1)) : toWorld;
}

template <class Visit>
void Figure::ForEachShownPart(Visit visit) const
{
    if (!rig)
        return;
    const Facing drawn = FigureRig::DrawnFor(facing());
    const auto& view = rig->ViewOf(drawn);
    const auto poses = PoseBones();
    const Mat4 toWorld = FigureToWorld();
    for (const auto& part : view.parts)
    {
        if (!part.name.empty() && !IsPartShown(part.name))
            continue;
        const auto bone = std::ranges::find(boneList, part.bone, &Bone::name);
        const auto index = static_cast<std::size_t>(bone - boneList.begin());
        const Mat4 bonePose = index < poses.size() ? poses[index] : Mat4(1);
        const Vec2 joint = view.joints.at(part.bone);
        visit(part, toWorld * bonePose * Placed(part.at - joint, glm::radians(part.rotation), part.scale));
    }
}

Vec3 Figure::JointPosition(const std::string& bone) const
{
    const auto found = std::ranges::find(boneList, bone, &Bone::name);
    if (!rig || found == boneList.end())
        return Owner().Position();
    const auto poses = PoseBones();
    return Vec3(FigureToWorld() * poses[static_cast<std::size_t>(found - boneList.begin())][3]);
}

Rect Figure::bounds() const
{
    Mesh mesh;
    ForEachShownPart([&mesh](const FigureRig::Part& part, const Mat4& toWorld) {
        const Rect area = PartArea(part);
        for (const Vec2& corner : {area.Min(), area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)})
            mesh.vertices.push_back({Vec3(toWorld * Vec4(corner, 0, 1))});
    });
    if (mesh.vertices.empty())
        return Renderer::bounds();
    return mesh.Bounds();
}

void Figure::Draw(DrawList& list)
{
    if (color.a <= 0)
        return;
    const bool opaque = color.a >= 1;
    const auto addParts = [this](DrawList& into, Color tint) {
        ForEachShownPart([&](const FigureRig::Part& part, const Mat4& toWorld) {
            const float alpha = part.name.empty() ? 1.0f : PartAlpha(part.name);
            if (alpha <= 0 || IsFlat(toWorld))
                return;
            Mesh& mesh = into.ScratchMesh();
            if (!part.fill.empty())
            {
                // A liquid: the stretch of the sprite between where it rests and its surface.
                const float surface =
                    std::clamp(std::lerp(part.fillFrom, part.fillTo, PartValue(part.name, part.fill)), 0.0f, 1.0f);
                const float low = std::min(surface, part.fillBase);
                const float high = std::max(surface, part.fillBase);
                if (high <= low)
                    return;
                Rect area = PartArea(part);
                Rect uv = part.sprite->uv();
                area = {area.x, area.y + area.height * low, area.width, area.height * (high - low)};
                uv = {uv.x, uv.y + uv.height * low, uv.width, uv.height * (high - low)};
                mesh.AddQuad(area, uv);
            }
            else
                AddSprite(mesh, *part.sprite, {.area = PartArea(part), .tight = KeepsToWhatShows(material.get())});
            into.Add(mesh, toWorld,
                     {part.sprite->texture().get(), material.get(), tint.WithAlpha(tint.a * alpha), grayscale,
                      part.sprite->opaqueReach()});
        });
    };
    if (opaque)
        return addParts(list, color);

    // Faded, the figure is first drawn whole into a picture of its own, so that an arm never shows through the body, at the
    // pixels of the camera that draws it.
    const Camera* camera = list.camera ? list.camera : Camera::main().Get();
    const float density =
        camera ? camera->pixelSize().y / (2 * std::max(camera->orthographicSize, thinnestView)) : Sprite::artPixelsPerUnit;
    // On the camera's grid of pixels, so that the picture is shown as sharp as its parts would have been.
    const Vec2 grid = camera ? camera->viewRect().Min() : Vec2(0);
    const Rect shown = bounds();
    const Rect area = Rect::Between(grid + glm::floor((shown.Min() - grid) * density - fadePictureMargin) / density,
                                    grid + glm::ceil((shown.Max() - grid) * density + fadePictureMargin) / density);
    const auto pixels = [density](float units) {
        return std::clamp(static_cast<int>(std::ceil(units * density)), 1, largestFadePicture);
    };
    auto drawing = std::make_shared<DrawList>();
    drawing->SetView(area);
    addParts(*drawing, color.WithAlpha(1));
    const auto picture = std::make_shared<Texture>(pixels(area.width), pixels(area.height), std::move(drawing));

    Mesh& mesh = list.ScratchMesh();
    mesh.AddQuad(area, {0, 0, 1, 1});
    list.Add(mesh, glm::translate(Mat4(1), Vec3(0, 0, Owner().Position().z)),
             {picture.get(), nullptr, Color().WithAlpha(color.a), 0});
}

}

template class engine::Registered<engine::Figure>;
