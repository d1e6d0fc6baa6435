// The event-tracking service's adapter: each of the hub's reports becomes one named event ("V3_" and the report's
// kind in lower case) with a flat, ordered map of text parameters. It starts the service's session on consent.
#pragma once

#include <string>

#include "platform/config.h"
#include "services/a_analytics_adapter.h"
#include "services/analytics/analytics_service.h"

namespace gh {

class TrackerAnalyticsAdapter : public AAnalyticsAdapter {
 public:
  // Issued by the tracking service: 20 upper-case letters and digits.
  static constexpr Setting<std::string> kApiKey{"analytics.trackerApiKey", "GLIMMERHOARDLOCAL001",
                                                "The event-tracking service's API key"};
  static constexpr const char* prefixVer = "V3_";
  bool debugMode = false;

  void OnGDPRDone() override;
  void LogTrackerEvent(QuorvelEventType eventType, const AnalyticsParams& valuePairs, bool timed);
  // An event without parameters, named by the type's declared name alone.
  void LogTrackerEvent(QuorvelEventType eventType, bool timed);

  void OnLoading(QuorvelLoadingState state, float time) override;
  void OnTutorial(QuorvelFTUEStep step) override;
  void OnInvestment(GameEra era, const InvestmentEntry& ie) override;
  void OnDorozevo(GameEra era, float version) override;
  void OnAchievement(GameEra era, const std::string& name, int tier, QuorvelAchievementState state) override;
  void OnReinvest(GameEra era, int count) override;
  void OnTimeTravel(GameEra fromEra, GameEra toEra) override;
  void OnTask(GameEra era, TaskGoalType name, const std::string& state, QuorvelRewardType rewardType,
              int rewardAmount) override;
  void OnDrone(GameEra era, BoxState state, QuorvelRewardType rewardType, int rewardAmount) override;
  void OnAdInteract(GameEra era, MyAdLocation source, MyAdState state, QuorvelRewardType rewardType,
                    double rewardAmount, float timeOffline) override;
  void OnIAPVerified(GameEra era, IAPSource source, IAPsku name, float usdPrice) override;
  void OnIAPSuccess(const PurchaseProduct&, IAPsku, const std::string&, const std::string&) override {}
  void OnResourceSink(GameEra era, QuorvelResourceName currencyName, float amount, const std::string& itemType,
                      const std::string& itemId) override;
  void OnResourceSource(GameEra era, QuorvelResourceName currencyName, float amount, const std::string& itemType,
                        const std::string& itemId) override;
  void OnPushNotificationEvent(QuorvelPushNotificationEvent pushEvent, const std::string& messageId) override;
  void OnScreenVisitEvent(const std::string& screenName, AnalyticsDataMap& eventData, float value) override;
  void OnStoreEvent(QuorvelStore store, QuorvelStoreAction storeAction, const std::string& itemId,
                    AnalyticsDataMap& eventData, float value) override;

 private:
  void Resource(QuorvelEventType type, GameEra era, QuorvelResourceName currencyName, float amount,
                const std::string& itemType, const std::string& itemId);
  static std::string Key(QuorvelPropertyName name) { return GetLowercasePropertyName(name); }
};

}  // namespace gh
