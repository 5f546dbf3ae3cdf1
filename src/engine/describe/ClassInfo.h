#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <span>
#include <typeinfo>

namespace engine
{

class Data;

/// The hooks that the step calls on every enabled component whose class overrides them.
enum class Hook
{
    Start,
    FixedUpdate,
    Update,
    Animate,
    LateUpdate
};
inline constexpr int hookCount = 5;

/// What the engine can do with a value of some type.
struct ValueType
{
    void (*read)(const Data& data, void* value);
    /// Remaps references into a tree that is being copied.
    void (*copy)(const void* from, void* to);
    /// How many numbers it is made of, for clips to blend: 0 for a value that can only be switched.
    int channels;
    void (*getChannels)(const void* value, float* channels);
    void (*setChannels)(void* value, const float* channels);
    /// A new default value, to read into once and copy from later.
    std::shared_ptr<void> (*make)();
};

/// One described field of one object, valid for as long as that object's memory is.
struct FieldBinding
{
    void* value = nullptr;
    const ValueType* type = nullptr;

    explicit operator bool() const { return value != nullptr; }
};

using Operation = std::function<void(Component&, const Argument&)>;

/// A class as the engine knows it. Pointers to instances are to the whole object, as `dynamic_cast<void*>` gives them.
struct ClassInfo
{
    struct Field
    {
        std::string name;
        const ValueType* type;
        std::function<void*(void*)> locate;
    };

    /// A class that has been made known with Registered.
    static const ClassInfo* ByName(std::string_view name);
    static void Register(const std::type_info& type, const ClassInfo& (*get)());

    explicit ClassInfo(const std::type_info& type);

    bool Has(Hook hook) const { return (hooks >> static_cast<int>(hook) & 1) != 0; }
    FieldBinding Bind(void* instance, std::string_view field) const;
    FieldBinding Bind(Component& component, std::string_view field) const { return Bind(dynamic_cast<void*>(&component), field); }
    const Operation* FindOperation(std::string_view operation) const;
    /// Reads every member but the skipped ones; an unknown one is a ContentError.
    void ReadFields(const Data& data, void* instance, std::initializer_list<std::string_view> skipped = {}) const;
    void CopyFields(const void* from, void* to) const;
    /// Takes over the fields and operations of a base class.
    void Inherit(const ClassInfo& base, void* (*toBase)(void*));

    const std::type_info& type;
    std::string name;
    std::vector<Field> fields;
    std::vector<std::pair<std::string, Operation>> operations;
    int priority = 0;
    unsigned hooks = 0;
    Component* (*createComponent)() = nullptr;
    /// For a class that is no component: a new instance, and a way to see it as any of its bases.
    std::shared_ptr<void> (*createRecord)() = nullptr;
    void (*throwPointer)(void*) = nullptr;
};

/// A class's name without its namespaces.
std::string ShortClassName(const std::type_info& type);

template <class T>
const ClassInfo& ClassOf();

namespace detail
{

template <class T, class Describer>
void DescribeWith(ClassInfo& info, void (*describe)(Description<Describer>&))
{
    if constexpr (std::is_same_v<T, Describer>)
    {
        Description<T> description(info);
        describe(description);
    }
    else
        info.Inherit(ClassOf<Describer>(), [](void* whole) -> void* { return static_cast<Describer*>(static_cast<T*>(whole)); });
}

template <class T>
unsigned HooksOf()
{
    // A hook that is overridden has another class in its type, or is out of reach here.
    using Inherited = void (Component::*)();
    const bool overridden[hookCount] = {!requires {requires std::is_same_v<decltype(&T::OnStart), Inherited>;
}
, !requires { requires std::is_same_v<decltype(&T::OnFixedUpdate), Inherited>; },
    !requires { requires std::is_same_v<decltype(&T::OnUpdate), Inherited>; },
    !requires { requires std::is_same_v<decltype(&T::OnAnimate), Inherited>; },
    !requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Inherited>; },
};
unsigned hooks = 0;
for (int hook = 0; hook < hookCount; ++hook)
    hooks |= static_cast<unsigned>(overridden[hook]) << hook;
return hooks;
}

template <class T>
const ClassInfo& BuildClassInfo()
{
    auto& info = *new ClassInfo(typeid(T));
    if constexpr (std::is_base_of_v<Component, T>)
    {
        info.priority = T::executionPriority;
        info.hooks = HooksOf<T>();
        if constexpr (requires { new T(); })
            info.createComponent = []() -> Component* { return new T(); };
    }
    else if constexpr (std::is_polymorphic_v<T> && std::is_default_constructible_v<T>)
    {
        info.createRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        info.throwPointer = [](void* record) { throw static_cast<T*>(record); }; // NOLINT(misc-throw-by-value-catch-by-reference)
    }
    if constexpr (requires { &T::Describe; })
        DescribeWith<T>(info, &T::Describe);
    return info;
}

template <class T>
struct ValueTypeOf;

template <class Result, class Class, class... Parameters>
struct OperationOf;
}

/// A class's own description, or that of its nearest base that has one.
template <class T>
const ClassInfo& ClassOf()
{
    static const ClassInfo& info = detail::BuildClassInfo<T>();
    return info;
}

/// Handed to a class's `static void Describe(Description<T>&)`. The source file with that function includes Description.h.
template <class T>
class Description
{
public:
    explicit Description(ClassInfo& info) : info(info) {}

    /// Takes over what a base class describes.
    template <class Base>
    void Inherit()
    {
        info.Inherit(ClassOf<Base>(), [](void* whole) -> void* { return static_cast<Base*>(static_cast<T*>(whole)); });
    }

    /// A field that templates set, copies carry and clips drive.
    template <class Value, class Class>
    void Field(const char* name, Value Class::* member)
    {
        info.fields.push_back({name, &detail::ValueTypeOf<Value>::type,
                               [member](void* whole) -> void* { return &(static_cast<T*>(whole)->*member); }});
    }

    /// An operation that buttons and clip events may name. It takes nothing, or one bool, number, enum or text.
    /// One that returns a Routine is started.
    template <class Result, class Class, class... Parameters>
    void Operation(const char* name, Result (Class::*member)(Parameters...))
    {
        info.operations.emplace_back(name, detail::OperationOf<Result, T, Parameters...>::Wrap(member));
    }

    template <class Result, class Class, class... Parameters>
    void Operation(const char* name, Result (Class::*member)(Parameters...) const)
    {
        info.operations.emplace_back(name, detail::OperationOf<Result, T, Parameters...>::Wrap(member));
    }

private:
    ClassInfo& info;
};

/// Lets content name a class: its source file ends, outside the namespace, with
/// `template class engine::Registered<game::Lantern>;`.
template <class T>
class Registered
{
    static inline const bool registered = (ClassInfo::Register(typeid(T), &ClassOf<T>), true);
};
}
