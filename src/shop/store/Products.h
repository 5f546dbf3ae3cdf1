#pragma once

#include "shop/BonusItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game
{

/// One price of a product, in one currency.
struct Cost
{
    std::string currencyName;
    std::int16_t currencyCode = 0;
    double value = 0.0;
};

/// A product sold for real money, known to the store by `id`.
struct SimpleProduct
{
    virtual ~SimpleProduct() = default;
    /// The value of the first price in that currency, or 0.
    double GetCurrentLocaleCost(std::string_view currency) const;
    /// Sets the first price in that currency, adding one (with an error) when there is none.
    void SetPrice(double price, const std::string& currency);

    int intId = 0;
    std::string id;
    std::string androidId;
    std::vector<game::Cost> Cost;

    /// The currency this product's price is shown in, and its symbol: what the store last said for it.
    std::string shownCurrency;
    std::string shownTitle;
};

/// A coin pack.
struct SmallCard : SimpleProduct
{
    bool preview = false;
    int coins = 0;
    bool hidden = false;
};

/// A pack of coins and rewards, with its title and ribbons.
struct BigCard : SmallCard
{
    std::string name;
    bool bestPrice = false;
    bool mostPopular = false;
    std::vector<BonusItem> BonusItems;
};

/// The catalogue of everything sold for real money.
struct XmlProducts
{
    /// Reads the catalogue's text; text that is no catalogue gives an empty one.
    static XmlProducts Read(std::string_view text);

    /// The big cards, then the small cards, then the simple products, each in the file's order.
    std::vector<SimpleProduct*> allProducts();
    void Init() { *this = XmlProducts(); }

    std::vector<BigCard> bigCards;
    std::vector<SmallCard> smallCards;
    std::vector<SimpleProduct> simpleProducts;
};

/// A price as the shop shows it: the shortest text that reads back as the same number.
std::string FormatPrice(double value);

}
