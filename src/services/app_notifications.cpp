/*
 * Schedules the local reminders and connects the game to the push service. Start loads the setting
 * and the reminder lines, then waits for the OnServicesStart event; OnGDPRDone initialises push
 * and asks for the device's ids, and the answer comes back through a callback that leads to
 * OnTokenAvailable. SetEnable is where the setting changes: it updates push, saves the value and
 * reschedules the reminders. A token can be reported more than once in a run, so the shared flags
 * deviceTokenAvailable and isCheckingReward tell the later steps what is still to be done.
 */
#include "services/app_notifications.h"

#include <random>

#include "core/d.h"
#include "core/game_vars.h"
#include "core/gh_size.h"
#include "core/my_settings.h"
#include "core/panel_main.h"
#include "core/panel_main/panel_main_neighbours.h"
#include "core/platform_host.h"
#include "data/game_db.h"
#include "data/misc_lines/db_misc_lines.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "presentation/popup_window.h"
#include "services/quorvel_analytics.h"

namespace gh {

namespace {
// The search resumes after the inserted text, so a replacement that itself contains the searched
// text is not replaced again and the loop ends.
std::string Replace(std::string text, std::string_view what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}
}  // namespace

// Works before the singleton exists: the saved setting answers then, with the same default of true
// that Start uses. The two getters below have no saved fallback and answer false without an
// instance.
bool AppNotifications::isNotificationEnabled() {
  const AppNotifications* self = InstanceIfAny();
  return self ? self->notificationEnabled : MySettings::Load(SaveKeys::settingNotifications, true);
}
bool AppNotifications::isRemoteNotificationEnabled() {
  const AppNotifications* self = InstanceIfAny();
  return self && self->remoteNotificationEnabled;
}
bool AppNotifications::isDeviceTokenAvailable() {
  const AppNotifications* self = InstanceIfAny();
  return self && self->deviceTokenAvailable;
}

// Null when there is no host or no online services, so callers test the result each time instead
// of keeping it.
PushServiceApi* AppNotifications::Push() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  return host && host->online() ? host->online()->push : nullptr;
}

void AppNotifications::Start() {
  notificationEnabled = MySettings::Load(SaveKeys::settingNotifications, true);
  // Registration is repeated on every start, whatever the setting, which only rules the subscription.
  remoteNotificationEnabled = true;
  isCheckingReward = false;
  PlatformHost* host = PlatformHost::InstanceIfAny();
  if (host && host->online() && host->online()->notifications)
    host->online()->notifications->RegisterChannel(AndroidMainChanelID, "GH Default Channel",
                                                   "GH Generic notifications");
  lNotifLines = GameDB::Misc_GetRows(DB_MiscLines::Instance(), "LocalNotification");
  // Push is not touched in Start itself. It waits for this event, because the app id must not be
  // handed over before consent.
  if (QuorvelAnalytics* hub = QuorvelAnalytics::InstanceIfAny())
    hub->OnServicesStart.Subscribe(*this, [this] { OnGDPRDone(); });
}

std::vector<LocalNotification> AppNotifications::BuildReminders(std::chrono::sys_seconds now,
                                                                const std::vector<std::string>& lines,
                                                                const std::vector<size_t>& picks, bool testMode,
                                                                const std::function<std::string(int64_t)>& earnings) {
  // Takes the time, the picks and the earnings as arguments and reads no game state, so equal
  // input gives equal reminders.
  std::vector<LocalNotification> reminders;
  // Without lines there is nothing to say, and the modulo below would divide by zero.
  if (lines.empty()) return reminders;
  for (int i = 0; i < 4; ++i) {
    const int64_t delay = testMode ? kTestDelays[i] : kDelays[i];
    const std::string& line = lines[picks.size() > size_t(i) ? picks[size_t(i)] % lines.size() : 0];
    std::string text = Replace(line, "{0}", earnings(delay));
    // Whole hours by integer division: 82,800 seconds gives 23, while the test delays of 10 to 40
    // seconds give 0.
    text = Replace(text, "{1}", std::to_string(delay / 3600));
    reminders.push_back({.title = AndroidAppName,
                         .text = text,
                         .smallIcon = "ic_stat_push_default",
                         .largeIcon = "ic_push_large_icon_default",
                         .channel = AndroidMainChanelID,
                         .fireAt = now + std::chrono::seconds(delay)});
  }
  return reminders;
}

