#pragma once

#include <string>

namespace game
{

/// The table of templates in which a tile name is looked up.
enum class KindObject
{
    Gems,
    Bombs,
    Mechanics,
    Field
};

/// The kinds of board objects, by which templates and pools are filed.
struct Kinds
{
    static constexpr const char* Bombs = "Bombs";
    static constexpr const char* Box = "Box";
    static constexpr const char* Dirt = "Dirt";
    static constexpr const char* Chains = "Chains";
    static constexpr const char* Gems = "Gems";
    static constexpr const char* Ice = "Ice";
    static constexpr const char* Goo = "Goo";
    static constexpr const char* Jelly = "Jelly";
    static constexpr const char* Phoenix = "Phoenix";
    static constexpr const char* Stone = "Stone";
    static constexpr const char* SurpriseBox = "SurpriseBox";
    static constexpr const char* Fog = "Fog";
    static constexpr const char* Grass = "Grass";
    static constexpr const char* Potion = "Potion";
    static constexpr const char* Cell = "Cell";
    static constexpr const char* Barrier = "Barrier";
    static constexpr const char* Emerland = "Emerland";
    static constexpr const char* Backing = "Backing";
    static constexpr const char* JellyStar = "JellyStar";
    static constexpr const char* Portal = "Portal";
    static constexpr const char* Basket = "Basket";
    static constexpr const char* Scroll = "Scroll";
    static constexpr const char* Candle = "Candle";
    static constexpr const char* Owl = "Owl";
    static constexpr const char* PredatoryFlower = "PredatoryFlower";
    static constexpr const char* IceAlarmClocks = "IceAlarmClocks";
    static constexpr const char* Unicorn = "Unicorn";
};

/// A generated object: its kind and its name in that kind's table.
struct KindName
{
    std::string kind;
    std::string name;

    bool IsEmpty() const { return kind.empty() && name.empty(); }
    bool operator==(const KindName&) const = default;
};

}
