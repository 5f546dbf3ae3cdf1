/*
 * Carries HTTP and file transfers over libcurl, one thread for each. `Start` drops the workers
 * whose transfers are done, then launches a thread that builds a `CurlExchange`, runs it and sets
 * `done`. The exchange turns the transfer into curl options, and `Receive` appends the arriving
 * bytes to the shared `HttpTransfer`. Caller and thread meet only in that object: its atomics may
 * be read at any time, its plain answer fields only after `done`. The worker list has no lock, so
 * `Start` and the destructor must not run at the same time.
 */
#include "engine/platform/Http.h"

#include <algorithm>
#include <curl/curl.h>
#include <list>
#include <thread>

namespace engine
{
namespace
{
/// Runs one transfer to its end, on the calling thread.
class CurlExchange
{
public:
    CurlExchange(HttpTransfer& transfer, const HttpBackend::Options& options) : transfer(transfer)
    {
        Set(CURLOPT_URL, transfer.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https,file");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_MAXREDIRS, mostRedirects);
        // Keeps curl from using signals for its time-outs, which would be unsound with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // curl keeps the pointer and doesn't copy the list, so `headers` must live as long as the
        // handle uses it.
        Set(CURLOPT_HTTPHEADER, headers.get());
        Set(CURLOPT_ERRORBUFFER, errorText);
        Set(CURLOPT_WRITEFUNCTION, &CurlExchange::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // 2.5 seconds become 2500; 0 stays 0, which curl takes as no limit.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.timeoutSeconds * 1000.0f));
        Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(options.stallSeconds));
        // Together with the limit below: less than one byte a second for `stallSeconds` on end
        // gives the transfer up, however long the whole may take.
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.stallSeconds));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        if (!options.trustedCertificates.empty())
            Set(CURLOPT_CAINFO, options.trustedCertificates.c_str());
        if (!transfer.post)
            return;
        // Also true of a form without fields, which is then posted with an empty encoded body.
        if (std::ranges::all_of(transfer.form.fields, &std::string::empty, &HttpForm::Field::fileName))
            AttachEncodedForm();
        else
            AttachMultipartForm();
    }

    void Run()
    {
        const CURLcode result = Perform();
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        transfer.status = static_cast<int>(status);
        if (result != CURLE_OK)
            transfer.networkError = *errorText ? errorText : curl_easy_strerror(result);
    }

private:
    static constexpr long mostRedirects = 5;
    static constexpr int cancelCheckMilliseconds = 50;
    // 1 GiB, or 1,073,741,824 bytes; a body of just that size still passes.
    static constexpr std::size_t largestBody = std::size_t{1} << 30;

    void Set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    void AttachEncodedForm()
    {
        std::string text;
        // Fields "a b" = "1" and "c" = "2" give "a%20b=1&c=2". Order and repeated names are kept.
        for (const auto& field : transfer.form.fields)
            text += (text.empty() ? "" : "&") + HttpRequest::EscapeURL(field.name) + "=" + HttpRequest::EscapeURL(field.value);
        // The copying option is needed because `text` ends with this method. It measures up to the
        // first zero byte, which escaped text can't contain. Setting it also makes the request a
        // POST.
        Set(CURLOPT_COPYPOSTFIELDS, text.c_str());
    }

    void AttachMultipartForm()
    {
        multipart.reset(curl_mime_init(easy.get()));
        for (const auto& field : transfer.form.fields)
        {
            curl_mimepart* part = curl_mime_addpart(multipart.get());
            curl_mime_name(part, field.name.c_str());
            // The explicit size lets the value hold zero bytes; curl copies the data into the
            // part.
            curl_mime_data(part, field.value.data(), field.value.size());
            if (field.fileName.empty())
                continue;
            curl_mime_filename(part, field.fileName.c_str());
            curl_mime_type(part, field.mimeType.c_str());
        }
        Set(CURLOPT_MIMEPOST, multipart.get());
    }

    /// Through the multi interface, because only that can be left promptly when the request is abandoned.
    CURLcode Perform()
    {
        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
        curl_multi_add_handle(multi.get(), easy.get());
        int running = 1;
        // Each round does what work is ready, then sleeps until a socket stirs or 50 ms pass, so a
        // cancelled transfer is noticed within about that time.
        while (!transfer.cancelled && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
            curl_multi_poll(multi.get(), nullptr, 0, cancelCheckMilliseconds, nullptr);
        int queued = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
        // No message is queued when the loop was left early by cancelling or a failure of the
        // multi handle; that counts as aborted. The result is copied out here because removing the
        // handle invalidates `outcome`.
        const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy.get());
        return result;
    }

    // Called by curl on the worker's thread. The unnamed size is 1 by curl's contract, so `count`
    // is in bytes. Returning another number than `count` makes curl end the transfer with a write
    // error, which is how an oversized body is refused.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* exchange)
    {
        auto& self = *static_cast<CurlExchange*>(exchange);
        if (self.transfer.body.size() + count > largestBody)
            return 0;
        curl_off_t expected = 0;
        // Gives -1 when the server states no length, so `expectedBytes` can be negative.
        curl_easy_getinfo(self.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        self.transfer.body.append(bytes, count);
        self.transfer.expectedBytes = expected;
        self.transfer.receivedBytes = std::ssize(self.transfer.body);
        return count;
    }

    HttpTransfer& transfer;
    char errorText[CURL_ERROR_SIZE] = {};
    // An empty "Expect" spares uploads the 100-continue round trip.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{curl_slist_append(nullptr, "Expect:"),
                                                                        &curl_slist_free_all};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> multipart{nullptr, &curl_mime_free};
    // Declared last so that it is destroyed first: the header list, the form and the error buffer
    // that it points to outlive it.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
};

/// Gives each transfer a thread, so that neither name look-ups nor a slow disk hold up a frame.
class CurlHttpBackend final : public HttpBackend
{
public:
    explicit CurlHttpBackend(Options options) : options(std::move(options)) { curl_global_init(CURL_GLOBAL_DEFAULT); }

    ~CurlHttpBackend() override
    {
        // All are flagged before any is joined, so they wind down side by side rather than one
        // poll interval after another. Clearing the list joins the threads, and only then may
        // curl's global state go.
        for (const auto& worker : workers)
            worker.transfer->cancelled = true;
        workers.clear();
        curl_global_cleanup();
    }

    void Start(std::shared_ptr<HttpTransfer> transfer) override
    {
        // Erasing a worker joins its thread. That hardly waits, as setting `done` is the last
        // thing the thread does.
        workers.remove_if([](const Worker& worker) { return worker.transfer->done.load(); });
        workers.push_back({transfer, std::jthread([this, transfer] {
                               CurlExchange(*transfer, options).Run();
                               // Must stay last: the atomic store publishes the plain fields
                               // `status`, `body` and `networkError` to whoever reads `done` as
                               // true.
                               transfer->done = true;
                           })});
    }

private:
    struct Worker
    {
        std::shared_ptr<HttpTransfer> transfer;
        // Declared after `transfer`, so it is joined before the worker lets go of its transfer.
        std::jthread thread;
    };

    const Options options;
    std::list<Worker> workers;
};
}

std::unique_ptr<HttpBackend> HttpBackend::MakeReal(Options options)
{
    return std::make_unique<CurlHttpBackend>(std::move(options));
}

std::unique_ptr<HttpBackend> HttpBackend::MakeReal()
{
    return MakeReal(Options());
}
}
