// The runtime's own analytics service's adapter: its fixed set of standard events, each with its arguments and an
// optional data map, and free custom events. The entries it adds to a report's own map stay there for the adapters
// after it.
#pragma once

#include <string>

#include "services/a_analytics_adapter.h"
#include "services/analytics/analytics_service.h"

namespace gh {

class EngineAnalyticsAdapter : public AAnalyticsAdapter {
 public:
  void OnGDPRDone() override;

  void OnLoading(QuorvelLoadingState, float) override {}
  void OnTutorial(QuorvelFTUEStep step) override;
  void OnInvestment(GameEra era, const InvestmentEntry& ie) override;
  void OnDorozevo(GameEra era, float version) override;
  void OnAchievement(GameEra era, const std::string& name, int tier, QuorvelAchievementState state) override;
  void OnReinvest(GameEra era, int count) override;
  void OnTimeTravel(GameEra fromEra, GameEra toEra) override;
  void OnTask(GameEra, TaskGoalType, const std::string&, QuorvelRewardType, int) override {}
  void OnDrone(GameEra, BoxState, QuorvelRewardType, int) override {}
  void OnAdInteract(GameEra era, MyAdLocation source, MyAdState state, QuorvelRewardType rewardType,
                    double rewardAmount, float timeOffline) override;
  void OnIAPVerified(GameEra, IAPSource, IAPsku, float) override {}
  void OnIAPSuccess(const PurchaseProduct&, IAPsku, const std::string&, const std::string&) override {}
  void OnResourceSink(GameEra era, QuorvelResourceName currencyName, float amount, const std::string& itemType,
                      const std::string& itemId) override;
  void OnResourceSource(GameEra era, QuorvelResourceName currencyName, float amount, const std::string& itemType,
                        const std::string& itemId) override;
  void OnPushNotificationEvent(QuorvelPushNotificationEvent pushEvent, const std::string& messageId) override;
  void OnScreenVisitEvent(const std::string& screenName, AnalyticsDataMap& eventData, float value) override;
  void OnStoreEvent(QuorvelStore store, QuorvelStoreAction storeAction, const std::string& itemId,
                    AnalyticsDataMap& eventData, float value) override;

  // A free event with its data.
  static void CustomEvent(const std::string& name, const AnalyticsDataMap& data);

 private:
  static void Standard(const char* event, nlohmann::ordered_json args, const AnalyticsDataMap* data);
  static void Item(const char* event, QuorvelResourceName currencyName, float amount, const std::string& itemId);
};

}  // namespace gh
