#include "locale/TextRecords.h"

#include "core/xml/XmlScrptLoader.h"

#include <pugixml.hpp>

namespace game
{
namespace
{
std::optional<std::string> TagOf(const pugi::xml_node& element)
{
    const pugi::xml_attribute tag = element.attribute("tag");
    return tag ? std::optional<std::string>(tag.value()) : std::nullopt;
}

template <class Record>
Record ReadTextRecord(const pugi::xml_node& element)
{
    return {TagOf(element), element.text().get()};
}

template <>
LetterLocale ReadTextRecord(const pugi::xml_node& element)
{
    return {ReadTextRecord<TaggedText>(element), element.attribute("label").value(), element.attribute("sign").value()};
}

template <class Record>
std::vector<Record> ReadTextRecords(const pugi::xml_node& root, const char* elementName)
{
    std::vector<Record> records;
    for (const pugi::xml_node& element : root.children(elementName))
        records.push_back(ReadTextRecord<Record>(element));
    return records;
}
}

BubblesLocale BubblesLocale::Read(const pugi::xml_node& root)
{
    return {ReadTextRecords<BubbleLocale>(root, "BubbleLocale")};
}

DialogsLocale DialogsLocale::Read(const pugi::xml_node& root)
{
    return {ReadTextRecords<DialogLocale>(root, "DialogLocale")};
}

TooltipsLocale TooltipsLocale::Read(const pugi::xml_node& root)
{
    return {ReadTextRecords<TooltipLocale>(root, "TooltipLocale")};
}

EventsLocale EventsLocale::Read(const pugi::xml_node& root)
{
    return {ReadTextRecords<EventLocale>(root, "EventLocale")};
}

AdvertisingsLocale AdvertisingsLocale::Read(const pugi::xml_node& root)
{
    return {ReadTextRecords<AdvertisingLocale>(root, "AdvertisingLocale")};
}

LettersLocale LettersLocale::Read(const pugi::xml_node& root)
{
    return {ReadTextRecords<LetterLocale>(root, "Letter")};
}

LabelDataLocale LabelDataLocale::Read(const pugi::xml_node& root)
{
    return {ReadTextRecords<LabelLocale>(root, "Label")};
}

MissionNamesXml MissionNamesXml::Read(const pugi::xml_node& root)
{
    return {ReadTextRecords<MissionNameLocale>(root, "Mission")};
}

VariantNames VariantNames::Read(const pugi::xml_node& root)
{
    return {ReadTextRecords<VariantName>(root, "Variant")};
}

IntroHintsLocale IntroHintsLocale::Read(const pugi::xml_node& root)
{
    return {ReadTextRecords<IntroHintLocale>(root, "Item")};
}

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

}
