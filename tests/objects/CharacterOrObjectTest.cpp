/*
 * Pins down how a map record answers for keys nobody has written, how a point stored under a
 * prefix comes back, and what a null source does to values already set. The tests build their own
 * records, so their order does not matter.
 */
#include "objects/CharacterOrObject.h"
#include "support/Support.h"

namespace game
{
namespace
{

TEST(MapRecord, AKeyNeverWrittenReadsAsItsTypesDefault)
{
    const CharacterOrObject fresh;
    EXPECT_EQ(fresh.Get(CharacterOrObject::type), "");
    EXPECT_EQ(fresh.Get(CharacterOrObject::x), 0);
    EXPECT_EQ(fresh.Get(CharacterOrObject::rotation), 0.0f);
    EXPECT_FALSE(fresh.Get(CharacterOrObject::flipX));
    EXPECT_EQ(fresh.GetUPoint("door"), UPoint(0, 0, 45));
}

TEST(MapRecord, APointComesBackAsItWasStored)
{
    UPoint onFloor(1.5f, -2.25f, 90);
    onFloor.SetUPoint(4, 7);
    // A turn of 0 is what an old record holds when it never had one, and reads as the usual 45.
    const std::pair<UPoint, UPoint> cases[] = {
        {UPoint(3, 5, 135), UPoint(3, 5, 135)}, {UPoint(3, 5, 0), UPoint(3, 5, 45)}, {onFloor, onFloor}};
    for (const auto& [stored, read] : cases)
    {
        CharacterOrObject record;
        record.SetUPoint("door", stored);
        EXPECT_EQ(record.GetUPoint("door"), read) << stored.x << " " << stored.rotation;
        EXPECT_EQ(record.GetUPoint("window"), UPoint(0, 0, 45)) << "another prefix is untouched";
    }
}

TEST(MapRecord, WithoutASourceARecordIsLeftAsItWas)
{
    CharacterOrObject record;
    record.Set(CharacterOrObject::xPos, 3.0f);
    const support::LogWatch log;
    // The 3.0 set beforehand gives the null call something to lose: had InitTo cleared the record
    // before looking at its source, xPos would read as the default 0.
    record.InitTo(nullptr);
    EXPECT_EQ(record.Get(CharacterOrObject::xPos), 3.0f);
    EXPECT_THAT(log.text, testing::HasSubstr("InitTo has a null bufferObject!"));
}

}
}
