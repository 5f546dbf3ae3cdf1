/*
 * Declares the records that the text assets are read into, in two layers: a container for a whole
 * document, holding a vector of records for its entries. Most kinds of entry are aliases of
 * TaggedText, so the compiler does not tell a dialog from a tooltip and no function can be
 * overloaded on them. The vectors can hold repeated tags, while the maps that LocaleController
 * builds its tables in have room for one record a tag.
 */
#pragma once

// What the XML text assets of the languages and chapters are read into; XmlScrptLoader does the reading.

#include <optional>
#include <string>
#include <vector>

namespace engine
{
// Declaring the template is enough for the references below, which keeps the engine's XML header
// out of everything that includes this one.
template <class T>
class XmlFields;
}

namespace game
{
/// One text. A record without a tag never gets into a table.
struct TaggedText
{
    static void DescribeXml(engine::XmlFields<TaggedText>& x);

    // Optional, so that an entry with no tag at all differs from one whose tag is an empty string.
    std::optional<std::string> tag;
    std::string text;
};

using BubbleLocale = TaggedText;
using DialogLocale = TaggedText;
using TooltipLocale = TaggedText;
using EventLocale = TaggedText;
using AdvertisingLocale = TaggedText;
using LabelLocale = TaggedText;
using VariantName = TaggedText;
using IntroHintLocale = TaggedText;

// A type of its own because of the two extra fields. Copying one into a TaggedText drops them, so
// letters need a table of LetterLocale.
struct LetterLocale : TaggedText
{
    static void DescribeXml(engine::XmlFields<LetterLocale>& x);

    /// The heading.
    std::string label;
    std::string sign;
};

// Has the shape of TaggedText but is unrelated to it: the body goes into name, and code written
// for TaggedText does not accept it.
struct MissionNameLocale
{
    static void DescribeXml(engine::XmlFields<MissionNameLocale>& x);

    std::optional<std::string> tag;
    std::string name;
};

struct BubblesLocale
{
    // A constant of the type, as in each container here, so that a template can read it without
    // having an object.
    static constexpr const char* rootName = "BubblesLocale";
    static void DescribeXml(engine::XmlFields<BubblesLocale>& x);

    std::vector<BubbleLocale> bubbles;
};

struct DialogsLocale
{
    static constexpr const char* rootName = "DialogsLocale";
    static void DescribeXml(engine::XmlFields<DialogsLocale>& x);

    std::vector<DialogLocale> dialogs;
};

struct TooltipsLocale
{
    static constexpr const char* rootName = "TooltipsLocale";
    static void DescribeXml(engine::XmlFields<TooltipsLocale>& x);

    std::vector<TooltipLocale> tooltips;
};

struct EventsLocale
{
    static constexpr const char* rootName = "EventsLocale";
    static void DescribeXml(engine::XmlFields<EventsLocale>& x);

    std::vector<EventLocale> events;
};

struct AdvertisingsLocale
{
    static constexpr const char* rootName = "AdvertisingsLocale";
    static void DescribeXml(engine::XmlFields<AdvertisingsLocale>& x);

    std::vector<AdvertisingLocale> advertising;
};

struct LettersLocale
{
    static constexpr const char* rootName = "LettersLocale";
    static void DescribeXml(engine::XmlFields<LettersLocale>& x);

    std::vector<LetterLocale> letters;
};

struct LabelDataLocale
{
    // Not the name of the type, here as in MissionNamesXml and IntroHintsLocale, so neither string
    // can be derived from the other.
    static constexpr const char* rootName = "LabelData";
    static void DescribeXml(engine::XmlFields<LabelDataLocale>& x);

    std::vector<LabelLocale> labels;
};

struct MissionNamesXml
{
    static constexpr const char* rootName = "MissionNames";
    static void DescribeXml(engine::XmlFields<MissionNamesXml>& x);

    std::vector<MissionNameLocale> missionNameLocales;
};

struct VariantNames
{
    static constexpr const char* rootName = "VariantNames";
    static void DescribeXml(engine::XmlFields<VariantNames>& x);

    std::vector<VariantName> variantNames;
};

struct IntroHintsLocale
{
    static constexpr const char* rootName = "Items";
    static void DescribeXml(engine::XmlFields<IntroHintsLocale>& x);

    std::vector<IntroHintLocale> items;
};
}
