/*
 * Serves HTTPS on the loopback address for a test. The constructor makes a self-signed
 * certificate, hands it to the server and writes it as PEM to a temporary folder; Start then binds
 * a port, listens on a thread of its own and gives the game an HTTP backend that trusts that PEM
 * file. StepUntilNetwork steps the game's loop while the exchange takes its real time.
 */
#include "support/LoopbackServer.h"

#include "engine/platform/Http.h"
#include "engine/scene/Loop.h"

#include <csignal>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace support
{
LoopbackServer::LoopbackServer()
{
    // The server writes to connections that the game has given up.
    std::signal(SIGPIPE, SIG_IGN);

    constexpr long hour = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -hour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), hour);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file((folder.path() / "server.pem").c_str(), "w"), &BIO_free);
    // The certificate is its own issuer, so a client that trusts this file needs no other
    // authority.
    PEM_write_bio_X509(file.get(), certificate.get());
    server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

LoopbackServer::~LoopbackServer()
{
    engine::HttpBackend::Install(nullptr);
    Stop();
}

void LoopbackServer::Start()
{
    setenv("no_proxy", "127.0.0.1", 1);
    address = "127.0.0.1:" + std::to_string(server->bind_to_any_port("127.0.0.1"));
    listener = std::jthread([this] { server->listen_after_bind(); });
    // Without this wait, Start could return before the listener thread serves anything.
    while (!server->is_running())
        std::this_thread::yield();
    engine::HttpBackend::Install(
        engine::HttpBackend::MakeReal({.trustedCertificates = folder.path() / "server.pem", .stallSeconds = 1}));
}

void LoopbackServer::Stop()
{
    // A test may stop the server itself; the destructor's second call then finds no thread to join
    // and returns here.
    if (!listener.joinable())
        return;
    server->stop();
    listener.join();
}

bool StepUntilNetwork(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    // The condition is asked before the first step, so one that already holds costs no step.
    for (const auto end = std::chrono::steady_clock::now() + 30s; !condition(); std::this_thread::sleep_for(1ms))
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        engine::Loop::Step();
    }
    return true;
}
}