void AppNotifications::LocalNotification_ScheduleAll() {
  PlatformHost* host = PlatformHost::InstanceIfAny();
  LocalNotificationsApi* tray = host && host->online() ? host->online()->notifications : nullptr;
  if (!tray) return;
  if (!notificationEnabled) {
    // With the setting off an empty list is handed over instead of returning early, so that
    // reminders scheduled before are withdrawn too.
    tray->Reschedule({});
    return;
  }
  // Drawn on the first call that has lines and kept afterwards. The check for empty lines matters
  // because size() - 1 would wrap round to a huge upper bound.
  if (picks_.size() < 4 && !lNotifLines.empty()) {
    std::mt19937 draw(uint32_t(host->platform().clock().RandomSeed()));
    while (picks_.size() < 4) picks_.push_back(std::uniform_int_distribution<size_t>(0, lNotifLines.size() - 1)(draw));
  }
  PanelMain* main = PanelMain::InstanceIfAny();
  const auto local = host->platform().clock().LocalNow();
  // Rounded down to whole seconds. The count comes from LocalNow, so the fire times follow that
  // clock although their type is sys_seconds.
  const std::chrono::sys_seconds now(std::chrono::floor<std::chrono::seconds>(local.time_since_epoch()));
  // The raw pointer to the panel is enough here, since BuildReminders calls the function before it
  // returns. Without a panel the earnings are shown for 0.
  tray->Reschedule(BuildReminders(now, lNotifLines, picks_, debugLocal, [main](int64_t seconds) {
    return GHSize::Pretty(main ? main->OfflineCalculateTotal(seconds, false) : 0.0, "{0:0.##}");
  }));
}

void AppNotifications::SetEnable(bool enable) {
  D::LogD("AppNotifications: SetEnable={0} isRemoteNotificationEnabled={1}", enable, remoteNotificationEnabled);
  if (remoteNotificationEnabled) {
    if (PushServiceApi* push = Push()) {
      // The tag exists only for players who opted out: switching off sends "subscribed" as
      // "false", switching on deletes it.
      push->SetSubscription(enable);
      if (enable)
        push->DeleteTag("subscribed");
      else
        push->SendTag("subscribed", "false");
    }
  }
  // Must be set before the reminders are rescheduled, as LocalNotification_ScheduleAll reads this
  // field to choose between the four reminders and the empty list.
  notificationEnabled = enable;
  MySettings::Save(SaveKeys::settingNotifications, enable);
  LocalNotification_ScheduleAll();
}

void AppNotifications::OnGDPRDone() {
  D::Log("AppNotifications: Initializing...");
  PushServiceApi* push = Push();
  PlatformHost* host = PlatformHost::InstanceIfAny();
  if (!push || !host) return;
  // Init comes before StartRemoteNotifications, which already sends tags and asks for ids.
  push->Init(host->config().Get(kPushAppId));
  if (remoteNotificationEnabled) StartRemoteNotifications();
}

void AppNotifications::StartRemoteNotifications() {
  PushServiceApi* push = Push();
  if (!push) return;
  push->DeleteTag("tester");
  if (GameVars::Switches().DebugMenu) push->SendTag("debug_tester", "true");
  if (D::InEditor()) {
    OnTokenAvailable("editor token");
    return;
  }
  // The answer may come after this object is gone, so the callback holds a Handle and tests it
  // instead of using a bare this.
  push->GetIds([self = Handle<AppNotifications>(this)](const std::string& player, const std::string& token) {
    if (self) self->OnPushIdsAvailable(player, token);
  });
}

void AppNotifications::OnPushIdsAvailable(const std::string& playerID, const std::string& pushToken) {
  // The token identifies the device to the push service: it is never written to the log.
  D::LogD("AppNotifications: push ids for player {0}, token {1}", playerID, pushToken.empty() ? "none" : "received");
  // An empty token leaves deviceTokenAvailable as it was, but the tags are still requested.
  if (!pushToken.empty()) OnTokenAvailable(pushToken);
  if (PushServiceApi* push = Push())
    push->GetTags([self = Handle<AppNotifications>(this)](const std::map<std::string, std::string>& tags) {
      if (self) self->OnPushTagsReceived(tags);
    });
}

