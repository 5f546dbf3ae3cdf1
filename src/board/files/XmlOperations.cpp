/*
 * Loads XML from files, assets, bundles or plain text, and reads values out of its nodes. Every
 * loader ends in `GetRootXMLFromText`, and each failure on the way becomes an empty root. Since
 * pugixml answers questions to an empty node with empty results, callers can chain the readers
 * without checking each step.
 */
#include "board/files/XmlOperations.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "core/util/StringFunctions.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"

namespace game::XmlOperations
{

namespace
{

XmlRoot RootOfAsset(const AssetRef<TextAsset>& asset)
{
    return asset ? GetRootXMLFromText(asset->text) : XmlRoot();
}

}

XmlRoot GetRootXMLExternal(const std::string& path)
{
    // Read as bytes first: the XML reader takes the size of whatever it opens, and a folder's is no size of a file.
    const auto text = Files::Read(path);
    return text ? GetRootXMLFromText(*text) : XmlRoot();
}

XmlRoot GetRootXML(const std::string& resourcePath)
{
    return RootOfAsset(Assets::Find<TextAsset>(std::string(Assets::resources) + "/" + resourcePath));
}

XmlRoot GetRootXMLFromBundle(const std::string& bundleName, const std::string& assetName)
{
    // Only the bundle's name is put in lower case; the asset's name is passed on as written.
    return RootOfAsset(AssetBundlesManager::instance()->LoadResource<TextAsset>(StringFunctions::ToLower(bundleName), assetName));
}

XmlRoot GetRootXMLFromText(std::string_view text)
{
    // Nodes are mere handles into the document's memory, so the root has to share ownership of it.
    // The text itself may go after the call, as `load_buffer` parses a copy.
    auto document = std::make_shared<pugi::xml_document>();
    return document->load_buffer(text.data(), text.size()) ? XmlRoot(std::move(document)) : XmlRoot();
}

pugi::xml_node GetNode(pugi::xml_node node, const char* name)
{
    return node.child(name);
}

std::vector<pugi::xml_node> GetNodes(pugi::xml_node node, const char* name)
{
    const auto children = node.children(name);
    // The vector holds handles, not copies of the elements, so it must not outlive the document.
    return {children.begin(), children.end()};
}

std::string GetInnerText(pugi::xml_node node)
{
    // An element has no value of its own, so its text comes from its descendants in document
    // order: "x", a child holding "y", then "z" give "xyz".
    std::string text = node.value();
    for (const pugi::xml_node child : node.children())
        text += GetInnerText(child);
    return text;
}

std::string GetAttributeType(pugi::xml_node node)
{
    return node.attribute("type").as_string("string");
}

std::string GetDefaultValueForType(std::string_view type)
{
    if (type == "int" || type == "float")
        return "0";
    return type == "bool" ? "false" : "";
}

std::string GetAttributeValue(pugi::xml_node node, const char* name)
{
    // An attribute that is present but empty stays empty; only a missing one takes the default.
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? attribute.value() : GetDefaultValueForType(GetAttributeType(node));
}

std::optional<int> TryGetAttributeValueInt(pugi::xml_node node, const char* name)
{
    // An empty name gives no number at all. A missing attribute doesn't: on an "int" node it is
    // parsed from the default "0".
    return *name ? StringFunctions::ParseNumber<int>(GetAttributeValue(node, name)) : std::nullopt;
}

bool CompareAttributeValue(pugi::xml_node node, const char* name, std::string_view text)
{
    return GetAttributeValue(node, name) == text;
}

bool CheckNodeValueNotEqual(pugi::xml_node node, std::string_view name, std::string_view text)
{
    // Defaults take part here too: a "bool" node without a value equals "false".
    return CompareAttributeValue(node, "name", name) && !CompareAttributeValue(node, "value", text);
}

}
