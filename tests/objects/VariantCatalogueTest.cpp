/*
 * Checks how a look is matched to an event and when it counts as the player's, with small
 * catalogues built in code and no scene. A look's name gives its event id, the id and the spot's
 * number together make a purchase, and a look is active by default, by such a purchase or by a
 * global flag that is turned into one. The purchases and flags are static game state, so the tests
 * that touch them go through a fixture.
 */
#include "events/GameEvent.h"
#include "objects/variants/ChangingVariants.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "support/Support.h"

namespace game
{
namespace
{

ChangingVariant Look(const std::string& name, bool activeDefault = true, const std::string& tag = "")
{
    ChangingVariant variant;
    variant.VariantName = name;
    variant.ActiveDefault = activeDefault;
    variant.Tag = tag;
    return variant;
}

TEST(VariantCatalogue, EventDecorIsToldApartByItsEventAndOrdinaryLooksShareNone)
{
    // The spelling counts, letter case included: "new_year" and "NewYear" both give 5, while
    // "Halloween" gives 4 and "halloween" 0, the id of an ordinary look.
    const std::pair<const char*, int> cases[] = {{"new_year", 5}, {"NewYear", 5}, {"Halloween", 4},     {"halloween", 0},
                                                 {"gold", 0},     {"Genie", 6},   {"ValentinesDay", 7}, {"", 0}};
    for (const auto& [name, id] : cases)
        EXPECT_EQ(Look(name).GetVariantId(), id) << name;
}

TEST(VariantCatalogue, LooksAreFoundByNameAndByEvent)
{
    ChangingVariants catalogue;
    catalogue.Variants = {Look("stone"), Look("NewYear"), Look("new_year"), Look("Halloween"), Look("stone")};
    const ChangingVariant* found = nullptr;
    int index = -1;
    EXPECT_TRUE(catalogue.TryGetVariantIndex("stone", index));
    EXPECT_EQ(index, 0) << "the first of a name";
    EXPECT_FALSE(catalogue.TryGetVariantIndex("marble", index));
    // A failed search leaves the caller's index as it was, here the 0 from the search before, so
    // the returned bool has to be tested first.
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(catalogue.TryGetVariant("Stone", found));
    EXPECT_EQ(found, nullptr);
    // "NewYear" at index 1 and "new_year" at index 2 carry the same id, yet the event's search
    // answers with index 2, so the order in the list alone does not decide.
    ASSERT_TRUE(catalogue.TryGetEventVariant(GameEvent::NewYear, found));
    EXPECT_EQ(found, &catalogue.Variants[2]);
    ASSERT_TRUE(catalogue.TryGetEventVariant(GameEvent::Halloween, found));
    EXPECT_EQ(found, &catalogue.Variants[3]);
    EXPECT_FALSE(catalogue.TryGetEventVariant(GameEvent::Genie, found));
}

// Each test begins with a new game, as purchases and flags live in static state, and ends with the
// save marked as not loaded for whatever runs next.
class VariantUnlock : public testing::Test
{
protected:
    VariantUnlock() { GameState::NewGame(""); }
    ~VariantUnlock() override { GameState::saveIsLoaded = false; }

    // A reference into the live save, so a comparison also sees the entries that IsActive adds.
    static std::vector<VariantPurchaseInfo>& Purchases() { return GameState::saveData().playerSaveData().purchasedVariants; }
};

TEST_F(VariantUnlock, AnEventsFlagTurnsIntoAPurchaseOfThatSpot)
{
    ChangingVariants catalogue;
    catalogue.ObjectId = 12;
    catalogue.Variants = {Look("stone"), Look("Halloween", false, "fountain_halloween")};
    const ChangingVariant& locked = catalogue.Variants[1];
    EXPECT_TRUE(catalogue.IsActive(&catalogue.Variants[0]));
    EXPECT_FALSE(catalogue.IsActive(&locked));

    GameState::SetGlobalVariable("fountain_halloween", true);
    // Asking has a side effect: with the flag set, IsActive records the purchase of id 4 for spot
    // 12. That record answers from then on, which is why clearing the flag changes nothing.
    EXPECT_TRUE(catalogue.IsActive(&locked));
    EXPECT_EQ(Purchases(), (std::vector<VariantPurchaseInfo>{{12, 4}}));
    GameState::SetGlobalVariable("fountain_halloween", false);
    EXPECT_TRUE(catalogue.IsActive(&locked)) << "the purchase stays";
    EXPECT_FALSE(locked.IsActive(0)) << "a catalogue without a spot sells nothing";

    // The watch has to exist before the call whose message it is to catch.
    const support::LogWatch log;
    EXPECT_FALSE(catalogue.IsActive(nullptr));
    EXPECT_THAT(log.text, testing::HasSubstr("variant is null"));
}

TEST_F(VariantUnlock, APurchaseOfEverySpotIsNoPurchaseOfACatalogueAndNothingIsBoughtBeforeTheSave)
{
    const ChangingVariant gold = Look("gold", false, "fountain_gold");
    // "gold" has id 0, so both purchases here match it by id and only the spot tells them apart: 0
    // is not taken as spot 12.
    GameState::saveData().playerSaveData().AddPurchasedVariant(0, 0);
    EXPECT_FALSE(gold.IsActive(12));
    GameState::saveData().playerSaveData().AddPurchasedVariant(12, 0);
    EXPECT_TRUE(gold.IsActive(12));

    GameState::SetGlobalVariable("fountain_gold", true);
    GameState::saveIsLoaded = false;
    // Spot 13 is asked because 12 already holds a purchase. The flag is set, but without a loaded
    // save it is not turned into one; a default look needs no save.
    EXPECT_FALSE(gold.IsActive(13));
    EXPECT_TRUE(Look("stone").IsActive(13));
}

TEST_F(VariantUnlock, AnEventsDecorCountsAsBoughtOnlyForItsOwnSpot)
{
    auto fountain = std::make_shared<ChangingVariants>();
    fountain->ObjectId = 12;
    fountain->Variants = {Look("gold"), Look("Halloween", false)};
    auto bench = std::make_shared<ChangingVariants>();
    bench->ObjectId = 13;
    bench->Variants = {Look("Halloween", false)};
    // The null in front must be stepped over. Both real catalogues hold a Halloween look, so an
    // answer needs the bought spot and the bought id to agree: 13 with 0 fails, 12 with 4
    // succeeds.
    const std::vector<AssetRef<ChangingVariants>> sold{nullptr, fountain, bench};
    PlayerSaveData& purchases = GameState::saveData().playerSaveData();
    EXPECT_FALSE(purchases.IsSomethingPurchased(GameEvent::Halloween, {}));
    purchases.AddPurchasedVariant(13, 0);
    EXPECT_FALSE(purchases.IsSomethingPurchased(GameEvent::Halloween, sold)) << "an ordinary look is no event's";
    purchases.AddPurchasedVariant(12, 4);
    EXPECT_TRUE(purchases.IsSomethingPurchased(GameEvent::Halloween, sold));
    EXPECT_FALSE(purchases.IsSomethingPurchased(GameEvent::NewYear, sold));

    const support::LogWatch log;
    EXPECT_EQ(purchases.AddPurchasedVariant(nullptr, &fountain->Variants[0]), nullptr);
    EXPECT_THAT(log.text, testing::HasSubstr("obj is null"));
}

}
}
