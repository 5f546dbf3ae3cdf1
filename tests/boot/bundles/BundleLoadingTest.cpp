/*
 * Runs the bundle loader against a temporary build folder and a loopback HTTP server, and checks
 * whose copy of a bundle the game ends up with. Tests change what the server sends with Offer and
 * Serve, start over with Restart, then read the note inside "gems": "shipped" marks the build's
 * content, "fresh" the server's. Handlers run on server threads while the test steps the game, so
 * the offered list and the bundle answer are shared under one mutex. The last test does without
 * the server and installs its own HttpBackend, which leaves one huge download hanging.
 */
#include "boot/bundles/AssetBundlesLoader.h"
#include "boot/bundles/BundlesBackgroundLoadingController.h"
#include "boot/bundles/BundlesListSerializer.h"
#include "boot/loading/NavigationController.h"
#include "core/settings/Definitions.h"
#include "core/util/StringFunctions.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/ZipArchive.h"
#include "engine/platform/Application.h"
#include "events/GameEvent.h"
#include "support/LoopbackServer.h"
#include "support/Support.h"

#include <httplib.h>

#include <chrono>
#include <thread>

using namespace game;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
// The note tells which copy was loaded. The 200,000 bytes of ballast give the archive a middle
// that lies inside ballast.png, which the tests with halved or altered archives rely on.
std::string BundleSaying(const std::string& note)
{
    return ZipArchive::Compose({{"note.txt", note}, {"ballast.png", std::string(200'000, 'x')}});
}

// A level of 0 is what makes the bundle hold up the start; a record left without it is treated as
// optional, as the test with the overlay shows. The name also serves as the path, the fourth
// argument.
AssetBundleXmlInfo RequiredBundle(const std::string& name, int version)
{
    AssetBundleXmlInfo record(name, version, "", name);
    record.requiredLevel = 0;
    record.putInBuild = true;
    return record;
}

/// A build with version 1 of "gems" and "ui", and a server whose list has version 2 of "gems".
class BundleLoading : public testing::Test
{
protected:
    BundleLoading()
    {
        NavigationController::isTestBuild = true;
        // The loading screens are loaded while the real build is still in place.
        Assets::Pack(Assets::resources);
        // The result is not used. What counts is the order: the settings are asked for before the
        // data path moves to the temporary folder.
        Definitions::instance();
        Application::SetDataPath(build.path());
        Ship(1, {RequiredBundle("gems", 1), RequiredBundle("ui", 1)});
        Files::WriteAtomically(build.path() / "bundles/gems", BundleSaying("shipped"));
        Files::WriteAtomically(build.path() / "bundles/ui", BundleSaying("shipped"));
        // The list the server offers has version 2 against the build's 1, and in it "gems" is
        // newer while "ui" is the same. So a plain start has one bundle to download.
        Offer({RequiredBundle("gems", 2), RequiredBundle("ui", 1)});

        // The captured part is whatever follows /Debug/. A request for anything but the list gets
        // the bundle answer, whichever bundle it names.
        server.routes().Get("/Debug/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            // Held while serveBundle fills in the response. A content provider set there runs
            // after the handler has returned, so a stalled download does not keep the mutex from
            // the test.
            const std::scoped_lock lock(serving);
            if (request.matches[1] == JsonBundlesListSerializer::fileName)
                response.body = offeredList;
            else
                serveBundle(response);
        });
        server.Start();
        Definitions::instance()->Urls.BundlesRemotePath = server.host() + "/";
    }

    // Goes through a file so that the text is what the serializer itself writes. The draft is
    // overwritten by the next call and lies outside the "bundles" folder, where the loader does
    // not take it for a list.
    std::string ListOf(int version, std::vector<AssetBundleXmlInfo> records)
    {
        AssetBundlesContainer{.currentBundleVersion = version, .androidAssetBundles = std::move(records)}.SaveToFile(
            build.path() / "draft");
        return Files::Read(build.path() / "draft").value();
    }

    void Ship(int version, std::vector<AssetBundleXmlInfo> records)
    {
        Files::WriteAtomically(build.path() / "bundles" / JsonBundlesListSerializer::fileName,
                               ListOf(version, std::move(records)));
    }

    // The version is fixed at 2: above the build's first list, below the 3 that a later build
    // ships. A test that needs another version passes its own text to OfferText.
    void Offer(std::vector<AssetBundleXmlInfo> records) { OfferText(ListOf(2, std::move(records))); }

    void OfferText(std::string text)
    {
        const std::scoped_lock lock(serving);
        offeredList = std::move(text);
    }

    // Replaces the answer for requests that come from now on. One whose handler has already run
    // keeps the provider it was given.
    void Serve(std::function<void(httplib::Response&)> how)
    {
        const std::scoped_lock lock(serving);
        serveBundle = std::move(how);
    }

    /// Sends the first half of the new bundle; the rest once `goOn` answers true, and nothing more when it answers false.
    void ServeInHalves(std::function<bool()> goOn)
    {
        // The full size is announced up front, so the client knows that half is missing. The
        // provider is first called with sent at 0 and writes left / 2 bytes; the next call starts
        // from there and asks goOn. Returning false ends the connection short of the announced
        // size.
        Serve([goOn = std::move(goOn)](httplib::Response& response) {
            const std::string bytes = BundleSaying("fresh");
            // The provider outlives this handler, so it captures the bytes by value; a reference
            // to the local string would dangle by the time they are sent.
            response.set_content_provider(
                bytes.size(), "application/zip", [=](std::size_t sent, std::size_t left, httplib::DataSink& sink) {
                    return sent == 0 ? sink.write(bytes.data(), left / 2) : goOn() && sink.write(bytes.data() + sent, left);
                });
        });
    }

    /// As a new start of the game does.
    void Restart()
    {
        // On the first call there is no loader yet and nothing to destroy. Later the old object
        // has to be gone before the manager is asked again, or the test would go on with the
        // loader of the previous start.
        if (loader)
            DestroyImmediate(loader->OwnerRef());
        loader = AssetBundlesManager::instance()->loader;
    }

    /// What the bundle "gems" says once the load has ended.
    std::string LoadedNote()
    {
        // An EXPECT, since a fatal assertion cannot be used in a function that returns a value.
        // After a timeout the lookup still runs and the caller sees what it finds.
        EXPECT_TRUE(support::StepUntilNetwork([this] { return loader->loaded; }));
        // Asks for "Gems" although the bundle is listed as "gems", so the lookup has to disregard
        // case. A missing bundle or note gives an empty string.
        const auto note = AssetBundlesManager::instance()->LoadResource<TextAsset>("Gems", "note");
        return note ? note->text : "";
    }

    std::string NoteAfterRestart()
    {
        Restart();
        return LoadedNote();
    }

    static std::optional<std::string> SavedList()
    {
        return Files::Read(AssetBundlesLoader::GetLocalBundlesListDirectoryFullPath() / JsonBundlesListSerializer::fileName);
    }

    static bool IsCached(int version) { return std::filesystem::exists(BundleCache::FileOf("gems", version)); }

    TemporaryDirectory build;
    std::mutex serving;
    std::string offeredList;
    std::function<void(httplib::Response&)> serveBundle = [](httplib::Response& response) {
        response.body = BundleSaying("fresh");
    };
    // Server threads block on this in wait(false). Setting it must be followed by notify_all, or a
    // waiting thread may not wake.
    std::atomic<bool> released = false;
    // Declared after the state its handlers read, so that it is destroyed before that state.
    support::LoopbackServer server;
    support::LogWatch log;
    Ref<AssetBundlesLoader> loader;
};
}

// An empty remote path means there is nobody to ask. The load must then end with the build's copy,
// without a word in the log and without writing a list to the local folder.
TEST_F(BundleLoading, WithNoHostTheBuildIsEnoughAndItsListIsNeverSaved)
{
    Definitions::instance()->Urls.BundlesRemotePath = "";
    EXPECT_EQ(NoteAfterRestart(), "shipped");
    EXPECT_FALSE(AssetBundlesManager::instance()->areBundlesLoading());
    EXPECT_FALSE(SavedList());
    EXPECT_EQ(log.text, "");
}

// Follows one bundle through its life: a download held at its half, the finished file, a start
// without the server, and a newer build that takes over again.
TEST_F(BundleLoading, ANewerBundleIsDownloadedWithProgressAndServesOfflineUntilANewerBuildComes)
{
    Files::WriteAtomically(BundleCache::FileOf("gems", 1), BundleSaying("shipped"));
    Offer({RequiredBundle("gems", 2)});
    ServeInHalves([this] {
        // Blocks the server thread, so the download stands at one half for as long as the test
        // needs to look at the progress.
        released.wait(false);
        return true;
    });
    Restart();
    EXPECT_TRUE(support::StepUntilNetwork([] {
        // The count is checked first, so a percentage read before there are bundles to load does
        // not end the wait.
        return AssetBundlesManager::instance()->bundleCount() > 0 && AssetBundlesManager::instance()->percentLoading() > 50;
    }));
    EXPECT_LT(AssetBundlesManager::instance()->percentLoading(), 60);
    released = true;
    released.notify_all();
    EXPECT_EQ(LoadedNote(), "fresh");
    // The bytes are counted once for the whole archive, not once for each half.
    EXPECT_EQ(loader->DownloadedBytes, std::ssize(BundleSaying("fresh")));
    // Version 1 was put into the cache at the start; the arrival of version 2 has to remove it.
    EXPECT_FALSE(IsCached(1));

    server.Stop();
    EXPECT_EQ(NoteAfterRestart(), "fresh");
    // List version 3 beats the saved 2, so the build's file is used, which still says "shipped".
    // The saved list stays as it was, since the build's list is not written there.
    Ship(3, {RequiredBundle("gems", 5)});
    EXPECT_EQ(NoteAfterRestart(), "shipped");
    EXPECT_EQ(SavedList(), offeredList);
}

// Starts from a good saved list and then feeds the loader texts it has to refuse: an empty answer,
// one without bundles, a web page, and lists whose names or paths lead out of the bundle folder.
// After each one the earlier list and bundle must still serve.
TEST_F(BundleLoading, ABadAnswerNeverReplacesTheSavedList)
{
    ASSERT_EQ(NoteAfterRestart(), "fresh");
    const auto good = SavedList();
    std::vector<std::string> answers = {"", "{}", "<html>Sign in to this network</html>",
                                        ListOf(9, {RequiredBundle("../Saves", 1)})};
    for (const char* path : {"../../etc/passwd", "/etc/passwd", "file:///etc/passwd", "%2e%2e/secret"})
        answers.push_back(ListOf(9, {AssetBundleXmlInfo("gems", 9, "", path)}));
    for (const std::string& answer : answers)
    {
        OfferText(answer);
        EXPECT_EQ(NoteAfterRestart(), "fresh") << answer;
        EXPECT_EQ(SavedList(), good) << answer;
    }
}

// Each failure must be told in the log by its own words, lose "gems", and leave version 1 in the
// cache with no file for version 2.
TEST_F(BundleLoading, AFailedDownloadLeavesTheCacheAloneAndIsTriedAgain)
{
    Files::WriteAtomically(BundleCache::FileOf("gems", 1), BundleSaying("shipped"));
    std::string flipped = BundleSaying("fresh");
    // One changed bit keeps the size right, so the damage shows only in the contents of
    // ballast.png.
    flipped[flipped.size() / 2] ^= 1;
    const std::pair<std::string, std::function<void()>> failures[] = {
        {"HTTP 404", [&] { Serve([](auto& response) { response.status = 404; }); }},
        {"gems: the bundle is damaged", [&] { Serve([](auto& response) { response.body = ""; }); }},
        {"gems: ballast.png is missing or damaged", [&] { Serve([&](auto& response) { response.body = flipped; }); }},
        {"remaining", [&] { ServeInHalves([] { return false; }); }},
        {"too slow", [&] { ServeInHalves([this] { return released.wait(false), false; }); }}};
    for (const auto& [complaint, arrange] : failures)
    {
        arrange();
        Restart();
        // Both conditions are needed: the load has failed and its main pass is over. Before that
        // the list of lost bundles may be unfinished.
        EXPECT_TRUE(support::StepUntilNetwork([this] { return !loader->successfully() && !loader->isInMainLoading; }));
        EXPECT_THAT(loader->lostRequiredBundles, ElementsAre("gems"));
        // Takes the text and empties the log, so the next round cannot pass on a complaint from
        // this one.
        EXPECT_THAT(std::exchange(log.text, ""), HasSubstr(complaint));
        EXPECT_FALSE(loader->loaded);
        EXPECT_TRUE(IsCached(1) && !IsCached(2)) << complaint;
    }
    released = true;
    released.notify_all();
    // No Restart here: the loader that has just failed must try again by itself and succeed.
    ServeInHalves([] { return true; });
    EXPECT_EQ(LoadedNote(), "fresh");
}

// The server's "gems" has the same version 1 as the build's, so only the damage can be the reason
// to download it. Neither local copy can be read, yet the bundle must not be counted as lost on
// the way.
TEST_F(BundleLoading, ADamagedCopyInTheBuildOrTheCacheIsFetchedAgainWithoutARetry)
{
    Offer({RequiredBundle("gems", 1)});
    Files::WriteAtomically(build.path() / "bundles/gems", "scratched");
    Files::WriteAtomically(BundleCache::FileOf("gems", 1), "");
    EXPECT_EQ(NoteAfterRestart(), "fresh");
    EXPECT_THAT(log.text, HasSubstr("An unknown error with local bundle gems"));
    EXPECT_THAT(log.text, testing::Not(HasSubstr("lost bundles")));
}

/// How many lines of the log hold this text.
int LinesWith(const std::string& log, const std::string& text)
{
    const auto lines = StringFunctions::Split(log, '\n');
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

/// Once the log holds the text, plays on for a second of real time, in which the files are read again many times over.
bool TriedOverAndOverUntil(const support::LogWatch& log, const std::string& text)
{
    if (!support::StepUntilNetwork([&] { return LinesWith(log.text, text) > 0; }))
        return false;
    // Real time, not game time. With a sleep of at least a millisecond after each step, this makes
    // at most about a thousand steps.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1); std::chrono::steady_clock::now() < end;)
    {
        Loop::Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A file is read again on each try, but its complaint may stand in the log once. The second half
// does the same with the build's list cut off in the middle of a record.
TEST_F(BundleLoading, ADamagedFileOfTheBuildIsToldOnceByItsNameWhileTheLoadIsTriedAgain)
{
    // Without a server the build's copy is all there is, and the manager tries it again twice a second.
    Definitions::instance()->Urls.BundlesRemotePath = "";
    Files::WriteAtomically(build.path() / "bundles/gems", "scratched");
    Restart();
    ASSERT_TRUE(TriedOverAndOverUntil(log, "Has 1 lost bundles!"));
    EXPECT_FALSE(loader->loaded);
    const std::string bundle = (build.path() / "bundles/gems").string();
    EXPECT_EQ(LinesWith(log.text, bundle + ": the bundle is damaged"), 1);
    for (const char* failure :
         {"An unknown error with local bundle gems", "Has 1 lost bundles!", "Unknown error while downloading"})
        EXPECT_EQ(LinesWith(log.text, failure), 1) << failure;

    // Mended without a Restart, so the load that is still being tried again has to pick the file
    // up.
    Files::WriteAtomically(build.path() / "bundles/gems", BundleSaying("shipped"));
    EXPECT_EQ(LoadedNote(), "shipped");

    const std::string list = (build.path() / "bundles" / JsonBundlesListSerializer::fileName).string();
    Files::WriteAtomically(list, R"({"androidAssetBundles": [{"bundleName": )");
    Restart();
    ASSERT_TRUE(TriedOverAndOverUntil(log, "Could Not Load AssetBundles List"));
    EXPECT_FALSE(loader->loaded);
    EXPECT_EQ(LinesWith(log.text, "Could Not Load InBuild AssetBundles Dict"), 1);
    EXPECT_EQ(LinesWith(log.text, list + " is damaged"), 1) << "the damaged list is named";
    EXPECT_EQ(LinesWith(log.text, "Could Not Load AssetBundles List"), 1);
}

// "gems" has no required level of 0 here, so the 503 does not stop the start: the load counts as
// successful while the note is missing. The Halloween bundle is marked as required but belongs to
// an event, and must not be loaded at all.
TEST_F(BundleLoading, AnOptionalBundleDoesNotHoldTheStartAndComesLaterBehindAnOverlay)
{
    auto pastEvent = RequiredBundle("halloween", 1);
    pastEvent.gameEvent = GameEvent::Halloween;
    Offer({AssetBundleXmlInfo("gems", 2, "", "gems"), pastEvent});
    Serve([](auto& response) { response.status = 503; });
    EXPECT_EQ(NoteAfterRestart(), "");
    EXPECT_THAT(log.text, HasSubstr("Can't load resource note from gems!"));
    EXPECT_TRUE(loader->successfully());

    ServeInHalves([] { return true; });
    const RoutineHandle download = loader->DownloadAvailableBundlesIfNeed();
    // A second request while the first is running gets the same routine instead of a second
    // download.
    EXPECT_EQ(loader->DownloadAvailableBundlesIfNeed(), download);
    EXPECT_TRUE(FindComponent<BundlesBackgroundLoadingController>());
    EXPECT_TRUE(support::StepUntilNetwork([&] { return !download.IsRunning(); }));
    EXPECT_EQ(LoadedNote(), "fresh");
    EXPECT_FALSE(loader->bundles.contains("halloween"));
    // With nothing left to fetch no routine is started, and the overlay is gone within a second.
    EXPECT_FALSE(loader->DownloadAvailableBundlesIfNeed());
    support::StepSeconds(1.0f);
    EXPECT_FALSE(FindComponent<BundlesBackgroundLoadingController>());
}

namespace
{
/// Answers with a list that asks for one more bundle than the build has, and keeps that bundle a few bytes short of its
/// three gigabytes for ever. The build's own files are read as the game reads them.
class EndlessBackend final : public HttpBackend
{
public:
    // Larger than 2,147,483,647, the most a signed 32-bit number holds, so a narrower counter
    // anywhere on the way would show.
    static constexpr std::int64_t size = 3'000'000'000;
    // 3,000,000,000 / 300 is 10,000,000, which leaves 2,990,000,000 received, or about 99.67
    // percent.
    static constexpr std::int64_t received = size - size / 300;

    explicit EndlessBackend(std::string list) : list(std::move(list)) {}

    void Start(std::shared_ptr<HttpTransfer> transfer) override
    {
        constexpr std::string_view fileScheme = "file://";
        if (transfer->url.starts_with(fileScheme))
        {
            std::string path;
            // Undoes percent escapes. In "a%20b" the sign is at 1: the exchange moves at to 3 and
            // hands back 1, so the digits "20" are read from 2 and give a space, and the loop goes
            // on at 4.
            for (std::size_t at = fileScheme.size(); at < transfer->url.size(); ++at)
                if (transfer->url[at] == '%')
                    path += static_cast<char>(std::stoi(transfer->url.substr(std::exchange(at, at + 2) + 1, 2), nullptr, 16));
                else
                    path += transfer->url[at];
            transfer->body = Files::Read(path).value_or("");
            // An empty file is answered like a missing one.
            transfer->status = transfer->body.empty() ? 404 : 200;
        }
        else if (transfer->url.ends_with(JsonBundlesListSerializer::fileName))
            transfer->body = list;
        else
        {
            // Returns without setting done, so the transfer stays open with its numbers frozen.
            transfer->expectedBytes = size;
            transfer->receivedBytes = received;
            return;
        }
        transfer->receivedBytes = std::ssize(transfer->body);
        transfer->done = true;
    }

private:
    std::string list;
};
}

TEST(BundleProgress, AHugeDownloadNearItsEndCountsEveryByteAndShowsNoMoreThanTheWhole)
{
    NavigationController::isTestBuild = true;
    const auto shipped = std::filesystem::path(AssetBundlesManager::localInBuildPath()) / JsonBundlesListSerializer::fileName;
    AssetBundlesContainer list = JsonBundlesListSerializer().DeserializeFile(shipped).value();
    // One above the build's version, so that this list is taken instead of the build's and "news"
    // becomes needed.
    ++list.currentBundleVersion;
    list.androidAssetBundles.emplace_back("news", 1, "", "news").requiredLevel = 0;
    const TemporaryDirectory folder;
    list.SaveToFile(folder.path() / "list");
    // Installed before the manager is first asked for, so that its requests already go to this
    // backend.
    HttpBackend::Install(std::make_unique<EndlessBackend>(Files::Read(folder.path() / "list").value()));
    Definitions::instance()->Urls.BundlesRemotePath = "bundles.test/";

    const auto bundles = AssetBundlesManager::instance();
    ASSERT_TRUE(support::StepUntil([&] { return bundles->loader->DownloadedBytes >= EndlessBackend::received; }, 10.0f));
    support::StepSeconds(0.5f);
    EXPECT_LE(bundles->percentLoading(), 100.0f);
    EXPECT_TRUE(bundles->areBundlesLoading());
    HttpBackend::Install(nullptr);
}
