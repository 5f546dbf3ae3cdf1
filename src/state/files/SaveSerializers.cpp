/*
 * Turns the save's records into JSON text and back, and that text into the bytes of a file. A
 * record's Members list pairs the keys of the file with its fields; ToNode walks the list to build
 * a JSON tree and FromNode walks it to fill a record, so the two directions cannot drift apart.
 * Both recurse by type through optionals, maps, lists and nested records. SaveJson::Write and Read
 * add the text form and the checks on it, and the serializers then encrypt, indent or pack the
 * text. What cannot be read leaves as an exception.
 */
#include "state/files/SaveSerializers.h"

#include "core/util/StringFunctions.h"
#include "state/changes/ChangeRecords.h"
#include "state/files/Codecs.h"
#include "state/files/GameVersionConfig.h"
#include "state/records/SaveData.h"

#include <nlohmann/json.hpp>

namespace game
{
namespace
{

/// With 32-bit floats, so that they are written in their own shortest form.
using SaveNode = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Each record's members, in the order of the file. One list serves writing and reading.

void Members(GameVersion& r, auto&& member)
{
    member("BuildVersion", r.BuildVersion);
    member("BuildNumber", r.BuildNumber);
    member("AssetBundlesVersionNumber", r.AssetBundlesVersionNumber);
    // Stored as the enum's number: Unknown is -1, Any 0, iOS 1, Android 2 and Windows 3.
    // Reordering RemotePlatform would change the meaning of saves already written.
    member("Platform", r.Platform);
}

void Members(ProductPurchaseInfo& r, auto&& member)
{
    member("id", r.id);
    member("buyDateTime", r.buyDateTime);
    member("transactionId", r.transactionId);
}

void Members(VariantPurchaseInfo& r, auto&& member)
{
    member("objectId", r.objectId);
    member("variantId", r.variantId);
}

void Members(PlayerSaveData& r, auto&& member)
{
    member("_purchasedProducts", r.purchasedProducts);
    member("_lastPurchasedBigCard", r.lastPurchasedBigCard);
    member("lastPurchaseDate", r.lastPurchaseDate);
    member("_purchasedVariants", r.purchasedVariants);
}

void Members(SaveData& r, auto&& member)
{
    member("_version", r.version);
    member("_date", r.date);
    member("_isNewGame", r.isNewGame);
    member("_gameVersion", r.gameVersion);
    // The accessor has to give a reference, because FromNode fills the nested record in place
    // through it.
    member("_playerSaveData", r.playerSaveData());
    member("previousGameVersion", r.previousGameVersion);
    member("currentAssetBundlesVersion", r.currentAssetBundlesVersion);
}

// The keys must keep this exact spelling. FromNode skips a key that no list names and leaves a
// field without a key at its default, so respelling one here would silently drop those variables
// from existing saves.
void Members(DictionarySaveData& r, auto&& member)
{
    member("_globalVaribles", r.globalVaribles);
    member("_globalIntVaribles", r.globalIntVaribles);
    member("_globalFloatVaribles", r.globalFloatVaribles);
    member("_globalDateVaribles", r.globalDateVaribles);
    member("_globalStringVaribles", r.globalStringVaribles);
}

void Members(MissionSaveData& r, auto&& member)
{
    member("MissionId", r.MissionId);
    member("Stage", r.Stage);
    member("Completed", r.Completed);
}

void Members(MissionsSaveData& r, auto&& member)
{
    member("_completedMissionsIdsList", r.completedMissionsIdsList);
    member("idCompletedTask", r.idCompletedTask);
    member("idLastMission", r.idLastMission);
    member("idMissionInProgress", r.idMissionInProgress);
}

void Members(CharacterOrObject& r, auto&& member)
{
    member("name", r.name);
    member("mapName", r.mapName);
    member("id", r.id);
    member("globalVaribles", r.globalVaribles);
    member("globalIntVaribles", r.globalIntVaribles);
    member("globalStringVaribles", r.globalStringVaribles);
    member("globalFloatVaribles", r.globalFloatVaribles);
}

void Members(Effect& r, auto&& member)
{
    member("name", r.name);
    member("parent", r.parent);
    member("folder", r.folder);
    member("idleAnimation", r.idleAnimation);
    member("id", r.id);
    member("type", r.type);
}

void Members(DeletedObject& r, auto&& member)
{
    member("name", r.name);
    member("mapName", r.mapName);
    member("id", r.id);
}

void Members(LocationsSetSaveData& r, auto&& member)
{
    member("_player", r.player);
    member("_effectsList", r.effectsList);
    member("_characters", r.characters);
    member("_deletedObjectsList", r.deletedObjectsList);
}

void Members(LocationSaveData& r, auto&& member)
{
    member("name", r.name);
    member("firstRUN", r.firstRUN);
    member("_sceneObjectsList", r.sceneObjectsList);
}

// One template covers the diff items whatever their key and value types, since ToNode and FromNode
// choose the JSON form from the type of each member.
template <class Key, class Value>
void Members(DictionaryDiffItem<Key, Value>& r, auto&& member)
{
    member("diffType", r.diffType);
    member("key", r.key);
    member("value", r.value);
}

void Members(DictionarySaveDataChangesItem& r, auto&& member)
{
    member("globalVariables", r.globalVariables);
    member("globalIntVariables", r.globalIntVariables);
    member("globalStringVariables", r.globalStringVariables);
    member("globalFloatVariables", r.globalFloatVariables);
    member("globalDateVariables", r.globalDateVariables);
}

// These keys are spelled "Variables", while the CharacterOrObject record has "Varibles". The two
// lists are separate formats and cannot stand in for each other.
void Members(CharacterOrObjectChangesItem& r, auto&& member)
{
    member("name", r.name);
    member("mapName", r.mapName);
    member("id", r.id);
    member("globalVariables", r.globalVariables);
    member("globalIntVariables", r.globalIntVariables);
    member("globalStringVariables", r.globalStringVariables);
    member("globalFloatVariables", r.globalFloatVariables);
}

void Members(LocationSaveDataChangesItem& r, auto&& member)
{
    member("name", r.name);
    member("firstRUN", r.firstRUN);
    member("sceneObjectsList", r.sceneObjectsList);
}

// Strings are named here because they also have begin() and would otherwise be written as a list
// of characters.
template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

// The order of the branches matters: a map has begin() too, so it must be caught by its
// mapped_type before the list branch. An empty optional becomes null, and a type that fits no
// other branch is taken for a record and needs a Members overload.
template <class T>
SaveNode ToNode(const T& value)
{
    if constexpr (PlainValue<T>)
        return value;
    else if constexpr (std::is_same_v<T, DateTime>)
        return value.ToIsoString();
    else if constexpr (requires { value.has_value(); })
        return value ? ToNode(*value) : SaveNode();
    else if constexpr (requires { typename T::mapped_type; })
    {
        SaveNode object = SaveNode::object();
        for (const auto& [key, item] : value)
        {
            // JSON keys are text, so an integer key 12 is written as "12"; FromNode parses it
            // back.
            if constexpr (std::is_integral_v<typename T::key_type>)
                object[std::to_string(key)] = ToNode(item);
            else
                object[key] = ToNode(item);
        }
        return object;
    }
    else if constexpr (requires { value.begin(); })
    {
        SaveNode array = SaveNode::array();
        for (const auto& item : value)
            array.push_back(ToNode(item));
        return array;
    }
    else
    {
        SaveNode object = SaveNode::object();
        // Members takes a mutable reference because reading shares it; this lambda only reads, so
        // the cast alters nothing. Overloads have to be declared above these templates, since
        // argument-dependent lookup does not search the unnamed namespace.
        Members(const_cast<T&>(value), [&object](const char* name, const auto& member) { object[name] = ToNode(member); });
        return object;
    }
}

// Unwraps a parsed value, or throws with the offending text in the message, so that a bad value
// ends the whole read instead of becoming a default.
template <class T>
T Expected(std::optional<T> value, const std::string& text)
{
    if (!value)
        throw std::runtime_error("Unexpected value " + text);
    return *value;
}

/// A null leaves the default.
template <class T>
void FromNode(const SaveNode& node, T& value)
{
    // This is also how an empty optional returns: written as null, it is never emplaced here and
    // stays empty in a fresh record.
    if (node.is_null())
        return;
    // Integers and enums are strict: 3 is taken, but 3.0 or true throws, where get<int>() alone
    // would convert them. An enum's number is not checked against its enumerators.
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>)
        value =
            static_cast<T>(Expected(node.is_number_integer() ? std::optional(node.get<int>()) : std::nullopt, node.type_name()));
    else if constexpr (PlainValue<T>)
        value = node.get<T>();
    else if constexpr (std::is_same_v<T, DateTime>)
        value = Expected(DateTime::Parse(node.get<std::string>()), node.get<std::string>());
    else if constexpr (requires { value.has_value(); })
        FromNode(node, value.emplace());
    else if constexpr (requires { typename T::mapped_type; })
    {
        // get_ref throws when the node is not an object. The entry is made before its item is
        // read, so {"12": null} still adds key 12, with a default value.
        for (const auto& [key, item] : node.get_ref<const SaveNode::object_t&>())
        {
            if constexpr (std::is_integral_v<typename T::key_type>)
                FromNode(item, value[Expected(StringFunctions::ParseNumber<int>(key), key)]);
            else
                FromNode(item, value[key]);
        }
    }
    else if constexpr (requires { value.begin(); })
    {
        // A null item keeps its place in the list: [1, null, 3] read into integers gives 1, 0, 3.
        for (const SaveNode& item : node.get_ref<const SaveNode::array_t&>())
            FromNode(item, value.emplace_back());
    }
    else
    {
        // The walk follows the record's own list and looks each key up in the file, so the order
        // of keys in the file does not matter.
        const auto& object = node.get_ref<const SaveNode::object_t&>();
        Members(value, [&object](const std::string& name, auto& member) {
            if (const auto found = object.find(name); found != object.end())
                FromNode(found->second, member);
        });
    }
}

}

