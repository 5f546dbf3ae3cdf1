/*
 * Draws the kind, name or colour of a new object from a table of weights. `LoadFromXml` fills the
 * table; each pick then builds a temporary list with `MakeList`, which applies exclusions, the
 * book limit and the mechanics' rules, and `DrawEntry` lets a random number fall on it. `Generate`
 * tries the table's own weights, then the fallback, and repeats both with the exclusions lifted
 * from the weights if nothing came out. The stored weights stay untouched by a pick.
 */
#include "board/generation/GenerationChance.h"

#include "board/field/ExceptionsData.h"
#include "board/gems/NameBase.h"
#include "board/goals/ScoreController.h"
#include "engine/math/Random.h"
#include "level/hud/InterfaceController.h"
#include "level/hud/LevelPanelController.h"
#include "level/scene/SceneController.h"
#include "level/status/SceneAdditionComponents.h"
#include "mechanics/base/MechanicsInfo.h"

#include <pugixml.hpp>

#include <charconv>
#include <stdexcept>

namespace game
{
namespace
{
using Limits = GenerationChance::Limits;

// Ties an entry's object name to its property in the level file. The index is the numeric value of
// `Entry`, so a new entry must take the same place in both and in the size of `Weights`.
struct EntryNames
{
    const char* key;
    std::string_view property;
};

/// In the order of `GenerationChance::Entry`.
constexpr EntryNames entryNames[] = {
    {"BlueGem", "chanceBerry"},  {"GreenGem", "chanceClover"},
    {"PinkGem", "chanceFlower"}, {"RedGem", "chancePen"},
    {"YellowGem", "chanceEye"},  {"WhiteGem", "chanceMushroom"},
    {"Pot", "chancePot"},        {"Book", "chanceBook"},
    {"owlKey", "chanceOwlKeys"}, {"IceAlarmClock", "chanceIceAlarmClocks"},
};

constexpr std::pair<std::string_view, int Limits::*> limitProperties[] = {
    {"maxItemsOnBoard", &Limits::maxBooksOnBoard},
    {"maxOwlKeysOnBoard", &Limits::maxOwlKeysOnBoard},
    {"maxIceAlarmClocksOnBoard", &Limits::maxIceAlarmClocksOnBoard},
    {"iceAlarmClocksMinTimer", &Limits::iceAlarmClocksMinTimer},
    {"iceAlarmClocksMaxTimer", &Limits::iceAlarmClocksMaxTimer},
};

// Caps the redraws, so a pick ends even when everything that can be drawn is excluded.
constexpr int mostDraws = 11;

int ReadInteger(const pugi::xml_node& property)
{
    // A missing attribute reads as 0, while an empty one fails to parse and throws.
    const std::string_view text = property.attribute("value").as_string("0");
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing `end` rejects trailing characters: "12a" parses as 12 but stops before the "a". A
    // number too large for `int` is caught by `error`.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(std::string(property.attribute("name").value()) + " is \"" + std::string(text) +
                                    "\", which is no integer");
    return value;
}

// Needs a running level with its panel. With 3 books left to collect and a limit of 2, one book on
// the boards allows another (1 < 2), but two do not.
bool IsAnotherBookWanted(int maxBooksOnBoard)
{
    const auto level = SceneController::instance();
    const auto score = level->UIface->bar()->score();
    return score->areThereBooks() &&
           level->additionComponents->CountOnBoards(NameBase::Book) < std::min(score->GetRestByTag("Book"), maxBooksOnBoard);
}

/// Null when nothing in the list has a weight.
const GenerationChance::ChanceData* DrawEntry(const GenerationChance::ChancesList& list)
{
    // Sums the lowered weights rather than the original ones, so an entry at 0 takes no part of
    // the range.
    float total = 0.0f;
    for (const auto& entry : list.chances)
        total += static_cast<float>(entry.modifiedChance);
    return total > 0.0f ? &list.GetChanceDataWithChance(Random::Play().Range(0.0f, total)) : nullptr;
}

bool IsExcluded(const KindNameColor& element, const ExceptionsData* exceptions)
{
    return exceptions && exceptions->Contains(element);
}
}

// "RedGem" is cut to "Red" before parsing; a name without "Gem" is parsed whole. Members are
// initialised in order of declaration, so `name` must stay declared before `color`, which reads
// it.
GenerationChance::ChanceData::ChanceData(std::string key, int weight)
    : name(std::move(key)), color(ParseGemColor(name.substr(0, name.find("Gem")))), chance(weight), modifiedChance(weight)
{
}

// The pointer leads into the vector and is good only until entries are added or removed.
GenerationChance::ChanceData* GenerationChance::ChancesList::Find(std::string_view name)
{
    const auto found = std::ranges::find(chances, name, &ChanceData::name);
    return found == chances.end() ? nullptr : &*found;
}

// With weights 30, 0 and 20 the running ends are 30, 30 and 50: 30 falls on the first entry and 31
// on the third. The test for a positive weight keeps 0 from landing on a weightless first entry.
const GenerationChance::ChanceData& GenerationChance::ChancesList::GetChanceDataWithChance(float chance) const
{
    float end = 0.0f;
    for (const ChanceData& entry : chances)
    {
        end += static_cast<float>(entry.modifiedChance);
        if (entry.modifiedChance > 0 && chance <= end)
            return entry;
    }
    // Reached when the number lies beyond the last end; `at` throws if the list is empty.
    return chances.at(0);
}

// Just the parent's own weights are taken, never its fallback, so fallbacks do not chain. The new
// table counts as not `enabled` until a weight is set on it.
GenerationChance::GenerationChance(const GenerationChance& parent, bool ignoreMapChances) : limits(parent.limits)
{
    if (ignoreMapChances)
        fallback = Fallback{parent.weights, parent.limits};
    else
        weights = parent.weights;
}

