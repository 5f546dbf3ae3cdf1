/*
 * Tests the weighted choice of gems and the object pool. Tables are filled from name and value
 * pairs through LoadFromXml, and picks are judged by a tally of a thousand draws. The pool tests
 * park scene objects under two keys and check what comes back, in which order and in what state.
 */
#include "board/field/ExceptionsData.h"
#include "board/generation/GenerationChance.h"
#include "board/generation/GenerationController.h"
#include "debug/bot/BotDebug.h"
#include "support/Support.h"

#include <pugixml.hpp>

namespace game
{
namespace
{
using Entry = GenerationChance::Entry;

// The table comes in by value, so the caller's table keeps its weights and the changed copy is
// returned. That lets a test build a board's table on a level's.
GenerationChance WithProperties(GenerationChance table, const std::vector<std::pair<const char*, const char*>>& properties)
{
    pugi::xml_document document;
    // These are handles into the document, which therefore has to live until LoadFromXml has read
    // them.
    std::vector<pugi::xml_node> nodes;
    for (const auto& [name, value] : properties)
    {
        pugi::xml_node& node = nodes.emplace_back(document.append_child("property"));
        node.append_attribute("name") = name;
        node.append_attribute("value") = value;
    }
    table.LoadFromXml(nodes);
    return table;
}

// The map sorts by name, so the expectations list the keys alphabetically and a gem that was never
// picked has no key.
std::map<std::string, int> TallyOfPicks(const GenerationChance& table, const ExceptionsData& exceptions = {})
{
    std::map<std::string, int> tally;
    for (int i = 0; i < 1000; ++i)
        ++tally[table.GenerateInitialObject(exceptions).name];
    return tally;
}

Ref<GenerationController> MakeFactory()
{
    return SceneObject::Create("Level")->AddComponent<GenerationController>();
}
}

TEST(Chances, ABoardInheritsWhatItDoesNotSetAndRefusesWhatIsNoNumber)
{
    const auto level =
        WithProperties({}, {{"chanceMushroom", "7"}, {"chanceEye", "3"}, {"chanceBook", "5"}, {"maxItemsOnBoard", "2"}});
    // A value of -1 leaves the inherited 7 in place, while 0 is a real weight and replaces the 3.
    // The title is passed over without an error.
    const auto board = WithProperties({level, false}, {{"chanceMushroom", "-1"}, {"chanceEye", "0"}, {"title", "Dusk"}});
    EXPECT_EQ(board.chance(Entry::White), 7);
    EXPECT_EQ(board.chance(Entry::Yellow), 0);
    EXPECT_EQ(board.limits.maxBooksOnBoard, 2);
    EXPECT_EQ(level.chance(Entry::Yellow), 3);
    // A word, a fraction and a number too big for an int are refused with the same exception type.
    for (const char* value : {"many", "1.5", "99999999999"})
        EXPECT_THROW(WithProperties({}, {{"chancePen", value}}), std::invalid_argument) << value;
}

TEST(Chances, ANumberOnABoundaryTakesTheEarlierEntryThatHasAWeight)
{
    // Laid end to end, the weights give blue 0 to 10 and green 10 to 20. The shared boundary 10
    // goes to blue, but once blue weighs nothing even 0 falls to green.
    GenerationChance::ChancesList list{{}, {{"BlueGem", 10}, {"GreenGem", 10}}};
    EXPECT_EQ(list.GetChanceDataWithChance(10.0f).color, GemColor::Blue);
    EXPECT_EQ(list.GetChanceDataWithChance(10.5f).color, GemColor::Green);
    list.Find("BlueGem")->modifiedChance = 0;
    EXPECT_EQ(list.GetChanceDataWithChance(0.0f).color, GemColor::Green);
}

// Every pick consults the registry of mechanics; enable this with it.
TEST(Chances, PicksFollowTheWeightsAndGiveWayToExceptionsWhileTheyCan)
{
    using testing::ElementsAre;
    using testing::Key;
    const auto board = WithProperties({}, {{"chanceBerry", "30"}, {"chancePen", "10"}, {"chancePot", "50"}});
    EXPECT_THAT(TallyOfPicks(board), ElementsAre(Key("BlueGem"), Key("RedGem")));
    // Berry and pen share the picks 30 to 10, so blue expects 1000 * 30 / 40 = 750. One standard
    // deviation is about 14, so the margin of 60 leaves little room for chance failures.
    EXPECT_NEAR(TallyOfPicks(board)["BlueGem"], 750, 60);

    // With true in place of false, the weights the cell does not set are not picked from, so red
    // is the only gem left.
    const auto cell = WithProperties({board, true}, {{"chancePen", "1"}});
    ExceptionsData exceptions;
    EXPECT_THAT(TallyOfPicks(cell, exceptions), ElementsAre(Key("RedGem")));
    // Excluding red brings back blue, which the cell itself did not weigh. With both excluded, the
    // exceptions give way and red returns.
    exceptions.AddNamebase("RedGem");
    EXPECT_THAT(TallyOfPicks(cell, exceptions), ElementsAre(Key("BlueGem")));
    exceptions.AddNamebase("BlueGem");
    EXPECT_THAT(TallyOfPicks(cell, exceptions), ElementsAre(Key("RedGem")));
    EXPECT_TRUE(GenerationChance().GenerateObjectWithChanceIfPossible().IsEmpty());
}

TEST(Pool, HandsEachObjectOutOnceInTheOrderOfParking)
{
    const auto factory = MakeFactory();
    const auto first = SceneObject::Create("First");
    const auto lost = SceneObject::Create("Lost");
    const auto last = SceneObject::Create("Last");
    // The first object is parked twice but must come out once.
    for (const auto& object : {first, first, lost, last})
        factory->AddToPool("Effects", "Spark", object);
    EXPECT_FALSE(first->ActiveSelf());
    DestroyImmediate(lost);

    EXPECT_EQ(factory->GetSceneObjectWithInstantiate("Effects", "Spark", Vec3(1, 2, 0), true), first);
    EXPECT_TRUE(first->ActiveInHierarchy() && !first->Parent() && first->Position() == Vec3(1, 2, 0));
    // The destroyed object keeps its place in the queue: its turn yields null, and only the next
    // call reaches the last one.
    EXPECT_FALSE(factory->GetFromPool("Effects", "Spark"));
    EXPECT_EQ(factory->GetFromPool("Effects", "Spark"), last);
    EXPECT_FALSE(factory->GetFromPool("Effects", "Spark"));
}

TEST(Pool, KeepsNothingWhileTheBotPlays)
{
    BotDebug::isBot = true;
    const auto factory = MakeFactory();
    const auto object = SceneObject::Create("Spark");
    factory->AddToPool("Effects", "Spark", object);
    EXPECT_FALSE(factory->GetFromPool("Effects", "Spark"));
    // Destruction takes effect by the end of a frame, so one step is needed before the handle
    // reads as null.
    Loop::Step();
    EXPECT_FALSE(object);
}
}
