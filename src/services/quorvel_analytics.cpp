/*
 * Relays gameplay reports to whichever handlers have subscribed, and turns the player's consent
 * into an ordered start-up. The static reporting calls mostly pass their arguments straight to one
 * event of the single hub; purchases, push messages, screens and stores first look up or fill in
 * an argument. Consent arrives through the handler attached in Start, which wakes the adapters
 * before the services, so that a report raised by a starting service already finds its listeners.
 * Nothing here stores a report for later.
 */
#include "services/quorvel_analytics.h"

#include "engine/scene/scene.h"
#include "services/gdpr_accept.h"
#include "services/my_analytics.h"

namespace gh {

void QuorvelAnalytics::Start() {
  // The gate is looked up once, here. With no gate in the scene at this moment LocalOnGDPRDone is
  // not attached, and this class starts neither adapters nor services by itself.
  if (GDPRAccept* consent = GDPRAccept::InstanceIfAny())
    consent->OnGDPRDone.Subscribe(*this, &QuorvelAnalytics::LocalOnGDPRDone);
}

void QuorvelAnalytics::LocalOnGDPRDone() {
  // Has to stay ahead of OnServicesStart: adapters subscribe to the reports when consent comes, so
  // with the order reversed a report raised during a service's start would miss them.
  OnGDPRDone.Raise();
  if (MyAnalytics* direct = MyAnalytics::InstanceIfAny()) direct->OnGDPRDone();
  // Ads, the news session, push, the social network with the game services, and purchases, in that order: each
  // service subscribes here in that order when the scene is built.
  OnServicesStart.Raise();
}

// Each report goes to whoever listens; with no hub in the scene it goes nowhere.
namespace {
// Args is deduced from the event alone and Values from the call alone, so the two need not match
// exactly: a std::string variable can feed an event declared with const std::string&.
template <class... Args, class... Values>
void Raise(Event<Args...> QuorvelAnalytics::*event, Values&&... values) {
  if (QuorvelAnalytics* hub = QuorvelAnalytics::InstanceIfAny()) (hub->*event).Raise(std::forward<Values>(values)...);
}
}  // namespace

void QuorvelAnalytics::CompleteLoadingStep(QuorvelLoadingState state, float time) {
  Raise(&QuorvelAnalytics::OnLoading, state, time);
}
void QuorvelAnalytics::CompleteTutorialStep(QuorvelFTUEStep step) { Raise(&QuorvelAnalytics::OnTutorial, step); }
void QuorvelAnalytics::BuyInvestment(GameEra era, const InvestmentEntry& ie) {
  Raise(&QuorvelAnalytics::OnInvestment, era, ie);
}
void QuorvelAnalytics::BuyDorozevo(GameEra era, float version) { Raise(&QuorvelAnalytics::OnDorozevo, era, version); }
void QuorvelAnalytics::TrackAchievement(GameEra era, const std::string& name, int tier, QuorvelAchievementState state) {
  Raise(&QuorvelAnalytics::OnAchievement, era, name, tier, state);
}
void QuorvelAnalytics::CompleteReinvest(GameEra era, int count) { Raise(&QuorvelAnalytics::OnReinvest, era, count); }
void QuorvelAnalytics::StartTimeTravel(GameEra fromEra, GameEra toEra) {
  Raise(&QuorvelAnalytics::OnTimeTravel, fromEra, toEra);
}
void QuorvelAnalytics::TrackTask(GameEra era, TaskGoalType name, const std::string& state, QuorvelRewardType rewardType,
                                 int rewardAmount) {
  Raise(&QuorvelAnalytics::OnTask, era, name, state, rewardType, rewardAmount);
}
void QuorvelAnalytics::TrackDrone(GameEra era, BoxState state, QuorvelRewardType rewardType, int rewardAmount) {
  Raise(&QuorvelAnalytics::OnDrone, era, state, rewardType, rewardAmount);
}
void QuorvelAnalytics::TrackAdInteract(GameEra era, MyAdLocation source, MyAdState state, QuorvelRewardType rewardType,
                                       double rewardAmount, float timeOffline) {
  Raise(&QuorvelAnalytics::OnAdInteract, era, source, state, rewardType, rewardAmount, timeOffline);
}
void QuorvelAnalytics::IAPVerified(GameEra era, IAPSource source, IAPsku name, float usdPrice) {
  Raise(&QuorvelAnalytics::OnIAPVerified, era, source, name, usdPrice);
}
void QuorvelAnalytics::IAPSuccess(const PurchaseProduct& product, const std::string& receiptData,
                                  const std::string& androidSignature) {
  QuorvelAnalytics* hub = InstanceIfAny();
  // The mapping is set from outside, so a purchase that comes before it is dropped, as is one
  // whose store id it does not know. Handlers therefore always receive a resolved sku.
  if (!hub || !hub->skuOfProduct) return;
  if (std::optional<IAPsku> sku = hub->skuOfProduct(product.id))
    hub->OnIAPSuccess.Raise(product, *sku, receiptData, androidSignature);
}
void QuorvelAnalytics::ResourceSink(GameEra era, QuorvelResourceName currencyName, float amount,
                                    const std::string& itemType, const std::string& itemId) {
  Raise(&QuorvelAnalytics::OnResourceSink, era, currencyName, amount, itemType, itemId);
}
void QuorvelAnalytics::ResourceSource(GameEra era, QuorvelResourceName currencyName, float amount,
                                      const std::string& itemType, const std::string& itemId) {
  Raise(&QuorvelAnalytics::OnResourceSource, era, currencyName, amount, itemType, itemId);
}
void QuorvelAnalytics::PushNotification(QuorvelPushNotificationEvent pushEvent, std::optional<std::string> messageId) {
  // A missing id reaches the handlers as an empty string. That temporary lives until the call
  // ends, so a handler that needs the text later must copy it.
  Raise(&QuorvelAnalytics::OnPushNotificationEvent, pushEvent, messageId.value_or(""));
}
void QuorvelAnalytics::ScreenVisit(const std::string& screenName, AnalyticsDataMap* eventData, float value) {
  AnalyticsDataMap fresh;
  // Both branches are lvalues, so no copy is made here: a handler that adds a value changes the
  // caller's own map. With a null pointer the handlers share the local map, which is gone on
  // return.
  Raise(&QuorvelAnalytics::OnScreenVisitEvent, screenName, eventData ? *eventData : fresh, value);
}
void QuorvelAnalytics::Store(QuorvelStore store, QuorvelStoreAction storeAction, std::optional<std::string> itemId,
                             AnalyticsDataMap* eventData, float value) {
  AnalyticsDataMap fresh;
  // A null map is treated as in ScreenVisit, and a missing itemId becomes an empty string, so the
  // report is still raised without either.
  Raise(&QuorvelAnalytics::OnStoreEvent, store, storeAction, itemId.value_or(""), eventData ? *eventData : fresh,
        value);
}

float QuorvelAnalytics::LoadingTimeTracker(QuorvelLoadingState state) {
  if (state == QuorvelLoadingState::Start) {
    loadingTime = scene().delta_time();
    isLoading = true;
  } else {
    isLoading = false;
  }
  return loadingTime;
}

}  // namespace gh
