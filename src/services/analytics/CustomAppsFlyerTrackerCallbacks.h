#pragma once

#include "services/StatisticSenderHandle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game
{
/// Receives the install's attribution values from the attribution service, keeps them for the run and hands them to
/// whoever asked. Without the service's library nothing ever arrives.
class CustomAppsFlyerTrackerCallbacks
{
public:
    /// The library's answer with the attribution values as a JSON object of texts.
    static void onConversionDataSuccess(const std::string& conversionData);
    // The library's other answers change nothing.
    static void onConversionDataFail(const std::string& /*error*/) {}
    static void onAppOpenAttribution(const std::string& /*attributionData*/) {}
    static void onAppOpenAttributionFailure(const std::string& /*error*/) {}

    /// Runs the handler at once when the values have come, else keeps it for every later arrival.
    static void AddHandler(std::function<void()> handler);
    static void InvokeAllHandlers();
    /// Forgets the values and the handlers, as when the receiver goes.
    static void Reset();

    static bool DataReceived() { return dataReceived; }
    static const std::optional<ConversionData>& ConversionDataDict() { return conversionDataDict; }

private:
    static inline bool dataReceived = false;
    static inline std::optional<ConversionData> conversionDataDict;
    static inline std::vector<std::function<void()>> conversionDataReceivedHandlers;
};
}
