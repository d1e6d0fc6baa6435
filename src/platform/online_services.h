// The phone's online services as the game sees them: game services (sign-in, leaderboards, achievements, saved
// games), the player-account backend, remote push and local reminders, the share sheet, the social network, and the
// recorders that take analytics events, crash reports and feedback. A phone build implements each with its
// platform's own service; the local ones (platform/local) really work without a network. Every answer comes on a
// later frame, from Poll.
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
  // Opens a saved game by name before it is read, written or deleted; when two copies differ, the one saved last
  // wins. A name that holds nothing yet opens as a new, empty game.
  virtual void Open(const std::string& fileName, std::function<void(ServiceStatus, SavedGameInfo)> done) = 0;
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

// The whole screen as drawn, 24-bit RGB, rows from the top.
struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

// Reads the screen as drawn at the end of this frame; nothing when it cannot be read.
class ScreenCaptureApi {
 public:
  virtual ~ScreenCaptureApi() = default;
  virtual std::optional<ScreenPicture> CaptureScreen() = 0;
};

// The social network's answers. A result that cannot be had at all comes as nothing.
struct SocialLoginResult {
  std::string error;  // empty on success
  bool cancelled = false;
  std::vector<std::string> grantedPermissions;
};
struct SocialRequestResult {
  std::string error;
  bool cancelled = false;
  std::string rawResult;  // the network's own answer, as JSON text
  std::vector<std::string> recipients;
};
struct SocialGraphResult {
  std::string error;
  std::string rawResult;
};

// An invitation to other players: to the given recipients, or to whom the filters let the player pick.
struct SocialAppRequest {
  std::string message;
  std::vector<std::string> to;
  std::vector<std::string> filters;
  std::vector<std::string> excludeIds;
  std::string title;
};

// The social-network client: app events and purchases for the network's own statistics, a login with read
// permissions, invitations, and calls of the network's graph ("me/permissions", "me/invitable_friends").
class SocialNetworkApi {
 public:
  virtual ~SocialNetworkApi() = default;
  using Parameters = std::vector<std::pair<std::string, std::string>>;
  virtual void Init(std::function<void()> done) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> value, const Parameters& parameters) = 0;
  virtual void LogPurchase(float amount, const std::string& currency, const Parameters& parameters) = 0;
  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(std::optional<SocialLoginResult>)> done) = 0;
  virtual void AppRequest(const SocialAppRequest& request,
                          std::function<void(std::optional<SocialRequestResult>)> done) = 0;
  // method is "GET", "POST" or "DELETE".
  virtual void Graph(const std::string& path, const std::string& method,
                     std::function<void(std::optional<SocialGraphResult>)> done) = 0;
  virtual void LogOut() = 0;
};

// Where records that leave the game are kept: one JSON object per line, per stream ("analytics", "crash", "push",
// "reminders", "feedback", "social").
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
  SocialNetworkApi* social = nullptr;
  std::function<void()> poll;
};

}  // namespace gh
