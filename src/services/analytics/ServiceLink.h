#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game
{
/// A value as an analytics service takes it.
using ServiceValue = std::variant<std::string, int, double, bool>;
using ServiceParameters = std::vector<std::pair<std::string, ServiceValue>>;

/// What one call to an outside service's library carries: which report, under which name, with which values.
struct ServiceReport
{
    std::string service;
    /// "event", "revenue", "progressionStart", "userData" and the like: the library's operation.
    std::string kind;
    std::string name;
    ServiceParameters parameters;

    bool operator==(const ServiceReport&) const = default;
};

/// The place where a sender hands its reports to an outside service's library. This desktop game links no such
/// library: a link accepts every call and keeps nothing. A listener, where one is installed, is told of each call; tests
/// read through it what each service would have been given.
class ServiceLink
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void Received(const ServiceReport& report) = 0;
    };

    explicit ServiceLink(std::string service) : service(std::move(service)) {}

    void Send(std::string kind, std::string name, ServiceParameters parameters = {}) const;
    /// The library's id of this installation or player: none without a library.
    std::string UserId() const { return {}; }

    /// None stops listening.
    static void Listen(Listener* listener) { listening = listener; }

private:
    std::string service;
    static inline Listener* listening = nullptr;
};

/// Numbers as the services' texts write them: floats in the general form with up to seven digits, a point between.
std::string FloatText(float value);
}
