/*
 * Starts web requests on a replaceable backend and reports how they went. HttpRequest and the
 * backend share one HttpTransfer: the request fills in the address, form and time limit, and the
 * backend adds the outcome and marks it done. The results are withheld until then. With no backend
 * installed, a built-in one serves file addresses and fails the rest.
 */
#include "engine/platform/Http.h"

#include "engine/platform/Files.h"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/format.h>

namespace engine
{
namespace
{
constexpr std::string_view fileScheme = "file://";

// Copies a string that curl allocated and gives it back to curl. A null, curl's sign of failure,
// becomes an empty string.
std::string TakeCurlText(char* text)
{
    std::string copy = text ? text : "";
    curl_free(text);
    return copy;
}

// Finishes each transfer within Start, so the request is done as soon as it is constructed.
class SilentHttpBackend final : public HttpBackend
{
public:
    void Start(std::shared_ptr<HttpTransfer> transfer) override
    {
        if (transfer->url.starts_with(fileScheme))
            ReadFile(*transfer);
        else
            transfer->networkError = "No network";
        // Set last, since the outcome counts as complete from here on.
        transfer->done = true;
    }

private:
    static void ReadFile(HttpTransfer& transfer)
    {
        // Undoes the escaping of FileURL, so "%20" is a space again. A length of 0 makes curl
        // measure the text itself.
        const std::string path = TakeCurlText(curl_easy_unescape(nullptr, transfer.url.c_str() + fileScheme.size(), 0, nullptr));
        if (auto bytes = Files::Read(path))
            transfer.body = std::move(*bytes);
        else
            transfer.networkError = "Couldn't open file " + path;
        transfer.receivedBytes = std::ssize(transfer.body);
    }
};

std::unique_ptr<HttpBackend> installedHttpBackend;
}

void HttpForm::AddField(std::string name, std::string value)
{
    fields.push_back({std::move(name), std::move(value), "", ""});
}

void HttpForm::AddBinaryData(std::string name, std::string bytes, std::string fileName, std::string mimeType)
{
    fields.push_back({std::move(name), std::move(bytes), std::move(fileName), std::move(mimeType)});
}

void HttpBackend::Install(std::unique_ptr<HttpBackend> backend)
{
    // Destroys the previous backend, so references obtained from current end here. A null pointer
    // brings the built-in one back.
    installedHttpBackend = std::move(backend);
}

HttpBackend& HttpBackend::current()
{
    static SilentHttpBackend silent;
    return installedHttpBackend ? *installedHttpBackend : silent;
}

HttpRequest::HttpRequest(std::string url, bool post, HttpForm form, float timeoutSeconds)
    : transfer(std::make_shared<HttpTransfer>())
{
    transfer->url = std::move(url);
    transfer->post = post;
    transfer->form = std::move(form);
    transfer->timeoutSeconds = timeoutSeconds;

    // With an empty host setting the first folder of the path would be taken for a host and looked up.
    const std::string& address = transfer->url;
    const auto namesHost = [&](std::string_view scheme) {
        return address.starts_with(scheme) && address.size() > scheme.size() && address[scheme.size()] != '/';
    };
    if (address.starts_with(fileScheme) || namesHost("https://") || namesHost("http://"))
    {
        // All inputs must be in place by now, as the backend may finish the transfer within this
        // call.
        HttpBackend::current().Start(transfer);
        return;
    }
    // A bad address does not throw: it gives a finished request with a network error, which
    // callers handle like any other.
    transfer->networkError = "No host is set";
    transfer->done = true;
}

HttpRequest::~HttpRequest()
{
    // The pointer is empty once it has been moved from, and then there is nothing to cancel.
    // Otherwise this only raises a flag; a backend that keeps its share can still use the
    // transfer.
    if (transfer)
        transfer->cancelled = true;
}

HttpRequest HttpRequest::Get(std::string url, float timeoutSeconds)
{
    return {std::move(url), false, {}, timeoutSeconds};
}

HttpRequest HttpRequest::Post(std::string url, HttpForm form, float timeoutSeconds)
{
    return {std::move(url), true, std::move(form), timeoutSeconds};
}

std::string HttpRequest::EscapeURL(std::string_view text)
{
    // Empty text is answered here, because curl takes a length of 0 as a request to look for the
    // terminating zero, which a view need not have.
    return text.empty() ? "" : TakeCurlText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

std::string HttpRequest::FileURL(const std::filesystem::path& path)
{
    std::string url(fileScheme);
    for (const auto& part : std::filesystem::absolute(path).relative_path())
        url += "/" + EscapeURL(part.native());
    return url;
}

float HttpRequest::downloadProgress() const
{
    if (isDone())
        return 1.0f;
    const auto expected = static_cast<float>(transfer->expectedBytes);
    // Without a known size the progress stays 0 until the end. The limit of 1 covers a body longer
    // than announced.
    return expected > 0.0f ? std::min(static_cast<float>(downloadedBytes()) / expected, 1.0f) : 0.0f;
}

bool HttpRequest::isNetworkError() const
{
    return isDone() && !transfer->networkError.empty();
}

bool HttpRequest::isHttpError() const
{
    // The code reads as 0 until the transfer is done, so this is false while it runs.
    return responseCode() >= 400;
}

std::string HttpRequest::error() const
{
    // A network error takes precedence over a status the transfer may also hold.
    if (isNetworkError())
        return transfer->networkError;
    return isHttpError() ? fmt::format("HTTP {}", responseCode()) : "";
}

int HttpRequest::responseCode() const
{
    return isDone() ? transfer->status : 0;
}

std::string_view HttpRequest::body() const
{
    // The view points into the transfer's own body, so it must not outlive the transfer.
    return isDone() ? transfer->body : std::string_view();
}
}
