/*
 * Turns level-ups and store purchases into Facebook reports, and facts about the player and device
 * into metadata for the Engine link. Each method builds a flat list of key and value pairs and
 * hands it to a ServiceLink, which passes it on at once. Both kinds of purchase start from one
 * shared list of identifiers and add the price data to it. The level-up goes out for an
 * authenticated player only; purchases make no such test.
 */
#include "services/analytics/StatisticSenders.h"

#include "debug/DebugMode.h"
#include "services/social/FacebookAPIController.h"
#include "state/PlayingData.h"

namespace game
{
void FacebookStatisticSender::LevelUp(const std::string& /*eventName*/, int level, const GameResources& resources)
{
    if (!FacebookAPIController::instance().authenticated())
        return;
    ServiceParameters parameters;
    for (const auto& [key, value] : resources.GetStringIntDictionary())
        parameters.emplace_back(key, value);
    // A resource that is itself named fb_level would leave two such entries, so it is dropped
    // first: at level 7, coins 120 and fb_level 6 become coins 120, fb_level 7 and valueToSum 7.0.
    std::erase_if(parameters, [](const auto& entry) { return entry.first == "fb_level"; });
    parameters.emplace_back("fb_level", level);
    parameters.emplace_back("valueToSum", static_cast<double>(level));
    link.Send("appEvent", "fb_mobile_level_achieved", std::move(parameters));
}

ServiceParameters FacebookStatisticSender::Purchase(const std::string& productId) const
{
    return {
        {"playerId", PlayingData::instance().GetPlayerId()}, {"deviceId", PlayingData::instance().deviceId()}, {"id", productId}};
}

void FacebookStatisticSender::PurchaseMarketItem(const std::string& /*eventName*/, const std::string& source,
                                                 const std::string& productId, const std::string& /*transactionId*/,
                                                 float productPrice, const std::string& isoCode)
{
    ServiceParameters parameters = Purchase(productId);
    parameters.emplace_back("destination", source);
    parameters.emplace_back("debug", DebugMode::enabled());
    parameters.emplace_back("amount", static_cast<double>(productPrice));
    parameters.emplace_back("currency", isoCode);
    link.Send("purchase", productId, std::move(parameters));
}

void FacebookStatisticSender::PurchaseSafe(const std::string& productId, const std::string& /*transactionId*/,
                                           int /*purchaseAmount*/, float productPrice, const std::string& isoCode)
{
    // Builds the same report as a market item, less the destination, since no source reaches this
    // method.
    ServiceParameters parameters = Purchase(productId);
    parameters.emplace_back("debug", DebugMode::enabled());
    parameters.emplace_back("amount", static_cast<double>(productPrice));
    parameters.emplace_back("currency", isoCode);
    link.Send("purchase", productId, std::move(parameters));
}

void EngineStatisticSender::SetPlayerId(int playerId)
{
    ServiceLink("Engine").Send("metadata", "server_uid", {{"server_uid", std::to_string(playerId)}});
}

void EngineStatisticSender::SetPlayerQuality(const std::string& bundlePack, int ram)
{
    // The listener is shared by all links, so even a link that lives for one call reaches it.
    const ServiceLink crashReports("Engine");
    crashReports.Send("metadata", "bundle_pack", {{"bundle_pack", bundlePack}});
    crashReports.Send("metadata", "ram", {{"ram", std::to_string(ram)}});
}
}
