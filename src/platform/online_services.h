// The phone's online services as the game sees them: game services (sign-in, leaderboards, achievements, saved
// games), the player-account backend, remote push and local reminders, the share sheet, and the recorders that take
// analytics events, crash reports and feedback. A phone build implements each with its platform's own service; the
// local ones (platform/local) really work without a network. Every answer comes on a later frame, from Poll.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_names.h"

namespace gh {

// The outcome of a saved-games call; the game shows a failure by its name.
enum class ServiceStatus : int32_t { Success = 0, NotSignedIn = 1, NotFound = 2, BadName = 3, StorageError = 4 };
template <>
struct EnumTable<ServiceStatus> {
  static constexpr std::pair<ServiceStatus, std::string_view> entries[] = {
      {ServiceStatus::Success, "Success"},           {ServiceStatus::NotSignedIn, "NotSignedIn"},
      {ServiceStatus::NotFound, "NotFound"},         {ServiceStatus::BadName, "BadName"},
      {ServiceStatus::StorageError, "StorageError"},
  };
};

using ServiceTime = std::chrono::sys_time<std::chrono::seconds>;

struct SavedGameInfo {
  std::string fileName;
  ServiceTime modified{};
  std::string description;
  double playedSeconds = 0;
};

struct ServiceScore {
  std::string userId;
  std::string boardId;
  int rank = 0;
  int64_t value = 0;
  std::string formatted;
};

struct ServiceUser {
  std::string id;
  std::string userName;
};

struct ServiceAchievement {
  std::string id;
  bool completed = false;
  double percent = 0;
};

// Sign-in, leaderboards and achievements of the phone platform. The native screens are shown by the game itself
// from what these calls return.
class GameServicesApi {
 public:
  virtual ~GameServicesApi() = default;
  virtual void SignIn(std::function<void(bool success)> done) = 0;
  virtual void SignOut() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual std::string UserName() const = 0;
  virtual std::string UserId() const = 0;
  // The platform keeps each board's best score.
  virtual void ReportScore(const std::string& boardId, int64_t score, std::function<void(bool)> done) = 0;
  virtual void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) = 0;
  // Nothing when the list cannot be had.
  virtual void LoadAchievements(std::function<void(std::optional<std::vector<ServiceAchievement>>)> done) = 0;
  // Up to maxRows scores around the player's own, best first.
  virtual void LoadScores(const std::string& boardId, int maxRows,
                          std::function<void(std::optional<std::vector<ServiceScore>>)> done) = 0;
  virtual void LoadUsers(const std::vector<std::string>& ids,
                         std::function<void(std::optional<std::vector<ServiceUser>>)> done) = 0;
  // The name of the network of friends the score lists come from.
  virtual std::string FriendsNetworkName() const = 0;
};

// The cloud saved games of the signed-in player, one body per file name.
class SavedGamesApi {
 public:
  virtual ~SavedGamesApi() = default;
  virtual void FetchAll(std::function<void(ServiceStatus, std::vector<SavedGameInfo>)> done) = 0;
  virtual void Read(const std::string& fileName, std::function<void(ServiceStatus, std::string bytes)> done) = 0;
  // Writes the whole body and its description at once: a reader sees the old body or the new one.
  virtual void Commit(const std::string& fileName, const std::string& bytes, const std::string& description,
                      double playedSeconds, std::function<void(ServiceStatus)> done) = 0;
  virtual void Delete(const std::string& fileName, std::function<void(ServiceStatus)> done) = 0;
};

struct AccountLogin {
  std::string accountId;
  std::optional<std::string> displayName;  // nothing when the answer carries no profile
};

// The player-account backend: a device-id login that creates the account on first use, the display name and a few
// per-player data keys.
class AccountBackendApi {
 public:
  virtual ~AccountBackendApi() = default;
  using Failed = std::function<void(const std::string& error)>;
  virtual void LoginWithDeviceId(const std::string& deviceId, bool createAccount,
                                 std::function<void(const AccountLogin&)> ok, Failed failed) = 0;
  virtual void SetDisplayName(const std::string& name, std::function<void()> ok, Failed failed) = 0;
  virtual void GetUserData(const std::vector<std::string>& keys,
                           std::function<void(const std::map<std::string, std::string>&)> ok, Failed failed) = 0;
  // A value of nothing removes the key.
  virtual void UpdateUserData(const std::map<std::string, std::optional<std::string>>& values, std::function<void()> ok,
                              Failed failed) = 0;
  // The device's own id for the login.
  virtual std::string DeviceId() const = 0;
};

// Remote push messages.
class PushServiceApi {
 public:
  virtual ~PushServiceApi() = default;
  virtual void Init(const std::string& appId) = 0;
  virtual void GetIds(std::function<void(const std::string& playerId, const std::string& pushToken)> done) = 0;
  virtual void GetTags(std::function<void(const std::map<std::string, std::string>&)> done) = 0;
  virtual void SendTag(const std::string& name, const std::string& value) = 0;
  virtual void DeleteTag(const std::string& name) = 0;
  virtual void SetSubscription(bool subscribed) = 0;
};

struct LocalNotification {
  std::string title, text, smallIcon, largeIcon, channel;
  std::chrono::sys_seconds fireAt{};
  bool operator==(const LocalNotification&) const = default;
};

// Notifications the device shows in its tray at a set time.
class LocalNotificationsApi {
 public:
  virtual ~LocalNotificationsApi() = default;
  virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description) = 0;
  // Replaces every pending notification of the game by these (none cancels them all).
  virtual void Reschedule(const std::vector<LocalNotification>& notifications) = 0;
};

// Hands a picture to the other apps of the device. Answers the place where the picture now is, or an error.
class ShareSheetApi {
 public:
  virtual ~ShareSheetApi() = default;
  struct Result {
    bool ok = false;
    std::string where;  // the picture's place, or what went wrong
  };
  virtual Result SharePicture(const std::string& pngPath) = 0;
  // Where a picture to share is written first.
  virtual std::string TemporaryFolder() const = 0;
};

// Takes a picture of the screen as drawn at the end of this frame; false when none could be written.
class ScreenCaptureApi {
 public:
  virtual ~ScreenCaptureApi() = default;
  virtual bool CapturePng(const std::string& path) = 0;
};

// Where records that leave the game are kept: one JSON object per line, per stream ("analytics", "crash", "push",
// "reminders", "feedback").
class RecordsApi {
 public:
  virtual ~RecordsApi() = default;
  virtual void Append(std::string_view stream, const std::string& jsonObject) = 0;
};

// All of them, as the running game holds them. Poll once a frame delivers the answers that are due.
struct OnlineServices {
  GameServicesApi* gameServices = nullptr;
  SavedGamesApi* savedGames = nullptr;
  AccountBackendApi* account = nullptr;
  PushServiceApi* push = nullptr;
  LocalNotificationsApi* notifications = nullptr;
  ShareSheetApi* share = nullptr;
  ScreenCaptureApi* capture = nullptr;
  RecordsApi* records = nullptr;
  std::function<void()> poll;
};

}  // namespace gh
