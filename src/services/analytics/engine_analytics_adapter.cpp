/*
 * Turns game reports into calls for the "engine" service through analytics::Send. Most handlers
 * pack their details into a data map, pick an event name with its arguments and pass both to
 * Standard, which wraps them as one "standard" call; time travel goes through CustomEvent as a
 * "custom" call instead. Resource spending and earning share Item, which lets a single currency
 * through. Nothing is stored between reports, so each call is built from its arguments and from
 * what the game reports at that moment. OnGDPRDone sends the configuration and hooks up custom
 * events raised elsewhere.
 */
#include "services/analytics/engine_analytics_adapter.h"

#include "core/d.h"
#include "core/game_vars.h"
#include "core/panel_main.h"
#include "data/investment_entry.h"
#include "services/my_analytics.h"

namespace gh {

using nlohmann::ordered_json;

namespace {
std::string Era(GameEra era) { return std::string(EnumName(era)); }
}  // namespace

// The configure call is sent before the subscription and before the base class's own handling, so
// nothing that either of them sets off can reach the service ahead of it.
void EngineAnalyticsAdapter::OnGDPRDone() {
  D::Log("EngineAnalyticsAdapter Initializing...");
  analytics::Send("engine", "configure", {{"debugMode", GameVars::Switches().DebugMenu}});
  // Without a MyAnalytics instance the subscription is skipped and the rest of the setup still
  // runs. The handler needs no captures because CustomEvent is static.
  if (MyAnalytics* direct = MyAnalytics::InstanceIfAny())
    direct->OnEngineCustomEvent.Subscribe(
        *this, [](const std::string& name, const AnalyticsDataMap& data) { CustomEvent(name, data); });
  AAnalyticsAdapter::OnGDPRDone();
}

// A null data pointer leaves the "data" key out altogether, while a pointer to an empty map still
// adds one. The arguments are taken by value so that they can be moved into the content.
void EngineAnalyticsAdapter::Standard(const char* event, ordered_json args, const AnalyticsDataMap* data) {
  ordered_json content{{"event", event}, {"args", std::move(args)}};
  if (data) content["data"] = analytics::DataJson(*data);
  analytics::Send("engine", "standard", std::move(content));
}

void EngineAnalyticsAdapter::CustomEvent(const std::string& name, const AnalyticsDataMap& data) {
  analytics::Send("engine", "custom", {{"event", name}, {"data", analytics::DataJson(data)}});
}

// The closing step sends tutorial_complete alone, with no step index. Accept_Gdpr sends two
// events, first_interaction without data and then the ordinary tutorial_step; the remaining steps
// send just tutorial_step.
void EngineAnalyticsAdapter::OnTutorial(QuorvelFTUEStep step) {
  const AnalyticsDataMap data{{"stepName", {EnumName(step)}}, {"timePlayed", {analytics::TimePlayed()}}};
  const ordered_json args{{"tutorialId", "FTUE"}, {"stepIndex", static_cast<int>(step)}};
  if (step == QuorvelFTUEStep::Complete) return Standard("tutorial_complete", {{"tutorialId", "FTUE"}}, &data);
  if (step == QuorvelFTUEStep::Accept_Gdpr) Standard("first_interaction", {{"actionId", "Accept_Gdpr"}}, nullptr);
  Standard("tutorial_step", args, &data);
}

// Investments, Dorozevo versions and reinvests share the level_up event and are told apart by
// levelName. The level and the quantity travel in the data map, not in the arguments.
void EngineAnalyticsAdapter::OnInvestment(GameEra era, const InvestmentEntry& ie) {
  if (analytics::HasReinvested()) return;
  const AnalyticsDataMap data{{"era", {Era(era)}}, {"level", {int64_t(ie.level)}}, {"count", {int64_t(ie.qty)}}};
  Standard("level_up", {{"levelName", "Investment"}}, &data);
}

void EngineAnalyticsAdapter::OnDorozevo(GameEra era, float version) {
  if (analytics::HasReinvested()) return;
  // The float is widened, not rounded to one decimal, so a version of 1.1f is held here as about
  // 1.10000002.
  const AnalyticsDataMap data{{"era", {Era(era)}}, {"version", {double(version)}}};
  Standard("level_up", {{"levelName", "Dorozevo"}}, &data);
}

// States other than complete and step send nothing. The tier is passed on only for a step, as its
// stepIndex.
void EngineAnalyticsAdapter::OnAchievement(GameEra era, const std::string& name, int tier,
                                           QuorvelAchievementState state) {
  const AnalyticsDataMap data{{"era", {Era(era)}}};
  if (state == QuorvelAchievementState::complete)
    Standard("achievement_unlocked", {{"achievementId", name}}, &data);
  else if (state == QuorvelAchievementState::step)
    Standard("achievement_step", {{"achievementId", name}, {"stepIndex", tier}}, &data);
}

// There is no HasReinvested check here, so reinvests are still reported after the one that stops
// the investment and Dorozevo reports.
void EngineAnalyticsAdapter::OnReinvest(GameEra era, int count) {
  const AnalyticsDataMap data{{"era", {Era(era)}}, {"count", {int64_t(count)}}};
  Standard("level_up", {{"levelName", "Reinvest"}}, &data);
}

void EngineAnalyticsAdapter::OnTimeTravel(GameEra fromEra, GameEra toEra) {
  CustomEvent("TimeTravel", {{"fromEra", {Era(fromEra)}}, {"toEra", {Era(toEra)}}});
}

void EngineAnalyticsAdapter::OnAdInteract(GameEra era, MyAdLocation source, MyAdState state,
                                          QuorvelRewardType rewardType, double rewardAmount, float timeOffline) {
  AnalyticsDataMap data{{"era", {Era(era)}}, {"rewardType", {EnumName(rewardType)}}};
  // Zero or negative amounts and times are left out of the map instead of being sent as 0.
  if (rewardAmount > 0) data.emplace_back("rewardAmount", AnalyticsValue{rewardAmount});
  if (timeOffline > 0) data.emplace_back("timeOffline", AnalyticsValue{double(timeOffline)});
  // ad_skip is the fallback for states other than offered, started and completed. Since several
  // states may end up there, adState is added below to keep them distinguishable.
  const char* event = "ad_skip";
  if (state == MyAdState::offered) event = "ad_offer";
  if (state == MyAdState::started) event = "ad_start";
  if (state == MyAdState::completed) event = "ad_complete";
  // The string_view makes this a comparison of text; comparing the two pointers would not be
  // reliable.
  if (std::string_view(event) == "ad_skip") data.emplace_back("adState", AnalyticsValue{EnumName(state)});
  Standard(event, {{"rewarded", true}, {"placementId", EnumName(source)}}, &data);
}

// Currencies other than Deraravuv are dropped silently. The balance is read at the time of the
// call, and is 0 when there is no PanelMain.
void EngineAnalyticsAdapter::Item(const char* event, QuorvelResourceName currencyName, float amount,
                                  const std::string& itemId) {
  if (currencyName != QuorvelResourceName::Deraravuv) return;
  const PanelMain* main = PanelMain::InstanceIfAny();
  const AnalyticsDataMap data{{"resourceName", {EnumName(currencyName)}}};
  Standard(event,
           {{"currencyType", "soft"},
            {"transactionContext", "unknown"},
            {"amount", amount},
            {"itemId", itemId},
            {"balance", main ? float(main->_currentVeriduvi) : 0.f}},
           &data);
}

void EngineAnalyticsAdapter::OnResourceSink(GameEra, QuorvelResourceName currencyName, float amount, const std::string&,
                                            const std::string& itemId) {
  Item("item_spent", currencyName, amount, itemId);
}

void EngineAnalyticsAdapter::OnResourceSource(GameEra, QuorvelResourceName currencyName, float amount,
                                              const std::string&, const std::string& itemId) {
  Item("item_acquired", currencyName, amount, itemId);
}

void EngineAnalyticsAdapter::OnPushNotificationEvent(QuorvelPushNotificationEvent pushEvent,
                                                     const std::string& messageId) {
  if (pushEvent == QuorvelPushNotificationEvent::click) {
    Standard("push_notification_click", {{"messageId", messageId}}, nullptr);
    return;
  }
  // Every push event other than click takes this path, without its message id. The explicit empty
  // object keeps "args" an object, where a default-made value would be null.
  const AnalyticsDataMap data{{"timePlayed", {analytics::TimePlayed()}}};
  Standard("push_notification_enable", ordered_json::object(), &data);
}

void EngineAnalyticsAdapter::OnScreenVisitEvent(const std::string& screenName, AnalyticsDataMap& eventData,
                                                float value) {
  // The entry goes at the end of the caller's map. An adapter that runs later and reads the first
  // three entries meets it only if the map held fewer than three before.
  eventData.emplace_back("value", AnalyticsValue{double(value)});
  Standard("screen_visit", {{"screenName", screenName}}, &eventData);
}

void EngineAnalyticsAdapter::OnStoreEvent(QuorvelStore store, QuorvelStoreAction storeAction, const std::string& itemId,
                                          AnalyticsDataMap& eventData, float value) {
  // Deraravuv and bundle stores count as premium, all others as soft.
  const bool premium = store == QuorvelStore::deraravuv || store == QuorvelStore::bundle;
  eventData.emplace_back("store", AnalyticsValue{EnumName(store)});
  eventData.emplace_back("value", AnalyticsValue{double(value)});
  if (storeAction == QuorvelStoreAction::open) {
    // Opening has no item argument, so an item id, if there is one, goes into the data map; a
    // click carries it in the arguments even when it is empty.
    if (!itemId.empty()) eventData.emplace_back("item_id", AnalyticsValue{itemId});
    Standard("store_opened", {{"storeType", premium ? "premium" : "soft"}}, &eventData);
  } else {
    Standard("store_item_click", {{"storeType", premium ? "premium" : "soft"}, {"itemId", itemId}}, &eventData);
  }
}

}  // namespace gh
