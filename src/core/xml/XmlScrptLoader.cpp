#include "core/xml/XmlScrptLoader.h"

#include "core/log/Logger.h"
#include "engine/describe/ClassInfo.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace game
{
void XmlScrptLoader::Parse(const engine::TextAsset& file, std::string_view rootName,
                           const std::function<void(const pugi::xml_node&)>& read)
{
    try
    {
        pugi::xml_document document;
        if (const auto result = document.load_buffer(file.text.data(), file.text.size()); !result)
            throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
        const pugi::xml_node root = document.document_element();
        if (root.name() != rootName)
            throw std::runtime_error(fmt::format("the root element is <{}>, not <{}>", root.name(), rootName));
        read(root);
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
