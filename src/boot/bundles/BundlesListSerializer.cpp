/*
 * Turns an AssetBundlesContainer into JSON or XML and back, and unwraps XML that sits in a binary
 * stream. The JSON and XML classes walk the platforms by index: bundlesPacks gives the member that
 * holds a platform's records, and a name at the same index gives its key or element. The record
 * helpers convert one bundle at a time and share the bundleConditions table, so a condition has
 * the same name in both forms. Damaged JSON raises exceptions that Deserialize turns into an empty
 * optional; the XML path tests the document and its root instead.
 */
#include "boot/bundles/BundlesListSerializer.h"

#include "core/log/Logger.h"
#include "engine/base/EnumNames.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "events/GameEvent.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <sstream>

namespace game
{
namespace
{
using ListJson = nlohmann::ordered_json;

// The order must match AssetBundlesContainer::bundlesPacks, because both JSON directions pair a
// name with a list by index; a swapped pair would file one platform's bundles under another.
constexpr std::array jsonListNames = {"windowsAssetBundles", "androidAssetBundles", "iosAssetBundles", "osxAssetBundles"};
constexpr const char* xmlListRoot = "AssetBundlesContainer";

/// A member that is missing or null leaves the value as it is.
template <class T>
bool ReadListMember(const ListJson& object, const char* name, T& value)
{
    // get_ref throws type_error when the value is not an object, so a record such as 5 fails the
    // whole list instead of reading as defaults.
    const auto& members = object.get_ref<const ListJson::object_t&>();
    const auto found = members.find(name);
    if (found == members.end() || found->second.is_null())
        return false;
    // A number that the member's type cannot hold makes the list damaged, as a member of the wrong kind does.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
        if (const ListJson& number = found->second; number.is_number())
        {
            // The comparison is made in double so that signed, unsigned and fractional numbers
            // share one test. With a 32-bit int, 3000000000 is above 2147483647 and throws, where
            // get_to alone would convert it silently to another value; 2.7 passes and is cut to 2.
            const double held = number.is_number_float()      ? number.get<double>()
                                : number.is_number_unsigned() ? static_cast<double>(number.get<std::uint64_t>())
                                                              : static_cast<double>(number.get<std::int64_t>());
            if (!(held >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  held <= static_cast<double>(std::numeric_limits<T>::max())))
                throw ListJson::out_of_range::create(406, std::string(name) + " is out of range", &number);
        }
    found->second.get_to(value);
    return true;
}

AssetBundleXmlInfo RecordFromJson(const ListJson& json)
{
    AssetBundleXmlInfo record;
    ReadListMember(json, "bundleName", record.bundleName);
    ReadListMember(json, "bundleVersion", record.bundleVersion);
    ReadListMember(json, "path", record.path);
    ReadListMember(json, "hash", record.hash);
    for (const auto& [name, condition] : bundleConditions)
        ReadListMember(json, name, record.*condition);
    // The number goes through a temporary, so a missing or null member leaves the record without
    // an event, while 0 still counts as one.
    if (int gameEvent = 0; ReadListMember(json, "gameEvent", gameEvent))
        record.gameEvent = static_cast<GameEvent>(gameEvent);
    ReadListMember(json, "putInBuild", record.putInBuild);
    return record;
}

ListJson RecordToJson(const AssetBundleXmlInfo& record)
{
    ListJson json = {
        {"bundleName", record.bundleName}, {"bundleVersion", record.bundleVersion}, {"path", record.path}, {"hash", record.hash}};
    for (const auto& [name, condition] : bundleConditions)
        json[name] = record.*condition;
    json["gameEvent"] = record.gameEvent ? ListJson(static_cast<int>(*record.gameEvent)) : ListJson();
    json["putInBuild"] = record.putInBuild;
    return json;
}

AssetBundleXmlInfo RecordFromXml(pugi::xml_node element)
{
    // pugixml answers a missing child with empty text, so absent elements give empty strings, 0 or
    // false here, whereas absent JSON members keep the record's defaults.
    AssetBundleXmlInfo record(element.child_value("bundleName"), element.child("bundleVersion").text().as_int(),
                              element.child_value("hash"), element.child_value("path"));
    for (const auto& [name, condition] : bundleConditions)
        record.*condition = element.child(name).text().as_int();
    record.gameEvent = engine::ParseEnum<GameEvent>(element.child_value("gameEvent"));
    record.putInBuild = element.child("putInBuild").text().as_bool();
    return record;
}

void RecordToXml(const AssetBundleXmlInfo& record, pugi::xml_node element)
{
    element.append_child("bundleName").text() = record.bundleName.c_str();
    element.append_child("bundleVersion").text() = record.bundleVersion;
    element.append_child("path").text() = record.path.c_str();
    element.append_child("hash").text() = record.hash.c_str();
    for (const auto& [name, condition] : bundleConditions)
        element.append_child(name).text() = record.*condition;
    // The element is appended before the condition is tested, so a record without an event still
    // gets one, empty and marked nil. XML stores the event's name, JSON its number.
    if (pugi::xml_node gameEvent = element.append_child("gameEvent"); record.gameEvent)
        gameEvent.text() = engine::EnumName(*record.gameEvent).c_str();
    else
        gameEvent.append_attribute("xsi:nil") = true;
    element.append_child("putInBuild").text() = record.putInBuild;
}

/// The stream is a header record, then one record "array of primitives": its id, its length, its element type, its bytes.
std::optional<std::string_view> ByteArrayOfObjectStream(std::string_view stream)
{
    constexpr char headerRecord = 0;
    constexpr char primitiveArrayRecord = 15;
    constexpr char byteType = 2;
    // The array record starts at byte 17. Its kind takes one byte and its id four, so the length
    // lies at 22 to 25, the element type at 26 and the data from 27.
    constexpr std::size_t arrayAt = 17;
    constexpr std::size_t lengthAt = arrayAt + 5;
    constexpr std::size_t typeAt = lengthAt + 4;
    if (stream.size() <= typeAt || stream[0] != headerRecord || stream[arrayAt] != primitiveArrayRecord ||
        stream[typeAt] != byteType)
        return std::nullopt;

    std::size_t length = 0;
    // The length is stored low byte first, so the loop walks from 25 down to 22: bytes 2C 01 00 00
    // give 0x12C, which is 300. The unsigned cast keeps a byte above 7F from spreading its sign
    // over the length.
    for (std::size_t at = typeAt; at-- > lengthAt;)
        length = length << 8 | static_cast<unsigned char>(stream[at]);
    stream.remove_prefix(typeAt + 1);
    // A length beyond the remaining bytes means a cut stream and gives nothing; bytes after the
    // array are left out. The result is a view into the caller's buffer.
    return length <= stream.size() ? std::optional(stream.substr(0, length)) : std::nullopt;
}
}

std::optional<AssetBundlesContainer> BundlesListSerializer::DeserializeFile(const std::filesystem::path& filePath) const
{
    const auto bytes = engine::Files::Read(filePath);
    return bytes ? Deserialize(*bytes) : std::nullopt;
}

std::string JsonBundlesListSerializer::GetFileName(engine::RuntimePlatform platform)
{
    using enum engine::RuntimePlatform;
    switch (platform)
    {
    case OSXEditor:
    case OSXPlayer:
        return "BundlesOSX.json";
    case WindowsPlayer:
    case WindowsEditor:
        return "BundlesWindows.json";
    case IPhonePlayer:
        return "BundlesIOS.json";
    case Android:
        return fileName;
    default:
        return "AssetBundles.json";
    }
}

void JsonBundlesListSerializer::Serialize(const AssetBundlesContainer& container, const std::filesystem::path& path) const
{
    // The JSON form carries just the two bundle versions and the lists; minGameVersion,
    // currentMapVersion and clearSave travel in the XML form, and keep their defaults when JSON is
    // read.
    ListJson json = {{"baseBundleVersion", container.baseBundleVersion},
                     {"currentBundleVersion", container.currentBundleVersion}};
    for (std::size_t platform = 0; platform < jsonListNames.size(); ++platform)
    {
        // Starting from an array writes a platform without bundles as [] and not null.
        // ordered_json keeps its members in a vector, so adding the next name may move this list;
        // the reference is used just within its own turn.
        ListJson& list = json[jsonListNames[platform]] = ListJson::array();
        for (const auto& record : container.*AssetBundlesContainer::bundlesPacks[platform])
            list.push_back(RecordToJson(record));
    }
    // The nlohmann parser skips a leading UTF-8 mark, so Deserialize reads this output as it is.
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    engine::Files::WriteAtomically(path, byteOrderMark + json.dump());
}

std::optional<AssetBundlesContainer> JsonBundlesListSerializer::Deserialize(std::string_view bytes) const
{
    try
    {
        const auto json = ListJson::parse(bytes);
        AssetBundlesContainer container;
        ReadListMember(json, "baseBundleVersion", container.baseBundleVersion);
        ReadListMember(json, "currentBundleVersion", container.currentBundleVersion);
        // An absent list leaves the platform empty. One damaged record throws out of both loops,
        // and the records already read are dropped with the container.
        for (std::size_t platform = 0; platform < jsonListNames.size(); ++platform)
            if (const auto list = json.find(jsonListNames[platform]); list != json.end())
                for (const ListJson& record : *list)
                    (container.*AssetBundlesContainer::bundlesPacks[platform]).push_back(RecordFromJson(record));
        return container;
    }
    catch (const ListJson::exception&)
    {
        return std::nullopt;
    }
}

void XmlBundlesListSerializer::Serialize(const AssetBundlesContainer& container, const std::filesystem::path& path) const
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(xmlListRoot);
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("baseBundleVersion") = container.baseBundleVersion;
    root.append_attribute("currentBundleVersion") = container.currentBundleVersion;
    root.append_attribute("minGameVersion") = container.minGameVersion.c_str();
    root.append_attribute("currentMapVersion") = container.currentMapVersion;
    root.append_attribute("clearSave") = container.clearSave;
    for (std::size_t platform = 0; platform < AssetBundlesContainer::bundlesPacks.size(); ++platform)
    {
        pugi::xml_node list = root.append_child(AssetBundlesContainer::Platforms::array[platform]);
        for (const auto& record : container.*AssetBundlesContainer::bundlesPacks[platform])
            RecordToXml(record, list.append_child(AssetBundleXmlInfo::xmlNode));
    }
    std::ostringstream text;
    document.save(text);
    engine::Files::WriteAtomically(path, text.str());
}