template <class Record>
std::string SaveJson::Write(const Record& record)
{
    // -1 puts everything on one line and false leaves UTF-8 unescaped. With replace, a string
    // holding invalid UTF-8 is written with replacement characters; the default handler would
    // throw and the save would not be written.
    return ToNode(record).dump(-1, ' ', false, SaveNode::error_handler_t::replace);
}

/// Every build writes all of a part's members, and no two parts share one, so a text that holds none of them is another
/// part's, or none at all: taking it would give the part its defaults and write them over its good backup.
template <class Record>
bool HoldsItsOwnMembers(const SaveNode& node)
{
    // The blank record is only there for Members to bind to; its values are not looked at. One key
    // is enough, even with a null value, so a save from a build with fewer members still passes.
    Record blank;
    bool holds = false;
    Members(blank, [&](const std::string& name, const auto&) { holds |= node.contains(name); });
    return holds;
}

// Malformed text throws in parse, and an array or a bare number at the is_object check. "{}" gets
// that far but holds no member and is refused too, while a text with just "_isNewGame" is accepted
// as SaveData with defaults for the rest.
template <class Record>
Record SaveJson::Read(const std::string& text)
{
    const SaveNode node = SaveNode::parse(text);
    if (!node.is_object())
        throw std::runtime_error("The text is no record");
    if (!HoldsItsOwnMembers<Record>(node))
        throw std::runtime_error("The text holds none of the members of this part: it is another part's, or none");
    Record record;
    FromNode(node, record);
    return record;
}

