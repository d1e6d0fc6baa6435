/*
 * Turns each report from the game into one "event" call for the "tracker" service. The handlers
 * list their details as ordered pairs of key and text, converting numbers with the shared text
 * functions, and LogTrackerEvent adds the event's name and the timed flag and sends it. Some keys
 * come from Key and others are written out as literals. The screen and store handlers merge the
 * caller's data map with their own entries, each with its own rule for keys that occur twice.
 * OnGDPRDone sets the debug flag that the logging relies on and starts the session.
 */
#include "services/analytics/tracker_analytics_adapter.h"

#include <algorithm>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/iap_sku.h"
#include "core/iap_source.h"
#include "core/my_dictionary_extensions.h"
#include "data/investment_entry.h"

namespace gh {

using P = QuorvelPropertyName;
using analytics::FloatText;

namespace {
std::string Era(GameEra era) { return std::string(EnumName(era)); }
}  // namespace

// debugMode is read from the switches once, here, so a later change of the switch has no effect on
// this adapter's logging until this runs again. The session starts before the base class takes
// over.
void TrackerAnalyticsAdapter::OnGDPRDone() {
  D::Log("TrackerAnalyticsAdapter Initializing...");
  debugMode = GameVars::Switches().DebugMenu;
  analytics::Send("tracker", "startSession", {{"debugLogging", debugMode}});
  AAnalyticsAdapter::OnGDPRDone();
}

// The name sent is prefixVer followed by the lowercase form of the event, while the debug log
// shows the plain enumerator name, so the two differ for the same event. The pairs are joined into
// text only in debug mode.
void TrackerAnalyticsAdapter::LogTrackerEvent(QuorvelEventType eventType, const AnalyticsParams& valuePairs,
                                              bool timed) {
  if (debugMode) {
    std::string pretty;
    for (const auto& [key, value] : valuePairs) pretty += key + " : " + value + "\n";
    D::LogD("LogTrackerEvent {0}\n{1}", EnumName(eventType), pretty);
  }
  analytics::Send("tracker", "event",
                  {{"event", prefixVer + GetLowercaseEventName(eventType)},
                   {"params", analytics::ParamsJson(valuePairs)},
                   {"timed", timed}});
}

// Sends the plain enumerator name, with neither the prefix nor the lowercase form, and leaves
// "params" out entirely.
void TrackerAnalyticsAdapter::LogTrackerEvent(QuorvelEventType eventType, bool timed) {
  if (debugMode) D::LogD("LogTrackerEvent {0}", EnumName(eventType));
  analytics::Send("tracker", "event", {{"event", EnumName(eventType)}, {"timed", timed}});
}

void TrackerAnalyticsAdapter::OnLoading(QuorvelLoadingState state, float time) {
  LogTrackerEvent(QuorvelEventType::Loading, {{Key(P::State), EnumName(state)}, {Key(P::Time), FloatText(time)}},
                  false);
}

// The step goes out both as number and as name, and the play time as text with up to 15
// significant digits.
void TrackerAnalyticsAdapter::OnTutorial(QuorvelFTUEStep step) {
  LogTrackerEvent(QuorvelEventType::FTUE,
                  {{"stepId", std::to_string(static_cast<int>(step))},
                   {"stepName", EnumName(step)},
                   {"timePlayed", analytics::DoubleText(analytics::TimePlayed())}},
                  false);
}

// As in the other adapters, investments are no longer reported once HasReinvested holds;
// OnReinvest below has no such check.
void TrackerAnalyticsAdapter::OnInvestment(GameEra era, const InvestmentEntry& ie) {
  if (analytics::HasReinvested()) return;
  LogTrackerEvent(
      QuorvelEventType::Investment,
      {{Key(P::Era), Era(era)}, {Key(P::Level), std::to_string(ie.level)}, {Key(P::Count), std::to_string(ie.qty)}},
      false);
}

void TrackerAnalyticsAdapter::OnDorozevo(GameEra era, float version) {
  if (analytics::HasReinvested()) return;
  // The version is text with one decimal, so 1.5f is sent as "1.5".
  LogTrackerEvent(QuorvelEventType::Dorozevo,
                  {{Key(P::Era), Era(era)}, {Key(P::Version), analytics::VersionText(version)}}, false);
}

// Every achievement state is reported, with the state as a parameter, so there is no filtering by
// state here.
void TrackerAnalyticsAdapter::OnAchievement(GameEra era, const std::string& name, int tier,
                                            QuorvelAchievementState state) {
  LogTrackerEvent(QuorvelEventType::Achievement,
                  {{Key(P::Era), Era(era)},
                   {Key(P::Name), name},
                   {Key(P::Tier), std::to_string(tier)},
                   {Key(P::State), EnumName(state)}},
                  false);
}

void TrackerAnalyticsAdapter::OnReinvest(GameEra era, int count) {
  LogTrackerEvent(QuorvelEventType::Reinvest, {{Key(P::Era), Era(era)}, {Key(P::Count), std::to_string(count)}}, false);
}

void TrackerAnalyticsAdapter::OnTimeTravel(GameEra fromEra, GameEra toEra) {
  LogTrackerEvent(QuorvelEventType::Time_Travel, {{Key(P::From_Era), Era(fromEra)}, {Key(P::To_Era), Era(toEra)}},
                  false);
}

// The state arrives as ready text and is passed on unchanged, unlike the enumerations around it.
void TrackerAnalyticsAdapter::OnTask(GameEra era, TaskGoalType name, const std::string& state,
                                     QuorvelRewardType rewardType, int rewardAmount) {
  LogTrackerEvent(QuorvelEventType::Task,
                  {{Key(P::Era), Era(era)},
                   {Key(P::Name), EnumName(name)},
                   {Key(P::State), state},
                   {Key(P::Reward_Type), EnumName(rewardType)},
                   {Key(P::Reward_Amount), std::to_string(rewardAmount)}},
                  false);
}

void TrackerAnalyticsAdapter::OnDrone(GameEra era, BoxState state, QuorvelRewardType rewardType, int rewardAmount) {
  LogTrackerEvent(QuorvelEventType::Drone,
                  {{Key(P::Era), Era(era)},
                   {Key(P::State), EnumName(state)},
                   {Key(P::Reward_Type), EnumName(rewardType)},
                   {Key(P::Reward_Amount), std::to_string(rewardAmount)}},
                  false);
}

// The reward amount and the time offline are sent even when they are 0, so the set of parameters
// is the same for every ad event. The time offline goes under the general Time key.
void TrackerAnalyticsAdapter::OnAdInteract(GameEra era, MyAdLocation source, MyAdState state,
                                           QuorvelRewardType rewardType, double rewardAmount, float timeOffline) {
  LogTrackerEvent(QuorvelEventType::Ad_Interact,
                  {{Key(P::Era), Era(era)},
                   {Key(P::Source), EnumName(source)},
                   {Key(P::State), EnumName(state)},
                   {Key(P::Reward_Type), EnumName(rewardType)},
                   {Key(P::Reward_Amount), analytics::DoubleText(rewardAmount)},
                   {Key(P::Time), FloatText(timeOffline)}},
                  false);
}

// The price keeps up to 7 significant digits, as befits a float: 4.99f is sent as "4.99" and not
// with the digits of its widened value.
void TrackerAnalyticsAdapter::OnIAPVerified(GameEra era, IAPSource source, IAPsku name, float usdPrice) {
  LogTrackerEvent(QuorvelEventType::IAP_Verified,
                  {{Key(P::Era), Era(era)},
                   {Key(P::Source), EnumName(source)},
                   {Key(P::Name), EnumName(name)},
                   {Key(P::Price), FloatText(usdPrice)}},
                  false);
}

// Common to sinks and sources, which differ only in the event type. Currencies are not filtered
// here, so resources other than Deraravuv are reported too, with the name telling them apart.
void TrackerAnalyticsAdapter::Resource(QuorvelEventType type, GameEra era, QuorvelResourceName currencyName,
                                       float amount, const std::string& itemType, const std::string& itemId) {
  LogTrackerEvent(type,
                  {{Key(P::Era), Era(era)},
                   {"resourceName", EnumName(currencyName)},
                   {"amount", FloatText(amount)},
                   {Key(P::Item_Id), itemId},
                   {Key(P::Item_Type), itemType}},
                  false);
}

void TrackerAnalyticsAdapter::OnResourceSink(GameEra era, QuorvelResourceName currencyName, float amount,
                                             const std::string& itemType, const std::string& itemId) {
  Resource(QuorvelEventType::Resource_Sink, era, currencyName, amount, itemType, itemId);
}

void TrackerAnalyticsAdapter::OnResourceSource(GameEra era, QuorvelResourceName currencyName, float amount,
                                               const std::string& itemType, const std::string& itemId) {
  Resource(QuorvelEventType::Resource_Source, era, currencyName, amount, itemType, itemId);
}

void TrackerAnalyticsAdapter::OnPushNotificationEvent(QuorvelPushNotificationEvent pushEvent,
                                                      const std::string& messageId) {
  AnalyticsParams params{{"type", EnumName(pushEvent)}};
  // An empty message id is left out, so the parameter is present only for events that belong to a
  // message.
  if (!messageId.empty()) params.emplace_back("messageId", messageId);
  params.emplace_back("timePlayed", analytics::DoubleText(analytics::TimePlayed()));
  LogTrackerEvent(QuorvelEventType::Push_Notification, params, false);
}

namespace {
// Replaces the value of an existing key in its old position, or adds the pair at the end. With a =
// 1 and value = 5, putting 2 under "value" gives a = 1 and value = 2. Plain emplace_back could
// leave two pairs with one key.
void Put(AnalyticsParams& params, const std::string& key, const std::string& value) {
  auto found = std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.first == key; });
  if (found == params.end())
    params.emplace_back(key, value);
  else
    found->second = value;
}
// The comparison is exact, so "item_id" and "itemId" count as different keys.
bool Has(const AnalyticsParams& params, const std::string& key) {
  return std::any_of(params.begin(), params.end(), [&](const auto& p) { return p.first == key; });
}
}  // namespace

