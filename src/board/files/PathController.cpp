/*
 * Answers two questions about a tile name: which template in the asset bundles stands for it, and
 * under which namebase name goals know it. The first goes through a TemplateIndex for each kind,
 * built at the first call and searched by whole lower-case key. The second scans the Spelling
 * tables from top to bottom, where patterns are allowed and order decides. The gem and special
 * tables feed both, so an edit there changes both answers. Mechanics are asked before the index
 * for a template, but after the tables for a namebase name.
 */
#include "board/files/PathController.h"

#include "boot/bundles/AssetBundlesManager.h"
#include "core/util/StringFunctions.h"
#include "mechanics/base/MechanicsInfo.h"

#include <fmt/format.h>

#include <span>

namespace game
{

namespace
{

/// What a list of lower-case names stands for. The names are separated by spaces; "*ice" is any name that contains "ice".
struct Spelling
{
    const char* meaning;
    const char* names;
};

// These are both the names of templates and namebase names.
constexpr Spelling gemSpellings[] = {
    {"BlueGem", "berry bluegem blue"}, {"GreenGem", "clover greengem green"},   {"PinkGem", "flower pinkgem pink"},
    {"RedGem", "pen redgem red"},      {"WhiteGem", "mushroom whitegem white"}, {"YellowGem", "eye yellowgem yellow"},
};
// IndexSpecials also adds these names to an index as plain keys, so a pattern with "*" here would
// fit a namebase name but find no template.
constexpr Spelling specialSpellings[] = {
    {"LineLine", "line_line"},
    {"RoundRound", "round_round"},
    {"DragonflyDragonfly", "dragonfly_dragonfly"},
    {"AmuletAmulet", "amulet_amulet"},
    {"LineRound", "line_round round_line"},
    {"DragonflyLine", "dragonfly_line line_dragonfly"},
    {"DragonflyRound", "dragonfly_round round_dragonfly"},
    {"AmuletDragonfly", "dragonfly_amulet amulet_dragonfly"},
    {"AmuletLine", "amulet_line line_amulet"},
    {"AmuletRound", "amulet_round round_amulet"},
    {"ColourBomb", "colour colourbomb amulet"},
    {"DragonflyBomb", "dragonfly dragonflybomb"},
};

/// The other namebase names. The first line that fits wins.
constexpr Spelling namebaseSpellings[] = {
    {"Bombs", "bomb bombs"},
    {"StrippedBomb", "stripped strippedbomb bomb_line line"},
    {"WrappedBomb", "wrapped wrappedbomb bomb_round round"},
    {"Barrier", "*barrier"},
    {"Book", "book"},
    {"Box", "box box1 box_1 box2 box_2 box3 box_3 box4 box_4"},
    {"BoxAny", "*box_random *box_any"},
    {"BoxBlue", "*box_blue"},
    {"BoxGreen", "*box_green"},
    {"BoxPink", "*box_pink"},
    {"BoxRed", "*box_red"},
    {"BoxWhite", "*box_white"},
    {"BoxYellow", "*box_yellow"},
    {"JellyStar", "*jelly_star"},
    {"Jelly", "*jelly"},
    {"FogBottle", "*fog_bottle"},
    {"Fog", "*fog"},
    {"Chain", "*chain"},
    {"Dirt", "*dirt"},
    {"Emerland", "emerland"},
    {"Element", "element"},
    {"GooBottle", "goo_bottle bottle goo_1_bottle goo_2_bottle"},
    {"GooSource", "cauldron goo_cauldron goo_source"},
    {"Goo", "*goo"},
    {"Grass", "*grass"},
    {"Dragon", "backing dragon"},
    {"Ice", "*ice"},
    {"Luke", "luke"},
    {"Potion", "potion boiler"},
    {"Phoenix", "*phoenix"},
    {"Pot", "pot"},
    {"Stone", "*stone"},
    {"Portal", "*portal"},
};

/// A tile of each kind whose namebase name is no tile name, so that a goal of that name finds a template.
constexpr std::pair<std::string_view, const char*> tilesOfGoals[] = {
    {"LineLine", "line_line"},
    {"RoundRound", "round_round"},
    {"DragonflyDragonfly", "dragonfly_dragonfly"},
    {"AmuletAmulet", "amulet_amulet"},
    {"LineRound", "line_round"},
    {"DragonflyLine", "dragonfly_line"},
    {"DragonflyRound", "dragonfly_round"},
    {"AmuletDragonfly", "dragonfly_amulet"},
    {"AmuletLine", "amulet_line"},
    {"AmuletRound", "amulet_round"},
    {"BoxAny", "box_any"},
    {"BoxBlue", "box_blue"},
    {"BoxGreen", "box_green"},
    {"BoxPink", "box_pink"},
    {"BoxRed", "box_red"},
    {"BoxWhite", "box_white"},
    {"BoxYellow", "box_yellow"},
    {"FogBottle", "fog_bottle"},
    {"GooBottle", "goo_bottle"},
    {"GooSource", "goo_source"},
    {"SurpriseBox", "surprise_box"},
    {"predatoryFlower", "PredatoryFlower_Red_1"},
};

/// The templates of one kind, by lower-case tile name.
class TemplateIndex
{
public:
    // Keys go in as they are and Find lowers only the name it is asked for, so a key with a
    // capital would never be found. emplace keeps an entry that is already there, so where two
    // calls share a key the earlier one wins.
    void Add(const std::string& bundle, const std::string& name, std::string_view keys)
    {
        for (const std::string& key : StringFunctions::Split(keys, ' '))
            paths.emplace(key, AssetPathPrefab{bundle, name});
    }

