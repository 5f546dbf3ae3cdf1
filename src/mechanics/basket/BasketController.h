#pragma once

#include "board/components/ComponentsGemController.h"
#include "board/files/ObjectTileMap.h"

namespace game
{
/// A basket of the level file.
struct BasketTileMap : ObjectTileMap
{
    explicit BasketTileMap(const pugi::xml_node& element);

    /// Levels may still speak of pumpkins, as an item or as a goal.
    static std::string ReplacePumpkinToFruitIfNeed(const std::string& name);

    std::string itemName = "fruit";
    int lives = 8;
};

/// Holds an item for each of its lives. Every hit takes one out, for the goal "basket_" + `itemName`.
class BasketController final : public ComponentsGemController
{
public:
    static constexpr const char* basketPrefix = "basket_";

    static void Describe(Description<BasketController>& d);

    std::string kind() const override;
    std::string namebaseName() const override { return basketPrefix + itemName; }
    std::string spriteBundle() const override;
    std::string iconName() const override { return itemName + "_icon"; }

    void InputParameters(const BasketTileMap& tileMap);

private:
    std::string itemName;
};
}
