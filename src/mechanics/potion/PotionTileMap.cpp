/*
 * Reads a potion or a hatch from its element in the level file. Known properties replace the
 * defaults already in the record, and empty or unknown ones leave them as they are. A set of
 * weights that ends up all zero goes back to its defaults, so that a choice by weight has
 * something to choose from.
 */
#include "mechanics/potion/PotionTileMap.h"

#include "core/log/Logger.h"
#include "core/util/StringFunctions.h"

#include <fmt/format.h>

namespace game
{
namespace
{
void ReadWeight(const LevelProperty& property, int& weight)
{
    // Text that is no number, or a negative one, is logged and leaves the weight unchanged; zero
    // is accepted.
    if (const auto number = StringFunctions::ParseNumber<int>(property.value); number && *number >= 0)
        weight = *number;
    else
        Logger::LogError(fmt::format("A potion's {} is no weight: \"{}\"", property.name, property.value));
}

template <class Weights>
void RestoreIfAllZero(Weights& weights, const Weights& defaults)
{
    if (weights != Weights{})
        return;
    Logger::LogError("A potion's weights are all zero");
    weights = defaults;
}
}

void PotionTileMap::Read(const pugi::xml_node& element)
{
    const std::map<std::string, int*> weights{
        {"chanceQuantity_small", &chanceQuantity[0]},   {"chanceQuantity_mid_small", &chanceQuantity[1]},
        {"chanceQuantity_mid_big", &chanceQuantity[2]}, {"chanceQuantity_big", &chanceQuantity[3]},
        {"chanceTasksCount_1", &chanceTasks[0]},        {"chanceTasksCount_2", &chanceTasks[1]},
        {"chanceTasksCount_3", &chanceTasks[2]}};

    for (const LevelProperty& property : LevelProperty::AllOf(element))
    {
        if (property.value.empty())
            continue;
        if (property.name == "Tasks")
            tasks = property.value;
        else if (property.name == "Counts")
            counts = property.value;
        else if (const auto weight = weights.find(property.name); weight != weights.end())
            ReadWeight(property, *weight->second);
    }
    // This waits until all properties are read, because single zeros are valid: 0, 0, 0, 5 stays
    // as it is.
    RestoreIfAllZero(chanceQuantity, PotionRecipe().chanceQuantity);
    RestoreIfAllZero(chanceTasks, PotionRecipe().chanceTasks);
    coordinates = GetCoordinatesFromXML(element);
}

}
