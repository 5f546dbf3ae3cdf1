/*
 * Drives the system letter and welcome-back windows on a running map and checks what they pay,
 * what the server hears and which events are queued. A test feeds lines to a playtest script,
 * which opens windows, taps and waits, and then reads coins, boosters and text objects from the
 * game's own state. Messages for the server are caught in a vector through a replaced callback.
 * That callback, the server data and the server time are global, so the fixture resets them after
 * a test.
 */
#include "boot/start/GameConfig.h"
#include "engine/render/text/TextLayout.h"
#include "engine/ui/Text.h"
#include "events/TransitEventManager.h"
#include "playtest/script/Script.h"
#include "server/ServerDataManager.h"
#include "server/ServerManager.h"
#include "shop/rewards/SystemLetterWindow.h"
#include "shop/rewards/WelcomeBackBonus.h"
#include "state/GameState.h"
#include "state/PlayingData.h"
#include "state/records/DictionarySaveData.h"
#include "state/records/MissionsSaveData.h"
#include "state/records/SaveData.h"
#include "support/Support.h"
#include "ui/system/WindowManager.h"

#include <map>
#include <sstream>

namespace game
{
namespace
{

/// The letter and welcome-back windows on the started map, as the player meets them.
class RewardWindows : public testing::Test
{
protected:
    // The recorder goes in after the map has started, so a message sent during the start itself is
    // not in the list.
    void SetUp() override
    {
        Play("start");
        SystemLetter::sendToServer = [this](const ServerMessage& message) { sent.push_back(message); };
    }
    void TearDown() override
    {
        // The callback is static and its lambda holds this fixture. Left in place, it would write
        // into a destroyed vector when the next test sends a message.
        SystemLetter::sendToServer = nullptr;
        ServerDataManager::instance().Clear();
        ServerManager::LastServerTime.reset();
    }
    // The added wait gives windows time to react to the last line. A failed ASSERT here leaves
    // only Play, so the calling test runs on and may report further failures that follow from the
    // first.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines + "\nwait 60")) << script.error(); }
    static int Coins() { return PlayingData::instance().coins(); }
    // A stored count below zero is read as none, so that "two more" can be checked from zero.
    static int Bombs() { return std::max(0, DictionarySaveData::booster1Count()); }

    std::vector<ServerMessage> sent;
    std::ostringstream printed;
    // Must stay declared after printed: the script writes into that stream, and members are built
    // in the order of declaration.
    playtest::Script script{printed};
};

TEST_F(RewardWindows, ALetterPaysItsRewardsAsItClosesAndOnlyThenIsAcknowledged)
{
    struct Case
    {
        std::string id;
        bool toldServer;
    };
    // Without an id it is marked on the device by its content, and the server, which cannot be told, hears nothing.
    for (const auto& [id, toldServer] : {Case{"42", true}, Case{"", false}})
    {
        sent.clear();
        const int coins = Coins();
        const int bombs = Bombs();
        Play("letter " + id + "\nwait 60");
        EXPECT_EQ(Coins(), coins) << "nothing is paid before the letter is collected";
        Play("tap Bottom/Button\nwait 180");
        EXPECT_EQ(Coins(), coins + 300) << id;
        EXPECT_EQ(Bombs(), bombs + 2) << id;
        EXPECT_FALSE(WindowManager::instance()->letter) << "the letter has gone";
        // Stops the test when the count is wrong, because the lines below read the first message.
        ASSERT_EQ(sent.size(), toldServer ? 1u : 0u) << id;
        if (toldServer)
        {
            EXPECT_EQ(sent[0].opCode, ServerMessage::systemLetterReceived);
            // The id travels as four bytes, lowest first: 42 becomes 42, 0, 0, 0.
            EXPECT_EQ(sent[0].payload, (std::vector<std::uint8_t>{42, 0, 0, 0}));
        }
        EXPECT_NE(printed.str().find(id.empty() ? "systemLetter_" : "systemLetter_42"), std::string::npos);
    }
}

TEST_F(RewardWindows, ALettersHeadingKeepsToOneLineUnderItsRibbonInEveryLanguage)
{
    // The German heading is the longest: wrapped, its first line ran into the ribbon and its second into the text.
    for (const char* language : {"en", "ru", "de", "es", "fr"})
    {
        SCOPED_TRACE(language);
        Play(std::string("language ") + language + "\nletter\nwait 60");
        const auto heading = script.Find("Sheet/Heading")->GetComponent<Text>();
        EXPECT_FALSE(heading->text.empty());
        EXPECT_EQ(heading->layout().lineCount(), 1);
        // Collects and closes the letter, so the next language opens its own on a free map.
        Play("tap Bottom/Button\nwait 180");
    }
}

TEST_F(RewardWindows, TheWelcomeBackWordsAreShrunkInNoLanguageFarBelowTheEnglish)
{
    // Its two lines fit the longest translation by its size alone: the German one was drawn at three fifths of it.
    std::map<std::string, float> sizes;
    for (const char* language : {"en", "ru", "de", "es", "fr"})
    {
        Play(std::string("language ") + language + "\nwelcomeback\nwait 120");
        sizes[language] = script.Find("View/Info")->GetComponent<Text>()->layout().fontSize();
        Play("click 640 360\nwait 240");
    }
    // Needs the first loop to have finished: the map is sorted by key, so "de" comes before "en",
    // and the English size must already be there. If English is drawn at 40, no language may go
    // below 32.
    for (const auto& [language, size] : sizes)
        EXPECT_GE(size, sizes["en"] * 0.8f) << language;
}

TEST_F(RewardWindows, ALetterReadBeforeIsNotQueuedAgainButTheServerIsToldAgain)
{
    Play("letter 7\nwait 60\ntap Bottom/Button\nwait 180");
    sent.clear();
    // The server's data of the next start lists the letter read and a new one.
    ASSERT_TRUE(ServerDataManager::instance().SetData(R"({"playerInfo": {"letters": [
        {"id": 7, "data": "{\"label\": {\"en\": \"Again\"}}"},
        {"id": 8, "data": "{\"label\": {\"en\": \"New\"}, \"bonuses\": [{\"name\": \"Coins\", \"value\": 50}]}"}]}})"));
    auto& queue = TransitEventManager::instance();
    // Without clearing this mark the queue would take the letters as already looked at, since the
    // map's start has been through.
    queue.systemEventsAlreadyChecked = false;
    queue.InitSystemLetters();
    EXPECT_EQ(queue.CountQueued(TypesOfEvents::SystemEvent), 1) << "only the new one waits";
    // Letter 7 is acknowledged while the queue is filled, with no window opened for it.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload[0], 7);

