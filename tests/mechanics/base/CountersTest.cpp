/*
 * Checks how counted events turn into a score: each event is weighed by a cost found under a group
 * and an event name, and the total runs over the separate counters until a reset. The second test
 * covers the lookup alone, where a table for the current level comes before a shared one, and both
 * come before the shipped costs.
 */
#include "mechanics/base/Counters.h"

#include "boot/loading/NavigationController.h"
#include "core/Game.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "specials/base/BombsCounter.h"

#include <gtest/gtest.h>

namespace game
{
TEST(Counters, EventsAreWeighedByTheirCostsUntilAReset)
{
    const auto counters = Counters::instance();
    EXPECT_EQ(counters->GetScoreForBot(), 0.0f);

    counters->goo().AddDamage(1);
    counters->grass().AddCrushOnDragon(2);
    counters->bombs().AddGenerates(KindBomb::Horizontal, 2);
    counters->bombs().AddGenerates(KindBomb::Vertical, 1);
    // Both directions are pooled as Stripped, 2 + 1 = 3, while the None bomb adds nothing to the
    // score expected below.
    counters->bombs().AddGenerates(KindBomb::None, 1);
    EXPECT_EQ(counters->blockers().GetScore(), 0.0f);
    EXPECT_EQ(counters->bombs().GetStatisticGeneratedBomb().at(KindBomb::Stripped), 3);

    const auto cost = ObjectMatchCounter::GetScoreData;
    EXPECT_GT(cost("Goo", "Damage"), 0.0f);
    EXPECT_FLOAT_EQ(counters->GetScoreForBot(),
                    cost("Goo", "Damage") + 2 * cost("Grass", "CrushOnDragon") + 3 * cost("Bombs", "StrippedGenerate"));

    Counters::Reset();
    EXPECT_EQ(Counters::instance()->GetScoreForBot(), 0.0f);
}

TEST(Counters, ATestersTablesOverrideSingleCosts)
{
    // Read before the data path changes, so it holds the cost that applies with no table in place.
    const float shippedCost = ObjectMatchCounter::GetScoreData("Books", "Step");
    const TemporaryDirectory data;
    Application::SetDataPath(data.path());
    NavigationController::lastLevel = 12;
    // Flow takes -7.5 from level 12; the empty Crush and the non-numeric Damage fall through to 2
    // and 3 in __main.
    Files::WriteAtomically(data.path() / "BotScoring/12.xml", "<A><Goo><Flow>-7.5</Flow><Crush/><Damage>much</Damage></Goo></A>");
    Files::WriteAtomically(data.path() / "BotScoring/__main.xml",
                           "<B><Goo><Flow>1</Flow><Crush>2</Crush><Damage>3</Damage></Goo></B>");

    EXPECT_EQ(ObjectMatchCounter::GetScoreData("Goo", "Flow"), -7.5f);
    EXPECT_EQ(ObjectMatchCounter::GetScoreData("Goo", "Crush"), 2.0f);
    EXPECT_EQ(ObjectMatchCounter::GetScoreData("Goo", "Damage"), 3.0f);
    EXPECT_EQ(ObjectMatchCounter::GetScoreData("Books", "Step"), shippedCost);
    EXPECT_EQ(ObjectMatchCounter::GetScoreData("Books", "Unknown"), 0.0f);
}
}