std::optional<AssetBundlesContainer> XmlBundlesListSerializer::Deserialize(std::string_view bytes) const
{
    pugi::xml_document document;
    // Well-formed XML under another root is refused too. Past this test, missing attributes read
    // as 0, empty or false, and missing lists as empty.
    if (!document.load_buffer(bytes.data(), bytes.size()) || !document.child(xmlListRoot))
        return std::nullopt;
    const pugi::xml_node root = document.child(xmlListRoot);
    AssetBundlesContainer container;
    container.baseBundleVersion = root.attribute("baseBundleVersion").as_int();
    container.currentBundleVersion = root.attribute("currentBundleVersion").as_int();
    container.minGameVersion = root.attribute("minGameVersion").value();
    container.currentMapVersion = root.attribute("currentMapVersion").as_int();
    container.clearSave = root.attribute("clearSave").as_bool();
    for (std::size_t platform = 0; platform < AssetBundlesContainer::bundlesPacks.size(); ++platform)
        for (const auto element :
             root.child(AssetBundlesContainer::Platforms::array[platform]).children(AssetBundleXmlInfo::xmlNode))
            (container.*AssetBundlesContainer::bundlesPacks[platform]).push_back(RecordFromXml(element));
    return container;
}

void BinaryXmlBundlesListSerializer::Serialize(const AssetBundlesContainer&, const std::filesystem::path&) const
{
    // Returns without touching the path and without throwing, so the log is the one sign that
    // nothing was saved.
    Logger::LogError("Not supported");
}

std::optional<AssetBundlesContainer> BinaryXmlBundlesListSerializer::Deserialize(std::string_view bytes) const
{
    const auto xml = ByteArrayOfObjectStream(bytes);
    return xml ? XmlBundlesListSerializer().Deserialize(*xml) : std::nullopt;
}
}
