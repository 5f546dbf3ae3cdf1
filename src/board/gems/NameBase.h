/*
 * Holds the names of board objects as compile-time constants, beside the lookup that finds an icon
 * by such a name. The constants are plain character pointers, so `==` between two of them compares
 * addresses; compare through `std::string` or `std::string_view` instead.
 */
#pragma once

#include "boot/bundles/AssetPathPrefab.h"
#include "core/Game.h"

namespace game
{
/// The names by which level files, goals and generation know the kinds of board object. Their case matters.
class NameBase
{
public:
    // There are only static members, so no object of this class can be made.
    NameBase() = delete;

    static constexpr const char* DragonflyBomb = "DragonflyBomb";
    static constexpr const char* WrappedBomb = "WrappedBomb";
    static constexpr const char* SurpriseBox = "SurpriseBox";
    static constexpr const char* StrippedBomb = "StrippedBomb";
    static constexpr const char* Stone = "Stone";
    // `CorrectGemNameToCell` restores exactly this capitalisation for "Pot" and "Book" in any mix
    // of cases.
    static constexpr const char* Pot = "Pot";
    static constexpr const char* Phoenix = "Phoenix";
    static constexpr const char* Jelly = "Jelly";
    static constexpr const char* Goo = "Goo";
    static constexpr const char* Cauldron = "Cauldron";
    static constexpr const char* GooBottle = "GooBottle";
    static constexpr const char* Ice = "Ice";
    static constexpr const char* Chain = "Chain";
    static constexpr const char* FogBottle = "FogBottle";
    static constexpr const char* Dirt = "Dirt";
    static constexpr const char* ColourBomb = "ColourBomb";
    // The book limit counts the objects on the boards by this name.
    static constexpr const char* Book = "Book";
    static constexpr const char* Bomb = "Bomb";
    static constexpr const char* Cell = "Cell";
    static constexpr const char* Dragon = "Dragon";
    static constexpr const char* Emerland = "Emerland";
    static constexpr const char* Fog = "Fog";
    static constexpr const char* Grass = "Grass";
    static constexpr const char* JellyStar = "JellyStar";
    static constexpr const char* Luke = "Luke";
    static constexpr const char* Potion = "Potion";
    // Several names from here on begin with a small letter. "Basket" would not match "basket" in
    // an exact comparison.
    static constexpr const char* Basket = "basket";
    static constexpr const char* Scroll = "scroll";
    static constexpr const char* Candle = "candle";
    static constexpr const char* OwlCage = "owlCage";
    // The table of chances spells this key out as a literal, so a change here must be made there
    // too; the same goes for `IceAlarmClock`.
    static constexpr const char* OwlKey = "owlKey";
    static constexpr const char* PredatoryFlower = "predatoryFlower";
    static constexpr const char* IceAlarmClock = "IceAlarmClock";
    static constexpr const char* Unicorn = "unicorn";
    static constexpr const char* UnicornEmpty = "unicornEmpty";

    /// The icon that stands for a goal or an object; empty, with a logged error, when there is none.
    static AssetRef<Sprite> GetImage(const std::string& name);
    /// Where `GetImage` looks for it.
    static AssetPathPrefab GetImagePath(const std::string& name);
};
}
