/*
 * Starts the game from its first scene and follows the boot through consent, remote commands,
 * bundles and save up to the map. A stage that makes no headway must end in a dialog, and the
 * dialog must leave once the boot goes on. Fixtures prepare the state before the start scene is
 * loaded: preferences, a save on the disk, a command that blocks, a server, or a build with a
 * damaged file. Reaching the map is read from the "StopStage" preference, which is then -1.
 */
#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/bundles/BundlesListSerializer.h"
#include "boot/loading/NavigationController.h"
#include "boot/loading/SceneNames.h"
#include "boot/screens/BundleLoadingScreen.h"
#include "boot/screens/GDPRConfirmScreen.h"
#include "boot/start/StartSceneGameController.h"
#include "core/settings/Definitions.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/ZipArchive.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "locale/LocaleController.h"
#include "playtest/script/Script.h"
#include "server/DeleteDataWindowController.h"
#include "server/ServerManager.h"
#include "state/GameState.h"
#include "state/records/SaveData.h"
#include "support/LoopbackServer.h"
#include "support/Support.h"
#include "ui/dialogs/WindowDialogSimple.h"

#include <httplib.h>

using namespace game;
using testing::HasSubstr;

namespace
{
using LoadStage = StartSceneGameController::LoadStage;

/// Holds the boot before its bundles until it is released.
struct StuckCommand final : IGameCommand, std::enable_shared_from_this<StuckCommand>
{
    bool CanBeRun(RemoteCommandMoment moment) const override { return moment == RemoteCommandMoment::BeforeBundles; }
    Routine Run() override
    {
        // Looks at the flag on each turn of the loop, so the boot goes on soon after a test sets
        // it.
        co_await Until([this] { return released; });
    }

    bool released = false;
};

class Boot : public testing::Test
{
protected:
    void Start()
    {
        Scenes::Load(SceneNames::start);
        // One step lets the objects of the new scene begin before the test looks at them.
        Loop::Step();
    }

    void StartAgreed()
    {
        // Consent is noted beforehand, so the boot does not stop at the consent screen.
        Preferences::SetInt("TermsOfUseAgree", 1);
        Start();
    }

    void StartStuck()
    {
        // Queued before the scene is loaded, so that the boot finds the command when it comes to
        // that stage.
        ServerManager::instance().remoteCommandsManager->loadedGameCommands.push_back(stuck);
        StartAgreed();
    }

    /// Leaves a save on the disk and none in memory, as an earlier run does.
    static void LeaveSaveWithCoins(int coins)
    {
        // The order matters: the coins have to reach the disk before the save in memory is
        // replaced with an empty one. A bundle manager from before is destroyed too, so that the
        // next start loads its bundles anew.
        GameState::NewGame("");
        GameState::SetVariable(coins, TypesOfVariable::Coin);
        GameState::SaveSync();
        GameState::saveData() = SaveData();
        GameState::saveIsLoaded = false;
        if (AssetBundlesManager::isInstantiated())
            DestroyImmediate(AssetBundlesManager::instance()->OwnerRef());
    }

    static bool HasAskedForMap() { return Preferences::GetInt("StopStage") == -1; }
    static int Coins() { return GameState::GetVariable(TypesOfVariable::Coin); }
    static Ref<WindowDialogSimple> Dialog() { return FindComponent<WindowDialogSimple>(); }
    static bool DialogSays(const std::string& tag)
    {
        // The dialog has to exist, be open and show the label in the current language. The checks
        // run in this order because Dialog() may be null.
        return Dialog() && Dialog()->isAppear &&
               Dialog()->Owner().Find("Info")->GetComponent<Text>()->text == LocaleController::instance().GetLabel(tag);
    }

    // A failed ASSERT leaves this function but not the test that called it, so the steps after it
    // still run.
    void Play(const std::string& lines) { ASSERT_TRUE(script.Run(lines)) << script.error(); }

