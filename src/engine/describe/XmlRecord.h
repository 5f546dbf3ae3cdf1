#pragma once

#include "engine/base/EnumNames.h"

#include <charconv>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Records read from XML by the names of their elements and attributes. A record type has
// `static void DescribeXml(XmlFields<T>& x)`, which names where each field comes from:
//
//     void TierItem::DescribeXml(XmlFields<TierItem>& x)
//     {
//         x.Attribute("number", &TierItem::number);
//         x.Elements("Bonus", &TierItem::bonuses);
//     }
//
// A field is a text, a bool, a number, an enum by the name of its value, a record, an optional or a vector of these.
// A missing attribute or element leaves its field as it is; elements and attributes that no field names are passed over.

namespace engine
{

/// An element of an XML document, which it keeps alive. It knows its file and its path, for the messages.
class XmlElement
{
public:
    /// Throws an XmlError when the text is not well-formed XML or its root element has another name. The messages begin
    /// with the file's name, unless it is empty.
    static XmlElement ParseDocument(std::string_view text, std::string fileName, std::string_view rootName);

    std::string_view Name() const;
    std::optional<std::string_view> Attribute(std::string_view name) const;
    /// The character content.
    std::string_view Text() const;
    /// The child elements of that name, in order.
    std::vector<XmlElement> Children(std::string_view name) const;

    /// Throws an XmlError that names the file, this element and the attribute, if there is one.
    [[noreturn]] void Fail(std::string_view problem, std::string_view attribute = {}) const;

private:
    struct Document;

    std::shared_ptr<const Document> document;
    const void* node = nullptr;
    std::string path;
};

/// A fault of an XML file, or of a value in it that does not fit its field.
class XmlError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class XmlFields;

namespace detail
{

template <class T>
concept XmlRecordType = requires(XmlFields<T>& fields) { T::DescribeXml(fields); };

template <class T>
inline constexpr bool isXmlOptional = false;
template <class T>
inline constexpr bool isXmlOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool isXmlVector = false;
template <class T>
inline constexpr bool isXmlVector<std::vector<T>> = true;

bool ParseXmlBool(std::string_view text, bool& value);
bool ParseXmlFloat(std::string_view text, double& value);

/// A value written as text in an attribute or an element.
template <class V>
void ReadXmlText(std::string_view text, V& value, const XmlElement& element, std::string_view attribute)
{
    const auto fail = [&](std::string_view what) {
        element.Fail("\"" + std::string(text) + "\" " + std::string(what), attribute);
    };
    if constexpr (isXmlOptional<V>)
        ReadXmlText(text, value.emplace(), element, attribute);
    else if constexpr (std::is_same_v<V, std::string>)
        value = text;
    else if constexpr (std::is_same_v<V, bool>)
    {
        if (!ParseXmlBool(text, value))
            fail("is no true or false");
    }
    else if constexpr (std::is_enum_v<V>)
    {
        const auto parsed = ParseEnum<V>(text);
        if (!parsed)
        {
            std::string names;
            for (const auto& [number, name] : EnumTableOf<V>())
                names += (names.empty() ? "" : ", ") + name;
            fail("is none of " + names);
        }
        value = *parsed;
    }
    else if constexpr (std::is_integral_v<V>)
    {
        const std::string_view trimmed = text.substr(text.starts_with('+') ? 1 : 0);
        const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
        if (error == std::errc::result_out_of_range)
            fail("is no number in range");
        if (error != std::errc() || end != trimmed.data() + trimmed.size() || trimmed.empty())
            fail("is no whole number");
    }
    else if constexpr (std::is_floating_point_v<V>)
    {
        double number = 0;
        if (!ParseXmlFloat(text, number))
            fail("is no number");
        value = static_cast<V>(number);
    }
    else
        static_assert(sizeof(V) == 0, "an XML field is a text, a bool, a number, an enum, a record, or an optional or a vector");
}

template <class V>
void ReadXmlElement(const XmlElement& element, V& value);

}

/// Handed to a record's `DescribeXml`: says which attribute, element or text each field is read from.
template <class T>
class XmlFields
{
public:
    using Reader = std::function<void(const XmlElement&, T&)>;

    template <class V>
    void Attribute(const char* name, V T::* member)
    {
        readers.push_back([name, member](const XmlElement& element, T& record) {
            if (const auto text = element.Attribute(name))
                detail::ReadXmlText(*text, record.*member, element, name);
        });
    }

    /// The element's own character content.
    template <class V>
    void Text(V T::* member)
    {
        readers.push_back(
            [member](const XmlElement& element, T& record) { detail::ReadXmlText(element.Text(), record.*member, element, {}); });
    }

    /// The child element of that name: a record, or a value written as its text. A vector takes every such child.
    template <class V>
    void Element(const char* name, V T::* member)
    {
        readers.push_back([name, member](const XmlElement& element, T& record) {
            const auto children = element.Children(name);
            V& value = record.*member;
            if constexpr (detail::isXmlVector<V>)
            {
                value.clear();
                for (const XmlElement& child : children)
                    detail::ReadXmlElement(child, value.emplace_back());
            }
            else if (!children.empty())
                detail::ReadXmlElement(children.front(), value);
        });
    }

    /// Takes over how a base record is read.
    template <class Base>
    void Inherit()
    {
        for (const auto& read : Of<Base>())
            readers.push_back([read](const XmlElement& element, T& record) { read(element, static_cast<Base&>(record)); });
    }

    /// The readers of a record type, made once.
    template <class R>
    static const std::vector<typename XmlFields<R>::Reader>& Of()
    {
        static const auto readers = [] {
            XmlFields<R> fields;
            R::DescribeXml(fields);
            return std::move(fields.readers);
        }();
        return readers;
    }

private:
    template <class>
    friend class XmlFields;

    std::vector<Reader> readers;
};

namespace detail
{

template <class V>
void ReadXmlElement(const XmlElement& element, V& value)
{
    if constexpr (isXmlOptional<V>)
        ReadXmlElement(element, value.emplace());
    else if constexpr (XmlRecordType<V>)
        for (const auto& read : XmlFields<V>::template Of<V>())
            read(element, value);
    else
        ReadXmlText(element.Text(), value, element, {});
}

}

/// Reads a record from an element.
template <class T>
T ReadXml(const XmlElement& element)
{
    T record{};
    detail::ReadXmlElement(element, record);
    return record;
}

/// Reads a record from a whole document; throws an XmlError naming the file, the element and the attribute at fault.
template <class T>
T ReadXmlDocument(std::string_view text, std::string fileName, std::string_view rootName)
{
    return ReadXml<T>(XmlElement::ParseDocument(text, std::move(fileName), rootName));
}

}
