/*
 * Turns the name of a goal or object into an icon. `GetImagePath` settles the bundle and sprite
 * name from the fixed table, then from the mechanics, then from the name itself, and `GetImage`
 * loads what it finds. Since the last step answers for any name, a path is no proof that the icon
 * exists.
 */
#include "board/gems/NameBase.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "boot/bundles/Bundles.h"
#include "engine/render/Sprite.h"
#include "mechanics/base/BaseMechanic.h"
#include "mechanics/base/MechanicsInfo.h"

namespace game
{
namespace
{
// Names must match exactly, case included. Several names may share an icon, as "horizontal",
// "vertical" and "StrippedBomb" do.
constexpr std::pair<std::string_view, const char*> goalIcons[] = {
    // Gems
    {"BlueGem", "blue_icon"},
    {"GreenGem", "green_icon"},
    {"PinkGem", "pink_icon"},
    {"RedGem", "red_icon"},
    {"WhiteGem", "white_icon"},
    {"YellowGem", "yellow_icon"},
    // Specials
    {"Bombs", "bombs_icon"},
    {"ColourBomb", "amulet_icon"},
    {"DragonflyBomb", "dragonfly_icon"},
    {"horizontal", "bomb_line_icon"},
    {"StrippedBomb", "bomb_line_icon"},
    {"vertical", "bomb_line_icon"},
    {"WrappedBomb", "bomb_round_icon"},
    // Pairs of specials
    {"AmuletAmulet", "amulet+amulet"},
    {"AmuletDragonfly", "dragonfly+amulet"},
    {"AmuletLine", "line+amulet"},
    {"AmuletRound", "amulet+round"},
    {"DragonflyDragonfly", "dragonfly+dragonfly"},
    {"DragonflyLine", "line+dragonfly"},
    {"DragonflyRound", "round+dragonfly"},
    {"LineLine", "line+line"},
    {"LineRound", "line+round"},
    {"RoundRound", "round+round"},
    // Blockers, covers and collectables
    {"Barrier", "barrier_icon"},
    {"Book", "book_icon"},
    {"Box", "box_icon"},
    {"BoxAny", "box_any_icon"},
    {"BoxBlue", "box_blue_icon"},
    {"BoxGreen", "box_green_icon"},
    {"BoxPink", "box_pink_icon"},
    {"BoxRed", "box_red_icon"},
    {"BoxWhite", "box_white_icon"},
    {"BoxYellow", "box_yellow_icon"},
    {"Chain", "chain_icon"},
    {"Dirt", "dirt_icon"},
    {"Dragon", "dragon_icon"},
    {"Emerland", "emerland_icon"},
    {"Fog", "fog_icon"},
    {"FogBottle", "fog_bottle_icon"},
    {"Goo", "goo_icon"},
    {"GooBottle", "goo_bottle_icon"},
    {"Grass", "grass_icon"},
    {"Ice", "ice_icon"},
    {"Jelly", "jelly_icon"},
    {"JellyStar", "jelly_star"},
    {"owl", "owlCage_icon"},
    {"owlCage", "owlCage_icon"},
    {"Phoenix", "phoenix_icon"},
    {"Pot", "pot_icon"},
    {"Potion", "potion_icon"},
    {"Stone", "stone_icon"},
};
}

AssetPathPrefab NameBase::GetImagePath(const std::string& name)
{
    // The table comes first, so a mechanic cannot replace the icon of a name listed there.
    for (const auto& [goal, icon] : goalIcons)
        if (goal == name)
            return {Bundles::Match3::icons(), icon};
    // The first mechanic that knows the name wins, so their order matters if two of them answer to
    // it.
    for (const auto& mechanic : MechanicsInfo::GetMechanics())
        if (auto path = mechanic->TryGetImage(name))
            return *path;
    // A name that nobody claims follows the common pattern: "candle" would become "candle_icon".
    return {Bundles::Match3::icons(), name + "_icon"};
}

AssetRef<Sprite> NameBase::GetImage(const std::string& name)
{
    const AssetPathPrefab path = GetImagePath(name);
    return AssetBundlesManager::instance()->LoadResource<Sprite>(path.bundle, path.name, true);
}
}