    /// From the save dialog to the deletion window.
    void GiveUpTheSave()
    {
        LeaveSaveWithCoins(70);
        StartStuck();
        // Moves on to the save stage by hand while the command holds the boot, so the save is not
        // loaded and the dialog about it comes up.
        FindComponent<StartSceneGameController>()->SetStage(LoadStage::Save);
        ASSERT_TRUE(support::StepUntil([] { return DialogSays("saveNotLoad"); }, 7.0f));
        // Dropped here and from the manager's list, so that the boot which follows the deletion
        // window is not held again.
        stuck = nullptr;
        ServerManager::instance().remoteCommandsManager->loadedGameCommands.clear();
        Play("tap Buttons/Button\nwait 90");
        ASSERT_TRUE(FindComponent<DeleteDataWindowController>());
    }

    std::shared_ptr<StuckCommand> stuck = std::make_shared<StuckCommand>();
    playtest::Script script;
};

/// The server has the build's bundles, and one more that the game needs.
class BootWithServer : public Boot
{
protected:
    BootWithServer()
    {
        // Builds the server's list from the build's own, with a version one higher and "news"
        // added at level 0. The build has no copy of "news", so the boot depends on the server for
        // it.
        const auto shipped = std::filesystem::path(AssetBundlesManager::localInBuildPath()) / JsonBundlesListSerializer::fileName;
        AssetBundlesContainer list = JsonBundlesListSerializer().DeserializeFile(shipped).value();
        ++list.currentBundleVersion;
        list.androidAssetBundles.emplace_back("news", 1, "", "news").requiredLevel = 0;
        list.SaveToFile(folder.path() / "list");
        offeredList = Files::Read(folder.path() / "list").value();

        server.routes().Get("/Debug/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // The flag is read for each request: once it is set, the whole bundle is sent whatever
            // serveNews would do.
            if (request.matches[1] == JsonBundlesListSerializer::fileName)
                response.body = offeredList;
            else if (isMended)
                response.body = news;
            else
                serveNews(response);
        });
        NavigationController::isTestBuild = true;
    }

    void StartOnline()
    {
        // The save comes first, because leaving it destroys the bundle manager. The address must
        // be known before the start scene is loaded, and it is read once the server is running.
        LeaveSaveWithCoins(70);
        server.Start();
        Definitions::instance()->Urls.BundlesRemotePath = server.host() + "/";
        StartAgreed();
    }

    // Shared by the tests in which the bundle cannot be had. The boot must ask for a relaunch with
    // nothing of "news" in the cache, then go on by itself after the server is mended, with no tap
    // on the dialog and with the save intact.
    void ExpectDialogUntilTheServerIsMended()
    {
        StartOnline();
        ASSERT_TRUE(support::StepUntilNetwork([] { return DialogSays("askRelaunch"); }));
        EXPECT_TRUE(FindComponent<BundleLoadingScreen>());
        EXPECT_FALSE(BundleCache::HasAnyVersion("news"));

        isMended = true;
        ASSERT_TRUE(support::StepUntilNetwork(HasAskedForMap));
        EXPECT_FALSE(Dialog());
        EXPECT_TRUE(BundleCache::HasAnyVersion("news"));
        EXPECT_EQ(Coins(), 70);
    }