    void Add(const std::string& bundle, std::span<const Spelling> spellings)
    {
        for (const auto& [name, keys] : spellings)
            Add(bundle, name, keys);
    }

    /// Templates that differ by their lives: "box_2" and "box2" are "Box2", and plain "box" is "Box1".
    void AddSeries(const std::string& bundle, const std::string& name, const std::string& key, int last)
    {
        // The plain key means one life, and the loop adds two forms of each number up to and
        // including last. With the name "BoxRed" and the key "box_red", lives 3 gives "box_red_3
        // boxred3" for the template "BoxRed3". No key "boxred" without a number comes out of this.
        Add(bundle, name + "1", key);
        for (int lives = 1; lives <= last; ++lives)
            Add(bundle, name + std::to_string(lives),
                fmt::format("{0}_{2} {1}{2}", key, StringFunctions::ReplaceAll(key, "_", ""), lives));
    }

    AssetPathPrefab Find(const std::string& name) const
    {
        const auto found = paths.find(StringFunctions::ToLower(name));
        return found == paths.end() ? AssetPathPrefab() : found->second;
    }

private:
    std::map<std::string, AssetPathPrefab> paths;
};

void IndexSpecials(TemplateIndex& index)
{
    const std::string bundle = Bundles::Match3::bombs();
    index.Add(bundle, specialSpellings);
    index.Add(bundle, "Bombs", "bombs");
    // A line bomb without a direction takes the horizontal template; "vertical" and "verticalbomb"
    // are the only keys for the other.
    index.Add(bundle, "HorizontalBomb", "horizontal horizontalbomb stripped line strippedbomb");
    index.Add(bundle, "VerticalBomb", "vertical verticalbomb");
    index.Add(bundle, "WrappedBomb", "round wrapped wrappedbomb roundbomb");
}

void IndexMechanics(TemplateIndex& index)
{
    using In = Bundles::Match3::Mechanics;
    index.Add(In::barrier(), "Barrier_Horizontal", "barrier barrier_horizontal barrier_4");
    index.Add(In::barrier(), "Barrier_Vertical", "barrier_vertical barrier_3");
    index.Add(In::barrier(), "Barrier_Ind_Horizontal", "barrier_ind_horizontal barrier_2");
    index.Add(In::barrier(), "Barrier_Ind_Vertical", "barrier_ind_vertical barrier_1");
    index.Add(In::book(), "Book", "book");

    index.AddSeries(In::box(), "Box", "box", 4);
    index.Add(In::box(), "BoxRandom1", "box_any");
    for (const std::string colour : {"Random", "Blue", "Green", "Pink", "Red", "White", "Yellow"})
        index.AddSeries(In::box(), "Box" + colour, "box_" + StringFunctions::ToLower(colour), 4);

    index.AddSeries(In::chain(), "Chain", "chain", 2);
    index.AddSeries(In::dirt(), "Dirt", "dirt", 2);
    index.AddSeries(In::dirt(), "DirtEmerland", "dirt_emerland", 2);
    index.Add(In::dirt(), "Emerland", "emerland");

    index.AddSeries(In::goo(), "Goo", "goo", 2);
    for (const char* variant : {"1_1", "1_2", "2_1", "2_2"})
        index.Add(In::goo(), fmt::format("Goo{}", variant), fmt::format("goo{0} goo_{0}", variant));
    index.Add(In::goo(), "GooBottle1", "goo_bottle bottle goo_1_bottle");
    index.Add(In::goo(), "GooBottle2", "goo_2_bottle");
    index.Add(In::goo(), "GooSource1", "cauldron goo_cauldron goo_source goo_1_source goo_1_cauldron");
    index.Add(In::goo(), "GooSource2", "goo_2_source goo_2_cauldron");

    index.AddSeries(In::grass(), "Grass", "grass", 2);
    index.Add(In::dragon(), "Dragon", "backing dragon");
    index.AddSeries(In::ice(), "Ice", "ice", 2);
    index.AddSeries(In::fog(), "FogBottle", "fog_bottle", 5);
    index.Add(In::fog(), "Fog", "fog");

    // The first entry of a name stays: without a number these are the star itself and the whole egg.
    index.Add(In::jelly(), "JellyStar", "jellystar jelly_star");
    index.Add(In::phoenix_egg(), "Phoenix4", "phoenix");
    index.AddSeries(In::jelly(), "Jelly", "jelly", 5);
    index.AddSeries(In::jelly(), "JellyWithStar", "jelly_star", 5);
    // AddSeries offers "phoenix" for "Phoenix1" too, but "Phoenix4" above has taken the key, so
    // "Phoenix1" answers only to "phoenix_1" and "phoenix1". Moving this line above that one would
    // give the plain name to "Phoenix1".
    index.AddSeries(In::phoenix_egg(), "Phoenix", "phoenix", 4);

    index.Add(In::potion(), "Luke", "luke");
    index.Add(In::potion(), "Potion", "potion boiler");
    index.Add(In::pot(), "Pot", "pot");
    index.AddSeries(In::stone(), "Stone", "stone", 3);
    index.Add(In::portal(), "PortalIn", "portal portal_in");
    index.Add(In::portal(), "PortalOut", "portal_out");
    index.Add(Bundles::Match3::field(), "Boat", "boat");
}

// Each kind has an index of its own, so one name may mean different templates in two kinds. A kind
// that gets no entry here makes at() in GetPrefabPath throw std::out_of_range.
std::map<KindObject, TemplateIndex> IndexTemplates()
{
    std::map<KindObject, TemplateIndex> kinds;
    kinds[KindObject::Gems].Add(Bundles::Match3::gems(), gemSpellings);
    IndexSpecials(kinds[KindObject::Bombs]);
    IndexMechanics(kinds[KindObject::Mechanics]);
    kinds[KindObject::Field].Add(Bundles::Match3::field(), "GemCell1", "cell cell_1 cell1");
    kinds[KindObject::Field].Add(Bundles::Match3::field(), "GemCell2", "cell_2 cell2");
    kinds[KindObject::Field].Add(Bundles::Match3::field(), "EmptyCell", "cell_empty emptycell");
    for (const char* course : {"h", "v", "lu", "ld", "ru", "rd"})
        for (const char* place : {"", "_begin", "_end"})
        {
            // The tile name is template name and key at once, so it has to be in lower case. An
            // empty place gives the plain "river_h".
            const std::string tile = fmt::format("river_{}{}", course, place);
            kinds[KindObject::Field].Add(Bundles::Match3::field(), tile, tile);
        }
    return kinds;
}

// lowerName must be in lower case already. "*ice" fits "ice_2" because "ice" occurs in it, while
// "pot" without the star fits nothing but "pot".
bool IsSpelled(const Spelling& spelling, const std::string& lowerName)
{
    return std::ranges::any_of(StringFunctions::Split(spelling.names, ' '), [&](const std::string& name) {
        return name.starts_with('*') ? lowerName.find(name.substr(1)) != std::string::npos : lowerName == name;
    });
}

// Gems come first, then specials, then the rest. Within a table a narrow pattern has to stand
// above a wider one: "fog_bottle_3" fits both "*fog_bottle" and "*fog", and becomes "FogBottle" by
// order alone. The pointer stays valid because it points into the static tables, not into the
// span.
template <class Test>
const Spelling* FindSpelling(const Test& fits)
{
    for (const auto table : std::initializer_list<std::span<const Spelling>>{gemSpellings, specialSpellings, namebaseSpellings})
        if (const auto found = std::ranges::find_if(table, fits); found != table.end())
            return &*found;
    return nullptr;
}

}

AssetPathPrefab PathController::GetPrefabPath(KindObject kind, const std::string& name)
{
    static const auto templates = IndexTemplates();
    if (name.empty())
        return {};
    // Goal names are compared with their capitals. "BoxRed" would be sought as "boxred", which is
    // no key, so it is swapped for "box_red" and the search starts again. No tile in the table is
    // itself a goal name there, which ends the recursion after one step.
    for (const auto& [goal, tile] : tilesOfGoals)
        if (name == goal)
            return GetPrefabPath(kind, tile);
    // The first mechanic with a path for the name wins over the index, so a mechanic can replace a
    // template listed above.
    for (const auto& mechanic : MechanicsInfo::GetMechanics())
        if (AssetPathPrefab path = mechanic->GetPrefabPath(kind, name); !path.IsNullOrEmpty())
            return path;
    return templates.at(kind).Find(name);
}

// Exact names are settled first. "IceAlarmClock" needs its exception because "icealarmclock"
// contains "ice" and would come out as "Ice".
std::string PathController::GetNamebaseName(const std::string& name)
{
    // A namebase name stays as it is, though it may contain another: "JellyStar" is no "Jelly".
    if (name == "IceAlarmClock" || FindSpelling([&](const Spelling& spelling) { return name == spelling.meaning; }))
        return name;

    std::string lowerName = StringFunctions::ToLower(name);
    if (const Spelling* found = FindSpelling([&](const Spelling& spelling) { return IsSpelled(spelling, lowerName); }))
        return found->meaning;
    // Mechanics are asked only when no table fits, so a mechanic's tile whose name contains a
    // pattern such as "ice" never gets here.
    for (const auto& mechanic : MechanicsInfo::GetMechanics())
        if (auto namebase = mechanic->TryGetNamebaseName(lowerName))
            return *namebase;
    // An unknown name is its own answer, in lower case, so spellings that differ only in capitals
    // come out alike.
    return lowerName;
}

// The number isn't padded here: level 7 ends in "/7", while the bundle path of TileMapLevelLoader
// ends in "/007.xml".
std::string PathController::GetLevelResourcesPath(LevelType levelType, int level)
{
    return fmt::format("Match3/Levels/{}/{}", EnumName(levelType), level);
}

Ref<SceneObject> PrefabLoader::LoadSceneObject(KindObject kind, const std::string& name)
{
    const AssetPathPrefab path = PathController::GetPrefabPath(kind, name);
    return path.IsNullOrEmpty() ? nullptr : AssetBundlesManager::instance()->LoadResource<SceneObject>(path.bundle, path.name);
}

Ref<SceneObject> PrefabLoader::LoadSceneObject(const std::string& name)
{
    // A name known to two kinds gives the object of the earlier one, and a kind whose template
    // yields no object passes the turn to the next.
    for (const KindObject kind : {KindObject::Gems, KindObject::Bombs, KindObject::Mechanics, KindObject::Field})
        if (auto source = LoadSceneObject(kind, name))
            return source;
    return nullptr;
}

}
