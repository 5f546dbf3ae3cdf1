#pragma once

#include <string>

namespace game
{
/// A price as the shop writes it: at most two decimals, with the language's decimal mark.
std::string FormatShopPrice(double value);
/// A count of coins with its thousands apart: "12 000".
std::string FormatCoins(long long value);
}
