/*
 * Fetches a one-note bundle from a server in the test itself, to see that the cached file answers
 * a second request and that a request still yields its bundle when no file can be written. Both
 * tests share one helper that polls a request to its end and returns the note's text.
 */
#include "engine/assets/AssetPack.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/ZipArchive.h"
#include "engine/platform/Application.h"
#include "support/LoopbackServer.h"
#include "support/Support.h"

#include <httplib.h>

namespace engine
{
namespace
{

/// A bundle of one note, served as the only route of a server of its own.
class BundleRequests : public testing::Test
{
protected:
    BundleRequests()
    {
        Application::SetDataPath(data.path());
        server.routes().Get("/gems", [](const httplib::Request&, httplib::Response& response) {
            response.body = ZipArchive::Compose({{"note.txt", "fresh"}});
        });
        server.Start();
    }

    std::string NoteOfTheDownload()
    {
        BundleRequest request("https://" + server.host() + "/gems", "gems", 3);
        EXPECT_TRUE(support::StepUntilNetwork([&] { return request.Poll(); }));
        EXPECT_EQ(request.error(), "");
        // A request that ends without a bundle gives an empty note, so the caller's comparison
        // fails instead of a null pointer being followed.
        const auto note = request.bundle() ? request.bundle()->Load<TextAsset>("note") : nullptr;
        return note ? note->text : "";
    }

    // Declared before the server, so the folder is removed after the server is gone.
    TemporaryDirectory data;
    support::LoopbackServer server;
};

TEST_F(BundleRequests, ADownloadedBundleIsCachedAndOpenedAgainFromTheCache)
{
    EXPECT_EQ(NoteOfTheDownload(), "fresh");
    ASSERT_TRUE(std::filesystem::exists(BundleCache::FileOf("gems", 3)));
    // From here on a second download would fail, so the note can come from nowhere but the file
    // checked above.
    server.Stop();
    EXPECT_EQ(NoteOfTheDownload(), "fresh") << "from the cache, with the server gone";
}

TEST_F(BundleRequests, ABundleThatCannotBeCachedIsServedAllTheSame)
{
    // A file where the cache's folder for the bundle would go: nothing can be written there.
    Files::WriteAtomically(BundleCache::FileOf("gems", 3).parent_path(), "in the way");
    EXPECT_EQ(NoteOfTheDownload(), "fresh");
    EXPECT_FALSE(std::filesystem::exists(BundleCache::FileOf("gems", 3)));
}

}
}
