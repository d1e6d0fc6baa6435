// The game-analytics service's adapter: design events (a colon-separated id with an optional number), progression
// events, resource flows of Deraravuv and real-money business events.
#pragma once

#include <optional>
#include <string>

#include "services/a_analytics_adapter.h"

namespace gh {

// Has no fields of its own, and its helpers are static, so a report depends only on its arguments
// and on the game's current values.
class GameFlowAnalyticsAdapter : public AAnalyticsAdapter {
 public:
  // Also passes the call on to the base class, which an override that replaces this one has to
  // keep doing.
  void OnGDPRDone() override;
  // ":" and each entry's value, for the first maxDimensions entries (at least one when there is any).
  static std::string BuildPathFromDict(const AnalyticsDataMap& eventData, int maxDimensions);

  // The empty overrides in this class, for loading, tasks, drones and verified purchases, mean
  // that those reports send nothing to this service.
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
  // The receipt and the signature are forwarded as they come, with no check here.
  void OnIAPSuccess(const PurchaseProduct& product, IAPsku sku, const std::string& receiptData,
                    const std::string& androidSignature) override;
  void OnResourceSink(GameEra era, QuorvelResourceName currencyName, float amount, const std::string& itemType,
                      const std::string& itemId) override;
  void OnResourceSource(GameEra era, QuorvelResourceName currencyName, float amount, const std::string& itemType,
                        const std::string& itemId) override;
  void OnPushNotificationEvent(QuorvelPushNotificationEvent pushEvent, const std::string& messageId) override;
  // The map is a non-const reference to match the base class's signature; this adapter and its
  // store handler only read it.
  void OnScreenVisitEvent(const std::string& screenName, AnalyticsDataMap& eventData, float value) override;
  void OnStoreEvent(QuorvelStore store, QuorvelStoreAction storeAction, const std::string& itemId,
                    AnalyticsDataMap& eventData, float value) override;

 private:
  // Pass std::nullopt for an event that has no number, since 0 would be sent as a real value.
  static void Design(const std::string& id, std::optional<double> value);
  // An empty p3 means two levels; p1 and p2 are sent even if empty.
  static void Progression(const std::string& p1, const std::string& p2, const std::string& p3 = {});
  // The flow is the literal "Sink" or "Source", depending on the calling handler.
  static void Resource(const char* flow, QuorvelResourceName currencyName, float amount, const std::string& itemType,
                       const std::string& itemId);
};

}  // namespace gh
