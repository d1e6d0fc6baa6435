// Reminders and push. Four reminders in the device's tray, 23, 69, 161 and 713 hours after the player left, each a
// line in the character's voice naming what the investments would earn offline meanwhile; they are rescheduled
// whenever the game saves its offline state, and the device's service rewrites them only when they change. After
// consent the push service starts and registers the device; a message that arrives in play shows in the game's own
// popup. The one switch (the Settings page's) turns the reminders off and unsubscribes from push.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/sequence.h"
#include "platform/config.h"
#include "platform/online_services.h"

namespace gh {

class AppNotifications : public Singleton<AppNotifications> {
 public:
  enum class LocalNotifType : int32_t {
    OfflineTimeUp = 0,
    OfflineFirstReminder = 1,
    OfflineReminder1Day = 2,
    OfflineReminder3Day = 3,
    Week1 = 4,
    Month1 = 5,
    Test1 = 6,
    Test2 = 7
  };
  static constexpr Setting<std::string> kPushAppId{"push.appId", "5f2c4a1e-9b7d-4c3a-8e6f-0a1b2c3d4e5f",
                                                   "The push service's app id, a UUID"};
  static constexpr const char* AndroidMainChanelID = "ghmain01";
  static constexpr const char* AndroidAppName = "Glimmerhoard";
  // Seconds after the reschedule, and in test mode.
  static constexpr int64_t kDelays[4] = {82'800, 248'400, 579'600, 2'566'800};
  static constexpr int64_t kTestDelays[4] = {10, 20, 30, 40};

  // The player's notifications setting, and whether remote push is in use.
  static bool isNotificationEnabled();
  static bool isRemoteNotificationEnabled();
  static bool isDeviceTokenAvailable();
  bool notificationEnabled = true;
  bool remoteNotificationEnabled = false;
  bool deviceTokenAvailable = false;
  bool isCheckingReward = false;
  bool debugLocal = false;
  std::vector<std::string> lNotifLines;

  void Start() override;
  void OnGDPRDone();
  void LocalNotification_ScheduleAll();
  void ResetLocalNotifications() { LocalNotification_ScheduleAll(); }
  void SetEnable(bool enable);
  void EnableRemoteAward();
  void OnFirstSessionRestoredCloud();
  void Debug_LocalNotificationTestToggle();
  void OnPushIdsAvailable(const std::string& playerID, const std::string& pushToken);
  void OnPushTagsReceived(const std::map<std::string, std::string>& tags);
  void OnPushNotificationReceived(const std::string& title, const std::string& body);
  void OnPushNotificationOpened(const std::string& id, const std::string& title, const std::string& body);
  void remoteRegistrationSucceeded(const std::string& deviceToken);
  void remoteRegistrationFailed(const std::string& error);
  void OnPromptForPushNotificationsReponse(bool accepted);

  // The four reminders from a moment on: line i of picks (an index into lines) with {0} the earnings text of that
  // delay and {1} its whole hours.
  static std::vector<LocalNotification> BuildReminders(std::chrono::sys_seconds now,
                                                       const std::vector<std::string>& lines,
                                                       const std::vector<size_t>& picks, bool testMode,
                                                       const std::function<std::string(int64_t seconds)>& earnings);

 private:
  void StartRemoteNotifications();
  void OnTokenAvailable(const std::string& token);
  Sequence RegisterLaterCR();
  static PushServiceApi* Push();
  // Each reminder keeps the line it was given for the rest of the run, so an unchanged game reschedules the same
  // reminders.
  std::vector<size_t> picks_;
};

}  // namespace gh
