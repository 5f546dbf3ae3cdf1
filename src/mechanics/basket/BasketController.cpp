/*
 * Reads a basket's record from its level file element and carries the values over to the basket on
 * the board. The record starts from its defaults, which only usable properties replace.
 */
#include "mechanics/basket/BasketController.h"

#include "board/files/Kinds.h"
#include "boot/bundles/Bundles.h"
#include "core/util/StringFunctions.h"
#include "engine/describe/Description.h"

namespace game
{
BasketTileMap::BasketTileMap(const pugi::xml_node& element) : ObjectTileMap(element)
{
    // An empty item name is passed over, and lives that don't parse leave the value as it was, at
    // first 8. Lowering comes before the replacement, so "Pumpkin" turns into "pumpkin" and then
    // "fruit".
    for (const LevelProperty& property : LevelProperty::AllOf(element))
        if (property.name == "itemName" && !property.value.empty())
            itemName = ReplacePumpkinToFruitIfNeed(StringFunctions::ToLower(property.value));
        else if (property.name == "lives")
            lives = StringFunctions::ParseNumber<int>(property.value).value_or(lives);
}

std::string BasketTileMap::ReplacePumpkinToFruitIfNeed(const std::string& name)
{
    // Only these two exact lower-case names change; "basket_apple", for one, passes through as it
    // is.
    return name == "pumpkin" ? "fruit" : name == "basket_pumpkin" ? "basket_fruit" : name;
}

void BasketController::Describe(Description<BasketController>& d)
{
    d.Inherit<GemController>();
    d.Field("itemName", &BasketController::itemName);
}

std::string BasketController::kind() const
{
    return Kinds::Basket;
}

std::string BasketController::spriteBundle() const
{
    return Bundles::Match3::Mechanics::basket();
}

void BasketController::InputParameters(const BasketTileMap& tileMap)
{
    itemName = tileMap.itemName;
    SetLives(tileMap.lives);
    SetCoordinates(tileMap.coordinates.x, tileMap.coordinates.y);
}
}

template class engine::Registered<game::BasketController>;
