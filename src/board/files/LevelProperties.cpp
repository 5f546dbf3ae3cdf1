/*
 * Reads custom properties and numeric attributes out of a level's XML, and answers text of the
 * wrong kind with a `LevelFileError` that quotes the name and the value.
 */
#include "board/files/LevelProperties.h"

#include "board/files/XmlOperations.h"
#include "core/util/StringFunctions.h"

#include <fmt/format.h>

#include <cmath>

namespace game
{

std::vector<LevelProperty> LevelProperty::AllOf(const pugi::xml_node& element)
{
    std::vector<LevelProperty> properties;
    // A property without a name is dropped, as nothing could ask for it.
    for (const pugi::xml_node property : element.child("properties").children("property"))
        if (std::string name = property.attribute("name").value(); !name.empty())
            properties.push_back({std::move(name), XmlOperations::GetAttributeValue(property, "value")});
    return properties;
}

int LevelProperty::Integer() const
{
    if (const auto number = StringFunctions::ParseNumber<int>(value))
        return *number;
    throw LevelFileError(fmt::format(R"(the property "{}" is "{}", which is no whole number)", name, value));
}

bool LevelProperty::Boolean() const
{
    // Spaces around the word and its case don't matter, so " True " is true. An empty value is an
    // error and not false, so callers that allow one must test for it first.
    const std::string word = StringFunctions::ToLower(StringFunctions::Trim(value));
    if (word != "true" && word != "false")
        throw LevelFileError(fmt::format(R"(the property "{}" is "{}", which is neither true nor false)", name, value));
    return word == "true";
}

double ReadNumberAttribute(const pugi::xml_node& element, const char* name)
{
    // Far beyond any map and any gid, and small enough to count cells and turns in.
    constexpr double largest = 1e10;

    const std::string_view text = element.attribute(name).value();
    const auto number = text.empty() ? 0.0 : StringFunctions::ParseNumber<double>(text);
    // The comparison is negated so that a NaN, which is not less than anything, is refused as
    // well.
    if (!number || !(std::abs(*number) < largest))
        throw LevelFileError(fmt::format(R"(the "{}" of a <{}> is "{}", which is no number)", name, element.name(), text));
    return *number;
}

}
