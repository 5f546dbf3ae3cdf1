#pragma once

#include "engine/assets/Asset.h"
#include "engine/describe/XmlRecord.h"

#include <functional>
#include <optional>

namespace game
{
struct LabelDataLocale;
struct MissionNamesXml;
struct VariantNames;

/// Turns an XML text asset into its record. Whatever goes wrong is logged and gives no record, never a part of one.
///
/// A record type names its root element in `rootName` and describes its fields with `DescribeXml` (engine/describe/XmlRecord.h).
class XmlScrptLoader
{
public:
    using File = engine::AssetRef<engine::TextAsset>;

    /// Says nothing about a missing asset.
    template <class T>
    static std::optional<T> Load(const File& file)
    {
        std::optional<T> record;
        if (file)
            Parse(*file, T::rootName, [&](const engine::XmlElement& root) { record = engine::ReadXml<T>(root); });
        return record;
    }

    /// Reports a missing asset by the name of the record type.
    template <class T>
    static std::optional<T> LoadLocale(const File& file)
    {
        if (!file)
            ReportMissing(typeid(T));
        return Load<T>(file);
    }

    /// Reports a missing asset by the description.
    template <class T>
    static std::optional<T> LoadDescribed(const File& file, const std::string& description)
    {
        if (!file)
            ReportMissing(description);
        return Load<T>(file);
    }

    // The records of the languages, read where they are defined.
    static std::optional<LabelDataLocale> LoadTextLabelData(const File& file);
    static std::optional<MissionNamesXml> LoadMissionNamesXml(const File& file);
    static std::optional<VariantNames> LoadVariantNames(const File& file);

private:
    static void Parse(const engine::TextAsset& file, std::string_view rootName,
                      const std::function<void(const engine::XmlElement&)>& read);
    static void ReportMissing(const std::type_info& record);
    static void ReportMissing(const std::string& description);
};
}
