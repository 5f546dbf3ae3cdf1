#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

/// An XML document as JSON: elements by their tag (an array when repeated), attributes as "@name", text as "#text".
/// Siblings of one tag keep their order; those of different tags come tag by tag.
namespace game::XmlAsJson
{

/// Null for a text that is no document.
nlohmann::ordered_json FromXml(const std::string& xml);
/// Empty for null. Throws for JSON that stands for no document.
std::string ToXml(const nlohmann::ordered_json& json);

}