// The header only declares Write and Read, so a record type used elsewhere needs its line in both
// lists here, or the program does not link.
template std::string SaveJson::Write(const SaveData&);
template std::string SaveJson::Write(const DictionarySaveData&);
template std::string SaveJson::Write(const LocationsSetSaveData&);
template std::string SaveJson::Write(const LocationSaveData&);
template std::string SaveJson::Write(const MissionsSaveData&);
template std::string SaveJson::Write(const DictionarySaveDataChangesItem&);
template std::string SaveJson::Write(const CharacterOrObjectChangesItem&);
template std::string SaveJson::Write(const LocationSaveDataChangesItem&);
template SaveData SaveJson::Read(const std::string&);
template DictionarySaveData SaveJson::Read(const std::string&);
template LocationsSetSaveData SaveJson::Read(const std::string&);
template LocationSaveData SaveJson::Read(const std::string&);
template MissionsSaveData SaveJson::Read(const std::string&);
template DictionarySaveDataChangesItem SaveJson::Read(const std::string&);
template CharacterOrObjectChangesItem SaveJson::Read(const std::string&);
template LocationSaveDataChangesItem SaveJson::Read(const std::string&);

std::string JsonEncryptedSaveSerializer::Encode(const std::string& json) const
{
    // The key is taken from the config at each call, and Decode must see the same one that Encode
    // used.
    return XORCryptoTransform::Serialize(json, GameVersionConfig::instance()->SaveKey);
}

std::string JsonEncryptedSaveSerializer::Decode(const std::string& bytes) const
{
    return XORCryptoTransform::Deserialize(bytes, GameVersionConfig::instance()->SaveKey);
}

std::string JsonSaveSerializer::Encode(const std::string& json) const
{
    // Write gives only the compact form, so indenting means parsing it again. SaveNode keeps the
    // order of the keys and the 32-bit floats, so only the white space changes.
    return indented ? SaveNode::parse(json).dump(2) : json;
}

std::string JsonBinarySaveSerializer::Encode(const std::string& json) const
{
    // ordered_json holds doubles, as BSON does. The text 0.1 becomes the double 0.1 and is printed
    // as 0.1 again; going through a 32-bit float would store 0.10000000149011612. BSON needs an
    // object at the top, which a record is.
    const auto bytes = nlohmann::ordered_json::to_bson(nlohmann::ordered_json::parse(json));
    return {bytes.begin(), bytes.end()};
}

std::string JsonBinarySaveSerializer::Decode(const std::string& bytes) const
{
    // Malformed BSON throws here, before SaveJson::Read sees any text.
    return nlohmann::ordered_json::from_bson(bytes).dump();
}

}
