/*
 * Turns the catalogue's XML into cards and plain products, and looks up, changes and formats their
 * prices. XmlProducts::Read() fills three lists by value, and allProducts() lends pointers into
 * them, through which the controller writes store prices back with SetPrice().
 */
#include "shop/store/Products.h"

#include "board/files/XmlOperations.h"
#include "core/util/StringFunctions.h"
#include "engine/base/Console.h"

#include <charconv>

namespace game
{
namespace
{

void ReadSimple(pugi::xml_node node, SimpleProduct& product)
{
    product.intId = node.attribute("intId").as_int();
    product.id = node.attribute("id").as_string();
    product.androidId = node.attribute("androidId").as_string();
    for (const auto cost : node.children("Cost"))
    {
        // A cost that can't be parsed is kept with the value 0, which GetCurrentLocaleCost() can't
        // tell from a missing currency.
        const auto value = StringFunctions::ParseNumber<double>(XmlOperations::GetInnerText(cost));
        product.Cost.push_back({cost.attribute("currencyName").as_string(),
                                static_cast<std::int16_t>(cost.attribute("currencyCode").as_int()), value.value_or(0.0)});
    }
}

void ReadSmall(pugi::xml_node node, SmallCard& card)
{
    ReadSimple(node, card);
    card.preview = node.attribute("preview").as_bool();
    card.coins = node.attribute("coins").as_int();
    card.hidden = node.attribute("hidden").as_bool();
}

}

double SimpleProduct::GetCurrentLocaleCost(std::string_view currency) const
{
    // The type needs its namespace here, since the member `Cost` hides it inside the class.
    const auto found = std::ranges::find(Cost, currency, &game::Cost::currencyName);
    return found == Cost.end() ? 0.0 : found->value;
}

void SimpleProduct::SetPrice(double price, const std::string& currency)
{
    const auto found = std::ranges::find(Cost, currency, &game::Cost::currencyName);
    if (found != Cost.end())
    {
        found->value = price;
        return;
    }
    Cost.push_back({currency, 0, price});
    Console::Error("Add new currency - " + currency + "!");
}

XmlProducts XmlProducts::Read(std::string_view text)
{
    XmlProducts products;
    const auto root = XmlOperations::GetRootXMLFromText(text);
    // Text that doesn't parse and a root of another name both end in an empty catalogue, without
    // an error logged here.
    if (!root || std::string_view(root.name()) != "XmlRoot")
        return products;
    for (const auto node : root.children("BigCard"))
    {
        auto& card = products.bigCards.emplace_back();
        // Read before the bonus items, so that the error below can name the card's id. An unknown
        // reward is skipped and the card stays on sale.
        ReadSmall(node, card);
        card.name = node.attribute("name").as_string();
        card.bestPrice = node.attribute("bestPrice").as_bool();
        card.mostPopular = node.attribute("mostPopular").as_bool();
        for (const auto bonus : node.children("BonusItem"))
        {
            if (auto item = BonusItem::FromXml(bonus.attribute("name").as_string(), XmlOperations::GetInnerText(bonus)))
                card.BonusItems.push_back(*item);
            else
                Console::Error(std::string("Unknown reward in the product ") + card.id);
        }
    }
    for (const auto node : root.children("SmallCard"))
        ReadSmall(node, products.smallCards.emplace_back());
    for (const auto node : root.children("SimpleProduct"))
        ReadSimple(node, products.simpleProducts.emplace_back());
    return products;
}

// The pointers hold only while the three vectors neither grow nor get replaced, so take a new list
// after loading a catalogue.
std::vector<SimpleProduct*> XmlProducts::allProducts()
{
    std::vector<SimpleProduct*> all;
    for (auto& card : bigCards)
        all.push_back(&card);
    for (auto& card : smallCards)
        all.push_back(&card);
    for (auto& product : simpleProducts)
        all.push_back(&product);
    return all;
}

std::string FormatPrice(double value)
{
    // The shortest form of a double takes at most 24 characters, so 32 are enough. 4.99 gives
    // "4.99" and 5.0 gives "5", with a point in any locale.
    constexpr int longestText = 32;
    std::array<char, longestText> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
    return {text.data(), written.ptr};
}

}
