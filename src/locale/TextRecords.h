#pragma once

// What the XML text assets of the languages and chapters are read into; XmlScrptLoader does the reading.

#include <optional>
#include <string>
#include <vector>

namespace pugi
{
class xml_node;
}

namespace game
{
/// One text. A record without a tag never gets into a table.
struct TaggedText
{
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

struct LetterLocale : TaggedText
{
    /// The heading.
    std::string label;
    std::string sign;
};

struct MissionNameLocale
{
    std::optional<std::string> tag;
    std::string name;
};

struct BubblesLocale
{
    static constexpr const char* rootName = "BubblesLocale";
    static BubblesLocale Read(const pugi::xml_node& root);

    std::vector<BubbleLocale> bubbles;
};

struct DialogsLocale
{
    static constexpr const char* rootName = "DialogsLocale";
    static DialogsLocale Read(const pugi::xml_node& root);

    std::vector<DialogLocale> dialogs;
};

struct TooltipsLocale
{
    static constexpr const char* rootName = "TooltipsLocale";
    static TooltipsLocale Read(const pugi::xml_node& root);

    std::vector<TooltipLocale> tooltips;
};

struct EventsLocale
{
    static constexpr const char* rootName = "EventsLocale";
    static EventsLocale Read(const pugi::xml_node& root);

    std::vector<EventLocale> events;
};

struct AdvertisingsLocale
{
    static constexpr const char* rootName = "AdvertisingsLocale";
    static AdvertisingsLocale Read(const pugi::xml_node& root);

    std::vector<AdvertisingLocale> advertising;
};

struct LettersLocale
{
    static constexpr const char* rootName = "LettersLocale";
    static LettersLocale Read(const pugi::xml_node& root);

    std::vector<LetterLocale> letters;
};

struct LabelDataLocale
{
    static constexpr const char* rootName = "LabelData";
    static LabelDataLocale Read(const pugi::xml_node& root);

    std::vector<LabelLocale> labels;
};

struct MissionNamesXml
{
    static constexpr const char* rootName = "MissionNames";
    static MissionNamesXml Read(const pugi::xml_node& root);

    std::vector<MissionNameLocale> missionNameLocales;
};

struct VariantNames
{
    static constexpr const char* rootName = "VariantNames";
    static VariantNames Read(const pugi::xml_node& root);

    std::vector<VariantName> variantNames;
};

struct IntroHintsLocale
{
    static constexpr const char* rootName = "Items";
    static IntroHintsLocale Read(const pugi::xml_node& root);

    std::vector<IntroHintLocale> items;
};
}
