#pragma once

#include <pugixml.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{

/// The root element of a document, which it keeps alive. It tests false when there is no document.
class XmlRoot : public pugi::xml_node
{
public:
    XmlRoot() = default;
    explicit XmlRoot(std::shared_ptr<const pugi::xml_document> parsed)
        : pugi::xml_node(parsed->document_element()), document(std::move(parsed))
    {
    }

private:
    std::shared_ptr<const pugi::xml_document> document;
};

/// Small readers of XML. An empty node is welcome everywhere.
namespace XmlOperations
{

// A source that is missing or not well formed gives an empty root.
XmlRoot GetRootXMLExternal(const std::string& path);
XmlRoot GetRootXML(const std::string& resourcePath);
XmlRoot GetRootXMLFromBundle(const std::string& bundleName, const std::string& assetName);
XmlRoot GetRootXMLFromText(std::string_view text);

pugi::xml_node GetNode(pugi::xml_node node, const char* name);
std::vector<pugi::xml_node> GetNodes(pugi::xml_node node, const char* name);
std::string GetInnerText(pugi::xml_node node);

std::string GetAttributeType(pugi::xml_node node);
std::string GetDefaultValueForType(std::string_view type);
/// A missing attribute reads as the default of the node's "type".
std::string GetAttributeValue(pugi::xml_node node, const char* name);
std::optional<int> TryGetAttributeValueInt(pugi::xml_node node, const char* name);
bool CompareAttributeValue(pugi::xml_node node, const char* name, std::string_view text);
/// The node is the property of that name, and has another value than this.
bool CheckNodeValueNotEqual(pugi::xml_node node, std::string_view name, std::string_view text);

}
}