    const int coins = Coins();
    Play("wait 1");
    WindowManager::instance()->StartCoroutine(queue.ExecuteEvents(false));
    Play("wait 90\ntap Bottom/Button\nwait 180");
    EXPECT_EQ(Coins(), coins + 50);
}

TEST_F(RewardWindows, TheWelcomeBackGiftComesAfterDaysAwayInPlaceOfTheDailyGiftAndPaysOnTheTap)
{
    const auto config = std::dynamic_pointer_cast<const WelcomeBackBonusConfig>(GameConfig::instance()->welcomeBackBonusConfig);
    ASSERT_TRUE(config);
    const DateTime now(2026, 6, 10, 9, 0, 0, DateTimeKind::Utc);
    // The days away are counted from this pinned server time, so the result does not depend on the
    // machine's clock.
    ServerManager::LastServerTime = now;
    // A saved game past the daily gifts' level, with a mission done.
    PlayingData::instance().SetCurrentLevel(30, false);
    GameState::saveData().missionsSaveData().completedMissionsIdsList[101].Completed = true;

    auto& queue = TransitEventManager::instance();
    // Tries both sides of the limit. If the bonus needed 7 days, 6 days away would queue the daily
    // gift and exactly 7 the welcome-back one.
    for (const int daysAway : {config->daysToBonus - 1, config->daysToBonus})
    {
        queue.Clear();
        // Written again on each pass, because InitEvents replaces the date with the current start.
        GameState::SetDateGlobalVariable(WelcomeBackBonus::lastLaunchVariable, now.AddDays(-daysAway));
        queue.InitEvents();
        const bool due = daysAway >= config->daysToBonus;
        EXPECT_EQ(queue.CountQueued(TypesOfEvents::WelcomeBackBonus), due ? 1 : 0) << daysAway;
        EXPECT_EQ(queue.CountQueued(TypesOfEvents::DailyRewards), due ? 0 : 1) << daysAway;
        EXPECT_EQ(GameState::GetDateGlobalVariable(WelcomeBackBonus::lastLaunchVariable), now) << "this start is noted";
    }

    const int coins = Coins();
    Play("welcomeback\nwait 240");
    EXPECT_EQ(Coins(), coins) << "nothing before the tap";
    Play("click 640 360\nwait 240");
    EXPECT_EQ(Coins(), coins + WelcomeBackBonus::CoinsOf(config->bonusRewards));
    EXPECT_FALSE(WindowManager::instance()->IsOpened(true));
}

}
}
