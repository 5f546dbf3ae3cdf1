/*
 * Parses an XML asset and hands its root to a callback, logging standard exceptions from either
 * step.
 */
#include "core/xml/XmlScrptLoader.h"

#include "core/log/Logger.h"
#include "engine/describe/ClassInfo.h"

#include <fmt/format.h>

namespace game
{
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
