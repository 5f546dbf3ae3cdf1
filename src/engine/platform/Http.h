#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
/// The fields of a form POST: URL-encoded while all are text, multipart once one is a file.
struct HttpForm
{
    struct Field
    {
        std::string name;
        std::string value;
        /// Empty for a text field.
        std::string fileName;
        std::string mimeType;
    };

    void AddField(std::string name, std::string value);
    void AddBinaryData(std::string name, std::string bytes, std::string fileName = "file.dat",
                       std::string mimeType = "application/octet-stream");

    std::vector<Field> fields;
};

/// One exchange, shared by its request and the backend. The backend fills in the answer and sets `done` last.
struct HttpTransfer
{
    std::string url;
    bool post = false;
    HttpForm form;
    /// 0 sets no limit on the whole; a connection that falls silent is always given up.
    float timeoutSeconds = 0.0f;

    std::atomic<std::int64_t> receivedBytes = 0;
    std::atomic<std::int64_t> expectedBytes = 0;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> done = false;

    int status = 0;
    std::string body;
    std::string networkError;
};

/// Carries transfers. The silent form reads file:// addresses on the spot and fails all others.
class HttpBackend
{
public:
    virtual ~HttpBackend() = default;
    virtual void Start(std::shared_ptr<HttpTransfer> transfer) = 0;

    struct Options
    {
        /// Certificates to trust in place of the system's.
        std::filesystem::path trustedCertificates;
        /// How long a connection may deliver nothing.
        int stallSeconds = 20;
    };
    static std::unique_ptr<HttpBackend> MakeReal(Options options);
    static std::unique_ptr<HttpBackend> MakeReal();

    /// None installs the silent form.
    static void Install(std::unique_ptr<HttpBackend> backend);
    static HttpBackend& current();
};

/// A request under way; poll `isDone`. It never blocks, and destroying it abandons the transfer.
class HttpRequest
{
public:
    static HttpRequest Get(std::string url, float timeoutSeconds = 0.0f);
    static HttpRequest Post(std::string url, HttpForm form, float timeoutSeconds = 0.0f);
    /// Percent-encodes all but letters, digits and "-._~".
    static std::string EscapeURL(std::string_view text);
    static std::string FileURL(const std::filesystem::path& path);

    HttpRequest(HttpRequest&&) = default;
    ~HttpRequest();

    const std::string& url() const { return transfer->url; }
    bool isDone() const { return transfer->done; }
    /// From 0 to 1.
    float downloadProgress() const;
    std::int64_t downloadedBytes() const { return transfer->receivedBytes; }

    /// No whole answer came: no connection, a refused certificate, a time-out, a missing file.
    bool isNetworkError() const;
    /// The server answered with a status of 400 or above.
    bool isHttpError() const;
    /// Empty while the request runs and after a success.
    std::string error() const;
    int responseCode() const;
    /// Empty until the request is done.
    std::string_view body() const;

private:
    HttpRequest(std::string url, bool post, HttpForm form, float timeoutSeconds);

    std::shared_ptr<HttpTransfer> transfer;
};
}
