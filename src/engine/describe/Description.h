#pragma once

// For source files with a Describe function: how each type of field is read, copied and animated.
//
// A field may be a bool, a number, a text, an enum (by name), a vector, Color, Rect, Ref<T>, AssetRef<T>, Callback, a record
// with a Describe of its own, a shared pointer to a record (of the registered class named under "class"), any type with
// `static T Read(const Data&)`, or an optional, vector, array or map of these.

#include "engine/assets/Assets.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Fault.h"
#include "engine/describe/Callback.h"
#include "engine/describe/ClassInfo.h"
#include "engine/describe/Data.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <charconv>
#include <map>
#include <optional>

namespace engine
{

/// The object that a path in a template names: "." is the origin, ".." its parent. A path that isn't there below the origin
/// may be the end of a longer one, below the origin or else below its nearest ancestor that has such an object.
Ref<SceneObject> ResolvePath(const Data& place, std::string_view path);

Argument ReadArgument(const Data& data);

/// A new record of a class known at run time, seen as a base known here; null when the class is no record or no Base.
template <class Base>
std::shared_ptr<Base> CreateRecordAs(const ClassInfo& info)
{
    if (!info.createRecord)
        return nullptr;
    const std::shared_ptr<void> record = info.createRecord();
    try
    {
        // Only a catch can turn a pointer to a class known at run time into one to a base known here.
        info.throwPointer(record.get());
    }
    catch (Base* base) // NOLINT(misc-throw-by-value-catch-by-reference)
    {
        return std::shared_ptr<Base>(record, base);
    }
    catch (...) // NOLINT(bugprone-empty-catch)
    {
    }
    return nullptr;
}

/// A record of the registered class that "class" names.
template <class Base>
std::shared_ptr<Base> ReadOfNamedClass(const Data& data)
{
    const ClassInfo* info = ClassInfo::ByName(data["class"].String());
    if (!info || !info->createRecord)
        data["class"].Fail("unknown class " + data["class"].String());
    const auto record = CreateRecordAs<Base>(*info);
    if (!record)
        data["class"].Fail(info->name + " is no " + ShortClassName(typeid(Base)));
    info->ReadFields(data, dynamic_cast<void*>(record.get()), {"class"});
    return record;
}

namespace detail
{

void ReadPlain(const Data& data, bool& value);
void ReadPlain(const Data& data, float& value);
void ReadPlain(const Data& data, double& value);
void ReadPlain(const Data& data, std::string& value);
/// A vector is [x, y], or one number for all axes. A Vec3 given as [x, y] keeps its z.
void ReadPlain(const Data& data, Vec2& value);
void ReadPlain(const Data& data, Vec3& value);
void ReadPlain(const Data& data, Vec4& value);
void ReadPlain(const Data& data, Vec2i& value);
/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
void ReadPlain(const Data& data, Color& value);
void ReadPlain(const Data& data, Rect& value);
int ReadEnum(const Data& data, std::string_view text, const EnumTable& table);

template <class T, template <class...> class Container>
inline constexpr bool isA = false;
template <template <class...> class Container, class... Parameters>
inline constexpr bool isA<Container<Parameters...>, Container> = true;
template <class T>
inline constexpr bool isArray = false;
template <class T, std::size_t Size>
inline constexpr bool isArray<std::array<T, Size>> = true;

template <class T>
concept Described = requires { &T::Describe; };

template <class T>
void ReadValue(const Data& data, T& value);

/// "@bundle/Name" is a template; anything else is a path.
template <class T>
void ReadReference(const Data& data, Ref<T>& value)
{
    const std::string& text = data.String();
    const Ref<SceneObject> object =
        text.starts_with('@') ? Assets::Require<SceneObject>(std::string_view(text).substr(1), data) : ResolvePath(data, text);
    if constexpr (std::is_same_v<T, SceneObject>)
        value = object;
    else if (value = object->GetComponent<T>(); !value)
        data.Fail("\"" + text + "\" has no " + ShortClassName(typeid(T)));
}

template <class T>
void ReadShared(const Data& data, std::shared_ptr<T>& value)
{
    using Plain = std::remove_const_t<T>;
    if constexpr (std::is_base_of_v<Asset, Plain>)
        if (data.IsString())
        {
            value = Assets::Require<Plain>(data.String(), data);
            return;
        }
    if constexpr (std::is_polymorphic_v<Plain>)
        if (data.Has("class"))
        {
            value = ReadOfNamedClass<Plain>(data);
            return;
        }
    if constexpr (requires { Plain::Read(data); })
        value = std::make_shared<Plain>(Plain::Read(data));
    else if constexpr (Described<Plain> && std::is_default_constructible_v<Plain>)
    {
        auto record = std::make_shared<Plain>();
        ReadValue(data, *record);
        value = std::move(record);
    }
    else
        data.Fail(std::is_base_of_v<Asset, Plain> ? "\"bundle/name\" is expected" : "\"class\" is expected");
}

template <class Key>
Key ReadKey(const Data& data, const std::string& key)
{
    if constexpr (std::is_enum_v<Key>)
        return static_cast<Key>(ReadEnum(data, key, EnumTableOf<Key>()));
    else if constexpr (std::is_integral_v<Key>)
        return Data::Parse(key, key).As<Key>();
    else
        return key;
}

template <class T>
void ReadValue(const Data& data, T& value)
{
    if constexpr (isA<T, Ref> || isA<T, std::shared_ptr> || isA<T, std::optional>)
        if (data.IsNull())
        {
            value = T();
            return;
        }

    if constexpr (requires { ReadPlain(data, value); })
        ReadPlain(data, value);
    else if constexpr (std::is_integral_v<T>)
    {
        if (!std::in_range<T>(data.Integer()))
            data.Fail("the number is out of range");
        value = static_cast<T>(data.Integer());
    }
    else if constexpr (std::is_enum_v<T>)
        value = ReadKey<T>(data, data.String());
    else if constexpr (isA<T, Ref>)
        ReadReference(data, value);
    else if constexpr (isA<T, std::shared_ptr>)
        ReadShared(data, value);
    else if constexpr (isA<T, std::optional>)
        value = data.As<typename T::value_type>();
    else if constexpr (isA<T, std::vector>)
    {
        value.clear();
        for (const Data& item : data.Items())
            value.push_back(item.As<typename T::value_type>());
    }
    else if constexpr (isArray<T>)
    {
        const auto items = data.Items();
        if (items.size() != value.size())
            data.Fail(std::to_string(value.size()) + " items are expected");
        for (std::size_t i = 0; i < items.size(); ++i)
            ReadValue(items[i], value[i]);
    }
    else if constexpr (isA<T, std::map>)
    {
        value.clear();
        for (const auto& [key, item] : data.Members())
            ReadValue(item, value[ReadKey<typename T::key_type>(item, key)]);
    }
    else if constexpr (requires { T::Read(data); })
        value = T::Read(data);
    else
    {
        static_assert(Described<T>, "This type needs a Describe or a static Read to be a field");
        ClassOf<T>().ReadFields(data, &value);
    }
}

/// Shared pointers are shared with the copy; a record carries its described fields only.
template <class T>
void CopyValue(const T& from, T& to)
{
    if constexpr (requires { from.Remapped(); })
        to = from.Remapped();
    else if constexpr (Described<T>)
        ClassOf<T>().CopyFields(&from, &to);
    else if constexpr (isA<T, std::optional>)
    {
        to.reset();
        if (from)
            CopyValue(*from, to.emplace(typename T::value_type()));
    }
    else if constexpr ((isA<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) || isArray<T>)
    {
        if constexpr (!isArray<T>)
            to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            CopyValue(from[i], to[i]);
    }
    else if constexpr (isA<T, std::map>)
    {
        to.clear();
        for (const auto& [key, item] : from)
            CopyValue(item, to[key]);
    }
    else
        to = from;
}

template <class T>
struct ValueTypeOf
{
    static constexpr bool isFloats = std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                                     std::is_same_v<T, Vec4> || std::is_same_v<T, Color> || std::is_same_v<T, Rect>;