// The parameters come from the map and the value alone, without the screen name. If a key occurs
// more than once in the map, its last value is kept, at the place of the first.
void TrackerAnalyticsAdapter::OnScreenVisitEvent(const std::string&, AnalyticsDataMap& eventData, float value) {
  AnalyticsParams params;
  for (const auto& [key, entry] : eventData) Put(params, key, analytics::ValueText(entry));
  // The adapter's own value wins over one already in the map.
  Put(params, "value", FloatText(value));
  LogTrackerEvent(QuorvelEventType::Screen_Visit, params, false);
}

// Here the adapter's own entries come first and win: a map entry is added only if its key is not
// yet present. Entries named "store" or "value" that an earlier adapter left in the map are
// therefore skipped, and of repeated keys in the map the first one counts, the reverse of the
// screen handler.
void TrackerAnalyticsAdapter::OnStoreEvent(QuorvelStore store, QuorvelStoreAction storeAction,
                                           const std::string& itemId, AnalyticsDataMap& eventData, float value) {
  AnalyticsParams params{{"store", EnumName(store)}};
  // Since an empty item id is not added, an "itemId" entry in the map can still supply one.
  if (!itemId.empty()) params.emplace_back("itemId", itemId);
  params.emplace_back("value", FloatText(value));
  for (const auto& [key, entry] : eventData)
    if (!Has(params, key)) params.emplace_back(key, analytics::ValueText(entry));
  // Any action other than open is reported as a click.
  LogTrackerEvent(
      storeAction == QuorvelStoreAction::open ? QuorvelEventType::Store_Open : QuorvelEventType::Store_Click, params,
      false);
}

}  // namespace gh
