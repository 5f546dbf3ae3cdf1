/*
 * Parses XML text with pugixml and hands out elements that share ownership of the parsed document,
 * so an element stays usable after its parent is gone. ParseDocument makes the root element,
 * Children derives further ones from it, and each carries the path that Fail puts into its
 * XmlError. The text parsers at the end report a mismatch by returning false, which leaves the
 * message to the caller.
 */
#include "engine/describe/XmlRecord.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cmath>

namespace engine
{

struct XmlElement::Document
{
    pugi::xml_document xml;
    std::string fileName;
};

namespace
{

/// An element keeps pugixml's handle of its node, which is one pointer into the document.
pugi::xml_node NodeOf(const void* node)
{
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(node)));
}

}

XmlElement XmlElement::ParseDocument(std::string_view text, std::string fileName, std::string_view rootName)
{
    // load_buffer parses a copy of the text, so the caller's buffer need not outlive this call.
    auto document = std::make_shared<Document>();
    document->fileName = std::move(fileName);
    const pugi::xml_parse_result parsed = document->xml.load_buffer(text.data(), text.size());
    if (!parsed)
        throw XmlError(fmt::format("{}{} at byte {}", document->fileName.empty() ? "" : document->fileName + ": ",
                                   parsed.description(), parsed.offset));

    const pugi::xml_node rootNode = document->xml.document_element();
    XmlElement root;
    root.document = document;
    root.node = rootNode.internal_object();
    root.path = fmt::format("<{}>", rootNode.name());
    if (!rootNode)
        throw XmlError(fmt::format("{}there is no element", document->fileName.empty() ? "" : document->fileName + ": "));
    if (rootNode.name() != rootName)
        root.Fail(fmt::format("the root element is not <{}>", rootName));
    return root;
}

std::string_view XmlElement::Name() const
{
    return NodeOf(node).name();
}

// An attribute written as empty gives an empty view, not nullopt. The view points into the
// document, so it is valid only while some element keeps that document alive.
std::optional<std::string_view> XmlElement::Attribute(std::string_view name) const
{
    for (const pugi::xml_attribute& attribute : NodeOf(node).attributes())
        if (attribute.name() == name)
            return attribute.value();
    return std::nullopt;
}

std::string_view XmlElement::Text() const
{
    return NodeOf(node).text().get();
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const
{
    std::vector<XmlElement> children;
    for (const pugi::xml_node& child : NodeOf(node).children())
        if (child.type() == pugi::node_element && child.name() == name)
        {
            XmlElement element;
            element.document = document;
            element.node = child.internal_object();
            // The index counts from 1 among children of the same name: the third Bonus below
            // <Tier> becomes "<Tier>/<Bonus>[3]".
            element.path = fmt::format("{}/<{}>[{}]", path, name, children.size() + 1);
            children.push_back(std::move(element));
        }
    return children;
}

void XmlElement::Fail(std::string_view problem, std::string_view attribute) const
{
    const std::string where = attribute.empty() ? path : fmt::format("{} attribute \"{}\"", path, attribute);
    // A default-constructed element has no document, so its message begins with the path.
    const std::string file = document && !document->fileName.empty() ? document->fileName + ": " : "";
    throw XmlError(fmt::format("{}{}: {}", file, where, problem));
}

namespace detail
{

bool ParseXmlBool(std::string_view text, bool& value)
{
    if (text == "true" || text == "1")
        value = true;
    else if (text == "false" || text == "0")
        value = false;
    else
        return false;
    return true;
}

bool ParseXmlFloat(std::string_view text, double& value)
{
    // std::from_chars takes no leading plus, so one is cut off: "+2.5" is read as "2.5".
    const std::string_view trimmed = text.substr(text.starts_with('+') ? 1 : 0);
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The whole text must be used up, so "1.5x" fails although value then already holds 1.5.
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    return !trimmed.empty() && error == std::errc() && end == trimmed.data() + trimmed.size() && std::isfinite(value);
}

}

}
