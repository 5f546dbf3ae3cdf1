#include "shop/bank/ShopFormat.h"

#include "locale/LocaleController.h"
#include "locale/TextFunctions.h"

#include <fmt/format.h>

#include <cmath>

namespace game
{

std::string FormatShopPrice(double value)
{
    constexpr double cents = 100.0;
    std::string text = fmt::format("{:.2f}", std::round(value * cents) / cents);
    // "0.##": the zeros after the point go, and the point with them.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, LocaleController::instance().GetNumbericFormat().decimalSeparator);
    return text;
}

std::string FormatCoins(long long value)
{
    // A space that never breaks, in every language, so that a count stays on its line.
    constexpr const char* groupMark = "\u00a0";
    constexpr int group = 3;
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % group == 0)
            text += groupMark;
        text += digits[i];
    }
    return value < 0 ? "-" + text : text;
}

std::string FormatBonusAmount(Boosters kind, float value)
{
    switch (kind)
    {
    case Boosters::Coins:
        return FormatCoins(static_cast<long long>(value));
    // Every timed bonus counts hours: "x2" would read as two of a kind.
    case Boosters::InfinityLives:
    case Boosters::DoubleCoins:
    case Boosters::InfinityBooster1:
    case Boosters::InfinityBooster2:
    case Boosters::InfinityBooster3:
    case Boosters::InfinityMoves5:
        return Functions::GetTime(value);
    default:
        return fmt::format("x{}", static_cast<int>(value));
    }
}

}
