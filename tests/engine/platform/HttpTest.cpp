/*
 * Runs HttpRequest against a local HTTPS server and against file URLs, covering form encoding,
 * progress, timeouts and errors. An unfinished request moves on while the network is stepped, so
 * the tests step until a condition holds and then look at the result. The installed HttpBackend is
 * shared by all requests, which is why the tests that swap in the real one do so after their other
 * requests.
 */
#include "engine/platform/Http.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

using namespace engine;

namespace
{
// Steps the network until the request is done and hands it back, so that a test can read the
// result in one expression. It uses EXPECT rather than ASSERT because gtest's ASSERT macros return
// without a value and so cannot stand in a function that returns one.
HttpRequest Finished(HttpRequest request)
{
    EXPECT_TRUE(support::StepUntilNetwork([&] { return request.isDone(); }));
    return request;
}
}

TEST(Http, FormsArriveWholeAsTextAndAsFiles)
{
    support::LoopbackServer server;
    server.routes().Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        // Each request below fills just one of the two, and httplib gives an empty string for the
        // absent one, so the sum is exactly what arrived.
        response.body = request.get_param_value("data") + request.get_file_value("save").content;
    });
    server.Start();
    const std::string url = "https://" + server.host() + "/echo";

    HttpForm text;
    // In a URL-encoded form a raw + reads as a space, and & and = split fields, so the text comes
    // back whole only if each is escaped.
    text.AddField("data", "a+b&c=d é");
    EXPECT_EQ(Finished(HttpRequest::Post(url, text)).body(), "a+b&c=d é");
    HttpForm upload;
    // The length is given because the leading zero byte would otherwise end the string at once. CR
    // LF is also the line end that multipart bodies are built with, so it must pass through as
    // plain content.
    const std::string bytes("\0\r\n\xff", 4);
    upload.AddBinaryData("save", bytes);
    EXPECT_EQ(Finished(HttpRequest::Post(url, upload)).body(), bytes);
}

TEST(Http, ProgressShowsWhileTheAnswerArrivesAndNoStepWaitsForIt)
{
    constexpr auto patience = std::chrono::seconds(10);
    // Written by the test and read on a thread of the server, hence atomic.
    std::atomic<bool> goOn = false;
    const std::string half(std::size_t{64} * 1024, 'a');
    support::LoopbackServer server;
    server.routes().Get("/halves", [&](const auto&, httplib::Response& response) {
        response.set_content_provider(2 * half.size(), "application/octet-stream",
                                      [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          const auto since = std::chrono::steady_clock::now();
                                          // The first half, at offset 0, goes out at once; the
                                          // second waits for goOn. The limit of ten seconds lets
                                          // the server thread finish even if the test stops early.
                                          while (offset > 0 && !goOn && std::chrono::steady_clock::now() - since < patience)
                                              std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                          sink.write(half.data(), half.size());
                                          return true;
                                      });
    });
    server.Start();

    const HttpRequest request = HttpRequest::Get("https://" + server.host() + "/halves");
    EXPECT_FALSE(request.isDone());
    EXPECT_TRUE(support::StepUntilNetwork([&] { return request.downloadProgress() >= 0.5f; }));
    EXPECT_FALSE(request.isDone());
    // 65,536 of 131,072 bytes is exactly 0.5, which a float holds without rounding, so plain
    // equality works here.
    EXPECT_EQ(request.downloadProgress(), 0.5f);
    EXPECT_EQ(request.downloadedBytes(), std::ssize(half));
    EXPECT_EQ(request.body(), "") << "the answer shows only once it is whole";
    goOn = true;
    EXPECT_TRUE(support::StepUntilNetwork([&] { return request.isDone(); }));
    EXPECT_EQ(request.body(), half + half);
    EXPECT_EQ(request.downloadProgress(), 1.0f);
}

TEST(Http, RefusalsTimeOutsAndStrangeCertificatesAreErrors)
{
    support::LoopbackServer server;
    server.routes().Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(600)); });
    server.Start();
    const std::string root = "https://" + server.host();

    const auto missing = Finished(HttpRequest::Get(root + "/missing"));
    // A 404 is still an answer from the server: it sets the error text but does not count as a
    // network error.
    EXPECT_EQ(missing.error(), "HTTP 404");
    EXPECT_FALSE(missing.isNetworkError());
    EXPECT_TRUE(Finished(HttpRequest::Get(root + "/slow", 0.1f)).isNetworkError());
    // Without a host there is nothing to connect to, so the failure shows at once, with no
    // stepping of the network.
    for (const char* hostless : {"", "backend/api.php", "https://", "https:///backend"})
        EXPECT_TRUE(HttpRequest::Get(hostless).isNetworkError()) << hostless;

    HttpBackend::Install(HttpBackend::MakeReal());
    // The same address answered 404 above; with the real backend the request fails before any
    // status arrives.
    EXPECT_TRUE(Finished(HttpRequest::Get(root + "/missing")).isNetworkError());
}

TEST(Http, BothBackendsReadFilesWhateverTheirFolderIsCalled)
{
    const TemporaryDirectory folder;
    // Left unescaped in a URL, # would begin a fragment and % an escape sequence, so FileURL and
    // the backend have to agree on the encoding.
    const auto file = folder.path() / "my games #2/100%/é";
    Files::WriteAtomically(file, "list");
    EXPECT_EQ(HttpRequest::Get(HttpRequest::FileURL(file)).body(), "list");
    HttpBackend::Install(HttpBackend::MakeReal());
    EXPECT_EQ(Finished(HttpRequest::Get(HttpRequest::FileURL(file))).body(), "list");
    HttpBackend::Install(nullptr);
}
