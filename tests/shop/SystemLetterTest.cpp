/*
 * Checks how letters from the server are read, sorted and acknowledged, without opening a window.
 * SortSystemLetters splits a list into letters to show and messages for those already read;
 * SendReceived then marks a shown letter as read and builds its message. The marks live in the
 * preferences and the conditions in the game state, so the fixture clears both before a test.
 */
#include "shop/rewards/SystemLetter.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Preferences.h"
#include "state/GameState.h"
#include "support/Support.h"

namespace game
{
namespace
{
// The gaps are what the tests use: the German label is present but empty, the sign exists only in
// Russian, and the second bonus is named by a number instead of a word.
constexpr const char* content =
    R"({"label": {"en": "Repairs", "de": "", "fr": "Travaux"}, "description": {"en": "Thank you"},
        "sign": {"ru": "Команда"}, "bonuses": [{"name": "Coins", "value": 200}, {"name": 13, "value": 5}]})";

InGameSystemLetter Letter(std::optional<int> id, std::string data, ShowCondition condition = ShowCondition::none)
{
    return {id, std::move(data), static_cast<int>(condition)};
}

class SystemLetters : public testing::Test
{
protected:
    SystemLetters()
    {
        engine::Calendar::Freeze(DateTime(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc));
        GameState::NewGame("");
        // A mark left by an earlier test would make a letter with the same id count as read.
        engine::Preferences::DeleteAll();
    }
};

TEST_F(SystemLetters, ALetterWithAnIdIsShownOnceAndAcknowledgedAtEveryStart)
{
    const auto read = InGameSystemLetter::FromJson(R"({"id": 42, "data": "", "condition": 0})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, 42);
    // A missing id is allowed and stays empty, while JSON that is not an object gives no letter at
    // all.
    EXPECT_FALSE(InGameSystemLetter::FromJson(R"({"data": ""})")->id);
    EXPECT_FALSE(InGameSystemLetter::FromJson("[42]"));
    InGameSystemLetter letter = Letter(42, content);
    EXPECT_EQ(letter.settingsStoreId(), "systemLetter_42");

    auto sorting = SortSystemLetters({letter});
    ASSERT_EQ(sorting.toShow.size(), 1u);
    EXPECT_TRUE(sorting.toAcknowledge.empty());
    const auto message = sorting.toShow[0].SendReceived();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->opCode, 14);
    EXPECT_EQ(message->payload, (std::vector<std::uint8_t>{42, 0, 0, 0}));
    // SendReceived empties the letter in the sorted list. The local letter is a separate copy and
    // still has its content for the second sorting.
    EXPECT_TRUE(sorting.toShow[0].data.empty());
    EXPECT_EQ(engine::Preferences::GetInt("systemLetter_42"), 1);

    sorting = SortSystemLetters({letter});
    EXPECT_TRUE(sorting.toShow.empty());
    ASSERT_EQ(sorting.toAcknowledge.size(), 1u);
    EXPECT_EQ(sorting.toAcknowledge[0].payload, (std::vector<std::uint8_t>{42, 0, 0, 0}));
    // The lowest byte goes first, so 0x01020304 is sent as 4, 3, 2, 1.
    EXPECT_EQ(ServerMessage::WithInt(14, 0x01020304).payload, (std::vector<std::uint8_t>{4, 3, 2, 1}));
}

TEST_F(SystemLetters, LettersWithoutAnIdAreToldApartByTheirContent)
{
    const InGameSystemLetter first = Letter(std::nullopt, content);
    const InGameSystemLetter second = Letter(std::nullopt, R"({"label": {"en": "Another"}})");
    EXPECT_NE(first.settingsStoreId(), second.settingsStoreId());
    EXPECT_EQ(first.settingsStoreId().rfind("systemLetter_", 0), 0u);

    auto sorting = SortSystemLetters({first, second});
    ASSERT_EQ(sorting.toShow.size(), 2u);
    // No message comes back, but the letter is marked all the same: the next sorting shows only
    // the second.
    EXPECT_FALSE(sorting.toShow[0].SendReceived()) << "the server is not told of a letter without an id";

    sorting = SortSystemLetters({first, second});
    ASSERT_EQ(sorting.toShow.size(), 1u);
    EXPECT_EQ(sorting.toShow[0].settingsStoreId(), second.settingsStoreId());
}

TEST_F(SystemLetters, AppearOnlyWhileTheirConditionHoldsAndClearIt)
{
    GameState::SetMissionsReset(true);
    auto sorting = SortSystemLetters(
        {Letter(1, content, ShowCondition::updateMissionsReset), Letter(2, content, ShowCondition::updateMissionsReset),
         Letter(3, content, ShowCondition::updateOfficeResetHotfix), Letter(4, content, static_cast<ShowCondition>(7)),
         Letter(5, ""), Letter(6, "{not json"), Letter(7, "[1, 2]")});
    // Only letters 1 and 2 remain. Letter 3 waits for another reset, 4 has an unknown condition, 5
    // has no content, 6 is not JSON and 7 is not an object.
    ASSERT_EQ(sorting.toShow.size(), 2u);
    sorting.toShow[0].SendReceived();
    EXPECT_FALSE(GameState::GetMissionsReset());
    // Acknowledging one letter clears the condition for all that share it, so even the unread
    // letter 8 is held back.
    EXPECT_TRUE(SortSystemLetters({Letter(8, content, ShowCondition::updateMissionsReset)}).toShow.empty());

    GameState::SetOfficeReset(true);
    // Letter 3 was passed over above without being marked as read, so it can appear now that its
    // condition holds.
    sorting = SortSystemLetters({Letter(3, content, ShowCondition::updateOfficeResetHotfix)});
    ASSERT_EQ(sorting.toShow.size(), 1u);
    sorting.toShow[0].SendReceived();
    EXPECT_FALSE(GameState::GetOfficeReset());
}

TEST_F(SystemLetters, TextsFallBackToEnglishThenToNothing)
{
    InGameSystemLetter letter = Letter(9, content);
    ASSERT_TRUE(letter.DeserializeData());
    const InGameSystemLetterData& data = *letter.letterData;
    // An empty translation counts as missing, so German falls back to English just as Spanish does
    // below.
    EXPECT_EQ(data.GetLabel(Locale::de), "Repairs");
    EXPECT_EQ(data.GetLabel(Locale::fr), "Travaux");
    EXPECT_EQ(data.GetDescription(Locale::es), "Thank you");
    // The sign has neither an English nor any other fallback text, and the Russian one is not
    // borrowed.
    EXPECT_EQ(data.GetSign(Locale::en), "");
    EXPECT_EQ(data.GetSign(Locale::ru), "Команда");
    ASSERT_EQ(data.bonuses.size(), 2u);
    // The number 13 in the JSON is taken as the booster's value.
    EXPECT_EQ(data.bonuses[1].name, Boosters::Crystals);
    EXPECT_EQ(data.bonuses[0].value, 200.0f);
    EXPECT_EQ(InGameSystemLetterData::GetDictionaryWithAllLocales().size(), 5u);
}
}
}