    static constexpr ValueType type = {
        [](const Data& data, void* value) { ReadValue(data, *static_cast<T*>(value)); },
        [](const void* from, void* to) { CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to)); },
        isFloats ? static_cast<int>(sizeof(T)) / static_cast<int>(sizeof(float)) : 0,
        isFloats ? +[](const void* value, float* channels) { __builtin_memcpy(channels, value, sizeof(T)); } : nullptr,
        isFloats ? +[](void* value, const float* channels) { __builtin_memcpy(value, channels, sizeof(T)); } : nullptr,
        [] { return std::shared_ptr<void>(new T(), [](void* value) { delete static_cast<T*>(value); }); },
    };
};

/// An argument that is missing or of another kind becomes the type's default; a number given to a text is written as one,
/// since a scene's marker hands on a text that reads as a number ("-27") as that number.
template <class T>
T ConvertArgument(const Argument& argument)
{
    const auto* text = std::get_if<std::string>(&argument);
    const auto* flag = std::get_if<bool>(&argument);
    const auto* number = std::get_if<float>(&argument);
    if constexpr (std::is_same_v<T, std::string>)
    {
        if (text)
            return *text;
        if (!number)
            return "";
        std::array<char, 32> written{};
        const auto end = std::to_chars(written.data(), written.data() + written.size(), *number).ptr;
        return std::string(written.data(), end);
    }
    else if constexpr (std::is_enum_v<T>)
        return text ? ParseEnum<T>(*text).value_or(T()) : T();
    else
        return flag ? static_cast<T>(*flag) : number ? static_cast<T>(*number) : T();
}

template <class Result, class Class, class... Parameters>
struct OperationOf
{
    static_assert(sizeof...(Parameters) <= 1, "An operation takes one argument at most");

    template <class Member>
    static Operation Wrap(Member member)
    {
        return [member](Component& component, [[maybe_unused]] const Argument& argument) {
            auto& self = static_cast<Class&>(component);
            if constexpr (std::is_same_v<Result, Routine>)
                self.StartCoroutine((self.*member)(ConvertArgument<std::remove_cvref_t<Parameters>>(argument)...));
            else
                (self.*member)(ConvertArgument<std::remove_cvref_t<Parameters>>(argument)...);
        };
    }
};

}

template <class T>
T Data::As() const
{
    T value{};
    detail::ReadValue(*this, value);
    return value;
}

template <class T>
void Data::ReadIfPresent(std::string_view key, T& value) const
{
    if (Has(key))
        detail::ReadValue((*this)[key], value);
}

}
