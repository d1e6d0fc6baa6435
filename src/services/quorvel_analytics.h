// The analytics hub: every part of the game reports what the player did here, one raising operation per kind of
// report, and the analytics adapters listen. Until consent no adapter listens, so a report goes nowhere and its caller
// carries on. The hub is also the one listener of the consent gate: on consent it starts the online services in order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/game_era.h"
#include "core/singleton.h"
#include "engine/scene/event.h"
#include "events/box_state.h"
#include "goals/task_goal_type.h"
#include "services/quorvel_analytics_types.h"

namespace gh {

struct InvestmentEntry;
enum class IAPSource : int32_t;
enum class IAPsku : int32_t;

class QuorvelAnalytics : public Singleton<QuorvelAnalytics> {
 public:
  // The kinds of report, each an event of handlers with its own arguments.
  using GDPREvent = Event<>;
  using LoadingEvent = Event<QuorvelLoadingState, float>;
  using TutorialEvent = Event<QuorvelFTUEStep>;
  using InvestmentEvent = Event<GameEra, const InvestmentEntry&>;
  using DorozevoEvent = Event<GameEra, float>;
  using AchievementEvent = Event<GameEra, const std::string&, int, QuorvelAchievementState>;
  using ReinvestEvent = Event<GameEra, int>;
  using TimeTravelEvent = Event<GameEra, GameEra>;
  using TaskEvent = Event<GameEra, TaskGoalType, const std::string&, QuorvelRewardType, int>;
  using DroneEvent = Event<GameEra, BoxState, QuorvelRewardType, int>;
  using AdInteractEvent = Event<GameEra, MyAdLocation, MyAdState, QuorvelRewardType, double, float>;
  using IAPVerifiedEvent = Event<GameEra, IAPSource, IAPsku, float>;
  using IAPSuccessEvent = Event<const PurchaseProduct&, IAPsku, const std::string&, const std::string&>;
  using ResourceSinkEvent = Event<GameEra, QuorvelResourceName, float, const std::string&, const std::string&>;
  using ResourceSourceEvent = ResourceSinkEvent;
  using PushNotificationEvent = Event<QuorvelPushNotificationEvent, const std::string&>;
  using ScreenVisitEvent = Event<const std::string&, AnalyticsDataMap&, float>;
  using StoreEvent = Event<QuorvelStore, QuorvelStoreAction, const std::string&, AnalyticsDataMap&, float>;

  // The reports, in their order. Adapters subscribe on consent.
  GDPREvent OnGDPRDone;
  LoadingEvent OnLoading;
  TutorialEvent OnTutorial;
  InvestmentEvent OnInvestment;
  DorozevoEvent OnDorozevo;
  AchievementEvent OnAchievement;
  ReinvestEvent OnReinvest;
  TimeTravelEvent OnTimeTravel;
  TaskEvent OnTask;
  DroneEvent OnDrone;
  AdInteractEvent OnAdInteract;
  IAPVerifiedEvent OnIAPVerified;
  IAPSuccessEvent OnIAPSuccess;
  ResourceSinkEvent OnResourceSink;
  ResourceSourceEvent OnResourceSource;
  PushNotificationEvent OnPushNotificationEvent;
  ScreenVisitEvent OnScreenVisitEvent;
  StoreEvent OnStoreEvent;

  float loadingTime = 0;
  bool isLoading = false;

  // The purchase service's mapping from a store product id to the product; set by the purchase service.
  std::function<std::optional<IAPsku>(const std::string& productId)> skuOfProduct;
  // The consent fan-out's later steps (ads, news, push, social, purchases): each service adds its start here.
  Event<> OnServicesStart;

  void Start() override;

  static void CompleteLoadingStep(QuorvelLoadingState state, float time);
  static void CompleteTutorialStep(QuorvelFTUEStep step);
  static void BuyInvestment(GameEra era, const InvestmentEntry& ie);
  static void BuyDorozevo(GameEra era, float version);
  static void TrackAchievement(GameEra era, const std::string& name, int tier, QuorvelAchievementState state);
  static void CompleteReinvest(GameEra era, int count);
  static void StartTimeTravel(GameEra fromEra, GameEra toEra);
  static void TrackTask(GameEra era, TaskGoalType name, const std::string& state, QuorvelRewardType rewardType,
                        int rewardAmount);
  static void TrackDrone(GameEra era, BoxState state, QuorvelRewardType rewardType, int rewardAmount);
  static void TrackAdInteract(GameEra era, MyAdLocation source, MyAdState state, QuorvelRewardType rewardType,
                              double rewardAmount, float timeOffline);
  static void IAPVerified(GameEra era, IAPSource source, IAPsku name, float usdPrice);
  static void IAPSuccess(const PurchaseProduct& product, const std::string& receiptData,
                         const std::string& androidSignature);
  static void ResourceSink(GameEra era, QuorvelResourceName currencyName, float amount, const std::string& itemType,
                           const std::string& itemId);
  static void ResourceSource(GameEra era, QuorvelResourceName currencyName, float amount, const std::string& itemType,
                             const std::string& itemId);
  static void PushNotification(QuorvelPushNotificationEvent pushEvent, std::optional<std::string> messageId = {});
  static void ScreenVisit(const std::string& screenName, AnalyticsDataMap* eventData, float value);
  static void Store(QuorvelStore store, QuorvelStoreAction storeAction, std::optional<std::string> itemId,
                    AnalyticsDataMap* eventData, float value);
  float LoadingTimeTracker(QuorvelLoadingState state);

  // The consent event's handler: the adapters first, then every online service in its order.
  void LocalOnGDPRDone();
};

}  // namespace gh
