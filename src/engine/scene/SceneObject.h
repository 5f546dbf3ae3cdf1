#pragma once

#include "engine/describe/ClassInfo.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// The number of a named layer, from 0 ("Default") to 31. Cameras choose what they draw by layer.
int LayerByName(std::string_view name);
/// The bits of the named layers, as cameras and physics queries take them.
std::uint32_t LayerMask(std::initializer_list<std::string_view> names);

/// A node of a scene's tree: a name, a pose, ordered children and components.
class SceneObject final : public Object
{
public:
    /// Which pose an object keeps when it gets a new parent.
    enum class Keep
    {
        World,
        Local
    };

    /// A new, empty, active object under the parent, or at the root of the current scene.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = nullptr);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    /// Whether it belongs to a loaded template: no hook runs on it and no search finds it.
    bool IsTemplate() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    const Ref<SceneObject>& Parent() const { return parent; }
    Ref<SceneObject> Root();
    void SetParent(const Ref<SceneObject>& newParent, Keep keep = Keep::World);
    /// True for the ancestor itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const;
    /// A copy of the list, safe to walk while the children change.
    std::vector<Ref<SceneObject>> Children() const { return children; }
    /// The list itself, for walks that change nothing.
    const std::vector<Ref<SceneObject>>& ChildList() const { return children; }
    /// The descendant at a path such as "Panel/Title" or "../Sprite", active or not.
    Ref<SceneObject> Find(std::string_view path);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    const Vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    /// Degrees, counter-clockwise, each in [0, 360).
    const Vec3& LocalEuler() const { return localEuler; }
    void SetLocalEuler(Vec3 degrees);
    Quat LocalRotation() const { return FromEuler(localEuler); }
    void SetLocalRotation(const Quat& rotation) { SetLocalEuler(ToEuler(rotation)); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    void SetPosition(Vec3 position);
    Vec3 Euler() const;
    void SetEuler(Vec3 degrees);
    Quat Rotation() const { return FromEuler(Euler()); }
    void SetRotation(const Quat& rotation) { SetEuler(ToEuler(rotation)); }
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }
    /// Along an axis that is scaled to nothing the answer is 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// The component wakes and is enabled inside the call when the object is active.
    template <class T>
    Ref<T> AddComponent()
    {
        return static_cast<T*>(AddComponent(ClassOf<T>()).operator->());
    }
    Ref<Component> AddComponent(const ClassInfo& componentClass);
    const std::vector<Ref<Component>>& Components() const { return components; }

    /// The first component that is a T; T may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const
    {
        for (const auto& component : components)
            if (auto match = component.As<T>())
                return match;
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const
    {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }

    /// Looks at this object first and then depth first; only inactive descendants are passed over.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const
    {
        Ref<T> found = GetComponent<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            if (includeInactive || (*child)->activeSelf)
                found = (*child)->GetComponentInChildren<T>(includeInactive);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<Ref<T>> found;
        AppendComponentsInChildren(found, includeInactive);
        return found;
    }

    template <class T>
    void AppendComponentsInChildren(std::vector<Ref<T>>& found, bool includeInactive) const
    {
        AppendComponents(found);
        for (const auto& child : children)
            if (includeInactive || child->activeSelf)
                child->AppendComponentsInChildren(found, includeInactive);
    }

    /// Looks at this object first and then upward.
    template <class T>
    Ref<T> GetComponentInParent() const
    {
        const Ref<T> own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParent<T>();
    }

    /// Calls the operation on every component that describes it; false when none does.
    bool SendMessage(std::string_view operation, const Argument& argument = {});
    /// The same for this object and its active descendants.
    bool BroadcastMessage(std::string_view operation, const Argument& argument = {});

private:
    friend struct detail::World;

    SceneObject() = default;

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const
    {
        for (const auto& component : components)
            if (auto match = component.As<T>())
                found.push_back(std::move(match));
    }

    void InvalidatePose();

    std::string name;
    std::string tag;
    Ref<SceneObject> parent;
    std::vector<Ref<SceneObject>> children;
    std::vector<Ref<Component>> components;
    Vec3 localPosition{0.0f};
    Vec3 localEuler{0.0f};
    Vec3 localScale{1.0f};
    mutable Mat4 localToWorld{1.0f};
    mutable bool poseIsStale = true;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool beingDestroyed = false;
};

/// Copies a template or a live tree, with its local pose, under the parent or to the root of the current scene.
/// The copy is named after its source plus "(Clone)", and wakes once all of it is linked.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Ref<SceneObject>& parent = nullptr);
/// The same, placed in the world before it wakes.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, Vec3 position, const Quat& rotation,
                             const Ref<SceneObject>& parent = nullptr);

/// Copies the component's object and gives the copy's T.
template <class T, class... Placement>
    requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(const Ref<T>& source, const Placement&... placement)
{
    return Instantiate(source->OwnerRef(), placement...)->template GetComponent<T>();
}

/// Destroys an object with all below it, or one component, late in the step in which the delay (scaled seconds) ends.
/// Until then it is alive, found, and counted as a child. An empty reference is ignored.
void Destroy(const Ref<Object>& target, float delay = 0.0f);
void DestroyImmediate(const Ref<Object>& target);

/// Makes the object's whole tree outlive scene loads.
void KeepAcrossScenes(const Ref<SceneObject>& object);

template <class T>
Ref<T> Component::GetComponent() const
{
    return Owner().GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const
{
    return Owner().GetComponentInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent() const
{
    return Owner().GetComponentInParent<T>();
}

}
