/*
 * Turns the attribution service's JSON answer into a dictionary of the known keys and tells the
 * waiting handlers. Everything is static, so the program has one shared set of values, handlers
 * and one flag. Nothing here takes a lock, so calls must not overlap between threads.
 */
#include "services/analytics/CustomAppsFlyerTrackerCallbacks.h"

#include "engine/base/EnumNames.h"

#include <nlohmann/json.hpp>

namespace game
{
void CustomAppsFlyerTrackerCallbacks::onConversionDataSuccess(const std::string& conversionData)
{
    if (conversionData.empty())
        return;
    // With false as the last argument a malformed text yields a discarded value instead of an
    // exception. Such an answer leaves the earlier values in place.
    const nlohmann::json values = nlohmann::json::parse(conversionData, nullptr, false);
    if (values.is_discarded() || !values.is_object())
        return;
    ConversionData received;
    // Walks the enum by number, so the keys must run without gaps from 0 and adgroup_id must stay
    // the last.
    for (int index = 0; index <= static_cast<int>(ConversionKey::adgroup_id); ++index)
    {
        const auto key = static_cast<ConversionKey>(index);
        const auto found = values.find(engine::EnumName(key));
        std::string value;
        if (found != values.end() && found->is_string())
            value = found->get<std::string>();
        else if (found != values.end() && !found->is_null())
            value = found->dump();
        // Empty, null and absent values are left out, except that a missing media_source becomes
        // "Organic".
        if (!value.empty())
            received[key] = value;
        else if (key == ConversionKey::media_source)
            received[key] = "Organic";
    }
    conversionDataDict = std::move(received);
    InvokeAllHandlers();
    // Set after the handlers have run, so in the first round a handler added from inside another
    // is queued, not run at once.
    dataReceived = true;
}

void CustomAppsFlyerTrackerCallbacks::AddHandler(std::function<void()> handler)
{
    if (!handler)
        return;
    if (dataReceived && conversionDataDict)
        handler();
    else
        conversionDataReceivedHandlers.push_back(std::move(handler));
}

void CustomAppsFlyerTrackerCallbacks::InvokeAllHandlers()
{
    // A handler may add another; it runs at the next arrival.
    const auto handlers = conversionDataReceivedHandlers;
    for (const auto& handler : handlers)
        if (handler)
            handler();
}

void CustomAppsFlyerTrackerCallbacks::Reset()
{
    // AddHandler tests this flag as well as the dictionary, which is emptied below but still
    // exists, so new handlers wait again.
    dataReceived = false;
    if (conversionDataDict)
        conversionDataDict->clear();
    conversionDataReceivedHandlers.clear();
}
}
