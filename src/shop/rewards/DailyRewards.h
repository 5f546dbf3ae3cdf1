#pragma once

#include "engine/platform/DateTime.h"
#include "shop/BonusItem.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace engine
{
class Random;
}

namespace pugi
{
class xml_node;
}

namespace game
{
/// One tier of the daily gifts: the entries a day of that tier draws from.
struct TierItem
{
    int number = 0;
    std::vector<BonusItem> bonus;
};

/// The daily gifts' tiers, from the XML text asset "Tiers" of the bundle "common".
struct XmlTier
{
    /// None when the text is not a tier table.
    static std::optional<XmlTier> Read(std::string_view xml);
    /// The table of the content; none, with the loader's message, when it is missing or not a table.
    static std::optional<XmlTier> Load();

    std::vector<TierItem> tierItems;

private:
    static std::optional<XmlTier> FromRoot(const pugi::xml_node& root);
};

/// The seven-day cycle of daily gifts, kept in the save's global variables. Days are 0 to 6.
class DailyRewards
{
public:
    static constexpr int daysInCycle = 7;
    static constexpr int finalDay = daysInCycle - 1;
    static constexpr int noKind = -1;

    /// Whether a gift is due: a calendar day has begun since the last one. Never without server time unless asked.
    static bool CheckDailyRewards(bool setLocalTimeIfNoServer);

    static engine::DateTime GetLastDay();
    static void SetLastDay(engine::DateTime day);
    /// The day whose gift comes next; -1 before the first.
    static int GetDailyRewards();
    static void SetDailyRewards(int day);
    /// The kind given on that day of the cycle; day 6 holds its second gift.
    static int GetUsedBonusImage(int day);
    static void SetUsedBonus(int day, int kind);
    static std::array<int, daysInCycle> GetUsedBonuses();
    static void SetUsedBonuses(const std::vector<int>& kinds);
    /// The amount given on that day, as the card shows it; none for a save from before amounts were kept.
    static std::optional<float> GetUsedBonusAmount(int day);

    /// Today's day of the cycle. Moves the stored cycle on: a gap of more than a day starts it again.
    static int GetDailyRewardsID();
    static int TierOfDay(int day);

    /// Draws today's gift from its tier, avoiding the previous day's kind and `except`, grants and records it.
    /// Kind 0 and nothing granted when the table lacks the tier.
    static int GetRandomRewards(const XmlTier& tiers, int day, std::optional<int> except, engine::Random& random);
    static float GetRewardsTierValue(const XmlTier& tiers, int tier, int kind);
    /// What a card shows for a day: the amount granted when the save knows it, else the tier's first of that kind.
    static float GetRewardsValue(const XmlTier& tiers, int day, int kind);

private:
    static std::optional<BonusItem> Draw(const XmlTier& tiers, int tier, int day, std::optional<int> except,
                                         engine::Random& random);
};
}
