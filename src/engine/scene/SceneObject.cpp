/*
 * Implements the tree of scene objects: their poses, child order, messages, copying and
 * destruction. An object stores its local position, angles and scale, while its world matrix is a
 * cache that InvalidatePose marks stale and LocalToWorld rebuilds on demand. Changes to the tree
 * go through World. RefreshActivity comes last in creating, copying and reparenting, so that hooks
 * find the object in its final place.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Console.h"
#include "engine/base/Fault.h"
#include "engine/routine/Time.h"
#include "engine/scene/World.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

namespace engine
{
namespace
{

using detail::World;

bool TurnsOnlyAboutZ(Vec3 euler)
{
    return euler.x == 0.0f && euler.y == 0.0f;
}

/// Exact for right angles in the plane, which boards and their frames are built from.
glm::mat3 RotationMatrix(Vec3 euler)
{
    if (!TurnsOnlyAboutZ(euler))
        return glm::mat3_cast(FromEuler(euler));
    // In float, the cosine of 90 degrees comes out as a tiny number instead of 0. At multiples of
    // 90 the true values are 0, 1 or -1, so rounding restores them: 90 gives cos 0 and sin 1.
    const bool isRightAngle = std::fmod(euler.z, 90.0f) == 0.0f;
    const auto exact = [isRightAngle](float value) { return isRightAngle ? std::round(value) : value; };
    const float cos = exact(std::cos(euler.z * degreesToRadians));
    const float sin = exact(std::sin(euler.z * degreesToRadians));
    return {cos, sin, 0.0f, -sin, cos, 0.0f, 0.0f, 0.0f, 1.0f};
}

/// Where the divisor is 0 the fallback stands in.
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback)
{
    // Each axis is judged alone: (6, 5, 4) by (2, 0, 4) with the fallback (1, 1, 1) gives (3, 1,
    // 1).
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : fallback[axis];
    return value;
}

}

int LayerByName(std::string_view name)
{
    constexpr std::size_t maxLayers = 32;
    static std::vector<std::string> names{"Default"};
    const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
    // An index of 32 can only mean a new name with all places taken. The limit keeps the shift in
    // LayerMask within its 32 bits. Below it, an unknown name is added and gets the next index, so
    // merely asking for a layer creates it.
    if (index == maxLayers)
        throw Fault(fmt::format("No room for the layer \"{}\"", name));
    if (index == names.size())
        names.emplace_back(name);
    return static_cast<int>(index);
}

std::uint32_t LayerMask(std::initializer_list<std::string_view> names)
{
    std::uint32_t mask = 0;
    for (const std::string_view name : names)
        mask |= 1u << LayerByName(name);
    return mask;
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent)
{
    World& world = World::Get();
    SceneObject& object = world.NewObject(std::move(name), parent.Get(), *world.current);
    world.RefreshActivity(object);
    return &object;
}

std::string SceneObject::Path() const
{
    return parent ? parent->Path() + "/" + name : name;
}

bool SceneObject::IsTemplate() const
{
    return IsAlive() && &World::SceneOf(*this) == &World::Get().templates;
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(activeSelf, active) != active && IsAlive())
        World::Get().RefreshActivity(*this);
}

Ref<SceneObject> SceneObject::Root()
{
    return parent ? parent->Root() : this;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep)
{
    // A destroyed new parent counts as none, because Get gives null for it: the object then
    // becomes a root.
    if (beingDestroyed || newParent.Get() == parent.Get())
        return;
    // IsWithin is also true for the object itself. A cycle would leave Path, Root and the pose
    // methods recursing without end.
    if (newParent && newParent->IsWithin(*this))
        throw Fault(fmt::format("{} cannot become a child of {}", Path(), newParent->Path()));
    if (IsTemplate() || (newParent && newParent->IsTemplate()))
        throw Fault(fmt::format("{} cannot move into or out of a template", Path()));

    // All three are computed through the parent, so they must be read before Reparent changes it.
    const Vec3 position = Position();
    const Vec3 euler = Euler();
    const Vec3 scale = WorldScale();
    World& world = World::Get();
    world.Reparent(*this, newParent.Get(), World::SceneOf(*this));
    if (keep == Keep::World)
    {
        SetPosition(position);
        SetEuler(euler);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. On an axis where the
        // parent's scale is 0 no quotient exists, and the old local scale stays.
        SetLocalScale(parent ? DivideOr(scale, parent->WorldScale(), localScale) : scale);
    }
    // Walks a copy, since a hook may add components and so move the original list's storage.
    for (const auto& component : std::vector(components))
        World::Call(*component, &Component::OnParentChanged);
    world.RefreshActivity(*this);
}

Ref<SceneObject> SceneObject::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw Fault(fmt::format("{} has no child number {}", Path(), index));
    return children[index];
}

// Takes one segment of the path and lets the object found there resolve the rest. An empty segment
// or "." stays here, and ".." goes up, giving null above a root. Children may share a name: when
// the rest of the path fails under one, the next with that name is tried.
Ref<SceneObject> SceneObject::Find(std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const auto descend = [&](const Ref<SceneObject>& next) {
        return slash == std::string_view::npos || !next ? next : next->Find(path.substr(slash + 1));
    };

    if (first.empty() || first == ".")
        return descend(this);
    if (first == "..")
        return descend(parent);
    for (const auto& child : children)
        if (auto found = child->name == first ? descend(child) : nullptr)
            return found;
    return nullptr;
}

int SceneObject::SiblingIndex() const
{
    const auto& siblings = World::SiblingsOf(*this);
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& siblings = World::SiblingsOf(*this);
    // The index is clamped after the removal. Moving A in A, B, C to index 3 is cut to 2 and gives
    // B, C, A, which is what SetAsLastSibling relies on.
    if (std::erase(siblings, this) > 0)
        siblings.emplace(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void SceneObject::SetAsLastSibling()
{
    SetSiblingIndex(static_cast<int>(World::SiblingsOf(*this).size()));
}

void SceneObject::InvalidatePose()
{
    // A stale object has only stale descendants, so the walk can end here. This holds because
    // LocalToWorld freshens the parents along with the object.
    if (std::exchange(poseIsStale, true))
        return;
    for (const auto& child : children)
        child->InvalidatePose();
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    localPosition = position;
    InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    localScale = scale;
    InvalidatePose();
}

void SceneObject::SetLocalEuler(Vec3 degrees)
{
    localEuler = {Repeat(degrees.x, 360.0f), Repeat(degrees.y, 360.0f), Repeat(degrees.z, 360.0f)};
    InvalidatePose();
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Vec3 SceneObject::Euler() const
{
    const Vec3 above = parent ? parent->Euler() : Vec3(0.0f);
    // Below an unturned parent the stored angles are the answer, and turns about z alone add up:
    // 30 under 45 gives 75. The way through quaternions is left for mixed axes, as it rounds and
    // may return other angles for the same turn.
    if (above == Vec3(0.0f))
        return localEuler;
    if (TurnsOnlyAboutZ(above) && TurnsOnlyAboutZ(localEuler))
        return {0.0f, 0.0f, Repeat(above.z + localEuler.z, 360.0f)};
    return ToEuler(FromEuler(above) * LocalRotation());
}

void SceneObject::SetEuler(Vec3 degrees)
{
    const Vec3 above = parent ? parent->Euler() : Vec3(0.0f);
    // Mirrors the cases of Euler: a z of 75 under a parent at 45 stores 30. Otherwise the parent's
    // turn is taken off on the left, matching the order of the product there.
    if (above == Vec3(0.0f) || (TurnsOnlyAboutZ(above) && TurnsOnlyAboutZ(degrees)))
        SetLocalEuler(degrees - above);
    else
        SetLocalRotation(glm::inverse(FromEuler(above)) * FromEuler(degrees));
}

Vec3 SceneObject::WorldScale() const
{
    return parent ? parent->WorldScale() * localScale : localScale;
}

const Mat4& SceneObject::LocalToWorld() const
{
    // Clears the mark while testing it. The recursion below then freshens the ancestors, so that
    // no fresh object lies under a stale one.
    if (!std::exchange(poseIsStale, false))
        return localToWorld;
    const glm::mat3 turn = localEuler == Vec3(0.0f) ? glm::mat3(1.0f) : RotationMatrix(localEuler);
    // The columns are the turned axes, each times its own scale, and then the position: a point is
    // scaled first, then turned, then moved.
    const Mat4 local(Vec4(turn[0] * localScale.x, 0.0f), Vec4(turn[1] * localScale.y, 0.0f), Vec4(turn[2] * localScale.z, 0.0f),
                     Vec4(localPosition, 1.0f));
    localToWorld = parent ? parent->LocalToWorld() * local : local;
    return localToWorld;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const
{
    // Undoes the poses from the root inward, and within each the position, then the turn, then the
    // scale. At position 10 with scale 2 and no turn, a world x of 14 becomes 4 and then 2. A
    // vector to the left of a rotation matrix is multiplied by its transpose, which is its
    // inverse. An axis of scale 0 yields 0.
    const Vec3 offset = (parent ? parent->InverseTransformPoint(world) : world) - localPosition;
    return DivideOr(localEuler == Vec3(0.0f) ? offset : offset * RotationMatrix(localEuler), localScale, Vec3(0.0f));
}

Ref<Component> SceneObject::AddComponent(const ClassInfo& componentClass)
{
    if (!IsAlive())
        throw Fault(fmt::format("{} was added to the destroyed {}", componentClass.name, name));
    World& world = World::Get();
    Component& component = world.NewComponent(*this, componentClass);
    world.RefreshHooks(component);
    return &component;
}

bool SceneObject::SendMessage(std::string_view operation, const Argument& argument)
{
    bool heard = false;
    // Walks a copy, as an operation may add components, and tests each one, as an earlier
    // operation may have destroyed it. Each call is guarded by itself, so a throw in one doesn't
    // keep the message from the rest.
    for (const auto& component : std::vector(components))
        if (component)
            Guarded(operation, [&] { heard |= component->CallOperation(operation, argument); });
    return heard;
}

bool SceneObject::BroadcastMessage(std::string_view operation, const Argument& argument)
{
    // The object itself hears the message even when inactive; only below it are inactive branches
    // skipped.
    bool heard = SendMessage(operation, argument);
    for (const auto& child : Children())
        if (child && child->activeInHierarchy)
            heard |= child->BroadcastMessage(operation, argument);
    return heard;
}

namespace
{

// Makes the copy without refreshing its activity, so that the caller can still place it before its
// hooks run. A destroyed source is refused like a null one, since both test false.
SceneObject& CopyAsleep(const Ref<SceneObject>& source, const Ref<SceneObject>& parent)
{
    if (!source)
        throw Fault("There is no object to copy");
    SceneObject& copy = World::Get().CopyTree(*source, parent.Get());
    copy.SetName(source->Name() + "(Clone)");
    return copy;
}

}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Ref<SceneObject>& parent)
{
    SceneObject& copy = CopyAsleep(source, parent);
    World::Get().RefreshActivity(copy);
    return &copy;
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, Vec3 position, const Quat& rotation, const Ref<SceneObject>& parent)
{
    SceneObject& copy = CopyAsleep(source, parent);
    // Position and rotation are in world space even under a parent.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    World::Get().RefreshActivity(copy);
    return &copy;
}

void Destroy(const Ref<Object>& target, float delay)
{
    constexpr double tolerance = 1e-5;
    // The due time lies slightly early, so that rounding in the summed clock doesn't cost an extra
    // step. A delay of 0.1 is six steps of a sixtieth, and their sum may fall just short of it.
    if (target)
        World::Get().doomed.push_back({target, detail::Clock::Get().now + delay - tolerance});
}

void DestroyImmediate(const Ref<Object>& target)
{
    if (target)
        World::Get().DestroyNow(*target);
}

void KeepAcrossScenes(const Ref<SceneObject>& object)
{
    World& world = World::Get();
    // Moves the whole tree by its root, since moving the object alone would cut it off from its
    // parent.
    if (object && &World::SceneOf(*object) != &world.persistent)
        world.Reparent(*object->Root(), nullptr, world.persistent);
}

}
