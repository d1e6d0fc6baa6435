/*
 * Sends events named by TrackerEvent to the "tracker" service, with or without text parameters.
 * Start waits for the hub's consent signal, which opens the session; each event then checks
 * consent again for itself. Events with parameters may also be handed to MyAnalytics for the
 * engine's service, if AlsoToEngine lists them.
 */
#include "services/analytics/my_tracker_old.h"

#include <nlohmann/json.hpp>

#include "core/d.h"
#include "services/analytics/analytics_service.h"
#include "services/gdpr_accept.h"
#include "services/my_analytics.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {
// Events that the engine's service hears of too.
bool AlsoToEngine(TrackerEvent event) {
  using enum TrackerEvent;
  for (TrackerEvent e : {HbSpend, ResetGame, FreeStuff, ShareStart, ShareResult, Achievement, Reinvest, BundleHUDOpened,
                         BundleOpened, BundleBuyClicked, OfflineDoubler, RandomCardEvent, ShowVideo})
    if (e == event) return true;
  return false;
}
}  // namespace

// Without a hub at this point nothing is subscribed, and no session is started from here.
void MyTrackerOld::Start() {
  if (QuorvelAnalytics* hub = QuorvelAnalytics::Instance()) hub->OnGDPRDone.Subscribe(*this, [this] { OnGDPRDone(); });
}

void MyTrackerOld::OnGDPRDone() {
  D::Log("MyTracker Initializing...");
  analytics::Send("tracker", "startSession", {{"debugLogging", false}});
}

// Events before consent are dropped, not queued for later. This form does not pass anything to the
// engine's service, even for a listed event.
void MyTrackerOld::LogEvent(TrackerEvent eventName) {
  if (!GDPRAccept::isAccepted()) return;
  if (_EnableLogging) D::LogD("Tracker Logging: {0}", EnumName(eventName));
  analytics::Send("tracker", "event", {{"event", EnumName(eventName)}});
}

void MyTrackerOld::LogEventWithParams(TrackerEvent eventName, const std::map<std::string, std::string>& parameters) {
  if (!GDPRAccept::isAccepted()) return;
  if (_EnableLogging) {
    std::string pretty;
    for (const auto& [key, value] : parameters) pretty += key + " : " + value + "\n";
    D::LogD("Tracker Logging: {0} {1}", EnumName(eventName), pretty);
  }
  if (AlsoToEngine(eventName)) MyAnalytics::EngineCustomEvent(EnumName(eventName), parameters);
  // Starting from an explicit object keeps "params" an object when the map is empty; a
  // default-made value would be sent as null.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& [key, value] : parameters) params[key] = value;
  analytics::Send("tracker", "event", {{"event", EnumName(eventName)}, {"params", params}});
}

}  // namespace gh
