#pragma once

#include "board/boosters/Boosters.h"

#include <string>

namespace game
{
/// A price as the shop writes it: at most two decimals, with the language's decimal mark.
std::string FormatShopPrice(double value);
/// A count of coins with its thousands apart: "12 000".
std::string FormatCoins(long long value);
/// What a reward gives, as its card or item writes it: coins counted, a duration in hours and minutes, else "x3".
std::string FormatBonusAmount(Boosters kind, float value);
}
