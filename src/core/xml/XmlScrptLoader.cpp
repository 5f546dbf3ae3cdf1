#include "core/xml/XmlScrptLoader.h"

#include "core/log/Logger.h"
#include "engine/describe/ClassInfo.h"
#include "locale/TextRecords.h"

#include <fmt/format.h>

namespace game
{
std::optional<LabelDataLocale> XmlScrptLoader::LoadTextLabelData(const File& file)
{
    return LoadDescribed<LabelDataLocale>(file, "TextLabel xml");
}

std::optional<MissionNamesXml> XmlScrptLoader::LoadMissionNamesXml(const File& file)
{
    return LoadDescribed<MissionNamesXml>(file, "MisionNames xml");
}

std::optional<VariantNames> XmlScrptLoader::LoadVariantNames(const File& file)
{
    return LoadDescribed<VariantNames>(file, "VariantNames xml");
}

void XmlScrptLoader::Parse(const engine::TextAsset& file, std::string_view rootName,
                           const std::function<void(const engine::XmlElement&)>& read)
{
    try
    {
        // The message names the file itself.
        read(engine::XmlElement::ParseDocument(file.text, "", rootName));
    }
    catch (const std::exception& failure)
    {
        Logger::LogError(fmt::format("Ошибка в файле {} {}", file.name, failure.what()));
    }
}

void XmlScrptLoader::ReportMissing(const std::type_info& record)
{
    ReportMissing(engine::ShortClassName(record));
}

void XmlScrptLoader::ReportMissing(const std::string& description)
{
    Logger::LogError("Не удалось загрузить " + description);
}
}
