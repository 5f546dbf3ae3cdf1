/*
 * Reads a small shop document into nested structs and checks the values, then feeds in faulty
 * documents and checks the messages. Each struct lists its fields in a static DescribeXml that
 * ties an XML name to a member, and the member's type decides how the text is read and whether an
 * element may repeat. The reader works down from the root struct, and a fault is thrown as an
 * XmlError that carries the path to it.
 */
#include "engine/describe/XmlRecord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine
{
namespace
{

// Read from the document by the enumerators' own names; the message for an unknown name lists them
// in this order, so renaming one changes both.
enum class Prize
{
    Coins,
    Hearts,
    Crystals
};

struct PrizeItem
{
    static void DescribeXml(XmlFields<PrizeItem>& x)
    {
        x.Attribute("name", &PrizeItem::name);
        // The amount is the text between the element's tags, so a fault in it is reported for the
        // element with no attribute named.
        x.Text(&PrizeItem::amount);
    }

    Prize name = Prize::Coins;
    float amount = 0;
};

struct Tier
{
    static void DescribeXml(XmlFields<Tier>& x)
    {
        x.Attribute("number", &Tier::number);
        x.Attribute("hidden", &Tier::hidden);
        // A vector takes one entry for each such element, in document order, and stays empty when
        // there is none.
        x.Element("Bonus", &Tier::prizes);
        x.Element("Note", &Tier::note);
    }

    int number = -1;
    // A missing attribute leaves the member at its initial value, as the first tier below shows.
    bool hidden = false;
    std::vector<PrizeItem> prizes;
    // Optional, so that a tier without a note can be told from one whose note is empty.
    std::optional<std::string> note;
};

struct Product
{
    static void DescribeXml(XmlFields<Product>& x)
    {
        x.Attribute("intId", &Product::intId);
        x.Attribute("id", &Product::id);
    }

    // Sixteen bits hold at most 32767, which makes the 40000 of the fault cases a number out of
    // range.
    std::int16_t intId = 0;
    std::string id;
};

struct Card : Product
{
    static void DescribeXml(XmlFields<Card>& x)
    {
        // Takes over the fields of the base, so that a card reads intId and id beside its own
        // coins and price.
        x.Inherit<Product>();
        x.Attribute("coins", &Card::coins);
        x.Element("Price", &Card::price);
    }

    int coins = 0;
    double price = 0;
};

struct Shop
{
    // The name the document's root must have; another one is a fault, as the <Products> case
    // shows.
    static constexpr const char* rootName = "XmlRoot";
    static void DescribeXml(XmlFields<Shop>& x)
    {
        x.Element("TierItem", &Shop::tiers);
        x.Element("Card", &Shop::cards);
    }

    std::vector<Tier> tiers;
    std::vector<Card> cards;
};

Shop ReadShop(std::string_view text)
{
    return ReadXmlDocument<Shop>(text, "Shop.xml", Shop::rootName);
}

}

TEST(XmlRecord, MapsElementsAttributesAndTextsByName)
{
    // The root's version attribute and the <Unknown> element are described nowhere and are passed
    // over without a fault. A leading plus sign is accepted in a whole number.
    const Shop shop = ReadShop(R"(<?xml version="1.0"?>
        <XmlRoot version="2">
          <TierItem number="1"><Bonus name="Coins">150</Bonus><Bonus name="Crystals">2.5</Bonus><Note>first</Note></TierItem>
          <Unknown/>
          <TierItem number="+2" hidden="true"/>
          <Card intId="7" id="pack.small" coins="300"><Price>0.99</Price></Card>
        </XmlRoot>)");

    ASSERT_EQ(shop.tiers.size(), 2u);
    EXPECT_EQ(shop.tiers[0].number, 1);
    ASSERT_EQ(shop.tiers[0].prizes.size(), 2u);
    EXPECT_EQ(shop.tiers[0].prizes[0].name, Prize::Coins);
    EXPECT_EQ(shop.tiers[0].prizes[0].amount, 150);
    EXPECT_EQ(shop.tiers[0].prizes[1].name, Prize::Crystals);
    EXPECT_EQ(shop.tiers[0].prizes[1].amount, 2.5f);
    EXPECT_EQ(shop.tiers[0].note, "first");
    EXPECT_FALSE(shop.tiers[0].hidden);
    EXPECT_EQ(shop.tiers[1].number, 2);
    EXPECT_TRUE(shop.tiers[1].hidden);
    EXPECT_TRUE(shop.tiers[1].prizes.empty());
    EXPECT_EQ(shop.tiers[1].note, std::nullopt);
    ASSERT_EQ(shop.cards.size(), 1u);
    EXPECT_EQ(shop.cards[0].intId, 7);
    EXPECT_EQ(shop.cards[0].id, "pack.small");
    EXPECT_EQ(shop.cards[0].coins, 300);
    EXPECT_EQ(shop.cards[0].price, 0.99);
}

TEST(XmlRecord, AFaultNamesTheFileTheElementAndTheAttribute)
{
    // The number in brackets counts from one: "two" stands in the second <TierItem>, hence [2].
    // The root has no number. The last two cases give just the beginning of the message, since the
    // comparison is by prefix.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<XmlRoot><TierItem number="1"/><TierItem number="two"/></XmlRoot>)",
         R"(Shop.xml: <XmlRoot>/<TierItem>[2] attribute "number": "two" is no whole number)"},
        {R"(<XmlRoot><TierItem><Bonus name="Gold">1</Bonus></TierItem></XmlRoot>)",
         R"(Shop.xml: <XmlRoot>/<TierItem>[1]/<Bonus>[1] attribute "name": "Gold" is none of Coins, Hearts, Crystals)"},
        {R"(<XmlRoot><TierItem><Bonus name="Hearts">1,5</Bonus></TierItem></XmlRoot>)",
         R"(Shop.xml: <XmlRoot>/<TierItem>[1]/<Bonus>[1]: "1,5" is no number)"},
        {R"(<XmlRoot><TierItem hidden="yes"/></XmlRoot>)",
         R"(Shop.xml: <XmlRoot>/<TierItem>[1] attribute "hidden": "yes" is no true or false)"},
        {R"(<XmlRoot><Card intId="40000"/></XmlRoot>)",
         R"(Shop.xml: <XmlRoot>/<Card>[1] attribute "intId": "40000" is no number in range)"},
        {R"(<XmlRoot><Card><Price></Price></Card></XmlRoot>)", R"(Shop.xml: <XmlRoot>/<Card>[1]/<Price>[1]: "" is no number)"},
        {R"(<Products><Card/></Products>)", "Shop.xml: <Products>: the root element is not <XmlRoot>"},
        {R"(<XmlRoot><TierItem></XmlRoot>)", "Shop.xml: Start-end tags mismatch at byte"},
        {"", "Shop.xml: "},
    };
    for (const auto& [text, message] : cases)
    {
        try
        {
            ReadShop(text);
            // Reached when a faulty text was read without an exception.
            ADD_FAILURE() << text;
        }
        catch (const XmlError& error)
        {
            EXPECT_THAT(error.what(), testing::StartsWith(message)) << text;
        }
    }
}

}
