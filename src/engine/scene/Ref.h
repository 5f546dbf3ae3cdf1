#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine
{

class Object;
class Scene;

namespace detail
{
/// What references share. It outlives its object for as long as one of them does.
struct Anchor
{
    Object* object; ///< Null once the object's scene has unloaded.
    std::uint64_t id;
    std::uint32_t references = 1;
    std::uint32_t pins = 0; ///< Routines that need the object's memory.
    bool alive = true;
};

struct World;
[[noreturn]] void ThrowEmptyReference();
}

/// Something that lives in a scene: a scene object or a component. The engine owns it; everybody else holds a Ref.
class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once it has been destroyed.
    bool IsAlive() const { return anchor->alive; }
    /// Unique, and rising in the order of creation.
    std::uint64_t InstanceId() const { return anchor->id; }

protected:
    Object();
    virtual ~Object();

private:
    template <class T>
    friend class Ref;
    friend class Pin;
    friend class Scene;
    friend struct detail::World;

    detail::Anchor* anchor;
    Scene* homeScene = nullptr;
    std::size_t placeInScene = 0;
    Object* copyInProgress = nullptr;
};

/// A reference to a scene object, a component, or an interface that a component implements.
///
/// It tests false once its object is destroyed, yet -> still reaches the object until its scene unloads. After that it is
/// empty, and going through an empty reference throws. T may be incomplete wherever the reference is only held or tested.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : Ref(AnchorOf(object), object)
    {
    }

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other)
    {
        if (!other.IsEmpty())
            *this = Ref(other.anchor, other.pointer);
    }

    [[gnu::always_inline]] Ref(const Ref& other) : Ref(other.anchor, other.pointer) {}
    [[gnu::always_inline]] Ref(Ref&& other) noexcept : anchor(other.anchor), pointer(other.pointer)
    {
        other.anchor = nullptr;
        other.pointer = nullptr;
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(anchor, other.anchor);
        std::swap(pointer, other.pointer);
        return *this;
    }

    [[gnu::always_inline]] ~Ref()
    {
        if (anchor && --anchor->references == 0)
            delete anchor;
    }

    [[gnu::always_inline]] explicit operator bool() const { return anchor && anchor->alive; }
    /// Whether -> would throw.
    [[gnu::always_inline]] bool IsEmpty() const { return !anchor || !anchor->object; }

    [[gnu::always_inline]] T* operator->() const
    {
        if (IsEmpty())
            detail::ThrowEmptyReference();
        return pointer;
    }

    T& operator*() const { return *operator->(); }
    /// The living object or null, for use within the current call.
    T* Get() const { return *this ? pointer : nullptr; }

    /// The same object as another class or interface; empty when it is none.
    template <class U>
    Ref<U> As() const
    {
        U* cast = IsEmpty() ? nullptr : dynamic_cast<U*>(anchor->object);
        return cast ? Ref<U>(anchor, cast) : Ref<U>();
    }

    /// Whether it is alive and of this class or one derived from it.
    template <class U>
    bool Is() const
    {
        return *this && dynamic_cast<U*>(anchor->object);
    }

    /// While a tree is being copied: this object's copy when it is in that tree, and otherwise the object itself.
    Ref Remapped() const
    {
        Object* copy = IsEmpty() ? nullptr : anchor->object->copyInProgress;
        if (!copy)
            return *this;
        // The copy is of the same class, so T lies at the same offset in it.
        const auto offset = reinterpret_cast<char*>(pointer) - reinterpret_cast<char*>(anchor->object);
        return Ref(copy->anchor, reinterpret_cast<T*>(reinterpret_cast<char*>(copy) + offset));
    }

    /// References are equal when they name the same object, destroyed or not; against nullptr they are tested.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return anchor == other.anchor;
    }
    template <class U>
    bool operator==(const U* other) const
    {
        return other ? anchor == AnchorOf(other) : !*this;
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    /// By order of creation, so that a map keyed by references iterates the same way in every run.
    std::strong_ordering operator<=>(const Ref& other) const { return Id() <=> other.Id(); }

private:
    template <class U>
    friend class Ref;

    [[gnu::always_inline]] Ref(detail::Anchor* anchor, T* pointer) : anchor(anchor), pointer(pointer)
    {
        if (anchor)
            ++anchor->references;
    }

    template <class U>
    static detail::Anchor* AnchorOf(const U* pointer)
    {
        const Object* object = dynamic_cast<const Object*>(pointer);
        return object ? object->anchor : nullptr;
    }

    std::uint64_t Id() const { return anchor ? anchor->id : 0; }

    detail::Anchor* anchor = nullptr;
    T* pointer = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// Keeps an object's memory, even past the unloading of its scene. A member routine holds one on its object.
class Pin
{
public:
    Pin() = default;
    explicit Pin(const Object* object) : anchor(object ? object->anchor : nullptr)
    {
        if (anchor)
            ++anchor->pins;
    }
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;
    ~Pin()
    {
        if (anchor)
            --anchor->pins;
    }

private:
    detail::Anchor* anchor = nullptr;
};

}