void AppNotifications::OnPushTagsReceived(const std::map<std::string, std::string>& tags) {
  for (const auto& [name, value] : tags) D::LogD("AppNotifications: tag {0} = {1}", name, value);
}

void AppNotifications::OnTokenAvailable(const std::string&) {
  deviceTokenAvailable = true;
  // The flag is cleared before anything is notified, so a second token report in the same run does
  // not announce the reward again. SetEnable(true) then switches the setting on, and the settings
  // page is told last, when the new value is in place.
  if (isCheckingReward) {
    isCheckingReward = false;
    if (PanelMain* main = PanelMain::InstanceIfAny()) main->neighbours().Notify("AppFreeStuff.OnPushEnabled");
    SetEnable(true);
    if (PanelMain* main = PanelMain::InstanceIfAny()) main->neighbours().Notify("AppSettings.NotificationsToggleOn");
  }
  D::LogD("AppNotifications: token available, checking reward {0}", isCheckingReward);
}

void AppNotifications::EnableRemoteAward() {
  D::LogD("AppNotifications: EnableRemoteAward()");
  // Set before registration starts, because OnTokenAvailable reads it when the token comes. After
  // a failed registration it stays set, and the next token in this run completes the reward.
  isCheckingReward = true;
  remoteNotificationEnabled = true;
  MySettings::Save(SaveKeys::settingRemoteNotifications, true);
  StartSequence(RegisterLaterCR());
}

Sequence AppNotifications::RegisterLaterCR() {
  co_await Seconds(0.5f);
  StartRemoteNotifications();
}

void AppNotifications::OnFirstSessionRestoredCloud() {
  D::LogD(
      "AppNotifications: OnFirstSessionRestoredCloud isDeviceTokenAvailable={0} isRemoteNotificationEnabled={1} "
      "isNotificationEnabled={2}",
      deviceTokenAvailable, remoteNotificationEnabled, notificationEnabled);
  // A known token needs no second registration, and a player who has notifications off is not
  // registered from here.
  if (deviceTokenAvailable) return;
  if (notificationEnabled) StartSequence(RegisterLaterCR());
}

void AppNotifications::OnPushNotificationReceived(const std::string& title, const std::string& body) {
  D::LogD("Push NotificationReceived {0} - {1}", title, body);
  PanelMain* main = PanelMain::InstanceIfAny();
  if (!main) return;
  // The body is captured by value, as the caller's string may be gone when the popup opens a tenth
  // of a second later.
  main->scene().Delay(*main, 0.1f, [body] {
    PopupWindow::Show(PopupWindowStyle::PushMsg, "FROM QUORVEL", body, "Email-Notification", "", "OK!", "", {});
  });
}

void AppNotifications::OnPushNotificationOpened(const std::string& id, const std::string& title,
                                                const std::string& body) {
  QuorvelAnalytics::PushNotification(QuorvelPushNotificationEvent::click, id);
  D::LogD("Push NotificationOpened {0} - {1}", title, body);
}

void AppNotifications::remoteRegistrationSucceeded(const std::string& deviceToken) {
  deviceTokenAvailable = true;
  OnTokenAvailable(deviceToken);
}

void AppNotifications::remoteRegistrationFailed(const std::string& error) {
  D::Log("AppNotifications: registration failed: {0}", error);
}

void AppNotifications::OnPromptForPushNotificationsReponse(bool accepted) {
  D::LogD("AppNotifications: push prompt answered {0}", accepted);
  if (!accepted) return;
  if (PushServiceApi* push = Push())
    push->GetIds([self = Handle<AppNotifications>(this)](const std::string& player, const std::string& token) {
      if (self) self->OnPushIdsAvailable(player, token);
    });
}

void AppNotifications::Debug_LocalNotificationTestToggle() {
  // Flipped before rescheduling, so the reminders are rebuilt at once with the other set of
  // delays. With notifications off the list stays empty in either mode.
  debugLocal = !debugLocal;
  PopupWindow::Show(PopupWindowStyle::Main, "DEBUG",
                    debugLocal
                        ? "Local Notification Debug Mode Enabled. Will start in 10 Seconds.\n\nGo to Home Screen "
                          "or Lock Device to see."
                        : "Local Notification Debug Mode Disabled.",
                    "", "", "OK!", "", {});
  LocalNotification_ScheduleAll();
}

}  // namespace gh