void GenerationChance::LoadFromXml(const std::vector<pugi::xml_node>& properties)
{
    for (const pugi::xml_node& property : properties)
    {
        const std::string_view name = property.attribute("name").value();
        // "-1" keeps the value the table already has, which may come from its parent.
        if (std::string_view(property.attribute("value").value()) == "-1")
            continue;
        for (std::size_t i = 0; i < weights.size(); ++i)
            if (name == entryNames[i].property)
                SetChanceGenerate(static_cast<Entry>(i), ReadInteger(property));
        // Limits do not mark the table as assigned; only weights do.
        for (const auto& [limitName, limit] : limitProperties)
            if (name == limitName)
                limits.*limit = ReadInteger(property);
    }
}

int GenerationChance::chance(Entry entry) const
{
    return weights[static_cast<std::size_t>(entry)];
}

void GenerationChance::SetChanceGenerate(Entry entry, int value)
{
    // Even a weight of 0 marks the table as assigned.
    weights[static_cast<std::size_t>(entry)] = value;
    isAssigned = true;
}

GenerationChance GenerationChance::GetOnlyGemsChances() const
{
    // Pots and books keep their weights here; `GenerateInitialObject` leaves them out by itself.
    GenerationChance plain(*this, false);
    plain.SetChanceGenerate(Entry::OwlKeys, 0);
    plain.SetChanceGenerate(Entry::IceAlarmClocks, 0);
    return plain;
}

KindName GenerationChance::GenerateObjectWithChanceIfPossible() const
{
    return Generate(true, nullptr);
}

KindName GenerationChance::GenerateObject(const ExceptionsData& exceptions) const
{
    return Generate(true, &exceptions);
}

KindName GenerationChance::GenerateInitialObject(const ExceptionsData& exceptions) const
{
    return Generate(false, &exceptions);
}

// `last` is inclusive: `White` gives the six colours, `OwlKeys` everything but ice alarm clocks.
GenerationChance::ChancesList GenerationChance::MakeList(const Weights& weights, const Limits& limits, Entry last, bool withItems,
                                                         const ExceptionsData* excluded)
{
    ChancesList list{limits, {}};
    for (std::size_t i = 0; i <= static_cast<std::size_t>(last); ++i)
    {
        const auto entry = static_cast<Entry>(i);
        if (weights[i] <= 0 || (!withItems && (entry == Entry::Pot || entry == Entry::Book)))
            continue;
        ChanceData& data = list.chances.emplace_back(entryNames[i].key, weights[i]);
        // A barred entry stays in the list at weight 0, so the mechanics still see it and its
        // original `chance`. The book rule is asked last, and so only for a book that has a weight
        // and is not excluded.
        if ((excluded && excluded->Contains(data.name)) || (entry == Entry::Book && !IsAnotherBookWanted(limits.maxBooksOnBoard)))
            data.modifiedChance = 0;
    }
    // Runs after the loop because a mechanic's rule gets the complete list.
    for (const auto& mechanic : MechanicsInfo::GetMechanics())
        mechanic->RecalculateChances(list);
    return list;
}

KindName GenerationChance::Generate(bool withItems, const ExceptionsData* exceptions) const
{
    const auto pick = [&](const ExceptionsData* weightless) {
        // `weightless` removes exclusions from the weights, while `exceptions` still steers the
        // redraws. If only "RedGem" has a weight and it is excluded, the first pick is empty; the
        // second draws it 11 times and, unless a mechanic steps in, returns it.
        KindName own = GetRandomElement(MakeList(weights, limits, Entry::IceAlarmClocks, withItems, weightless), exceptions);
        if (!own.IsEmpty() || !fallback)
            return own;
        // The fallback list ends at owl keys, so it offers no ice alarm clocks.
        return GetRandomElement(MakeList(fallback->weights, fallback->limits, Entry::OwlKeys, withItems, weightless), exceptions);
    };

    // An excluded object is better than a hole in the board.
    const KindName allowed = pick(exceptions);
    return allowed.IsEmpty() ? pick(nullptr) : allowed;
}

// Returns the last element drawn, even an excluded one, once the draws run out.
KindName GenerationChance::GetRandomElement(const ChancesList& list, const ExceptionsData* exceptions) const
{
    KindNameColor element;
    for (int draw = 0; draw < mostDraws; ++draw)
    {
        const ChanceData* entry = DrawEntry(list);
        if (!entry)
            break;
        element = {Kinds::Gems, entry->name, entry->color};
        if (IsExcluded(element, exceptions))
            continue;
        // A mechanic may swap the drawn entry for an element of its own, so exclusion is tested
        // again afterwards.
        for (const auto& mechanic : MechanicsInfo::GetMechanics())
            if (const auto own = mechanic->TryGetElementNameByChanceName(*this, entry->name))
            {
                element = *own;
                break;
            }
        if (!IsExcluded(element, exceptions))
            break;
    }
    return {element.kind, element.name};
}

GemColor GenerationChance::GenerateColour(const ExceptionsData* exceptions) const
{
    const auto pick = [&](const Weights& from) {
        const ChancesList colours = MakeList(from, limits, Entry::White, false, nullptr);
        const ChanceData* entry = DrawEntry(colours);
        // Starts at 1 because the first draw is already made. Exclusions act here through redraws
        // alone, so an excluded colour can still come back after the last one.
        for (int draw = 1; draw < mostDraws && entry && exceptions && exceptions->ContainsColor(entry->color); ++draw)
            entry = DrawEntry(colours);
        return entry ? entry->color : GemColor::None;
    };

    const GemColor own = pick(weights);
    return own == GemColor::None && fallback ? pick(fallback->weights) : own;
}
}
