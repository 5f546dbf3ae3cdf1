/*
 * Translates XML to JSON and back with pugixml. NodeAsJson and FillNode mirror each other, one
 * call for each element: an element "a" with the attribute x="1" and two empty children "b"
 * becomes {"a":{"@x":"1","b":[null,null]}}. Text that can't be parsed gives null, and null gives
 * empty text, so a record without a level file survives the round trip.
 */
#include "debug/replay/XmlAsJson.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <sstream>

namespace game
{
namespace
{

using XmlJson = nlohmann::ordered_json;

constexpr const char* textMember = "#text";
constexpr const char* declarationMember = "?xml";
/// Far more than any level has; a file that nests deeper could exhaust the stack.
constexpr int deepestElement = 64;

XmlJson NodeAsJson(const pugi::xml_node& node)
{
    // Stays null for an element without attributes and content; FillNode turns null back into an
    // empty element.
    XmlJson members;
    for (const auto& attribute : node.attributes())
        members[std::string("@") + attribute.name()] = attribute.value();
    // Siblings are looked for on both sides, so the first of several "b" elements goes into the
    // array as well. push_back turns the still null member into an array.
    for (const auto& child : node.children())
    {
        if (child.type() == pugi::node_declaration)
            members[declarationMember] = NodeAsJson(child);
        else if (child.type() != pugi::node_element)
            members[textMember] = child.value();
        else if (child.previous_sibling(child.name()) || child.next_sibling(child.name()))
            members[child.name()].push_back(NodeAsJson(child));
        else
            members[child.name()] = NodeAsJson(child);
    }
    return members;
}

void FillNode(pugi::xml_node node, const XmlJson& json, int depth)
{
    // The document has depth 0 and its root element depth 1, so 64 nested elements pass and the
    // 65th throws.
    if (depth > deepestElement)
        throw std::invalid_argument("the document is nested too deeply");
    if (!json.is_object())
    {
        if (!json.is_null())
            node.text() = json.get<std::string>().c_str();
        return;
    }
    // The "?xml" member is passed over, so the rebuilt text starts with the root element.
    for (const auto& [name, value] : json.items())
    {
        if (name.starts_with('@'))
            node.append_attribute(name.c_str() + 1) = value.get<std::string>().c_str();
        else if (name == textMember)
            node.text() = value.get<std::string>().c_str();
        else if (value.is_array())
            for (const XmlJson& sibling : value)
                FillNode(node.append_child(name.c_str()), sibling, depth + 1);
        else if (name != declarationMember)
            FillNode(node.append_child(name.c_str()), value, depth + 1);
    }
}

}

XmlJson XmlAsJson::FromXml(const std::string& xml)
{
    pugi::xml_document document;
    // By default pugixml drops the declaration, so it has to be asked for.
    return document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_declaration) ? NodeAsJson(document)
                                                                                                       : XmlJson();
}

std::string XmlAsJson::ToXml(const XmlJson& json)
{
    pugi::xml_document document;
    FillNode(document, json, 0);
    std::ostringstream text;
    document.print(text, "", pugi::format_raw);
    return text.str();
}

}
