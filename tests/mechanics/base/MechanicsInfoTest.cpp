/*
 * Pins down which mechanic answers for an object name: mechanics are asked in a set order and the
 * first that matches claims it. The tests register factories for mechanics with a chosen name and
 * matching mode, then compare the name base of whichever mechanic claims a lookup. Further checks
 * cover the order itself, the icon and name lookups of a single mechanic, and the names used by
 * level files.
 */
#include "mechanics/base/MechanicsInfo.h"

#include "board/files/BoardTileMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace game
{
namespace
{
class NamedMechanic : public TileBaseMechanic
{
public:
    NamedMechanic(std::string name, bool isLoose) : name(std::move(name)), isLoose(isLoose) {}

    std::string MechanicBundle() const override { return "lanterns"; }
    std::string MechanicNamebase() const override { return name; }
    // When true, a name matches in any case and with other text around it, as LANTERN_2 does for
    // Lantern; when false, wick refuses both Wick and wick_2.
    bool NotStrictNamebaseComparison() const override { return isLoose; }
    AssetPathPrefab GetPrefabPath(KindObject, const std::string&) const override { return {}; }

private:
    std::string name;
    bool isLoose;
};

std::string ClaimantOf(const std::string& name)
{
    // A name that nobody claims becomes an empty string, so refusals can be compared like any
    // other answer.
    const BaseMechanic* mechanic = MechanicsInfo::TryGetMechanicByName(name);
    return mechanic ? mechanic->MechanicNamebase() : "";
}

template <class... Arguments>
std::unique_ptr<BaseMechanic> Named(Arguments... arguments)
{
    return std::make_unique<NamedMechanic>(arguments...);
}
}

TEST(Mechanics, TheFirstInTheAskingOrderClaimsANameWhicheverRegisteredFirst)
{
    MechanicsInfo::Register([] { return Named("Lantern", true); });
    MechanicsInfo::Register([] { return Named("unicorn", true); });
    MechanicsInfo::Register([] { return Named("IceAlarmClock", true); });
    MechanicsInfo::Register([] { return Named("wick", false); });

    // The second pass runs after Destroy and registers nothing, yet expects the same answers: the
    // factories must outlive the mechanics they made.
    for (int level = 0; level < 2; ++level)
    {
        EXPECT_EQ(ClaimantOf("lantern_Unicorn_icealarmclock"), "IceAlarmClock");
        EXPECT_EQ(ClaimantOf("lantern_Unicorn"), "unicorn");
        EXPECT_EQ(ClaimantOf("LANTERN_2"), "Lantern");
        EXPECT_EQ(ClaimantOf("wick"), "wick");
        for (const char* unclaimed : {"Wick", "wick_2", ""})
            EXPECT_EQ(ClaimantOf(unclaimed), "") << unclaimed;
        MechanicsInfo::Destroy();
    }
}

TEST(Mechanics, AreAskedInTheTurnsTheyRegisterWithAndTheOthersAfterThemByName)
{
    MechanicsInfo::Register([] { return Named("lantern", false); });
    MechanicsInfo::Register([] { return Named("Ember", false); });
    // Turn 0 puts wick first although it registers last; Ember and lantern have no turn, so they
    // follow the others, sorted by name and not by registration.
    MechanicsInfo::Register([] { return Named("wick", false); }, 0);

    std::vector<std::string> names;
    for (const auto& mechanic : MechanicsInfo::GetMechanics())
        names.push_back(mechanic->MechanicNamebase());
    EXPECT_THAT(names, testing::ElementsAre("wick", "basket", "SurpriseBox", "scroll", "candle", "owlCage", "predatoryFlower",
                                            "IceAlarmClock", "unicorn", "Ember", "lantern"));
}

TEST(Mechanics, ATileMechanicKnowsItsIconItsNamebaseAndItsTiles)
{
    const NamedMechanic wick("wick", false);
    EXPECT_EQ(wick.TryGetImage("wick").value().name, "wick_icon");
    EXPECT_FALSE(wick.TryGetImage("Wick"));
    // Unlike the icon lookup, this one ignores case and returns the mechanic's own spelling, but a
    // suffix still makes it fail.
    EXPECT_EQ(wick.TryGetNamebaseName("WICK"), "wick");
    EXPECT_FALSE(wick.TryGetNamebaseName("wick_2"));

    BoardTileMap board;
    // The name counts in either half of a pair, once in each entry here, which gives 2.
    board.mechanics = {{"wick", ""}, {"stone", "wick"}};
    EXPECT_EQ(wick.CountForTarget(board), 2);
}
}

namespace game
{
TEST(Mechanics, EachNameOfTheLevelFilesGoesToTheMechanicThatOwnsIt)
{
    // Owl belongs to owlCage without containing that name, and candle is strict about case while
    // basket and SurpriseBox accept suffixes. An empty claimant means that no mechanic may take
    // the name.
    const std::pair<const char*, const char*> claims[] = {
        {"basket_fruit", "basket"},
        {"basket", "basket"},
        {"surprise_box_3", "SurpriseBox"},
        {"IceAlarmClock_red", "IceAlarmClock"},
        {"icealarmclock_red", "IceAlarmClock"},
        {"Unicorn_1", "unicorn"},
        {"Owl", "owlCage"},
        {"owl", "owlCage"},
        {"candle", "candle"},
        {"Candle", ""},
        {"scroll", "scroll"},
        {"predatoryFlower", "predatoryFlower"},
        {"Stone", ""},
        {"Potion", ""},
    };
    for (const auto& [name, mechanic] : claims)
        EXPECT_EQ(ClaimantOf(name), mechanic) << name;
}
}
