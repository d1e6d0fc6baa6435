/*
 * Turns game reports into calls for the "gameflow" service. Handlers mostly build an id or a set
 * of levels and hand it to one of three helpers, Design, Progression or Resource, which shape the
 * JSON content and pass it to analytics::Send; a successful purchase is sent directly as a
 * "business" call. Screen and store reports add values from their data map to the id through
 * BuildPathFromDict, so the order of the map's entries matters. No state is kept between reports.
 */
#include "services/analytics/game_flow_analytics_adapter.h"

#include <cmath>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/iap_sku.h"
#include "core/iap_source.h"
#include "data/investment_entry.h"
#include "engine/base/composite_format.h"
#include "services/analytics/analytics_service.h"
#include "services/my_analytics.h"

namespace gh {

// The initialize call goes out first, so design events forwarded by the subscription below come
// after it. One debug switch sets both logging flags.
void GameFlowAnalyticsAdapter::OnGDPRDone() {
  D::Log("GameFlowAnalyticsAdapter Initializing...");
  const bool info = GameVars::Switches().DebugMenu;
  analytics::Send("gameflow", "initialize", {{"infoLogEditor", info}, {"infoLogBuild", info}});
  // The design events that the hub does not model (campaign clicks, shares) come straight from MyAnalytics.
  if (MyAnalytics* direct = MyAnalytics::InstanceIfAny())
    direct->OnDesignEvent.Subscribe(*this, [](const std::string& id) { Design(id, std::nullopt); });
  AAnalyticsAdapter::OnGDPRDone();
}

// The keys are dropped and only the values count: entries with the values a, b, c and d and a
// limit of 3 give ":a:b:c". An empty value still adds its colon, so the later values keep their
// positions. An empty map gives an empty path.
std::string GameFlowAnalyticsAdapter::BuildPathFromDict(const AnalyticsDataMap& eventData, int maxDimensions) {
  std::string path;
  int taken = 0;
  for (const auto& [key, value] : eventData) {
    path += ":" + analytics::ValueText(value);
    if (++taken >= maxDimensions) break;
  }
  return path;
}

// Without a value the "value" key is absent, which differs from sending 0.
void GameFlowAnalyticsAdapter::Design(const std::string& id, std::optional<double> value) {
  nlohmann::ordered_json content{{"id", id}};
  if (value) content["value"] = *value;
  analytics::Send("gameflow", "design", std::move(content));
}

// Every progression is sent with the status "Complete". An empty third level is left out of the
// content, so callers with two levels just omit it.
void GameFlowAnalyticsAdapter::Progression(const std::string& p1, const std::string& p2, const std::string& p3) {
  nlohmann::ordered_json content{{"status", "Complete"}, {"progression01", p1}, {"progression02", p2}};
  if (!p3.empty()) content["progression03"] = p3;
  analytics::Send("gameflow", "progression", std::move(content));
}

// Filters here for both directions, so that sinks and sources of other currencies are dropped
// without a call.
void GameFlowAnalyticsAdapter::Resource(const char* flow, QuorvelResourceName currencyName, float amount,
                                        const std::string& itemType, const std::string& itemId) {
  if (currencyName != QuorvelResourceName::Deraravuv) return;
  analytics::Send(
      "gameflow", "resource",
      {{"flow", flow}, {"currency", "Deraravuv"}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

// The step is in the id twice, as its number and as the enumerator itself, and the play time in
// seconds is the event's value.
void GameFlowAnalyticsAdapter::OnTutorial(QuorvelFTUEStep step) {
  Design(Format("FTUE:{0}:{1}", static_cast<int>(step), step), analytics::TimePlayed());
}

// The era is part of the first level, so each era has a progression of its own. Level 3 with a
// quantity of 25 gives "Investment_" and the era's name, then "3", then "25".
void GameFlowAnalyticsAdapter::OnInvestment(GameEra era, const InvestmentEntry& ie) {
  if (analytics::HasReinvested()) return;
  Progression("Investment_" + std::string(EnumName(era)), std::to_string(ie.level), std::to_string(ie.qty));
}

void GameFlowAnalyticsAdapter::OnDorozevo(GameEra era, float version) {
  if (analytics::HasReinvested()) return;
  Progression("Dorozevo_" + std::string(EnumName(era)), analytics::VersionText(version));
}

void GameFlowAnalyticsAdapter::OnAchievement(GameEra, const std::string& name, int tier,
                                             QuorvelAchievementState state) {
  Design(Format("Achievement:{0}:{1}:{2}", name, tier, state), std::nullopt);
}

// Reported whether or not HasReinvested holds, unlike the two progressions above.
void GameFlowAnalyticsAdapter::OnReinvest(GameEra era, int count) {
  Progression("Reinvest_" + std::string(EnumName(era)), std::to_string(count));
}

void GameFlowAnalyticsAdapter::OnTimeTravel(GameEra, GameEra toEra) {
  Design(Format("TimeTravel:{0}", toEra), std::nullopt);
}

void GameFlowAnalyticsAdapter::OnAdInteract(GameEra, MyAdLocation source, MyAdState state, QuorvelRewardType rewardType,
                                            double rewardAmount, float timeOffline) {
  // An event has room for one number: the time offline for offlineDouble, the reward for other
  // sources. The reward is narrowed to float first, so large amounts lose digits: 16777217 becomes
  // 16777216.
  const double number = source == MyAdLocation::offlineDouble ? double(timeOffline) : double(float(rewardAmount));
  Design(Format("AdInteract:{0}:{1}:{2}", source, rewardType, state), number);
}

void GameFlowAnalyticsAdapter::OnIAPSuccess(const PurchaseProduct& product, IAPsku sku, const std::string& receiptData,
                                            const std::string& androidSignature) {
  char* end = nullptr;
  // strtod reads the leading number of the price text and gives 0 if there is none, so such a
  // purchase is still sent, with an amount of 0.
  const double price = std::strtod(product.price.c_str(), &end);
  analytics::Send("gameflow", "business",
                  {{"store", "GooglePlay"},
                   {"currency", product.currency},
                   {"amount", int64_t(std::trunc(price * 100))},
                   {"itemType", EnumName(sku)},
                   {"itemId", product.id},
                   {"cartType", EnumName(IAPSource::none)},
                   {"receipt", receiptData},
                   {"signature", androidSignature}});
}

void GameFlowAnalyticsAdapter::OnResourceSink(GameEra, QuorvelResourceName currencyName, float amount,
                                              const std::string& itemType, const std::string& itemId) {
  Resource("Sink", currencyName, amount, itemType, itemId);
}

void GameFlowAnalyticsAdapter::OnResourceSource(GameEra, QuorvelResourceName currencyName, float amount,
                                                const std::string& itemType, const std::string& itemId) {
  Resource("Source", currencyName, amount, itemType, itemId);
}

// The message id becomes a third part of the id only when there is one, which avoids an id that
// ends in a bare colon.
void GameFlowAnalyticsAdapter::OnPushNotificationEvent(QuorvelPushNotificationEvent pushEvent,
                                                       const std::string& messageId) {
  Design(messageId.empty() ? Format("PushNotification:{0}", pushEvent)
                           : Format("PushNotification:{0}:{1}", pushEvent, messageId),
         analytics::TimePlayed());
}

void GameFlowAnalyticsAdapter::OnScreenVisitEvent(const std::string& screenName, AnalyticsDataMap& eventData,
                                                  float value) {
  // Up to three map values follow the screen name. The path brings its own leading colons, hence
  // no colon between {0} and {1}.
  Design(Format("ScreenVisit:{0}{1}", screenName, BuildPathFromDict(eventData, 3)), value);
}

void GameFlowAnalyticsAdapter::OnStoreEvent(QuorvelStore store, QuorvelStoreAction storeAction,
                                            const std::string& itemId, AnalyticsDataMap& eventData, float value) {
  std::string id = Format("{0}:{1}", storeAction == QuorvelStoreAction::open ? "StoreOpen" : "StoreClick", store);
  // An item id takes the place of one map value, so at most three parts follow the store in either
  // case. Item x with the values a, b and c ends in ":x:a:b"; without an item the ending is
  // ":a:b:c".
  id += itemId.empty() ? BuildPathFromDict(eventData, 3) : ":" + itemId + BuildPathFromDict(eventData, 2);
  Design(id, value);
}

}  // namespace gh
