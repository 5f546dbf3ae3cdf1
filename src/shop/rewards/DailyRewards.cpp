/*
 * Decides when a daily gift is due, which day of the cycle it belongs to and what it contains.
 * CheckDailyRewards only looks; GetDailyRewardsID returns today's day and moves the stored cycle
 * on; GetRandomRewards then draws from that day's tier, grants the bonus and records its kind and
 * amount. GetRewardsValue reads that record back for display. Progress lives in GameState, while
 * the tier table is loaded separately and passed in by the caller.
 */
#include "shop/rewards/DailyRewards.h"

#include "board/files/XmlOperations.h"
#include "core/log/Logger.h"
#include "core/services/TimeController.h"
#include "engine/math/Random.h"
#include "shop/rewards/ServerTime.h"
#include "state/GameState.h"

namespace game
{
namespace
{
// These names and the two built below are keys in existing saves; renaming one makes the stored
// progress read as absent.
constexpr const char* lastDayVariable = "LastDay";
constexpr const char* nextDayVariable = "DailyRewards";

std::string KindVariable(int day)
{
    return "Day" + std::to_string(day) + "Bonus";
}

std::string AmountVariable(int day)
{
    return "Day" + std::to_string(day) + "Amount";
}

// GetDailyRewardsID stores the date without its time, so this counts calendar days: a gift taken
// Monday at 23:50 is kept as Monday 00:00, and Tuesday at 00:10 is already one day later.
int WholeDaysSince(DateTime time, DateTime lastDay)
{
    return (time - lastDay).days();
}
}

std::optional<XmlTier> XmlTier::Read(std::string_view xml)
{
    const XmlRoot root = XmlOperations::GetRootXMLFromText(xml);
    if (!root || std::string_view(root.name()) != "XmlRoot")
        return std::nullopt;
    return FromRoot(root);
}

std::optional<XmlTier> XmlTier::Load()
{
    const XmlRoot root = XmlOperations::GetRootXMLFromBundle("common", "Tiers");
    if (!root || std::string_view(root.name()) != "XmlRoot")
        return std::nullopt;
    return FromRoot(root);
}

std::optional<XmlTier> XmlTier::FromRoot(const pugi::xml_node& root)
{
    XmlTier table;
    for (const pugi::xml_node tierNode : root.children("TierItem"))
    {
        // A missing number reads as 0, a tier that TierOfDay never returns.
        TierItem tier{tierNode.attribute("number").as_int()};
        for (const pugi::xml_node bonusNode : tierNode.children("Bonus"))
        {
            // One unreadable bonus rejects the whole table, so no day draws from a partial tier.
            const auto bonus = BonusItem::FromXml(bonusNode.attribute("name").as_string(), bonusNode.text().as_string());
            if (!bonus)
                return std::nullopt;
            tier.bonus.push_back(*bonus);
        }
        table.tierItems.push_back(std::move(tier));
    }
    return table;
}

bool DailyRewards::CheckDailyRewards(bool setLocalTimeIfNoServer)
{
    const auto time = ServerTime::Now(setLocalTimeIfNoServer);
    if (!time)
        return false;
    const DateTime lastDay = GetLastDay();
    // A save without a last day is due at once. A clock behind the last day gives no positive
    // count, so nothing is due.
    return lastDay == DateTime::MinValue() || WholeDaysSince(*time, lastDay) > 0;
}

DateTime DailyRewards::GetLastDay()
{
    // MinValue stands for "no gift yet"; both the due check and the cycle logic test for it.
    return GameState::GetDateGlobalVariableNullable(lastDayVariable).value_or(DateTime::MinValue());
}

void DailyRewards::SetLastDay(DateTime day)
{
    GameState::SetDateGlobalVariable(lastDayVariable, day);
}

int DailyRewards::GetDailyRewards()
{
    return GameState::GetIntGlobalVariable(nextDayVariable, -1);
}

void DailyRewards::SetDailyRewards(int day)
{
    GameState::SetIntGlobalVariable(nextDayVariable, day);
}

int DailyRewards::GetUsedBonusImage(int day)
{
    return GameState::GetIntGlobalVariable(KindVariable(day), noKind);
}

void DailyRewards::SetUsedBonus(int day, int kind)
{
    GameState::SetIntGlobalVariable(KindVariable(day), kind);
}

std::array<int, DailyRewards::daysInCycle> DailyRewards::GetUsedBonuses()
{
    std::array<int, daysInCycle> kinds{};
    for (int day = 0; day < daysInCycle; ++day)
        kinds[day] = GetUsedBonusImage(day);
    return kinds;
}

void DailyRewards::SetUsedBonuses(const std::vector<int>& kinds)
{
    // Days past the end of a shorter list keep their old kinds.
    for (std::size_t day = 0; day < kinds.size(); ++day)
        SetUsedBonus(static_cast<int>(day), kinds[day]);
}

std::optional<float> DailyRewards::GetUsedBonusAmount(int day)
{
    return GameState::GetFloatGlobalVariable(AmountVariable(day));
}

// Call it once per gift, since each call advances the cycle even on the same day: with 2 stored
// and no long gap, the first call returns 2 and the next returns 3.
int DailyRewards::GetDailyRewardsID()
{
    auto time = ServerTime::Now();
    if (!time)
    {
        Logger::LogError("CurrentServerDateTime is not initialized", "WindowDailyRewards");
        // Without server time the local UTC clock decides, so a day is returned in every case.
        time = TimeController::UtcNow();
    }
    // Both values are read before SetLastDay overwrites the date; afterwards the gap would come
    // out as 0 and a missed day would go unnoticed.
    const DateTime lastDay = GetLastDay();
    const int next = GetDailyRewards();
    SetLastDay(time->date());
    // A stored day outside the cycle can only come from an edited save; it starts a new cycle.
    if (lastDay == DateTime::MinValue() || WholeDaysSince(*time, lastDay) > 1 || next < 0 || next > finalDay)
    {
        // Day 0 is given now, so 1 is stored as the next. A last gift on Monday and a call on
        // Wednesday make a gap of 2 and end up here.
        SetDailyRewards(1);
        return 0;
    }
    if (next == finalDay)
    {
        SetDailyRewards(0);
        return finalDay;
    }
    SetDailyRewards(next + 1);
    return next;
}

// Days 0 to 2 draw from tier 1, days 3 to 5 from tier 2 and day 6 from tier 3.
int DailyRewards::TierOfDay(int day)
{
    constexpr int secondTierFrom = 3;
    if (day == finalDay)
        return 3;
    if (day >= secondTierFrom && day < finalDay)
        return 2;
    return 1;
}

std::optional<BonusItem> DailyRewards::Draw(const XmlTier& tiers, int tier, int day, std::optional<int> except,
                                            engine::Random& random)
{
    const auto found = std::ranges::find(tiers.tierItems, tier, &TierItem::number);
    if (found == tiers.tierItems.end() || found->bonus.empty())
        return std::nullopt;
    // The clamp makes day 0 look at its own slot, which GetRandomRewards overwrites only after the
    // draw.
    const int previous = GetUsedBonusImage(std::max(0, day - 1));
    const auto pick = [&](bool avoidPrevious, bool avoidExcept) -> std::optional<BonusItem> {
        std::vector<const BonusItem*> eligible;
        for (const BonusItem& entry : found->bonus)
        {
            const int kind = static_cast<int>(entry.name);
            if ((avoidPrevious && kind == previous) || (avoidExcept && except && kind == *except))
                continue;
            // Entries are collected, not kinds, so a kind listed twice in the tier has two
            // chances. The pointers stay valid because the table is const here.
            eligible.push_back(&entry);
        }
        // Random.Index needs at least one entry to choose from.
        if (eligible.empty())
            return std::nullopt;
        return *eligible[random.Index(eligible.size())];
    };
    // A tier too small to avoid both kinds first lets the previous day's kind come again, then any kind.
    if (auto bonus = pick(true, true))
        return bonus;
    // With kinds 3 and 5 in the tier, 3 given the day before and 5 excepted, the first pass finds
    // nothing and this one gives 3.
    if (auto bonus = pick(false, true))
        return bonus;
    // Reached when the tier holds nothing but the excepted kind; it finds an entry because empty
    // tiers were turned away above.
    return pick(false, false);
}

int DailyRewards::GetRandomRewards(const XmlTier& tiers, int day, std::optional<int> except, engine::Random& random)
{
    const auto bonus = Draw(tiers, TierOfDay(day), day, except, random);
    const int kind = bonus ? static_cast<int>(bonus->name) : 0;
    if (bonus)
        GameState::AddBonus(*bonus);
    // Written even when nothing was drawn, as kind 0 with amount 0. A second call for the same day
    // replaces the record, but the earlier bonus stays granted.
    SetUsedBonus(day, kind);
    GameState::SetFloatGlobalVariable(AmountVariable(day), bonus ? bonus->value : 0.0f);
    return kind;
}

float DailyRewards::GetRewardsTierValue(const XmlTier& tiers, int tier, int kind)
{
    for (const TierItem& item : tiers.tierItems)
    {
        // Tiers that share a number are searched in turn until one has the kind; 0 means none did.
        if (item.number != tier)
            continue;
        const auto entry = std::ranges::find(item.bonus, static_cast<Boosters>(kind), &BonusItem::name);
        if (entry != item.bonus.end())
            return entry->value;
    }
    return 0.0f;
}

float DailyRewards::GetRewardsValue(const XmlTier& tiers, int day, int kind)
{
    // A tier can list one kind with several amounts, say 5 and 10. If 10 was granted, the record
    // shows 10, where the tier lookup would show the first entry, 5.
    if (GetUsedBonusImage(day) == kind)
        if (const auto granted = GetUsedBonusAmount(day))
            return *granted;
    return GetRewardsTierValue(tiers, TierOfDay(day), kind);
}
}
