/*
 * The tests build two states by hand, take the difference between them and apply it, so that the
 * expected end state is a plain value to compare with. They go from dictionary diffs, through the
 * changes of the save's global variables, to the changes of one map object and of a whole map. An
 * absent optional stands for no difference, while a present list holds one item per changed key.
 * The last test sends such records through JSON and back.
 */
#include "state/changes/ChangeRecords.h"
#include "state/files/SaveSerializers.h"
#include "state/records/DictionarySaveData.h"
#include "support/Support.h"

namespace game
{
namespace
{
using Diff = DictionaryDiffItem<std::string, int>;
using enum DictionaryDiffType;

TEST(DictionaryDiffs, ADiffTurnsTheReferenceIntoTheNewDictionary)
{
    const std::map<std::string, int> reference{{"a", 1}, {"b", 2}, {"d", 5}};
    const std::map<std::string, int> fresh{{"b", 3}, {"c", 4}, {"d", 5}};
    const auto diff = DictionaryDiff::GetDiff(reference, fresh, true);
    ASSERT_TRUE(diff);
    // The items follow the order of the keys. The deleted one carries the default value 0 rather
    // than the old 1, and "d" has no item because both sides hold 5.
    EXPECT_EQ(*diff, (std::vector<Diff>{{Deleted, "a", 0}, {Updated, "b", 3}, {Added, "c", 4}}));
    auto applied = reference;
    DictionaryDiff::ApplyDiff(diff, applied, true);
    EXPECT_EQ(applied, fresh);

    // The third argument picks the answer for equal dictionaries: true gives no list at all, false
    // an empty one.
    EXPECT_FALSE(DictionaryDiff::GetDiff(fresh, fresh, true));
    EXPECT_EQ(DictionaryDiff::GetDiff(fresh, fresh, false), std::vector<Diff>{});
    // 1 and 3 are both odd, so a comparer given by the caller counts them as equal and no item
    // arises.
    const auto byParity = [](const int& left, const int& right) { return left % 2 == right % 2; };
    const std::map<std::string, int> odd{{"b", 1}}, alsoOdd{{"b", 3}};
    EXPECT_FALSE((DictionaryDiff::GetDiff<std::string, int>(odd, alsoOdd, true, byParity)));
}

TEST(DictionaryDiffs, FloatsAndDatesAreComparedByValue)
{
    const std::map<std::string, float> one{{"f", 1.0f}};
    EXPECT_FALSE(DictionaryDiff::GetDiff(one, std::map<std::string, float>{{"f", 1.0f}}, true));
    // The next float above 1 must already count as a change: the comparison allows no tolerance.
    const auto next = std::nextafter(1.0f, 2.0f);
    EXPECT_EQ(DictionaryDiff::GetDiff(one, std::map<std::string, float>{{"f", next}}, true)->front().diffType, Updated);
    const std::map<std::string, engine::DateTime> utc{{"d", engine::DateTime(1000, engine::DateTimeKind::Utc)}};
    const std::map<std::string, engine::DateTime> local{{"d", engine::DateTime(1000, engine::DateTimeKind::Local)}};
    // Both dates hold the same 1000 and differ in their kind, which the comparison leaves out.
    EXPECT_FALSE(DictionaryDiff::GetDiff(utc, local, true));
}

TEST(DictionaryDiffs, ApplyingNothingChangesNothingAndSaysSoOnlyWhenAsked)
{
    std::map<std::string, int> dict{{"a", 1}};
    // Three borderline items: "zz" is not there to delete, the kind None leaves "a" at 1 in spite
    // of its 9, and Updated inserts the missing "new" just as Added would.
    const std::vector<Diff> unknownKeys{{Deleted, "zz", 0}, {None, "a", 9}, {Updated, "new", 2}};
    {
        const support::LogWatch log;
        DictionaryDiff::ApplyDiff<std::string, int>(std::nullopt, dict, true);
        DictionaryDiff::ApplyDiff<std::string, int>(unknownKeys, nullptr, true);
        DictionaryDiff::ApplyDiff<std::string, int>(std::nullopt, dict, false);
        EXPECT_THAT(log.text, testing::HasSubstr("diffItems is null"));
        EXPECT_THAT(log.text, testing::HasSubstr("dictForApply is null"));
        // Three calls had nothing to work with, but the last passes false, so the log holds two
        // lines.
        EXPECT_EQ(std::ranges::count(log.text, '\n'), 2) << "only when asked";
    }
    DictionaryDiff::ApplyDiff<std::string, int>(unknownKeys, dict, true);
    EXPECT_EQ(dict, (std::map<std::string, int>{{"a", 1}, {"new", 2}}));
    EXPECT_FALSE(DictionaryDiff::ToDiff(std::map<std::string, int>{}, true));
    EXPECT_EQ(DictionaryDiff::ToDiff(std::map<std::string, int>{}, false), std::vector<Diff>{});
}

// currentLevel and duration differ between the two saves, yet the diff leaves them out, so with
// equal coins nothing remains and the result is absent. Applying such a record therefore can't
// overwrite those two in another save.
TEST(GlobalChanges, TheGamesOwnBookkeepingIsNoChange)
{
    DictionarySaveData before, after;
    before.globalIntVaribles = {{"currentLevel", 4}, {"duration", 10}, {"coins", 5}};
    after.globalIntVaribles = {{"currentLevel", 5}, {"duration", 99}, {"coins", 5}};
    EXPECT_FALSE(DictionarySaveDataChangesItem::CreateDiff(before, after, true));

    after.globalIntVaribles["coins"] = 8;
    after.globalDateVaribles["lastDay"] = engine::DateTime(1000);
    after.globalVaribles["gateOpen"] = true;
    const auto changes = DictionarySaveDataChangesItem::CreateDiff(before, after, true);
    ASSERT_TRUE(changes);
    EXPECT_EQ(*changes->globalIntVariables, (std::vector<Diff>{{Updated, "coins", 8}}));
    // A group without differences stays absent on its own, even when other groups of the same
    // record are present.
    EXPECT_FALSE(changes->globalStringVariables);
    changes->ApplyDiff(before);
    EXPECT_EQ(before.globalIntVaribles.at("coins"), 8);
    EXPECT_EQ(before.globalIntVaribles.at("currentLevel"), 4) << "the bookkeeping stays the player's own";
    EXPECT_EQ(before.globalDateVaribles, after.globalDateVaribles);
    EXPECT_EQ(before.globalVaribles, after.globalVaribles);
}

CharacterOrObject Lamp(const std::string& look)
{
    CharacterOrObject lamp;
    lamp.name = "Lamp";
    lamp.mapName = "01_Area";
    lamp.id = 3;
    // With an empty look the key is left out altogether, which is not the same as a key that holds
    // an empty text. AnElementThatHasALookKeepsIt needs such a lamp.
    if (!look.empty())
        lamp.Set(CharacterOrObject::textureName, look);
    return lamp;
}

TEST(MapRecordChanges, ARecordIsRebuiltFromItsChangesAlone)
{
    CharacterOrObject before = Lamp("lantern_out");
    // Set here and missing in after, so the change has to carry a deletion as well as updates and
    // additions.
    before.Set(CharacterOrObject::flipX, true);
    CharacterOrObject after = Lamp("lantern_lit");
    after.mapName = "05_pond";
    after.Set(CharacterOrObject::xPos, 2.5f);
    after.Set(CharacterOrObject::changeAnimationType, 2);

    const auto changes = CharacterOrObjectChangesItem::CreateDiff(before, after, true);
    ASSERT_TRUE(changes);
    auto rebuilt = before;
    changes->ApplyDiff(rebuilt, false);
    EXPECT_EQ(rebuilt, after);
    EXPECT_FALSE(CharacterOrObjectChangesItem::CreateDiff(after, after, true));

    CharacterOrObject fromNothing;
    CharacterOrObjectChangesItem::CreateFull(after).ApplyDiff(fromNothing, false);
    // The name and the id are filled in by hand before comparing, as the test does not count on
    // ApplyDiff for them. In the case above, rebuilt already had them from before.
    fromNothing.name = after.name;
    fromNothing.id = after.id;
    EXPECT_EQ(fromNothing, after);
}

TEST(MapRecordChanges, AnElementThatHasALookKeepsIt)
{
    const auto changes = CharacterOrObjectChangesItem::CreateFull(Lamp("lantern_lit"));
    auto renovated = Lamp("lantern_gold");
    // With true, a texture name that the element already holds wins over the one in the change.
    // The test above passed false and let the change win.
    changes.ApplyDiff(renovated, true);
    EXPECT_EQ(renovated.Get(CharacterOrObject::textureName), "lantern_gold");
    // The same change, afterwards, still gives a look to an element without one.
    auto bare = Lamp("");
    changes.ApplyDiff(bare, true);
    EXPECT_EQ(bare.Get(CharacterOrObject::textureName), "lantern_lit");

    CharacterOrObjectChangesItem removal;
    // A deletion is not held back by that argument: the key itself goes, and GetString then
    // answers with an empty text.
    removal.globalStringVariables = {{{Deleted, CharacterOrObject::textureName.text, ""}}};
    removal.ApplyDiff(renovated, true);
    EXPECT_EQ(renovated.GetString(CharacterOrObject::textureName.text), "");
    EXPECT_FALSE(renovated.globalStringVaribles.contains(CharacterOrObject::textureName.text));
}

TEST(MapRecordChanges, AMapsChangedObjectsAreListedAsTheyCome)
{
    LocationSaveDataChangesItem map{.name = "01_Area", .firstRUN = true};
    EXPECT_FALSE(map.sceneObjectsList);
    // Both lamps have the same name and id and still make two entries, since AddItem appends
    // without merging. The first call also creates the list, which is absent until then.
    map.AddItem(CharacterOrObjectChangesItem::CreateFull(Lamp("a")));
    map.AddItem(CharacterOrObjectChangesItem::CreateFull(Lamp("b")));
    ASSERT_EQ(map.sceneObjectsList->size(), 2u);
    EXPECT_EQ(map.sceneObjectsList->back().globalStringVariables->front().value, "b");
}

TEST(MapRecordChanges, BakedChangesReadBackAsTheyWereWritten)
{
    CharacterOrObjectChangesItem gate;
    gate.name = "Gate";
    gate.mapName = "01_Area";
    gate.id = 2;
    gate.globalStringVariables = {{{Updated, "textureOrAnimationName", "gate_iron"}, {Deleted, "links", ""}}};
    gate.globalFloatVariables = {{{Added, "xPos", 0.1f}}};
    LocationSaveDataChangesItem map{.name = "01_Area", .firstRUN = true};
    map.AddItem(gate);

    const std::string text = SaveJson::Write(map);
    // The kind of difference is written as a number, 2 for Updated, so renumbering
    // DictionaryDiffType would change the meaning of records already written.
    EXPECT_THAT(text, testing::HasSubstr(R"("diffType":2,"key":"textureOrAnimationName","value":"gate_iron")"));
    EXPECT_THAT(text, testing::HasSubstr(R"("globalVariables":null)")) << "an absent difference stays absent";
    const auto read = SaveJson::Read<LocationSaveDataChangesItem>(text);
    EXPECT_EQ(read.name, map.name);
    EXPECT_TRUE(read.firstRUN);
    EXPECT_EQ(read.sceneObjectsList, map.sceneObjectsList);

    DictionarySaveDataChangesItem globals;
    globals.globalDateVariables = {{{Added, "gateOpened", engine::DateTime(2026, 12, 29)}}};
    EXPECT_EQ(SaveJson::Read<DictionarySaveDataChangesItem>(SaveJson::Write(globals)).globalDateVariables,
              globals.globalDateVariables);
}

}
}
