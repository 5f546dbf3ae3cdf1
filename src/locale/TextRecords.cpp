/*
 * Maps the XML of the text assets onto the record types. Each container names the child element
 * that fills its vector, and the record type then says which attributes and body text fill its
 * fields. The loaders at the end run LoadDescribed on a container type and pass on its optional
 * result. The strings are the format of the assets, so changing one means changing the assets with
 * it.
 */
#include "locale/TextRecords.h"

#include "core/xml/XmlScrptLoader.h"
#include "engine/describe/XmlRecord.h"

namespace game
{
// One mapping serves all the aliases of TaggedText; only the element name in the container tells a
// dialog from a bubble or a label.
void TaggedText::DescribeXml(engine::XmlFields<TaggedText>& x)
{
    x.Attribute("tag", &TaggedText::tag);
    x.Text(&TaggedText::text);
}

// The tag and the letter's body come from the inherited mapping; the heading and the signature
// line are attributes of the same element.
void LetterLocale::DescribeXml(engine::XmlFields<LetterLocale>& x)
{
    x.Inherit<TaggedText>();
    x.Attribute("label", &LetterLocale::label);
    x.Attribute("sign", &LetterLocale::sign);
}

void MissionNameLocale::DescribeXml(engine::XmlFields<MissionNameLocale>& x)
{
    x.Attribute("tag", &MissionNameLocale::tag);
    x.Text(&MissionNameLocale::name);
}

void BubblesLocale::DescribeXml(engine::XmlFields<BubblesLocale>& x)
{
    x.Element("BubbleLocale", &BubblesLocale::bubbles);
}

void DialogsLocale::DescribeXml(engine::XmlFields<DialogsLocale>& x)
{
    x.Element("DialogLocale", &DialogsLocale::dialogs);
}

void TooltipsLocale::DescribeXml(engine::XmlFields<TooltipsLocale>& x)
{
    x.Element("TooltipLocale", &TooltipsLocale::tooltips);
}

void EventsLocale::DescribeXml(engine::XmlFields<EventsLocale>& x)
{
    x.Element("EventLocale", &EventsLocale::events);
}

void AdvertisingsLocale::DescribeXml(engine::XmlFields<AdvertisingsLocale>& x)
{
    x.Element("AdvertisingLocale", &AdvertisingsLocale::advertising);
}

// The element is plain "Letter", without the "Locale" ending that the elements of dialogs, bubbles
// and tooltips have.
void LettersLocale::DescribeXml(engine::XmlFields<LettersLocale>& x)
{
    x.Element("Letter", &LettersLocale::letters);
}

void LabelDataLocale::DescribeXml(engine::XmlFields<LabelDataLocale>& x)
{
    x.Element("Label", &LabelDataLocale::labels);
}

void MissionNamesXml::DescribeXml(engine::XmlFields<MissionNamesXml>& x)
{
    x.Element("Mission", &MissionNamesXml::missionNameLocales);
}

void VariantNames::DescribeXml(engine::XmlFields<VariantNames>& x)
{
    x.Element("Variant", &VariantNames::variantNames);
}

void IntroHintsLocale::DescribeXml(engine::XmlFields<IntroHintsLocale>& x)
{
    x.Element("Item", &IntroHintsLocale::items);
}

// An empty result has to be told apart from a file that was read but holds no labels, which gives
// a value with an empty vector.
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
