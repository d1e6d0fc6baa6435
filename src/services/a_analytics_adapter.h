// Base of the analytics adapters, one per analytics service. From the scene's start an adapter listens for consent;
// only then does it start its service (in the derived class) and subscribe to the hub's 17 reports, in a fixed order.
// Torn down, it unsubscribes from everything.
#pragma once

#include <string>

#include "core/singleton.h"
#include "services/quorvel_analytics.h"

namespace gh {

// What an analytics adapter takes: every report but the push messages. Nothing calls an adapter through it; the
// hub's events reach the adapters.
class IAnalyticsAdapter {
 public:
  virtual ~IAnalyticsAdapter() = default;
  virtual void OnGDPRDone() = 0;
  virtual void OnLoading(QuorvelLoadingState state, float time) = 0;
  virtual void OnTutorial(QuorvelFTUEStep step) = 0;
  virtual void OnInvestment(GameEra era, const InvestmentEntry& ie) = 0;
  virtual void OnDorozevo(GameEra era, float version) = 0;
  virtual void OnAchievement(GameEra era, const std::string& name, int tier, QuorvelAchievementState state) = 0;
  virtual void OnReinvest(GameEra era, int count) = 0;
  virtual void OnTimeTravel(GameEra fromEra, GameEra toEra) = 0;
  virtual void OnTask(GameEra era, TaskGoalType name, const std::string& state, QuorvelRewardType rewardType,
                      int rewardAmount) = 0;
  virtual void OnDrone(GameEra era, BoxState state, QuorvelRewardType rewardType, int rewardAmount) = 0;
  virtual void OnAdInteract(GameEra era, MyAdLocation source, MyAdState state, QuorvelRewardType rewardType,
                            double rewardAmount, float timeOffline) = 0;
  virtual void OnIAPVerified(GameEra era, IAPSource source, IAPsku name, float usdPrice) = 0;
  virtual void OnIAPSuccess(const PurchaseProduct& product, IAPsku sku, const std::string& receiptData,
                            const std::string& androidSignature) = 0;
  virtual void OnResourceSink(GameEra era, QuorvelResourceName currencyName, float amount, const std::string& itemType,
                              const std::string& itemId) = 0;
  virtual void OnResourceSource(GameEra era, QuorvelResourceName currencyName, float amount,
                                const std::string& itemType, const std::string& itemId) = 0;
  virtual void OnScreenVisitEvent(const std::string& screenName, AnalyticsDataMap& eventData, float value) = 0;
  virtual void OnStoreEvent(QuorvelStore store, QuorvelStoreAction storeAction, const std::string& itemId,
                            AnalyticsDataMap& eventData, float value) = 0;
};

class AAnalyticsAdapter : public Component, public IAnalyticsAdapter {
 public:
  ~AAnalyticsAdapter() override;

  // The push messages, which the interface leaves out.
  virtual void OnPushNotificationEvent(QuorvelPushNotificationEvent pushEvent, const std::string& messageId) = 0;

  // The scene's start: listen for consent.
  void Start() override;
  // Consent: a derived adapter starts its service and then calls this.
  void OnGDPRDone() override;

 protected:
  static std::string GetLowercasePropertyName(QuorvelPropertyName name);
  static std::string GetLowercaseEventName(QuorvelEventType type);

 private:
  void SubscribeToEvents();
  void UnsubscribeToEvents();
};

}  // namespace gh