    const std::string news = ZipArchive::Compose({{"ballast.png", std::string(100'000, 'x')}});
    TemporaryDirectory folder;
    // This text and serveNews are read on the server's threads without a lock, so a test must set
    // them before StartOnline.
    std::string offeredList;
    std::function<void(httplib::Response&)> serveNews;
    // Changed by the test while the server is answering, hence atomic, as is bytesAllowed.
    std::atomic<bool> isMended = false;
    std::atomic<std::size_t> bytesAllowed = 0;
    support::LoopbackServer server;
};
}

// Waiting for the player is no overrun: after twenty seconds no dialog may open, and the bar stays
// at 0.
TEST_F(Boot, AFirstStartWaitsForConsentAndItsBarNeverFalls)
{
    Start();
    support::StepSeconds(20.0f);
    Play("tap Terms\nwait 60");
    EXPECT_FALSE(Dialog());
    EXPECT_FALSE(GDPRConfirmScreen::WasAgreed());
    EXPECT_EQ(NavigationController::loadingProgress, 0);

    Play("tap Agree");
    std::vector<int> shown;
    // Takes the progress once a step, up to the one in which the map is asked for. Equal
    // neighbours are allowed, a drop is not.
    ASSERT_TRUE(support::StepUntil([&] {
        shown.push_back(NavigationController::loadingProgress);
        return HasAskedForMap();
    }));
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(shown.back(), 45);
    EXPECT_TRUE(GDPRConfirmScreen::WasAgreed());
    EXPECT_EQ(GameState::GetVariable(TypesOfVariable::Heart), GameState::maxHearts);
}

TEST_F(Boot, ALaterStartResumesTheSaveQuickly)
{
    LeaveSaveWithCoins(70);
    StartAgreed();
    EXPECT_FALSE(FindComponent<GDPRConfirmScreen>());
    // Three seconds is the limit for the whole boot when consent and a save are there.
    ASSERT_TRUE(support::StepUntil(HasAskedForMap, 3.0f));
    EXPECT_EQ(Coins(), 70);
}

// The stage is held by the command. Nothing may show after 14 seconds, and the dialog has to come
// within the next three.
TEST_F(Boot, AStageThatOverrunsOpensADialogWhichLeavesWhenItGoesOn)
{
    Preferences::SetInt("StopStage", 0);
    StartStuck();
    EXPECT_EQ(Preferences::GetInt("StopStage"), 1);
    support::StepSeconds(14.0f);
    EXPECT_FALSE(Dialog());
    ASSERT_TRUE(support::StepUntil([] { return DialogSays("unknownError"); }, 3.0f));
    Play("tap AddButton\nwait 5");
    // The address carries the stage and its count with percent escapes: "%3A%201" stands for ":
    // 1".
    EXPECT_THAT(Application::lastOpenedURL(), HasSubstr("StageRemoteCommands%3A%201"));

    stuck->released = true;
    ASSERT_TRUE(support::StepUntil(HasAskedForMap));
    EXPECT_FALSE(Dialog());
}

/// The build's data with one file cut in half, and the rest as it is: folders of links to the build's files.
class BootWithDamagedFile : public Boot
{
protected:
    explicit BootWithDamagedFile(const std::filesystem::path& damaged)
    {
        namespace fs = std::filesystem;
        // Copies from the present data path, so this must come before the path is changed.
        Mirror(Application::dataPath(), "", damaged);
        Application::SetDataPath(copy.path());
    }

private:
    // Calls itself for each folder and makes real folders on the way, since a link to a whole
    // folder would leave no place for the damaged file. Paths are compared relative to the data
    // folder: "" leads to "resources", then "resources/Scenes", then the file in it.
    void Mirror(const std::filesystem::path& from, const std::filesystem::path& relative, const std::filesystem::path& damaged)
    {
        namespace fs = std::filesystem;
        fs::create_directories(copy.path() / relative);
        for (const fs::directory_entry& entry : fs::directory_iterator(from / relative))
        {
            const fs::path inner = relative / entry.path().filename();
            if (inner == damaged)
            {
                const std::string bytes = Files::Read(entry.path()).value();
                // The cut copy is a file of its own, so the build's file is not touched. A file of
                // 1001 bytes would keep its first 500.
                Files::WriteAtomically(copy.path() / inner, bytes.substr(0, bytes.size() / 2));
            }
            else if (entry.is_directory())
                Mirror(from, inner, damaged);
            else
                fs::create_symlink(entry.path(), copy.path() / inner);
        }
    }

    TemporaryDirectory copy;
};

class BootWithDamagedMap : public BootWithDamagedFile
{
protected:
    BootWithDamagedMap() : BootWithDamagedFile("resources/Scenes/LocationMap.scene.json") {}
};

// The boot itself succeeds and asks for the map, and the failure comes after that. The wait must
// end in the dialog, and the log must name the file.
TEST_F(BootWithDamagedMap, EndsInTheDialogAndNotAtAHalfFullBar)
{
    const support::LogWatch log;
    StartAgreed();
    ASSERT_TRUE(support::StepUntil(HasAskedForMap));
    ASSERT_TRUE(support::StepUntil([] { return DialogSays("unknownError"); }, 40.0f));
    EXPECT_THAT(log.text, HasSubstr("LocationMap.scene.json"));
}

// A tap on the button with nothing typed changes nothing. Then "oK" is accepted, so case does not
// matter.
TEST_F(Boot, TheSaveIsWipedOnlyAfterTypingOK)
{
    GiveUpTheSave();
    Play("tap Window/Button\nwait 30");
    EXPECT_EQ(Coins(), 70);

    // Pretends that the loading was finished; after the wipe the game has to count as being in its
    // main loading again.
    NavigationController::loadingProgress = 100;
    Play("tap Field\ntype oK\nwait 2\ntap Window/Button");
    ASSERT_TRUE(support::StepUntil(HasAskedForMap));
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(NavigationController::mainLoading());
}

// Closing the window leads back into the boot, which must find the 70 coins still there.
TEST_F(Boot, BackingOutOfTheDeletionStartsAgainWithTheSave)
{
    GiveUpTheSave();
    Play("tap Window/Close");
    ASSERT_TRUE(support::StepUntil(HasAskedForMap));
    EXPECT_EQ(Coins(), 70);
}

TEST_F(BootWithServer, AMissingBundleEndsInTheDialog)
{
    serveNews = [](httplib::Response& response) { response.status = 404; };
    ExpectDialogUntilTheServerIsMended();
}

// The answer is complete as far as HTTP goes, but holds half an archive. New bytes arrive with
// each try, and they must not put off the dialog.
TEST_F(BootWithServer, FetchingADamagedBundleOverAndOverIsNoProgress)
{
    serveNews = [this](httplib::Response& response) { response.body = news.substr(0, news.size() / 2); };
    ExpectDialogUntilTheServerIsMended();
}

TEST_F(BootWithServer, AConnectionCutHalfwayOverAndOverIsNoProgress)
{
    serveNews = [this](httplib::Response& response) {
        response.set_content_provider(news.size(), "application/zip", [this](std::size_t sent, std::size_t left, auto& sink) {
            // Announces the full size, sends one half and then answers false, which cuts the
            // connection.
            return sent == 0 && sink.write(news.data(), left / 2);
        });
    };
    ExpectDialogUntilTheServerIsMended();
}

TEST_F(BootWithServer, AStallJustShortOfTheEndIsNoProgress)
{
    serveNews = [this](httplib::Response& response) {
        response.set_content_provider(news.size(), "application/zip", [this](std::size_t sent, std::size_t left, auto& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Sends everything but the last byte, then answers true without writing, which keeps
            // the connection open. Once the server is mended it answers false, so that the loader
            // has to ask again and gets the whole bundle.
            return sent == 0 ? sink.write(news.data(), left - 1) : !isMended;
        });
    };
    ExpectDialogUntilTheServerIsMended();
}

TEST_F(BootWithServer, ADownloadThatKeepsMovingMayTakeItsTime)
{
    serveNews = [this](httplib::Response& response) {
        response.set_content_provider(news.size(), "application/zip", [this](std::size_t sent, std::size_t left, auto& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Writes what the test has allowed so far: with 1000 bytes sent and 1500 allowed, the
            // next 500. With nothing new allowed it reports success and is called again, after the
            // sleep above.
            return bytesAllowed <= sent || sink.write(news.data() + sent, std::min(left, bytesAllowed - sent));
        });
    };
    StartOnline();
    // Half a minute of play for the whole file.
    const std::size_t bytesAStep = news.size() / static_cast<std::size_t>(30 * Time::stepsPerSecond) + 1;
    ASSERT_TRUE(support::StepUntilNetwork([&] {
        bytesAllowed += bytesAStep;
        // Stops at the dialog as well, so a failure shows at once and not after a timeout.
        return Dialog() || HasAskedForMap();
    }));
    EXPECT_FALSE(Dialog());
    // Shows that the download really was slow, well past the time after which a stage without
    // headway opens a dialog.
    EXPECT_GT(Time::Unscaled(), 25.0f);
}

// A web page in place of the list must not stop the boot. The build's own list is used, which does
// not ask for "news".
TEST_F(BootWithServer, ANonsenseListFallsBackOnTheBuild)
{
    offeredList = "<html>Please sign in to the hotel's network</html>";
    StartOnline();
    ASSERT_TRUE(support::StepUntilNetwork(HasAskedForMap));
    EXPECT_EQ(Coins(), 70);
}
