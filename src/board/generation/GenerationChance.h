#pragma once

#include "board/files/Kinds.h"
#include "board/gems/GemColor.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi
{
class xml_node;
}

namespace game
{
class ExceptionsData;

/// What new objects may appear and how often. A level has one table; its boards' and their cells' derive from it.
/// Tables are shared as `std::shared_ptr<GenerationChance>` and do not change during play.
class GenerationChance
{
public:
    /// What a table weighs, in the order in which a random number falls on the entries.
    enum class Entry
    {
        Blue,
        Green,
        Pink,
        Red,
        Yellow,
        White,
        Pot,
        Book,
        OwlKeys,
        IceAlarmClocks
    };

    struct ChanceData
    {
        ChanceData(std::string name, int chance);

        std::string name;
        GemColor color;
        int chance;
        /// The weight in the current pick, which exclusions and mechanics may lower.
        int modifiedChance;
    };

    struct Limits
    {
        int maxBooksOnBoard = 0;
        int maxOwlKeysOnBoard = 0;
        int maxIceAlarmClocksOnBoard = 0;
        int iceAlarmClocksMinTimer = 0;
        int iceAlarmClocksMaxTimer = 0;
    };

    /// The entries with a weight that take part in one pick, under the limits of their table.
    struct ChancesList : Limits
    {
        ChanceData* Find(std::string_view name);
        /// The first entry with a weight whose closed interval holds the number. The list must not be empty.
        const ChanceData& GetChanceDataWithChance(float chance) const;

        std::vector<ChanceData> chances;
    };

    GenerationChance() = default;
    /// Starts from the parent's limits and weights. With `ignoreMapChances` it starts without weights and falls
    /// back on the parent's only when its own give nothing.
    GenerationChance(const GenerationChance& parent, bool ignoreMapChances);

    /// Reads "property" elements. Throws `std::invalid_argument` for a value that is no integer.
    void LoadFromXml(const std::vector<pugi::xml_node>& properties);

    int chance(Entry entry) const;
    void SetChanceGenerate(Entry entry, int value);
    /// Some weight has been assigned to this table itself.
    bool enabled() const { return isAssigned; }
    /// This table without owl keys, ice alarm clocks and fallback.
    GenerationChance GetOnlyGemsChances() const;

    /// Any object. Like the other picks, empty when nothing has a weight; exceptions alone never empty it.
    KindName GenerateObjectWithChanceIfPossible() const;
    KindName GenerateObject(const ExceptionsData& exceptions) const;
    /// An object for a board's first fill: never a pot or a book.
    KindName GenerateInitialObject(const ExceptionsData& exceptions) const;
    GemColor GenerateColour(const ExceptionsData* exceptions = nullptr) const;

    Limits limits;

private:
    using Weights = std::array<int, 10>;

    struct Fallback
    {
        Weights weights;
        Limits limits;
    };

    /// A list with the book rule and the mechanics' rules applied, and without the entries of `excluded`.
    static ChancesList MakeList(const Weights& weights, const Limits& limits, Entry last, bool withItems,
                                const ExceptionsData* excluded);
    KindName Generate(bool withItems, const ExceptionsData* exceptions) const;
    KindName GetRandomElement(const ChancesList& list, const ExceptionsData* exceptions) const;

    Weights weights{};
    std::optional<Fallback> fallback;
    bool isAssigned = false;
};
}
