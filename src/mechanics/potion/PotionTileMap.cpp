#include "mechanics/potion/PotionTileMap.h"

namespace game
{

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
            *weight->second = property.Integer();
    }
    coordinates = GetCoordinatesFromXML(element);
}

}
